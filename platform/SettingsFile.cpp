#include "platform/SettingsFile.h"

#include "platform/BuildConfig.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

const std::string SettingsFile::header = std::string("Velmora Settings File  Version ") + buildConfig::version;

// Accepts leading blanks and ignores what follows the number, so "12abc" gives 12, while text
// without a leading number fails.
bool SettingsFile::parseInt(const std::string& text, int& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    long long parsed = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

namespace {
// The cast matters because isdigit is undefined for negative values, which a plain char may hold.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Needs no length, because the terminating zero is not a digit and stops the loop.
std::size_t skipDigits(const char* text, std::size_t i) {
    while (isDigit(text[i]))
        ++i;
    return i;
}

// Length of the decimal number at the start of text: digits with an optional "." and an
// optional exponent, as the standard stream input reads a float. Hex floats, "nan" and "inf",
// which strtof would also take, are not numbers of the file format and give 0.
std::size_t decimalNumberLength(const char* text) {
    // For "-0.75e2x" the sign moves i to 1, the whole part to 2, the fraction to 5 and the
    // exponent to 7, so the length is 7 and the "x" is left out.
    std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::size_t mantissaStart = i;
    i = skipDigits(text, i);
    // Catches "0x1A", whose leading "0" would otherwise pass as a complete number.
    bool hexPrefix = i == mantissaStart + 1 && text[mantissaStart] == '0' && (text[i] == 'x' || text[i] == 'X');
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers but "."
    // is not.
    std::size_t digits = i - mantissaStart;
    if (text[i] == '.') {
        std::size_t fractionStart = i + 1;
        i = skipDigits(text, fractionStart);
        digits += i - fractionStart;
    }
    if (hexPrefix || digits == 0)
        return 0;
    if (text[i] == 'e' || text[i] == 'E') {
        std::size_t exponent = i + 1;
        if (text[exponent] == '+' || text[exponent] == '-')
            ++exponent;
        // An exponent mark without digits is left out: "1e+" has length 1 and reads as 1.
        if (isDigit(text[exponent]))
            i = skipDigits(text, exponent);
    }
    return i;
}
}

bool SettingsFile::parseFloat(const std::string& text, float& value) {
    const char* start = text.c_str();
    // Leading white space is skipped here because decimalNumberLength expects a sign, digit or
    // point first.
    while (std::isspace(static_cast<unsigned char>(*start)))
        ++start;
    std::size_t length = decimalNumberLength(start);
    if (length == 0)
        return false;
    // Only the number itself reaches strtof, so it cannot read on into another form.
    std::string number(start, length);
    float parsed = std::strtof(number.c_str(), nullptr);
    // Too large for a float is an error; too small to hold reads as the nearest float (0).
    if (!std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// {3, 0, 7} becomes "3,0,7", and an empty list becomes empty text.
std::string SettingsFile::joinList(const std::vector<int>& list) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i)
        joined += (i ? "," : "") + std::to_string(list[i]);
    return joined;
}

// Negative entries are dropped, so "3,-1,7" gives 3 and 7, but an empty piece as in "3,,7" rejects
// the whole text. The target list is replaced only on success.
bool SettingsFile::parseList(const std::string& text, std::vector<int>& list) {
    std::vector<int> kept;
    std::istringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, ',')) {
        int value = 0;
        if (!parseInt(piece, value))
            return false;
        if (value >= 0)
            kept.push_back(value);
    }
    // getline yields no piece after a final comma, so "3," would pass the loop unnoticed.
    if (!text.empty() && text.back() == ',')
        return false;  // a trailing "," leaves an empty last piece
    list = kept;
    return true;
}

namespace {
// Version numbers of the header: the one character before the first "." and the characters
// after it up to the next "."; old format when major is 0 and minor below 10.
bool readIsOldFormat(const std::string& headerLine, bool& oldFormat) {
    std::size_t dot = headerLine.find('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    std::size_t nextDot = headerLine.find('.', dot + 1);
    std::string minorText =
        headerLine.substr(dot + 1, nextDot == std::string::npos ? std::string::npos : nextDot - dot - 1);
    int major = 0, minor = 0;
    if (!SettingsFile::parseInt(headerLine.substr(dot - 1, 1), major) || !SettingsFile::parseInt(minorText, minor))
        return false;
    oldFormat = major == 0 && minor < 10;
    return true;
}

// One line without its end: a CR before the newline is part of the end, so that a file
// edited on Windows reads as the same lines.
bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool readValueLine(int lineNumber, const std::string& line, bool oldFormat, SettingsValues& values) {
    int number = 0;
    switch (lineNumber) {
    case 2: return SettingsFile::parseFloat(line, values.musicVolume);
    case 3: return SettingsFile::parseFloat(line, values.soundVolume);
    case 4: return oldFormat || SettingsFile::parseInt(line, values.difficultyIndex);
    case 5: return oldFormat || SettingsFile::parseInt(line, values.selectedMapIndex);
    case 6:
        if (!SettingsFile::parseInt(line, number))
            return false;
        values.fullscreen = number != 0;
        return true;
    case 7:
        if (!SettingsFile::parseInt(line, number))
            return false;
        values.verticalSync = number != 0;
        return true;
    case 8:
        if (!SettingsFile::parseInt(line, number))
            return false;
        values.frameLimit = number != 0;
        return true;
    case 9:
        if (oldFormat)
            return true;
        if (!SettingsFile::parseInt(line, number))
            return false;
        values.turretAbilitySet = number < 0 ? 0 : number;
        return true;
    default: return line.empty() || SettingsFile::parseList(line, values.abilityPool);
    }
}
}

bool SettingsFile::read(std::istream& in, SettingsValues& values) {
    std::string line;
    bool oldFormat = false;
    if (!readLine(in, line) || !readIsOldFormat(line, oldFormat))
        return false;
    for (int lineNumber = 2; lineNumber <= 10; ++lineNumber) {
        if (in.eof())
            break;
        bool gotLine = readLine(in, line);
        if (lineNumber == 10) {
            if (gotLine && !readValueLine(lineNumber, line, oldFormat, values))
                return false;
            break;
        }
        if (!gotLine || line.empty() || !readValueLine(lineNumber, line, oldFormat, values))
            return false;
    }
    return true;
}

// The ability list goes last because it is the one line that may be empty. Volumes use the
// stream's default format of six significant digits unless the caller changed it.
void SettingsFile::write(std::ostream& out, const SettingsValues& values) {
    out << header << "\n" << std::flush;
    out << values.musicVolume << "\n" << std::flush;
    out << values.soundVolume << "\n" << std::flush;
    out << values.difficultyIndex << "\n" << std::flush;
    out << values.selectedMapIndex << "\n" << std::flush;
    // Flags are written as 1 or 0; reading takes any non-zero number as true.
    out << (values.fullscreen ? 1 : 0) << "\n" << std::flush;
    out << (values.verticalSync ? 1 : 0) << "\n" << std::flush;
    out << (values.frameLimit ? 1 : 0) << "\n" << std::flush;
    out << values.turretAbilitySet << "\n" << std::flush;
    out << joinList(values.abilityPool) << "\n" << std::flush;
}
