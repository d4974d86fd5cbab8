/*
 * Builds HUD widgets directly, feeds them pointer events and values, and compares the returned
 * ids, public fields and drawn pixels with expected numbers. Y grows upwards, so places below an
 * origin have smaller y, and a button's clickable shape starts a few pixels inside its position.
 * Several tables run their steps in order on one widget, so a row can depend on the state left by
 * the row before it. The fixture writes the font and pictures before a test and frees fonts and
 * graphics resources after it.
 */
#include "platform/Audio.h"
#include "platform/Log.h"
#include "render/BitmapFont.h"
#include "render/Coordinates.h"
#include "render/GraphicsResources.h"
#include "support/FontFixture.h"
#include "support/GlTestContext.h"
#include "support/MouseActions.h"
#include "support/TestEnvironment.h"
#include "ui/HudButtonLargeLong.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudButtonPageSelect.h"
#include "ui/HudButtonSmall.h"
#include "ui/HudCheckboxAndLabel.h"
#include "ui/HudColors.h"
#include "ui/HudImage.h"
#include "ui/HudLabelLargeWithQty.h"
#include "ui/HudLabelSmall.h"
#include "ui/HudLabelSmallWithQty.h"
#include "ui/HudPanel.h"
#include "ui/HudSlider.h"
#include "ui/HudTextStatic.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// Pixels are packed as red, green, blue, alpha from the highest byte down, so red is read with >>
// 24 and green with >> 16.
const unsigned redPixel = 0xff0000ffu, greenPixel = 0x00ff00ffu;

// Widgets in a real GL context with the fixture font and flat pictures written by the test;
// one framebuffer pixel is one reference pixel.
class HudWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once, and googletest then skips the test body, so no
        // widget is built without a context.
        ASSERT_TRUE(gl.ready()) << "needs a display with OpenGL 3.3 (the test command starts Xvfb)";
        openLog();
        writeFontFixture(data);
        // The plain picture is red and the hilighted one green, so a single pixel tells which of
        // them was drawn.
        data.writePng("Button Large Long Not Hilighted Blue.png", 448, 65, redPixel);
        data.writePng("Button Large Long Hilighted Blue.png", 448, 65, greenPixel);
        data.writePng("Label Small Style 2 Not Hilighted.png", 300, 40, redPixel);
        data.writePng("Coin.png", 20, 20, greenPixel);
        gl.clear();
    }
    // Runs before the fixture's members are destroyed, so the GL context still exists while the
    // fonts and other graphics resources are deleted.
    void TearDown() override {
        deleteFonts();
        GraphicsResources::shared().deleteAll();
    }
    std::uint32_t redAt(int x, int y) { return gl.pixelAt(x, y) >> 24; }

    TemporaryHome home;
    TemporaryDataFolder data;
    GlTestContext gl;
};

TEST_F(HudWidgetTest, ButtonShapesReportTheirIdInside) {
    HudButtonLargeLong large("AB", 101, "", 100, -200);
    HudButtonSmall small("AB", 201, "", 18, -2);
    HudButtonPageSelect page("1", 7, 0, 0);
    HudButtonLargeShort shortButton("AB", 1201, "", 0, 0, 1);
    struct Case {
        const char* what;
        HudComponent* button;
        float x, y;
        MouseAction action;
        int id;
    };
    // Coordinates are written as shape origin plus offset: 9 pixels in for the large, page and
    // short buttons, 7 for the small one. The small button's cut is at dx 21 − 21 · 5 / 13, about
    // 12.9, when dy is −5, so dx 5 misses. The large button is 448 wide, so 449 is just past its
    // end.
    const Case cases[] = {
        {"shape origin at (109, -209): dx 31, dy -6 is inside", &large, 140, -215, mouse::press, 101},
        {"dx 11, dy -6 lies left of the corner cut", &large, 120, -215, mouse::press, 0},
        {"a move reports the id too", &large, 140, -215, mouse::move, 101},
        {"a release too", &large, 140, -215, mouse::release, 101},
        {"past the right end", &large, 109 + 449, -230, mouse::move, 0},
        {"the small button's margin is 7", &small, 25 + 30, -9 - 20, mouse::press, 201},
        {"left of the small button's corner cut (21, 0)-(0, -13)", &small, 25 + 5, -9 - 5, mouse::press, 0},
        {"page button, lower right cut off", &page, 9 + 78, -9 - 64, mouse::press, 0},
        {"page button middle", &page, 9 + 40, -9 - 30, mouse::press, 7},
        {"short button", &shortButton, 9 + 150, -9 - 30, mouse::press, 1201},
        {"short button past its 283 pixels", &shortButton, 9 + 290, -9 - 30, mouse::press, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.button->onMouse(c.x, c.y, c.action), c.id) << c.what;
}

TEST_F(HudWidgetTest, ButtonModesAndHilightPictures) {
    HudButtonLargeLong button("AB", 101, "", 100, -200);
    struct Case {
        const char* what;
        HudComponent::Mode mode;
        bool hilighted;
        int id;
        std::uint32_t pixel;
    };
    // The disabled pixel has red 0x80, or 128: the red picture at half alpha over the cleared
    // framebuffer. A hidden button leaves the cleared 0 in place.
    const Case cases[] = {
        {"normal", HudComponent::Normal, false, 101, redPixel},
        {"hilighted", HudComponent::Normal, true, 101, greenPixel},
        {"disabled: half alpha, no id", HudComponent::Disabled, false, 0, 0x800000ffu},
        {"hidden: nothing drawn, no id", HudComponent::Hidden, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Without this, the half-transparent picture would blend with the one drawn for the
        // previous case, and the hidden case would still show it.
        gl.clear();
        button.setMode(c.mode);
        button.setHilight(c.hilighted);
        button.draw(0, 0, 1);
        std::uint32_t p = gl.pixelAt(300, -240);
        // Red and green are compared apart, each within 2, to allow for rounding in the blend.
        EXPECT_NEAR(static_cast<int>(p >> 24), static_cast<int>(c.pixel >> 24), 2) << c.what;
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), static_cast<int>((c.pixel >> 16) & 0xff), 2) << c.what;
        EXPECT_EQ(button.onMouse(140, -215, mouse::press), c.id) << c.what;
    }
    // 320 − 39 leaves 281, halved to 140 in whole pixels; with the 88 and the extra 1 the caption
    // starts at 229.
    EXPECT_FLOAT_EQ(button.caption->offsetX, coords::toGL(88 + 140 + 1)) << "39 pixels centred in (88, 320)";
}

