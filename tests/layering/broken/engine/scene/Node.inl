#include "desktop/DesktopApp.h"
