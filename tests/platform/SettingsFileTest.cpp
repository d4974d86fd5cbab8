/*
 * Exercises the settings format on string streams, without a file on disk. A table of ReadCase
 * rows feeds one parameterised test, which compares both the result of SettingsFile::read and the
 * values left behind. Values after a fault keep their defaults, so they show where reading
 * stopped. Two further tests check the exact text written, and one of them reads it back.
 */
#include "platform/SettingsFile.h"

#include "support/TestEnvironment.h"

#include <cctype>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// One input text and what must come of it. Fields that reading does not reach are expected at
// their defaults: volume 1, difficulty 0, fullscreen on, ability set 0 and an empty pool.
struct ReadCase {
    const char* what;
    std::string text;
    bool complete;
    float musicVolume;
    int difficultyIndex;
    bool fullscreen;
    int turretAbilitySet;
    std::vector<int> abilityPool;
};

// Must stay above the texts built from it, because globals of one source file are initialised in
// the order they are defined.
const std::string header = settingsHeader() + "\n";

// GoogleTest finds this by argument lookup, so it has to share the namespace of ReadCase; without
// it a failure would print the raw bytes of the row.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.what; }

class SettingsFileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsFileReadTest, ReadsWhatTheFileHoldsAndStopsAtTheFirstFault) {
    const ReadCase& c = GetParam();
    std::istringstream in(c.text);
    SettingsValues values;
    EXPECT_EQ(SettingsFile::read(in, values), c.complete) << c.what;
    EXPECT_FLOAT_EQ(values.musicVolume, c.musicVolume) << c.what;
    EXPECT_EQ(values.difficultyIndex, c.difficultyIndex) << c.what;
    EXPECT_EQ(values.fullscreen, c.fullscreen) << c.what;
    EXPECT_EQ(values.turretAbilitySet, c.turretAbilitySet) << c.what;
    EXPECT_EQ(values.abilityPool, c.abilityPool) << c.what;
}

// After the header come music volume, sound volume, difficulty, map, fullscreen, a further flag,
// frame limit, ability set and the pool, one to a line.
const std::string full = std::string(header) + "0.75\n1\n3\n2\n0\n1\n0\n5\n0,14,17\n";
// The 7, 4 and 9 still take up their lines in this format but are not kept, so the pool 2,3 is
// read from the right place.
const std::string oldFormat = "Velmora Settings File  Version 0.9.0\n0.5\n1\n7\n4\n0\n1\n1\n9\n2,3\n";
const std::string fiveLines = std::string(header) + "0.5\n1\n2\n0\n0\n";
// The text ends before the pool line and still counts as complete, with an empty pool; the -4 is
// read as ability set 0.
const std::string noNewlineAfterLine9 = std::string(header) + "0.5\n1\n2\n0\n0\n1\n0\n-4";
const std::string listWithNegative = std::string(header) + "1\n1\n0\n0\n1\n1\n0\n0\n3,-1,7\n";
// The 3 before the fault is lost as well: the pool stays empty when an entry fails.
const std::string listWithText = std::string(header) + "1\n1\n0\n0\n0\n1\n0\n0\n3,x\n";
const std::string trailingText = std::string(header) + "0.25abc\n1\n12abc\n0\n0\n1\n0\n0\n\n";
const std::string garbledVolume = std::string(header) + "loud\n1\n3\n0\n0\n1\n0\n0\n\n";
// Fullscreen is already read as 0 when the next line, "yes", stops the reader.
const std::string garbledDisplay = std::string(header) + "0.5\n1\n3\n0\n0\nyes\n0\n0\n\n";
// Saved on Windows: every line ends with CR LF, the last one (the empty list) too.
const std::string windowsLines =
    "Velmora Settings File  Version 1.0.1\r\n0.75\r\n1\r\n3\r\n2\r\n0\r\n1\r\n0\r\n5\r\n\r\n";
const std::string windowsList =
    "Velmora Settings File  Version 1.0.1\r\n0.75\r\n1\r\n3\r\n2\r\n0\r\n1\r\n0\r\n5\r\n4,9\r\n";
const std::string hugeNumber = std::string(header) + "0.5\n1\n99999999999\n0\n0\n1\n0\n0\n\n";

// A whole file with the given music volume and difficulty lines.
std::string withVolumeAndDifficulty(const char* volume, const char* difficulty = "3") {
    // Fullscreen is 0 here while its default is on, so a row that expects true proves that reading
    // stopped at the volume.
    return std::string(header) + volume + "\n1\n" + difficulty + "\n0\n0\n1\n0\n0\n\n";
}

