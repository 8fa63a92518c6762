#include "batting/MatchScene.h"
#include "competition/MatchRecord.h"
#include "desktop/DesktopApp.h"
#include "backends/headless/HeadlessBackend.h"