TEST_F(HudWidgetTest, HilightAndPulseTintTheCaption) {
    HudButtonLargeLong button("AB", 101, "", 0, 0);
    button.setHilight(true);
    EXPECT_FLOAT_EQ(button.caption->color.r, 1.0f);
    button.setHilight(false);
    EXPECT_FLOAT_EQ(button.caption->color.r, hudColors::blue.r);

    button.pulsing = true;
    button.resetPulse();
    struct Step {
        float dt;
        float weight;
    };
    // The weight starts at 1, falls to 0 at 0.5 s and is back at 1 after a full second. The times
    // add up to 0.25, 0.5, 0.75 and 1.05 s; the last is 0.05 s into the second pulse, so the
    // weight is 1 − 2 · 0.05 = 0.9.
    const Step steps[] = {{0.25f, 0.5f}, {0.25f, 0.0f}, {0.25f, 0.5f}, {0.3f, 0.9f}};
    for (const Step& s : steps) {
        button.update(s.dt);
        EXPECT_NEAR(button.pulseWeight, s.weight, 1e-4) << "after " << button.pulseTimer;
        // The weight mixes the scheme blue with full red: at 0 the caption has the plain blue's
        // red part, at 1 it has 1.0.
        EXPECT_NEAR(button.caption->color.r, s.weight + (1 - s.weight) * hudColors::blue.r, 1e-4);
    }
    // On a button that does not pulse this call brings back the plain blue, as checked above; here
    // the colour of the last update must survive it.
    button.setHilight(false);
    EXPECT_NEAR(button.caption->color.r, 0.9f + 0.1f * hudColors::blue.r, 1e-4) << "the pulse keeps the colour";
}

TEST_F(HudWidgetTest, SliderStepsAndPercentages) {
    HudSlider slider("", "AB", 1304, 0, 0);
    EXPECT_EQ(slider.percentageText(), "100%");
    struct Case {
        float set;
        float value;
        const char* text;
    };
    // Values are limited to 0..1 and rounded to steps of 0.05: 0.337 is 6.74 steps, so it becomes
    // 7 steps or 0.35, and 0.025 is exactly half a step and goes up. NaN ends at 0, so it never
    // reaches the percentage text.
    const Case cases[] = {
        {0.96f, 0.95f, "95%"},  {0.98f, 1.0f, "100%"},    {-3.0f, 0.0f, "0%"},
        {0.337f, 0.35f, "35%"}, {0.025f, 0.05f, "5%"},    {1.7f, 1.0f, "100%"},
        {NAN, 0.0f, "0%"},      {INFINITY, 1.0f, "100%"}, {-INFINITY, 0.0f, "0%"},
    };
    for (const Case& c : cases) {
        slider.setValue(c.set);
        EXPECT_NEAR(slider.value, c.value, 1e-6) << c.set;
        EXPECT_EQ(slider.percentageText(), c.text) << c.set;
    }
}

