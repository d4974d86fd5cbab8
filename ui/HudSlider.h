#pragma once
#include <memory>
#include <string>

#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "render/TextLine.h"
#include "ui/CommandId.h"
#include "ui/HitShape.h"
#include "ui/HudComponent.h"

// A horizontal slider for a value from 0 to 1 in steps of 5 %, with a symbol, a caption and
// the value as a percentage. Pressing on the track moves the knob there; holding the button
// drags it while the pointer stays on the track. The music and sound volume sliders (ids
// 1302 and 1303) write their value straight into the audio settings.
class HudSlider : public HudComponent {
public:
    static constexpr int musicVolumeId = cmdMusicVolume;
    static constexpr int soundVolumeId = cmdSoundVolume;

    // Offsets in reference pixels from the panel origin. Starts at 100 %.
    HudSlider(const std::string& symbol, const std::string& caption, int id, float offsetX, float offsetY);

    void draw(float x, float y, float alpha) override;
    int onMouse(float x, float y, MouseAction action) override;
    void setHilight(bool on) override;
    // Rounds to the nearest 5 % (halves away from zero) and clamps to 0..1.
    void setValue(float v) override;

    const std::string& percentageText() const { return percentage.text; }

    int id = 0;
    float value = 1.0f;
    float lastSoundedValue = -1.0f;
    std::unique_ptr<ImageTextStatic> caption;
    TextLine percentage;
    HitShape shape;
    float offsetX = 0.0f, offsetY = 0.0f;  // GL units
    ImageRect backgroundNormal, backgroundHilighted, fillNormal, fillHilighted, knobNormal, knobHilighted, symbol;
    float knobOffset = 0.0f;  // GL units
    float fillScale = 0.0f;
    bool playSound = true;
    bool dragging = false;

    static constexpr int knobWidth = 16;
    static constexpr int trackLength = 323 - knobWidth;
};
