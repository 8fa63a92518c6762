// Every action in one include, for game code.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
