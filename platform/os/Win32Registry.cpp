/*
 * Implements the Registry interface with the ANSI registry calls. Each status code is passed back
 * unchanged, and keys are carried as integers cast to and from HKEY.
 */
#include "Win32Registry.h"

#include <windows.h>

namespace {

// Predefined roots are 32-bit values that the system sign-extends into a
// pointer-sized handle.
HKEY toKey(std::uint32_t root)
{
    // Example: 0x80000002 passes through LONG as a negative number and becomes 0xFFFFFFFF80000002
    // on a 64-bit build.
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

}  // namespace

std::int32_t WindowsRegistry::openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                                      std::uint32_t access, std::uintptr_t &handle)
{
    HKEY key = nullptr;
    const LONG status = RegOpenKeyExA(toKey(root), keyPath.c_str(), options, access, &key);
    // handle is written only on success; on failure it keeps whatever the caller put in it.
    if (status == ERROR_SUCCESS)
        handle = reinterpret_cast<std::uintptr_t>(key);
    return status;
}

std::int32_t WindowsRegistry::queryValue(std::uintptr_t handle, const std::string &valueName,
                                         std::uint32_t &type, char *data, std::uint32_t &size)
{
    DWORD valueType = 0;
    // size goes in as the buffer's capacity and comes back as the value's size; type and size are
    // written back whatever the status.
    DWORD valueSize = size;
    const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(handle), valueName.c_str(), nullptr,
                                         &valueType, reinterpret_cast<BYTE *>(data), &valueSize);
    type = valueType;
    size = valueSize;
    return status;
}

std::int32_t WindowsRegistry::closeKey(std::uintptr_t handle)
{
    return RegCloseKey(reinterpret_cast<HKEY>(handle));
}
