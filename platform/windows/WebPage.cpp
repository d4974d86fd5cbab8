#include "platform/WebPage.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

std::string findOnPath(const std::string& program) {
    wchar_t found[MAX_PATH] = {0};
    DWORD length = SearchPathW(nullptr, wideText::fromUtf8(program).c_str(), L".exe", MAX_PATH, found, nullptr);
    return length == 0 || length >= MAX_PATH ? "" : wideText::toUtf8(found, length);
}

namespace {
bool isWebAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}
}

// The shell opens the address with the "open" verb in the default browser; the address is a
// parameter of the call, never part of a command line. Only web addresses are handed over,
// since the shell would as readily start a program named by a path. The shell may reach its
// handlers through COM, so COM is started around the call.
bool openWebPage(const std::string& address) {
    if (!isWebAddress(address))
        return false;
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    HINSTANCE result =
        ShellExecuteW(nullptr, L"open", wideText::fromUtf8(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (SUCCEEDED(com))
        CoUninitialize();
    return reinterpret_cast<INT_PTR>(result) > 32;
}
