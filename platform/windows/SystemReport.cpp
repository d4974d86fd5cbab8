#include "platform/SystemReport.h"

#include "platform/windows/WideText.h"

#include <windows.h>

namespace {
// Whether the running system is at least this version, as VerifyVersionInfoW answers it. Both
// Windows and Wine answer for the newest system that the executable's manifest declares
// among its supported systems, never above it.
bool systemIsAtLeast(int major, int minor, int servicePack) {
    OSVERSIONINFOEXW wanted{};
    wanted.dwOSVersionInfoSize = sizeof(wanted);
    wanted.dwMajorVersion = static_cast<DWORD>(major);
    wanted.dwMinorVersion = static_cast<DWORD>(minor);
    wanted.wServicePackMajor = static_cast<WORD>(servicePack);
    DWORDLONG condition = 0;
    condition = VerSetConditionMask(condition, VER_MAJORVERSION, VER_GREATER_EQUAL);
    condition = VerSetConditionMask(condition, VER_MINORVERSION, VER_GREATER_EQUAL);
    condition = VerSetConditionMask(condition, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    return VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, condition) != FALSE;
}
}

std::string operatingSystemLine() { return windowsVersionLine(systemIsAtLeast); }

// Only for processors without CPUID; the brand text the system keeps in its registry.
std::string processorNameFromSystem() {
    wchar_t name[256] = {0};
    DWORD size = sizeof(name);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", L"ProcessorNameString",
                     RRF_RT_REG_SZ, nullptr, name, &size) != ERROR_SUCCESS)
        return "";
    return wideText::toUtf8(name, wcslen(name));
}

std::string memoryLine() {
    try {
        MEMORYSTATUSEX status{};
        status.dwLength = sizeof(status);
        if (!GlobalMemoryStatusEx(&status))
            return "ERROR: Memory information couldn't be determined.";
        return memoryLineFromBytes(static_cast<long long>(status.ullTotalPhys),
                                   static_cast<long long>(status.ullAvailPhys));
    } catch (...) {
        return "ERROR: Memory information couldn't be determined.";
    }
}
