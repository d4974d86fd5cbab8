/*
 * Builds the text of a small bitmap font and writes it, with a blank picture of matching size,
 * under the name of each font file the renderer lists.
 */
#include "support/FontFixture.h"

#include "render/BitmapFont.h"
#include "support/TestEnvironment.h"

std::string fontFixtureText() {
    std::string text =
        "info face=\"Test Face\" size=37 bold=0 italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 "
        "padding=1,2,1,2 spacing=0,0\n"
        "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1 packed=0\n"
        "page id=0 file=\"test.png\"\n"
        "chars count=16\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=11 page=0 chnl=15\n"
        "char id=65 x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=21 page=0 chnl=15\n"
        "char id=66 x=20 y=0 width=21 height=30 xoffset=1 yoffset=2 xadvance=23 page=0 chnl=15\n"
        "char id=37 x=0 y=32 width=12 height=20 xoffset=0 yoffset=4 xadvance=13 page=0 chnl=15\n";
    // The ten digits share the picture area of '%', so they differ by id alone.
    for (char digit = '0'; digit <= '9'; ++digit)
        text += "char id=" + std::to_string(static_cast<int>(digit)) +
                " x=0 y=32 width=12 height=20 xoffset=0 yoffset=4 xadvance=13 page=0 chnl=15\n";
    // These two records bring the total to the announced 16: four above, ten digits and two here.
    text += "char id=200 x=0 y=0 width=5 height=5 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n"
            "char id=126 x=40 y=40 width=10 height=4 xoffset=0 yoffset=12 xadvance=12 page=0 chnl=15\n";
    return text;
}

void writeFontFixture(const TemporaryDataFolder& data) {
    // The folder has to exist before the files are written into it.
    makeFolder(data.path() + "Data/Fonts");
    for (const FontFile& font : fontFiles) {
        data.writeFile(std::string("Data/Fonts/") + font.description, fontFixtureText());
        // The picture is 64 × 64 to match scaleW and scaleH in the text.
        data.writePng(font.picture, 64, 64);
    }
}
