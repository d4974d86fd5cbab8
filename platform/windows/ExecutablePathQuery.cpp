#include "platform/ExecutablePath.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <cstring>
#include <vector>

// GetModuleFileNameW fills a buffer of wide characters; the path handed back is UTF-8, which
// may be longer, so a path whose UTF-8 form does not fit is reported as cut, and the caller
// grows the buffer as it does for a cut wide path.
std::size_t queryExecutablePath(char* buffer, std::size_t size, int& errorCode) {
    std::vector<wchar_t> wide(size);
    SetLastError(ERROR_SUCCESS);
    DWORD length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(size));
    errorCode = static_cast<int>(GetLastError());
    if (length == 0)
        return 0;
    if (length >= size)
        return size;
    std::string utf8 = wideText::toUtf8(wide.data(), length);
    if (utf8.size() >= size) {
        errorCode = ERROR_INSUFFICIENT_BUFFER;
        return size;
    }
    std::memcpy(buffer, utf8.data(), utf8.size());
    errorCode = 0;
    return utf8.size();
}
