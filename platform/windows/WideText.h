#pragma once
#include <string>

// The game keeps every text, paths included, in UTF-8; Windows takes UTF-16 at its wide
// calls. Invalid sequences become the replacement character rather than failing.
namespace wideText {
std::wstring fromUtf8(const std::string& text);
std::string toUtf8(const wchar_t* text, std::size_t length);
std::string toUtf8(const std::wstring& text);
}
