#include "Node.h"
#include "../../backends/headless/HeadlessBackend.h"
#include "../platform/Files.h"
