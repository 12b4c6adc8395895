#pragma once

#include <cstdint>
#include <string>

// Status, root and type codes with the values the Windows registry uses, so
// callers read the same numbers on every platform.
namespace reg {
constexpr std::int32_t NoError = 0;       // ERROR_SUCCESS; X11 headers take "Success"
constexpr std::int32_t FileNotFound = 2;  // key or value missing
constexpr std::int32_t AccessDenied = 5;
constexpr std::int32_t InvalidHandle = 6;
constexpr std::int32_t MoreData = 234;  // the value does not fit the buffer

constexpr std::uint32_t LocalMachine = 0x80000002;

constexpr std::uint32_t TypeText = 1;        // REG_SZ
constexpr std::uint32_t TypeExpandText = 2;  // REG_EXPAND_SZ
constexpr std::uint32_t TypeNumber = 4;      // REG_DWORD, low byte first

// KEY_READ: read-control, query-value, enumerate-subkeys and notify. Any
// write right in the mask makes Windows refuse the open to a user who is not
// elevated, and a lookup needs none.
constexpr std::uint32_t ReadAccess = 0x20019;
}  // namespace reg

// Just the three calls the system information lookup needs, shaped like the
// ANSI registry functions: names are 8-bit text in the system code page, data
// comes back as raw bytes. Every call answers a status code, 0 on success.
// Plain C++, so the Windows backend builds and is tested without Qt.
class Registry {
public:
    virtual ~Registry() = default;
    // On success `handle` receives a non-zero key handle; on failure it is left as it was.
    virtual std::int32_t openKey(std::uint32_t root, const std::string &keyPath, std::uint32_t options,
                                 std::uint32_t access, std::uintptr_t &handle) = 0;
    // `size` carries the buffer's size in and the value's size in bytes out. A value
    // larger than the buffer answers MoreData with the size it needs. `data` may be
    // null to ask for the size only.
    virtual std::int32_t queryValue(std::uintptr_t handle, const std::string &valueName, std::uint32_t &type,
                                    char *data, std::uint32_t &size) = 0;
    virtual std::int32_t closeKey(std::uintptr_t handle) = 0;
};
