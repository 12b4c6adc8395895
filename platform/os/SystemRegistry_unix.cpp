/*
 * Hands the caller a new DesktopToolRegistry, owned by the caller, on each call.
 */
#include "SystemRegistry.h"

#include "DesktopToolRegistry.h"

std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<DesktopToolRegistry>();
}
