#pragma once

#include <string>
#include <vector>

// The list of every data file the game loads: pictures with the size the
// layout needs, the four bitmap-font descriptions, the sound effects and the
// music tracks. The asset generator writes exactly these files and the data
// tests check them; the game itself never reads this table.

enum class AssetFolder { Images, Fonts, Sounds, Music };

struct AssetEntry {
    AssetFolder folder;
    std::string name;  // file name, case-sensitive, exactly as the game asks for it
    int width;         // pictures only: size in pixels (one pixel is one reference pixel)
    int height;
};

struct FontEntry {
    int size;             // nominal size, also the line spacing in pixels
    std::string fntName;  // description file in Fonts
    std::string pngName;  // glyph page in Images
    int pageWidth;        // power-of-two glyph page
    int pageHeight;
};

// Sound effects with the volume their owners request; the generator
// normalises every effect to one loudness so that these volumes decide the mix.
struct SoundEntry {
    std::string name;
    double seconds;
};

const std::vector<AssetEntry>& assetManifest();
const std::vector<FontEntry>& fontTable();
const std::vector<SoundEntry>& soundTable();
const std::vector<std::string>& musicTracks();
// The names of the ability symbols ("Symbol <name>.png"), drawn on the turrets.
const std::vector<std::string>& abilitySymbolNames();

// "Images", "Fonts", "Sounds" or "Music".
const char* folderName(AssetFolder folder);

// The title picture shown above the title menus.
extern const char* const kTitlePictureName;

// Looks a picture up by name; nullptr when the manifest has none.
const AssetEntry* findPicture(const std::string& name);
