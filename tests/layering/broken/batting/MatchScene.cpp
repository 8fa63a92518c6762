#include "batting/MatchScene.h"
#include "backends/headless/HeadlessBackend.h"
#include "competition/MatchRecord.h"
#include "desktop/DesktopApp.h"
