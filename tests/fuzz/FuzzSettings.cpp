// Feeds arbitrary bytes to the settings file reader as the text of "settings.txt". A file
// that reads whole must also survive the game's own rewrite: written and read again, it
// gives the same text.
#include "platform/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {
std::string written(const SettingsValues& values) {
    std::ostringstream out;
    SettingsFile::write(out, values);
    return out.str();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    SettingsValues values;
    if (!SettingsFile::read(in, values))
        return 0;
    std::string text = written(values);
    std::istringstream again(text);
    SettingsValues readBack;
    if (!SettingsFile::read(again, readBack) || written(readBack) != text)
        std::abort();
    return 0;
}
