#include "SystemRegistry.h"

#include "Win32Registry.h"

Registry &systemRegistry()
{
    static WindowsRegistry registry;
    return registry;
}
