// The version block that windres made of app/orvik.rc.in, read back from this
// program's own file through the version functions, as Explorer shows it.

#include "check.h"

#include <vector>

namespace {

std::wstring stringField(const std::vector<char> &block, const wchar_t *name)
{
    void *value = nullptr;
    UINT length = 0;
    // The key joins language 0409 with code page 04B0, which is 1200 in decimal: the same pair the
    // Translation check below expects.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    // A failed query and an empty value both give "<missing>", so the comparison fails with a
    // readable value instead of reading through a null pointer.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return L"<missing>";
    // Trailing nulls that the reported length includes are dropped, so the text compares equal to
    // the expected value.
    std::wstring text(static_cast<const wchar_t *>(value), length);
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

}  // namespace

int wmain()
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(self, &ignored);
    check::that(size > 0, "the program file has a version block");
    // Without a block, every later query would read an empty buffer, so the test ends here with
    // the failure already recorded.
    if (size == 0)
        return check::finish();
    std::vector<char> block(size);
    check::that(GetFileVersionInfoW(self, 0, size, block.data()), "the version block reads");

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    check::that(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length)
                        && fixed != nullptr,
                "the fixed part is there");
    if (fixed) {
        check::equal("signature", fixed->dwSignature, 0xFEEF04BD);
        // The high word packs major and minor: 0x00010000 is 1 and 0, so with a zero low word the
        // version reads 1.0.0.0.
        check::equal("file version, high", fixed->dwFileVersionMS, 0x00010000);  // 1.0
        check::equal("file version, low", fixed->dwFileVersionLS, 0x00000000);   // .0.0
        check::equal("product version, high", fixed->dwProductVersionMS, 0x00010000);
        check::equal("product version, low", fixed->dwProductVersionLS, 0x00000000);
        check::equal("file type: application", fixed->dwFileType, VFT_APP);
        check::equal("for 32-bit Windows", fixed->dwFileOS, VOS__WINDOWS32);
    }

    struct Translation {
        WORD language;
        WORD codePage;
    } *translation = nullptr;
    // The value is read as pairs of WORDs, and the length must cover at least one pair; only the
    // first pair is checked.
    check::that(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void **>(&translation), &length)
                        && length >= sizeof(Translation),
                "a translation is listed");
    if (translation) {
        check::equal("language: U.S. English", translation->language, 0x0409);
        check::equal("code page: Unicode", translation->codePage, 1200);
    }

    const struct {
        const wchar_t *name;
        const char *value;
    } fields[] = {
            {L"CompanyName", "Orvik Rozaraded"},
            {L"FileDescription", "Orvik Task Scheduler v1.0"},
            {L"FileVersion", "1.00"},
            {L"InternalName", "Orvik Task Scheduler"},
            {L"LegalTrademarks", "No Tratemarks"},
            {L"OriginalFilename", "Orvik Task Scheduler.exe"},
            {L"ProductName", "Orvik Task Scheduler"},
            {L"ProductVersion", "1.00"},
    };
    // The field name goes into the message, and the read value is compared as UTF-8 against the
    // expected text.
    for (const auto &field : fields)
        check::equal(check::utf8(field.name), check::utf8(stringField(block, field.name)), field.value);

    // The icon group is looked up by name in this program's own module, as Explorer would find it.
    check::that(FindResourceW(nullptr, L"IDI_ICON1", MAKEINTRESOURCEW(14)) != nullptr,  // RT_GROUP_ICON
                "the application icon is there");
    return check::finish();
}
