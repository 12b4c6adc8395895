#pragma once

#include "Registry.h"

#include <memory>

// The registry System Info reads: Windows's own, or where there is none the
// desktop's answer (DesktopToolRegistry).
std::unique_ptr<Registry> makeSystemRegistry();
