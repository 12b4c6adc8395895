#include "SystemRegistry.h"

#include "DesktopToolRegistry.h"

Registry &systemRegistry()
{
    static DesktopToolRegistry registry;
    return registry;
}
