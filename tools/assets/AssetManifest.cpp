#include "assets/AssetManifest.h"

#include <initializer_list>

// Sizes below are in pixels; the game draws one picture pixel per reference
// pixel of its 1920 x 1080 layout unless a picture is scaled on purpose. Each
// group says how its size follows from the layout that uses it.

const char* const kTitlePictureName = "Image Title Velmora.png";

namespace {

void addPicture(std::vector<AssetEntry>& list, const std::string& name, int w, int h) {
    list.push_back({AssetFolder::Images, name, w, h});
}

// Difficulty steps of the eleven levels; their icons are named by step.
const char* const kDifficultySteps[] = {"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "6"};

std::vector<AssetEntry> buildManifest() {
    std::vector<AssetEntry> m;
    auto pic = [&m](const std::string& name, int w, int h) { addPicture(m, name, w, h); };

    // Sliced panel pictures. Their source cuts fix the size: the generic
    // panel is 322 + 45 + 145 columns by 129 + 252 + 81 rows, the v2 panel
    // 322 + 45 + 145 by 130 + 300 + 82, the short-button panel 380 + 42 + 90
    // by 129 + 252 + 81, the small frame 28 + 72 + 28 by 31 + 66 + 30.
    pic("Image Hud Generic Blue.png", 512, 462);
    pic("Image Hud Generic Short Button Blue With Page Buttons.png", 512, 462);
    for (const char* c : {"Blue", "Red", "Green"})
        pic(std::string("Image Hud Generic v2 ") + c + ".png", 512, 512);
    pic("Image Hud Loading.png", 128, 127);
    // The guide and map-select frames keep their last 40 columns and last 81
    // rows at the panel's far edges (1758 - 1718, 918 - 837 and 1241 - 1201,
    // 789 - 708), after source cuts at 453 and 168: 493 x 249.
    pic("Image Hud Help.png", 493, 249);
    pic("Image Hud Map Select - With Page Buttons.png", 493, 249);
    // The new-game frame keeps 335..W at 978..1054 and H - 293 rows at
    // 551..638: 335 + 76 by 293 + 87.
    pic("Image Hud New Game Blue.png", 411, 380);
    // The two-button frames: cuts at 165, 175, 232, 374, then a stretched
    // 10-column piece and a 130-column right end (e + 130 wide on screen);
    // the text frame keeps rows 132..H at 234..330, the plain one is one
    // 228-row strip.
    pic("Image Hud With 2 Buttons and Text.png", 514, 228);
    pic("Image Hud With 2 Buttons Only.png", 514, 228);
    // The top strip: column cuts end at 418; it must hold the small buttons
    // (61 high at y -2) and small labels (52 high at y -6) with a glowing
    // bottom edge below them.
    pic("Image Hud Top.png", 418, 72);
    // The point card holds a symbol at (48, -14), a text field 117..287 and
    // one small button (268 x 61) at (38, -57): 38 + 268 + 38 by 57 + 61 + 14.
    pic("Image Hud Star Map Popup.png", 344, 132);
    // The shop card: two button columns at x 38 and 336 and a Back button at
    // (187, -112): 336 + 268 + 38 by 112 + 61 + 38.
    pic("Image Hud Star Map Popup Shop.png", 642, 211);

    // Buttons: each picture is its hit shape plus the margin on every side.
    // Large: 448 x 65 or 283 x 65 shapes, margin 9; map select 283 x 173;
    // page select 79 x 65; small 254 x 47 with margin 7.
    pic("Button Large Long Hilighted Blue.png", 466, 83);
    pic("Button Large Long Not Hilighted Blue.png", 466, 83);
    for (const char* c : {"Red", "Green", "Blue"}) {
        pic(std::string("Button Large Short Hilighted ") + c + ".png", 301, 83);
        pic(std::string("Button Large Short Not Hilighted ") + c + ".png", 301, 83);
    }
    pic("Button Map Select Hilighted.png", 301, 191);
    pic("Button Map Select Not Hilighted.png", 301, 191);
    pic("Button Page Select Hilighted.png", 97, 83);
    pic("Button Page Select Not Hilighted.png", 97, 83);
    pic("Button Small Hilighted.png", 268, 61);
    pic("Button Small Not Hilighted.png", 268, 61);

    // Check box: a 25 x 25 shape whose origin is 9 pixels inside the picture.
    pic("Checkbox Hilighted Blue.png", 43, 43);
    pic("Checkbox Not Hilighted Blue.png", 43, 43);
    pic("Checkbox Center.png", 43, 43);

    // Labels: the inner size is the plate less 18, so the plates have the
    // buttons' 9-pixel margin. Large labels centre a 37-pixel text at y -17
    // (plate 71 high) in a field ending at 452 (plate 466 wide); the value
    // field of style 2 starts at 380. The map label shows its name at y -268
    // under the map preview and must fit between widgets 329 pixels apart.
    for (const char* c : {" Red", " Green", ""}) {
        pic(std::string("Label Large Long Not Hilighted") + c + ".png", 466, 71);
        pic(std::string("Label Large Long Style 2 Not Hilighted") + c + ".png", 466, 71);
    }
    pic("Label Large Map Not Hilighted.png", 466, 315);
    // The check box label sits 41 pixels right of the box and centres its
    // caption in 53..452, so it ends 12 pixels after the field.
    pic("Label Large Medium Hilighted Blue.png", 425, 71);
    pic("Label Large Medium Not Hilighted Blue.png", 425, 71);
    // Small labels centre a 26-pixel text at y -13 (plate 52 high) in a field
    // ending at 272 (plate 282 wide); the top strip places them 297 apart.
    pic("Label Small Not Hilighted.png", 282, 52);
    pic("Label Small Style 2 Not Hilighted.png", 282, 52);

    // Slider: a 329 x 27 shape with margin 9; the fill starts at x 19 and
    // grows over the 307-pixel track; the knob is 16 wide at (3, -3).
    pic("Slider Background Hilighted.png", 347, 45);
    pic("Slider Background Not Hilighted.png", 347, 45);
    pic("Slider Fill Hilighted.png", 307, 21);
    pic("Slider Fill Not Hilighted.png", 307, 21);
    pic("Slider Pull Hilighted.png", 16, 39);
    pic("Slider Pull Not Hilighted.png", 16, 39);

    // Large symbols sit at (16, -12) in a large button's 79 x 65 symbol box
    // and at (16, -5) in a 71-pixel label: 64 x 60 centres them in both. The
    // slider symbols at (9, 55) line up with the caption at y 43 at that size.
    for (const char* s : {"Back", "Check Mark", "Coin",       "Combat", "Difficulty",  "Feedback",  "Fullscreen",
                          "Life", "Long",       "Map Select", "Next",   "Normal",      "Play",      "Possible Exit",
                          "Quit", "Rounds",     "Settings",   "Short",  "Start Point", "Surrender", "Windowed"})
        pic(std::string("Symbol Button Large ") + s + ".png", 64, 60);
    pic("Symbol Button LArge Settings.png", 64, 60);
    for (const char* step : kDifficultySteps)
        pic(std::string("Symbol Button Large Difficulty ") + step + ".png", 64, 60);
    pic("Symbol Slider Volume Music.png", 64, 60);
    pic("Symbol Slider Volume Sound.png", 64, 60);
    // Small symbols at (10, -10) in the small button's 56 x 47 symbol box.
    for (const char* s : {"+ Life", "Back", "Help", "Menu", "Play", "Reveal", "Shop"})
        pic(std::string("Symbol Button Small ") + s + ".png", 50, 40);
    // Small label icons at (10, -10) in a 52-pixel plate, left of the text
    // field that starts at 54.
    for (const char* s : {"+ Coin", "+ Life", "- Coin", "- Life", "Coins", "Exit", "Lives", "Possible Exit", "Random",
                          "Reveal", "Rounds", "Shop", "Swap", "Unknown"})
        pic(std::string("Symbol Label Small ") + s + ".png", 40, 32);
    for (const char* step : kDifficultySteps)
        pic(std::string("Symbol Label Small Difficulty ") + step + ".png", 40, 32);
    // Title icons: at y -24 beside a 47-pixel title at y -30, with the title
    // 104 pixels right of the icon's left edge.
    for (const char* s : {"Defeat", "Help", "Menu", "Victory"})
        pic(std::string("Symbol Menu ") + s + ".png", 64, 64);
    // Ability symbols, drawn on a turret whose base is 56 pixels across.
    for (const std::string& s : abilitySymbolNames())
        pic("Symbol " + s + ".png", 32, 32);

    // Ships: 64 x 64, the size their hull points assume.
    pic("Ship Group 1.png", 64, 64);
    pic("Ship Group 2.png", 64, 64);
    // Turrets stand 95 pixels from the station centre on a 56-pixel base;
    // the muzzle glow sits 31.5 pixels ahead, so the barrel reaches x +31.
    pic("Turret Group 1.png", 64, 36);
    pic("Turret Group 2.png", 64, 36);
    pic("Turret Base Intact.png", 64, 64);  // drawn at 56 x 56
    for (int i = 1; i <= 3; ++i)            // drawn at 99.2 x 99.2
        pic("Turret Base Destroyed " + std::to_string(i) + ".png", 120, 120);
    pic("Turret End.png", 24, 24);
    pic("Shield Image.png", 80, 64);  // drawn at 77 x 61.6, the same 5:4 shape
    // The station's radius is half its width; the turrets' centres lie on
    // its rim at 95 pixels, their bases reaching to 123.
    pic("Space Station.png", 190, 190);
    pic("Attack Circle.png", 800, 800);  // drawn at 794 x 794, twice the attack radius
    pic("Ship Selection Circle.png", 72, 72);
    // Health bars are centred over the unit (offset minus half the width).
    pic("Health Bar Grey.png", 56, 7);
    pic("Health Bar Red.png", 56, 7);
    pic("Health Bar Blue.png", 56, 7);
    // Beams are stretched along their length and drawn 12 and 15 high.
    pic("Laser Beam Single Blue.png", 128, 12);
    pic("Laser Beam Double Blue.png", 128, 15);
    for (int i = 5; i <= 15; ++i)  // drawn square at 26, 84, 108 or more
        pic("Explosion " + std::to_string(i) + ".png", 128, 128);
    pic("Engine Burn.png", 24, 10);  // stretched up to 1.25 times along x
    pic("Warp In Out.png", 160, 160);
    pic("Green Target.png", 24, 24);
    // The move line: 11-pixel caps at u = 11/215 and 204/215, 23 pixels thick.
    pic("Green Line With Glow.png", 215, 23);
    // The selection frame is cut at 11/64 and 53/64 on both axes.
    pic("Selection Rectangle With Boarder and Glow.png", 64, 64);
    pic("Activation Timer.png", 32, 28);  // stacked 30 pixels apart at the station centre
    pic("Activation Damage.png", 32, 28);

    // Projectiles are drawn with the height of their diameter and the width
    // of that times their ratio; the pictures are about twice that.
    pic("Energy Orb Red.png", 24, 24);
    pic("Energy Orb Red with Tail.png", 40, 24);  // ratio 1.67
    pic("Purple Energy Bolt.png", 76, 36);        // ratio 2.11
    pic("EMP Bolt.png", 76, 36);
    pic("Mine Explosive.png", 40, 40);
    pic("EMP Mine.png", 40, 40);
    pic("Blue Spiral.png", 100, 100);
    pic("EMP Front.png", 100, 100);
    pic("Orange Twisting Circle.png", 100, 100);
    pic("Green Orb.png", 256, 256);  // also the 248-pixel large orb
    pic("Green Front Attack.png", 106, 106);
    pic("Fireball.png", 98, 58);      // ratio 1.69
    pic("Purple Orb.png", 192, 192);  // 186 pixels at full size
    pic("Blue Orb.png", 192, 192);
    pic("Purple Target Projectile.png", 128, 128);  // 128 pixels across
    pic("Blue Target Projectile.png", 128, 128);
    pic("Green Target Projectile.png", 128, 128);

    // Backdrop layers: squares drawn 2269 pixels across, so the star layers
    // keep nearly one pixel per reference pixel; the soft gas needs less.
    pic("Background Gas 1.png", 1024, 1024);
    pic("Background Gas 2.png", 1024, 1024);
    pic("Background Stars 1.png", 2048, 2048);
    pic("Background Stars 2.png", 2048, 2048);

    // Star map: points at least 81 pixels apart, hovered within 10 pixels.
    pic("Star Map Point Regular Small.png", 36, 36);
    pic("Star Map Point Regular Large.png", 56, 56);
    pic("Star Map Point Possible Exit Small.png", 40, 40);
    pic("Star Map Point Possible Exit Large.png", 60, 60);
    pic("Star Map Point Shop.png", 52, 52);
    // Lines are stretched to their length; the height is their thickness
    // with a clear row above and below.
    pic("Star Map Connection Line Thin.png", 32, 6);
    pic("Star Map Connection Line Thick.png", 32, 10);

    // Tutorial hints: their top-left corner is the hint position, where the
    // cursor's tip is drawn.
    pic("Tutorial Mouse and Cursor.png", 80, 112);
    pic("Tutorial Mouse Left Button.png", 80, 112);
    pic("Tutorial Mouse Right Button.png", 80, 112);
    for (int k = 1; k <= 3; ++k) {
        const std::string base = "Tutorial Keyboard Button " + std::to_string(k);
        pic(base + " Fill.png", 56, 56);
        pic(base + " Outline.png", 56, 56);
        pic(base + " Underlay.png", 56, 56);
    }
    // Guide screenshots at (657, -273) in a 1758 x 918 panel whose right
    // frame starts at 1718: a 16:9 picture 1024 wide fits.
    pic("Tutorial Navigation Screenshot Main.png", 1024, 576);
    pic("Tutorial Combat Screenshot Main.png", 1024, 576);
    pic("Tutorial Combat Screenshot Starting a Round.png", 1024, 576);

    // Title furniture: the title's top is at y 465 and the main menu panel's
    // top at 231, so the title is at most 234 high; the version plate and
    // the maker's logo stand on the line y -387 under the title's ends; the
    // version text is centred in a 298-pixel field 66 pixels into the plate.
    pic(kTitlePictureName, 1100, 200);
    pic("Game Version Number.png", 380, 60);
    pic("Company Logo - For Main Menu.png", 300, 110);

    // Cursors: chosen by height against 24 pixels per 1080 lines, so these
    // serve 1080-, 1440- and 2160-line displays.
    pic("Mouse Cursor Size 1.png", 16, 24);
    pic("Mouse Cursor Size 2.png", 22, 32);
    pic("Mouse Cursor Size 3.png", 32, 48);

    pic("White Pixel.png", 1, 1);

    for (const FontEntry& f : fontTable()) {
        pic(f.pngName, f.pageWidth, f.pageHeight);
        m.push_back({AssetFolder::Fonts, f.fntName, 0, 0});
    }
    for (const SoundEntry& s : soundTable())
        m.push_back({AssetFolder::Sounds, s.name, 0, 0});
    for (const std::string& t : musicTracks())
        m.push_back({AssetFolder::Music, t, 0, 0});
    return m;
}

}  // namespace

const std::vector<FontEntry>& fontTable() {
    static const std::vector<FontEntry> table = {
        {26, "Brindlewick 0.17 - Size 26.fnt", "Brindlewick 0.17 - Size 26.png", 256, 256},
        {33, "Brindlewick 0.17 - Size 33.fnt", "Brindlewick 0.17 - Size 33.png", 512, 256},
        {37, "Brindlewick 0.17 - Size 37.fnt", "Brindlewick 0.17 - Size 37.png", 512, 256},
        {47, "Brindlewick 0.17 - Size 47.fnt", "Brindlewick 0.17 - Size 47.png", 512, 512},
    };
    return table;
}

const std::vector<SoundEntry>& soundTable() {
    // Warps last about as long as the 1.5-second warp steps they accompany.
    static const std::vector<SoundEntry> table = {
        {"Button Click.ogg", 0.12},
        {"Laser Group 1.ogg", 0.45},
        {"Laser Group 2.ogg", 0.5},
        {"Laser Group 1 Shield Hit.ogg", 0.5},
        {"Laser Group 2 Shield Hit.ogg", 0.55},
        {"Warp In.ogg", 1.6},
        {"Warp Out.ogg", 1.6},
        {"Explosion.ogg", 1.4},
        {"Energy Orb.ogg", 0.3},
        {"Ability Activate.ogg", 0.7},
    };
    return table;
}

const std::vector<std::string>& abilitySymbolNames() {
    static const std::vector<std::string> names = {"Shield",
                                                   "Group Switch",
                                                   "Purple Bolt",
                                                   "Mine Explosive",
                                                   "EMP Large",
                                                   "EMP Front",
                                                   "EMP Mine",
                                                   "Weapon Speed-up",
                                                   "Damage Circle",
                                                   "Target Low HP",
                                                   "Reduce HP Small",
                                                   "Reduce HP Large",
                                                   "Green Front Attack",
                                                   "Fireball",
                                                   "EMP Bolt",
                                                   "Purple Orb Large",
                                                   "Blue Orb Large",
                                                   "Purple Target Projectile",
                                                   "Blue Target Projectile",
                                                   "Green Target Projectile"};
    return names;
}

const std::vector<std::string>& musicTracks() {
    static const std::vector<std::string> tracks = {"Velmora - Track 1.ogg", "Velmora - Track 2.ogg",
                                                    "Velmora - Track 3.ogg"};
    return tracks;
}

const std::vector<AssetEntry>& assetManifest() {
    static const std::vector<AssetEntry> manifest = buildManifest();
    return manifest;
}

const char* folderName(AssetFolder folder) {
    switch (folder) {
    case AssetFolder::Images: return "Images";
    case AssetFolder::Fonts: return "Fonts";
    case AssetFolder::Sounds: return "Sounds";
    case AssetFolder::Music: return "Music";
    }
    return "";
}

const AssetEntry* findPicture(const std::string& name) {
    for (const AssetEntry& e : assetManifest())
        if (e.folder == AssetFolder::Images && e.name == name)
            return &e;
    return nullptr;
}
