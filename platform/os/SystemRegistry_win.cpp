/*
 * Hands the caller a new WindowsRegistry, owned by the caller, on each call.
 */
#include "SystemRegistry.h"

#include "Win32Registry.h"

std::unique_ptr<Registry> makeSystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}
