// Checks the four .fnt descriptions against the text bitmap-font format the
// game reads, and measures captions with the game's own width rule to see
// that they fit their widgets.

#include "DataTestSupport.h"

#include "assets/AssetManifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

struct Glyph {
    int id, x, y, width, height, xoffset, yoffset, xadvance;
};

// Holds what one parse kept. The defaults also mean "not found": charsCount starts at -1 so that a
// missing count cannot equal the size of an empty glyph map, and an empty problem means that no
// fault was met.
struct FontFile {
    std::vector<std::string> lines;
    // The numbers of padding= in file order. Places that the file does not fill stay 0, and
    // paddingCount tells how many were read.
    int padding[4] = {0, 0, 0, 0};
    int paddingCount = 0;
    int scaleW = 0, scaleH = 0, lineHeight = 0, charsCount = -1;
    std::map<int, Glyph> glyphs;
    std::string problem;  // first format fault found
};

// Reads the file line by line and insists on the layout the game's reader
// relies on: the padding and page size in the header, a "chars count="
// line, then one char record per line with its fields in the fixed order.
FontFile readFontFile(const std::string& path) {
    FontFile f;
    std::ifstream in(path);
    if (!in) {
        f.problem = "cannot open " + path;
        return f;
    }
    std::string line;
    while (std::getline(in, line))
        f.lines.push_back(line);
    // Keeps the first fault and lets parsing go on, so that later faults which merely follow from
    // it do not hide the cause.
    auto fail = [&f](const std::string& why) {
        if (f.problem.empty())
            f.problem = why;
    };
    // The checks below index the first four lines directly, so a shorter file has to leave here.
    // The comma expression records the fault and then yields f as the return value.
    if (f.lines.size() < 4)
        return fail("too short"), f;
    // With start position 0, rfind can match at the front of the string alone, which makes it a
    // starts-with test. The blank in the prefix keeps a longer word that begins with "info" from
    // passing.
    if (f.lines[0].rfind("info ", 0) != 0)
        fail("first line is not info");
    if (f.lines[1].rfind("common ", 0) != 0)
        fail("second line is not common");
    if (f.lines[2].rfind("page ", 0) != 0)
        fail("third line is not page");
    if (f.lines[3].rfind("chars count=", 0) != 0)
        fail("fourth line is not chars count=");
    for (size_t i = 0; i < 4 && i < f.lines.size(); ++i) {
        // Splitting at whitespace pays no heed to quotes, so a quoted value with blanks in it
        // falls apart into several tokens. Tokens that match none of the keys are skipped.
        std::istringstream tokens(f.lines[i]);
        std::string t;
        while (tokens >> t) {
            if (t.rfind("padding=", 0) == 0) {
                std::istringstream p(t.substr(8));
                std::string n;
                // The count check keeps the writes inside padding. "4,4,4,4" gives a count of 4,
                // while "4,4" gives 2 and leaves the last two places at 0.
                while (std::getline(p, n, ',') && f.paddingCount < 4)
                    f.padding[f.paddingCount++] = std::stoi(n);
            } else if (t.rfind("scaleW=", 0) == 0) {
                f.scaleW = std::stoi(t.substr(7));
            } else if (t.rfind("scaleH=", 0) == 0) {
                f.scaleH = std::stoi(t.substr(7));
            } else if (t.rfind("lineHeight=", 0) == 0) {
                f.lineHeight = std::stoi(t.substr(11));
            } else if (t.rfind("count=", 0) == 0 && i == 3) {
                // A line "chars count=95" splits into "chars" and "count=95", so the number is
                // found under the second token, and it is taken from the fourth line alone.
                f.charsCount = std::stoi(t.substr(6));
            } else if (t == "chars" && i != 3) {
                fail("a header token is exactly \"chars\"");
            }
        }
    }
    const char* keys[] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance", "page", "chnl"};
    for (size_t i = 4; i < f.lines.size(); ++i) {
        std::istringstream tokens(f.lines[i]);
        std::string first;
        tokens >> first;
        // Kerning data ends the parse; nothing from this line on is checked or stored.
        if (first == "kernings")
            break;
        if (first != "char") {
            fail("line " + std::to_string(i + 1) + " is not a char record");
            continue;
        }
        int values[10];
        for (int k = 0; k < 10; ++k) {
            std::string t;
            // The "=" belongs to the prefix, so the key x does not accept "xoffset=5". Testing the
            // keys in sequence is what enforces the field order.
            if (!(tokens >> t) || t.rfind(std::string(keys[k]) + "=", 0) != 0) {
                fail("line " + std::to_string(i + 1) + " lacks " + keys[k] + " in its place");
                break;
            }
            values[k] = std::stoi(t.substr(t.find('=') + 1));
        }
        Glyph g{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
        // A repeated id replaces the earlier glyph. The map then ends up smaller than the number
        // of records, which shows when its size is compared with charsCount.
        f.glyphs[g.id] = g;
    }
    return f;
}

// Parses a font on first request and hands out the stored result afterwards, faults included. The
// reference stays valid while other sizes are added, because std::map does not move its elements.
const FontFile& font(int size) {
    static std::map<int, FontFile> cache;
    auto it = cache.find(size);
    if (it != cache.end())
        return it->second;
    for (const FontEntry& e : fontTable())
        if (e.size == size)
            return cache[size] = readFontFile(dataPath("Fonts", e.fntName));
    // A size that the table lacks yields an empty font, in which every text measures 0.
    static FontFile none;
    return none;
}

// The game's text width: the advances of all characters but the last, plus
// the last one's inner width (advance = xadvance - p3, inner width =
// width - p1 - p3); characters without a glyph count as nothing.
int textWidth(const FontFile& f, const std::string& text) {
    // With padding 4 on all sides and two glyphs of xadvance 20 and width 18, the first adds 20 -
    // 4 = 16 and the last 18 - 4 - 4 = 10, so the text is 26 wide. An empty text gives 0.
    int sum = 0, width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast keeps bytes above 127 from turning into negative keys where char is signed.
        auto g = f.glyphs.find(static_cast<unsigned char>(text[i]));
        if (i + 1 < text.size())
            sum += g == f.glyphs.end() ? 0 : g->second.xadvance - f.padding[2];
        else
            width = std::max(width, sum + (g == f.glyphs.end() ? 0 : g->second.width - f.padding[0] - f.padding[2]));
    }
    return width;
}

}  // namespace

