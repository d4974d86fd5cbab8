/*
 * Converts between UTF-8 and UTF-16 with two system calls each way: one measures, the next fills a
 * string of that size. Empty input returns early because the calls treat a length of zero as an
 * error.
 */
#include "platform/windows/WideText.h"

#include <windows.h>

namespace wideText {
std::wstring fromUtf8(const std::string& text) {
    if (text.empty())
        return std::wstring();
    // The explicit length keeps embedded nulls and adds no terminator to the count.
    int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

std::string toUtf8(const wchar_t* text, std::size_t length) {
    if (length == 0)
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), &utf8[0], size, nullptr, nullptr);
    return utf8;
}

std::string toUtf8(const std::wstring& text) { return toUtf8(text.data(), text.size()); }
}