TEST_F(HudWidgetTest, SliderFollowsAPressAndADragOnTheTrack) {
    HudSlider slider("", "AB", 1304, 100, -50);
    // Shape origin (109, -59); a knob centre at x maps to (x - 120) / 307.
    const float rowY = -59 - 13;
    struct Step {
        const char* what;
        float x, y;
        MouseAction action;
        int id;
        const char* text;
    };
    // A press starts the drag, and only the release ends it: leaving the shape returns 0 and keeps
    // the value, but the drag goes on. The press at x 110 maps to (110 − 120) / 307, below 0, and
    // is limited to 0%. In the last step the pointer is still on the shape, so the id is returned
    // though the value stays.
    const Step steps[] = {
        {"hovering changes nothing", 200, rowY, mouse::move, 1304, "100%"},
        {"a press at the left end gives 0", 110, rowY, mouse::press, 1304, "0%"},
        {"dragging follows the pointer", 120 + 0.5f * 307, rowY, mouse::drag, 1304, "50%"},
        {"leaving the shape stops following", 120 + 0.8f * 307, 0, mouse::drag, 0, "50%"},
        {"coming back follows again", 120 + 0.7f * 307, rowY, mouse::drag, 1304, "70%"},
        {"a release ends the drag", 120 + 0.7f * 307, rowY, mouse::release, 1304, "70%"},
        {"after the release a move does nothing", 120 + 0.2f * 307, rowY, mouse::drag, 1304, "70%"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(slider.onMouse(s.x, s.y, s.action), s.id) << s.what;
        EXPECT_EQ(slider.percentageText(), s.text) << s.what;
    }
}

TEST_F(HudWidgetTest, VolumeSlidersWriteTheAudioSettings) {
    Audio& audio = Audio::shared();
    // Audio is shared by the whole process, so the volumes are saved here and put back at the end.
    // The checks between are EXPECTs, which do not leave the test early.
    const float music = audio.musicVolume, sound = audio.soundVolume;
    HudSlider soundSlider("", "AB", HudSlider::soundVolumeId, 0, 0);
    soundSlider.setValue(0.4f);
    EXPECT_NEAR(audio.soundVolume, 0.4f, 1e-6);
    // Differs from the 0.6 set next, so the final check can only pass if the slider wrote the
    // setting.
    audio.musicVolume = 0.25f;
    HudSlider musicSlider("", "AB", HudSlider::musicVolumeId, 0, 0);
    musicSlider.setValue(0.6f);
    EXPECT_EQ(audio.ready(), false);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.6f) << "without audio the setting is still kept, to be saved";
    audio.musicVolume = music;
    audio.soundVolume = sound;
}

TEST_F(HudWidgetTest, CheckboxTogglesOnEachPressOnItsBoxOrItsLabel) {
    HudCheckboxAndLabel box("AB", -100, 1304);
    // Box origin (56 + 9, -100 - 23), 25 × 25; label plate origin (56 + 46, -100 - 5), 415 × 61.
    struct Step {
        float x, y;
        MouseAction action;
        int id;
        bool ticked;
    };
    // Only a press toggles; a move or a release reports the id and leaves the tick. The box spans
    // x 65 to 90 and the plate x 102 to 517, so x 95 falls in the gap between them and x 518 just
    // past the plate. The plate ends at y −166, so −167 is below it.
    const Step steps[] = {
        // clang-format off
        {75, -133, mouse::press, 1304, true},  {75, -133, mouse::release, 1304, true}, {75, -133, mouse::move, 1304, true},
        {75, -133, mouse::press, 1304, false}, {95, -133, mouse::press, 0, false},   {75, -133, mouse::press, 1304, true},
        {103, -106, mouse::press, 1304, false}, {516, -165, mouse::press, 1304, true}, {518, -130, mouse::press, 0, true},
        {300, -167, mouse::press, 0, true},
        // clang-format on
    };
    for (const Step& s : steps) {
        EXPECT_EQ(box.onMouse(s.x, s.y, s.action), s.id);
        EXPECT_EQ(box.ticked(), s.ticked);
    }
    box.setMode(HudComponent::Disabled);
    EXPECT_EQ(box.onMouse(75, -133, mouse::press), 1304) << "the check box reacts whatever the mode";
}

