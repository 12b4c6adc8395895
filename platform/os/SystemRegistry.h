#pragma once

#include "Registry.h"

// The registry System Info reads: Windows's own, or where there is none the
// desktop's answer (DesktopToolRegistry). One per process.
Registry &systemRegistry();
