#pragma once

// The Windows side of the registry: plain C++ over the ANSI registry
// functions, shared by the Windows build and its tests under Wine.

#include "Registry.h"

class WindowsRegistry : public Registry {
public:
    std::int32_t openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                         std::uint32_t access, std::uintptr_t &handle) override;
    std::int32_t queryValue(std::uintptr_t handle, const std::string &valueName, std::uint32_t &type,
                            char *data, std::uint32_t &size) override;
    std::int32_t closeKey(std::uintptr_t handle) override;
};
