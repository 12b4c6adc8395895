// Starts the program named by its argument as a parent holding open handles
// would: with an inheritable pipe end of ours, its number in
// ORVIK_PROBE_HANDLE, and handles inherited. The recorder (recorder.cpp)
// started by that program in turn says whether the pipe reached it. Waits
// for the program and ends with its exit status.

#include <windows.h>

#include <string>
#include <vector>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    SECURITY_ATTRIBUTES inheritable {sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return 3;
    const auto number = reinterpret_cast<ULONG_PTR>(writeEnd);
    SetEnvironmentVariableW(L"ORVIK_PROBE_HANDLE", std::to_wstring(number).c_str());

    const std::wstring program = argv[1];
    const std::wstring line = L"\"" + program + L"\"";
    std::vector<wchar_t> writable(line.begin(), line.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(program.c_str(), writable.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process))
        return 4;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}
