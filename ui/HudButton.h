#pragma once
#include <memory>
#include <string>

#include "render/ImageRect.h"
#include "render/ImageTextStatic.h"
#include "ui/HitShape.h"
#include "ui/HudComponent.h"

// The base of the button shapes: a hilighted and a normal picture, an optional symbol and a
// caption in the scheme colour, and a hit shape. A press reports the button's id and clicks.
// A pulsing button swings between its hilighted and normal look once per period, to draw
// the player's attention.
class HudButton : public HudComponent {
public:
    // What distinguishes one button shape from another, in reference pixels.
    struct Layout {
        std::string hilightedPicture, normalPicture;
        int captionFont;
        float captionY;
        int captionLeft, captionWidth;  // the caption is centred in this span
        float symbolX, symbolY;
        HitShape shape;
        int margin;  // the shape's origin lies this far right of and below the offset
    };

    // Offsets in reference pixels; an empty symbol name means no symbol.
    HudButton(const Layout& layout, const std::string& caption, int id, const std::string& symbol, float offsetXPx,
              float offsetYPx, int scheme);

    void draw(float x, float y, float alpha) override;
    int onMouse(float x, float y, MouseAction action) override;
    void setHilight(bool on) override;
    void setMode(Mode newMode) override;
    void resetPulse() override;
    void update(float dt) override;

    int id = 0;
    std::unique_ptr<ImageTextStatic> caption;
    HitShape shape;
    float offsetX = 0.0f, offsetY = 0.0f;  // GL units
    int colorScheme = 2;
    ImageRect hilightedPicture, normalPicture;
    std::unique_ptr<ImageRect> symbol;  // none without a symbol picture
    int margin = 0;
    bool pulsing = false;
    float pulseTimer = 0.0f;
    float pulsePeriod = 1.0f;  // seconds
    float pulseWeight = 1.0f;  // 1 looks hilighted, 0 normal

private:
    void tint(Color color);
};
