#include "ui/HudSlider.h"

#include "platform/Audio.h"
#include "platform/SoundEffect.h"
#include "render/Coordinates.h"
#include "ui/HudClickSound.h"
#include "ui/HudColors.h"

#include <cmath>

namespace {
// A slider without a symbol gets an empty picture instead of a failed load.
ImageRect picture(const std::string& name, float xPx, float yPx, Color color) {
    if (name.empty())
        return ImageRect();
    return ImageRect(name, 0, 0, AnchorMode::TopLeft, coords::toGL(xPx), coords::toGL(yPx), color, 0);
}
}

HudSlider::HudSlider(const std::string& symbolName, const std::string& captionText, int sliderId, float offsetXPx,
                     float offsetYPx)
    : id(sliderId),
      percentage(37, "100%", 348, -2, hudColors::blue), shape{329, -27, {{7, 0, 0, -7}}, {{329, -20, 322, -27}}},
      offsetX(coords::toGL(offsetXPx)), offsetY(coords::toGL(offsetYPx)),
      backgroundNormal(picture("Slider Background Not Hilighted.png", 0, 0, hudColors::white)),
      backgroundHilighted(picture("Slider Background Hilighted.png", 0, 0, hudColors::white)),
      fillNormal(picture("Slider Fill Not Hilighted.png", 19, -12, hudColors::white)),
      fillHilighted(picture("Slider Fill Hilighted.png", 19, -12, hudColors::white)),
      knobNormal(picture("Slider Pull Not Hilighted.png", 3, -3, hudColors::white)),
      knobHilighted(picture("Slider Pull Hilighted.png", 3, -3, hudColors::white)),
      symbol(picture(symbolName, 9, 55, hudColors::blue)) {
    hudClickSound();
    caption = std::make_unique<ImageTextStatic>(37, captionText, 0.0f, 43.0f, hudColors::blue);
    caption->offsetX = coords::toGL(static_cast<float>(centredLeft(73, 319, caption->textWidth)));
    setValue(1.0f);
}

void HudSlider::setValue(float v) {
    // Clamped after rounding, and a value that is not a number becomes 0, so the percentage
    // and the mixer volume below never convert a non-finite float to an integer.
    value = Audio::clampVolume(std::round(v / 0.05f) * 0.05f);
    percentage.setText(std::to_string(static_cast<int>(std::round(value * 100))) + "%");
    knobOffset = coords::toGL(trackLength * value);
    if (fillNormal.sourceWidth > 0)
        fillScale = trackLength * value / static_cast<float>(fillNormal.sourceWidth);
    // The music volume is kept even without an audio device (the mixer is then left alone),
    // so that saving the settings never replaces the player's value with the default.
    Audio& audio = Audio::shared();
    if (id == musicVolumeId) {
        audio.musicVolume = value;
        audio.applyMusicVolume();
    } else if (id == soundVolumeId) {
        audio.soundVolume = value;
    }
}

void HudSlider::draw(float x, float y, float alpha) {
    float left = x + offsetX, top = y + offsetY;
    ImageRect& fill = hilighted ? fillHilighted : fillNormal;
    (hilighted ? backgroundHilighted : backgroundNormal).draw(left, top, alpha);
    fill.drawFull(left, top, 0, alpha, 1, fillScale, 1, fill.color, -1);
    (hilighted ? knobHilighted : knobNormal).draw(left + knobOffset, top, alpha);
    symbol.draw(left, top, alpha);
    caption->draw(left, top, alpha);
    percentage.draw(left, top, alpha);
}

int HudSlider::onMouse(float x, float y, MouseAction action) {
    if (action == MouseAction::Release)
        dragging = false;
    float originX = static_cast<float>(wholePixels(offsetX) + 9);
    float originY = static_cast<float>(wholePixels(offsetY) - 9);
    if (!shape.contains(originX, originY, x, y))
        return 0;
    if (action == MouseAction::Press)
        dragging = true;
    if (dragging)
        setValue((x - (pixels(offsetX) + 3 + 9 + knobWidth / 2)) / trackLength);
    SoundEffect& sound = hudClickSound();
    // A press always clicks; a drag clicks each time it reaches a new step. A value set from
    // outside (the settings file) does not make the next hover click.
    bool newStep = dragging && value != lastSoundedValue;
    if (playSound && (newStep || action == MouseAction::Press) && !sound.isPlaying()) {
        // The click is as loud as the value it sets, so the sound slider previews itself.
        Audio& audio = Audio::shared();
        float soundVolume = audio.soundVolume;
        audio.soundVolume = value;
        sound.play();
        audio.soundVolume = soundVolume;
        lastSoundedValue = value;
    }
    return id;
}

void HudSlider::setHilight(bool on) {
    hilighted = on;
    Color color = on ? hudColors::white : hudColors::blue;
    caption->color = color;
    symbol.color = color;
    percentage.color = color;
}