TEST(FontFiles, DescriptionsFollowTheFormatAndCoverPrintableAscii) {
    for (const FontEntry& e : fontTable()) {
        const FontFile& f = font(e.size);
        // Comes first because the checks below are meaningful only for a file that parsed without
        // a fault. The assertion ends the test at the first bad font.
        ASSERT_TRUE(f.problem.empty()) << e.fntName << ": " << f.problem;
        EXPECT_EQ(f.paddingCount, 4) << e.fntName << ": padding= needs four numbers";
        EXPECT_EQ(f.lineHeight, e.size) << e.fntName << ": the line spacing is the nominal size";
        EXPECT_EQ(f.charsCount, static_cast<int>(f.glyphs.size())) << e.fntName;
        // The page named by scaleW/scaleH is the glyph picture, a power of two.
        const DecodedPicture page = decodePicture(e.pngName);
        ASSERT_FALSE(page.rgba.empty()) << e.pngName;
        EXPECT_EQ(f.scaleW, static_cast<int>(page.width)) << e.fntName;
        EXPECT_EQ(f.scaleH, static_cast<int>(page.height)) << e.fntName;
        // A power of two shares no bit with its predecessor: 512 & 511 is 0, while 500 & 499 is
        // not.
        EXPECT_EQ(page.width & (page.width - 1), 0u) << e.pngName;
        EXPECT_EQ(page.height & (page.height - 1), 0u) << e.pngName;
        for (int c = 32; c <= 126; ++c) {
            auto it = f.glyphs.find(c);
            ASSERT_NE(it, f.glyphs.end()) << e.fntName << " has no glyph " << c;
            const Glyph& g = it->second;
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            // The right edge is exclusive, so a glyph may end exactly at scaleW.
            EXPECT_LE(g.x + g.width, f.scaleW) << e.fntName << " glyph " << c << " leaves the page";
            EXPECT_LE(g.y + g.height, f.scaleH) << e.fntName << " glyph " << c << " leaves the page";
            // This is the same advance that textWidth adds, so a value of 0 or less would put the
            // next character on top of this one or before it.
            EXPECT_GT(g.xadvance - f.padding[2], 0) << e.fntName << " glyph " << c << " does not advance";
            // The space is exempt, as it has nothing to draw.
            if (c != 32) {
                // Something is drawn in the glyph's box.
                int alpha = 0;
                for (int y = g.y; y < g.y + g.height; ++y)
                    for (int x = g.x; x < g.x + g.width; ++x)
                        alpha = std::max<int>(alpha, page.at(x, y)[3]);
                EXPECT_GT(alpha, 128) << e.fntName << " glyph " << c << " is empty";
            }
        }
    }
}