TEST_F(HudWidgetTest, LabelsShowEntriesValuesAndIcons) {
    HudLabelSmallWithQty coins("Coin.png", "AB", 2, 100, -100);
    EXPECT_EQ(coins.value.text, "2");
    coins.setValue(17);
    EXPECT_EQ(coins.value.text, "17");
    // A label answers -1 when hit, neither a widget id nor the 0 of a miss.
    EXPECT_EQ(coins.onMouse(110, -110, mouse::press), -1);

    // Plate red over (100..399, -100..-139), icon green at (110..129, -110..-129), tinted
    // with the blue scheme colour (green 0.78).
    struct Case {
        const char* what;
        int index;
        HudComponent::Mode mode;
        std::uint32_t red, green;
    };
    // The icon's 199 is 0.78 · 255, and its red is 0 because the opaque icon covers the plate.
    // There is one icon, so index 1 is already past the list and shows the bare plate, as -1 does.
    const Case cases[] = {
        {"icon 0", 0, HudComponent::Normal, 0, 199},
        {"index -1: plate without icon", -1, HudComponent::Normal, 255, 0},
        {"index beyond the list", 1, HudComponent::Normal, 255, 0},
        {"disabled: half alpha", -1, HudComponent::Disabled, 128, 0},
    };
    for (const Case& c : cases) {
        gl.clear();
        coins.setIndex(c.index);
        coins.setMode(c.mode);
        coins.draw(0, 0, 1);
        std::uint32_t p = gl.pixelAt(115, -115);
        EXPECT_NEAR(static_cast<int>(p >> 24), static_cast<int>(c.red), 2) << c.what;
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), static_cast<int>(c.green), 2) << c.what;
    }

    HudLabelSmall difficulty({"Coin.png", "Coin.png"}, {"A", "AB"});
    EXPECT_EQ(difficulty.text.text, "A");
    difficulty.showEntry(1);
    EXPECT_EQ(difficulty.text.text, "AB");
    EXPECT_EQ(difficulty.iconIndex, 1);
    // 218 − 39 leaves 179, halved to 89 in whole pixels.
    EXPECT_FLOAT_EQ(difficulty.text.xOffset, coords::toGL(54 + 89 + 1)) << "39 pixels centred in (54, 218)";
    difficulty.showEntry(5);
    EXPECT_EQ(difficulty.text.text, "");
    EXPECT_FLOAT_EQ(difficulty.offsetX, coords::toGL(728));
}

TEST_F(HudWidgetTest, PanelQuantitiesAndTitlePage) {
    auto background = std::make_unique<Image>();
    background->width = 900;
    HudPanel panel(std::move(background), "Coin.png", "AAAAAAAAAABBB000", HitShape{});
    // ASSERT, because the lines below index the first page's text and image.
    ASSERT_EQ(panel.pageTexts.size(), 1u);
    ASSERT_EQ(panel.pageTexts[0]->textWidth, 300);
    EXPECT_FLOAT_EQ(panel.pageImages[0]->offsetX, coords::toGL(248)) << "450 - 404 / 2";
    EXPECT_FLOAT_EQ(panel.pageImages[0]->offsetY, coords::toGL(-24));
    EXPECT_FLOAT_EQ(panel.pageTexts[0]->offsetX, coords::toGL(352));
    EXPECT_FLOAT_EQ(panel.pageTexts[0]->offsetY, coords::toGL(-30));

    // The final 2 is not the quantity: a new label of this kind shows 0 until setQuantities
    // reaches it.
    auto* first = panel.add(std::make_unique<HudLabelLargeWithQty>("Coin.png", "A", 0, 0, 2), 0);
    auto* second = panel.add(std::make_unique<HudLabelLargeWithQty>("Coin.png", "B", 0, -80, 2), 0);
    EXPECT_EQ(first->value.text, "0");
    panel.setQuantities({3, 0});
    EXPECT_EQ(first->value.text, "3");
    EXPECT_EQ(first->mode, HudComponent::Normal);
    EXPECT_EQ(second->value.text, "0");
    EXPECT_EQ(second->mode, HudComponent::Disabled);

    HudPanel plain(nullptr, HitShape{});
    auto* text = plain.add(
        std::make_unique<HudTextStatic>(std::make_unique<ImageTextStatic>(37, "A", 10, -10, Color{1, 0, 0, 1})), 0);
    plain.add(std::make_unique<HudImage>("Coin.png", 0, 0, 50, -10, Color{1, 1, 1, 1}), 0);
    // Moves the panel after its components were added; they must follow, since their offsets are
    // applied to the panel's position when drawing.
    plain.x = coords::toGL(-200);
    plain.draw(1);
    EXPECT_EQ(redAt(-200 + 15, -20), 255u) << "the text at the panel origin plus its offset";
    // The mask keeps only the green byte, the picture's colour, which the white tint leaves
    // unchanged.
    EXPECT_EQ(gl.pixelAt(-200 + 55, -15) & 0x00ff0000u, 0x00ff0000u) << "the image likewise";
    EXPECT_EQ(text->onMouse(-185, -20, mouse::press), -1);
}
}
