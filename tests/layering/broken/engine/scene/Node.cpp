#include "Node.h"
#include "../platform/Files.h"
#include "../../backends/headless/HeadlessBackend.h"