// A wider font size draws wider text: the four fonts are one family.
TEST(FontFiles, SizesGrowWithTheNominalSize) {
    // Starting at 0 makes the first font prove a positive width. The comparison relies on
    // fontTable listing the sizes in ascending order.
    int previous = 0;
    for (const FontEntry& e : fontTable()) {
        const int w = textWidth(font(e.size), "Velmora 1.0.1");
        EXPECT_GT(w, previous) << e.fntName;
        previous = w;
    }
}

// Captions and label texts against the fields the widgets centre them in.
TEST(FontFiles, CaptionsFitTheirWidgets) {
    struct Field {
        const char* where;
        int size;
        int width;
        std::vector<std::string> texts;
    };
    const std::vector<std::string> levels = {"Beginner 1", "Beginner 2", "Easy 1", "Easy 2",
                                             "Moderate 1", "Moderate 2", "Hard 1", "Hard 2",
                                             "Expert 1",   "Expert 2",   "Insane"};
    std::vector<std::string> longCaptions = {"New Game", "Settings",   "Send Feedback", "Quit",       "Surrender",
                                             "Back",     "Difficulty", "Map Select",    "Fullscreen", "Windowed"};
    // The level names appear on long buttons as well as on large and small labels, so one list
    // feeds all three.
    longCaptions.insert(longCaptions.end(), levels.begin(), levels.end());
    std::vector<std::string> largeLabels = {"Rounds", "Lives", "Coins",      "Tiny",  "Short",
                                            "Normal", "About", "Navigation", "Combat"};
    largeLabels.insert(largeLabels.end(), levels.begin(), levels.end());
    // Each entry gives the font size and the room in pixels. Differences spell out what is taken
    // off the full width: 420 - 124 - 24 leaves 272 for the loading text, and 576 - 104 - 80
    // leaves 392 for a menu title.
    const std::vector<Field> fields = {
        {"long button", 37, 320, longCaptions},
        {"short button", 37, 155, {"Play", "Back", "Quit", "Next", "Ok"}},
        {"small button", 26, 164, {"Menu", "Guide", "Play", "Back", "Shop", "Reveal", "Life"}},
        {"page button", 37, 73, {"1", "2", "3", "4", "5", "6"}},
        {"check box label", 37, 399, {"Vertical Sync", "Frame Limit"}},
        {"slider caption", 37, 319, {"Music Volume", "Sound Volume"}},
        {"large label", 37, 365, largeLabels},
        {"large label with quantity", 37, 290, {"Start Points", "Possible Exits", "Rounds", "Lives", "Coins"}},
        {"large label quantity", 37, 72, {"99"}},
        {"map label", 37, 440, {"Beginner 4", "Crossing 2", "Branched 2", "Variance 2", "Uneven 2"}},
        {"small label", 26, 218, levels},
        {"small label with quantity",
         26,
         173,
         {"Rounds", "Lives", "Coins", "Reveal", "Swap", "- Life", "+ Life", "- Coin", "+ Coin", "Shop", "Random"}},
        {"small label quantity", 26, 42, {"99"}},
        {"point card",
         26,
         170,
         {"Reveal", "Swap", "- Life", "+ Life", "- Coin", "+ Coin", "Shop", "Random", "Exit", "Possible Exit",
          "Unknown", "Empty"}},
        {"version plate", 33, 298, {"Version " VELMORA_VERSION}},
        {"loading panel", 47, 420 - 124 - 24, {"Loading"}},
        // Menu titles sit 104 pixels right of their icon, centred on the
        // panel; they must leave the panel's frame clear.
        {"main and in-game menu title", 47, 576 - 104 - 80, {"Main Menu", "In Game Menu", "Difficulty"}},
        {"two-button panel title", 47, 726 - 104 - 80, {"Quit?", "Surrender?", "Send Feedback"}},
    };
    for (const Field& field : fields)
        for (const std::string& text : field.texts) {
            const int w = textWidth(font(field.size), text);
            // A width of 0 would pass the upper limit unnoticed, for instance when the font size
            // is not in the table.
            EXPECT_GT(w, 0) << text;
            EXPECT_LE(w, field.width) << "\"" << text << "\" (" << w << " pixels) does not fit the " << field.where
                                      << " (" << field.width << ")";
        }
}
