/*
 * Asks the shell for the user's Documents folder; empty means it gave none.
 */
#include "platform/Paths.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

std::string documentsFolder() {
    PWSTR folder = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &folder)) && folder)
        result = wideText::toUtf8(folder, wcslen(folder));
    CoTaskMemFree(folder);
    while (result.size() > 3 && (result.back() == '\\' || result.back() == '/'))
        result.pop_back();
    return result;
}