// Decimal and exponent forms are accepted for a volume, with leading blanks and trailing text: "
// -2.5E-1x" gives -0.25, with no clamping of the sign. Infinity, NaN, hex floats and overflow
// count as faults, while underflow gives 0.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileReadTest,
    ::testing::Values(
        ReadCase{"all ten lines", full.c_str(), true, 0.75f, 3, false, 5, {0, 14, 17}},
        ReadCase{
            "old format skips difficulty, map and ability set", oldFormat.c_str(), true, 0.5f, 0, false, 0, {2, 3}},
        ReadCase{"an empty line after five values", fiveLines.c_str(), false, 0.5f, 2, false, 0, {}},
        ReadCase{"last line without newline, negative set", noNewlineAfterLine9.c_str(), true, 0.5f, 2, false, 0, {}},
        ReadCase{"negative pool entries are dropped", listWithNegative.c_str(), true, 1.0f, 0, true, 0, {3, 7}},
        ReadCase{"a pool entry without digits", listWithText.c_str(), false, 1.0f, 0, false, 0, {}},
        ReadCase{"text after the digits is ignored", trailingText.c_str(), true, 0.25f, 12, false, 0, {}},
        ReadCase{"a volume without digits", garbledVolume.c_str(), false, 1.0f, 0, true, 0, {}},
        ReadCase{"display mode read up to the fault", garbledDisplay.c_str(), false, 0.5f, 3, false, 0, {}},
        ReadCase{"a number beyond 32 bits", hugeNumber.c_str(), false, 0.5f, 0, true, 0, {}},
        ReadCase{"a volume that is not a number", withVolumeAndDifficulty("nan"), false, 1.0f, 0, true, 0, {}},
        ReadCase{"an infinite volume", withVolumeAndDifficulty("inf"), false, 1.0f, 0, true, 0, {}},
        ReadCase{"a negative infinite volume", withVolumeAndDifficulty("-inf"), false, 1.0f, 0, true, 0, {}},
        ReadCase{"a volume spelt infinity", withVolumeAndDifficulty("infinity"), false, 1.0f, 0, true, 0, {}},
        ReadCase{"a volume beyond the float range", withVolumeAndDifficulty("1e999"), false, 1.0f, 0, true, 0, {}},
        ReadCase{"a hex float volume", withVolumeAndDifficulty("0x1p-1"), false, 1.0f, 0, true, 0, {}},
        ReadCase{"a volume in exponent form", withVolumeAndDifficulty(" -2.5E-1x"), true, -0.25f, 3, false, 0, {}},
        ReadCase{"a volume too small for a float is 0", withVolumeAndDifficulty("1e-50"), true, 0.0f, 3, false, 0, {}},
        ReadCase{
            "a hex integer reads its leading 0", withVolumeAndDifficulty("0.5", "0x1F"), true, 0.5f, 0, false, 0, {}},
        ReadCase{"CR LF line ends, empty list", windowsLines.c_str(), true, 0.75f, 3, false, 5, {}},
        ReadCase{"CR LF line ends, a list", windowsList.c_str(), true, 0.75f, 3, false, 5, {4, 9}},
        ReadCase{"header without a dot", "Velmora Settings File\n1\n", false, 1.0f, 0, true, 0, {}},
        ReadCase{"empty file", "", false, 1.0f, 0, true, 0, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        // Test names may hold only letters, digits and underscores and must be unique, so two
        // descriptions must not differ in punctuation alone: "all ten lines" becomes
        // all_ten_lines.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(SettingsFileTest, WritesTenLinesThatReadBackTheSame) {
    SettingsValues values;
    values.musicVolume = 0.85f;
    values.soundVolume = 1.0f;
    values.difficultyIndex = 3;
    values.fullscreen = false;
    values.frameLimit = true;
    values.turretAbilitySet = 2;
    values.abilityPool = {0, 14, 17};
    std::ostringstream out;
    SettingsFile::write(out, values);
    // The volume has to come out in its short form, 0.85, and flags as 0 or 1.
    EXPECT_EQ(out.str(), std::string(header) + "0.85\n1\n3\n0\n0\n1\n1\n2\n0,14,17\n");

    std::istringstream in(out.str());
    SettingsValues readBack;
    ASSERT_TRUE(SettingsFile::read(in, readBack));
    EXPECT_FLOAT_EQ(readBack.musicVolume, 0.85f);
    EXPECT_EQ(readBack.difficultyIndex, 3);
    EXPECT_FALSE(readBack.fullscreen);
    EXPECT_TRUE(readBack.frameLimit);
    EXPECT_EQ(readBack.abilityPool, values.abilityPool);
}

TEST(SettingsFileTest, AnEmptyPoolIsAnEmptyLastLine) {
    std::ostringstream out;
    SettingsFile::write(out, SettingsValues());
    // The final newline ends the empty pool line, so the file has ten lines even without any
    // abilities.
    EXPECT_EQ(out.str(), std::string(header) + "1\n1\n0\n0\n1\n1\n0\n0\n\n");
}
}
