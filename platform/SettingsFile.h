#pragma once
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The values kept in "settings.txt", with their defaults.
struct SettingsValues {
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    int difficultyIndex = 0;
    int selectedMapIndex = 0;
    bool fullscreen = true;
    bool verticalSync = true;
    bool frameLimit = false;
    int turretAbilitySet = 0;
    std::vector<int> abilityPool;
};

// The ten-line text format of the settings file, its lines ended by LF or CR LF. Reading
// stops at the first value that does not convert; the values read before it stay in the
// output, as the game relies on for the display mode.
class SettingsFile {
public:
    static const std::string header;  // "Velmora Settings File  Version 1.0.1"

    // Reads the format into values. Returns false at the first error (no "." in the
    // header, a value that does not convert, an empty value line before the end of the text).
    static bool read(std::istream& in, SettingsValues& values);

    // Writes the ten lines.
    static void write(std::ostream& out, const SettingsValues& values);

    // Integer in the C stream form: optional blanks and sign, digits, anything after them
    // ignored. False for no digits or a value outside 32 bits.
    static bool parseInt(const std::string& text, int& value);
    // Float in the same way, with the decimal and exponent forms only (no hex, "nan" or
    // "inf"); false for a value beyond the float range.
    static bool parseFloat(const std::string& text, float& value);

    // "0,14,17" for the list; empty text for an empty list.
    static std::string joinList(const std::vector<int>& list);
    // Splits at every ",", keeping the pieces that are 0 or more; false if a piece does not convert.
    static bool parseList(const std::string& text, std::vector<int>& list);
};
