#pragma once
#include <memory>
#include <string>
#include <vector>

#include "render/ImageRect.h"
#include "render/TextLine.h"
#include "ui/HudComponent.h"

// The base of the label kinds: a plate with an icon, a text and a value, in one colour
// scheme. Labels show information and never react to the mouse; a disabled label (an item
// with nothing left) draws at half alpha.
class HudLabel : public HudComponent {
public:
    // What distinguishes one label kind from another, in reference pixels.
    struct Layout {
        std::string plate;
        float iconX, iconY;
        int font;
        float textY;
        int textLeft, textWidth;  // the text is centred in this span
        float valueY;
        int valueLeft, valueWidth;  // the value is centred in this span (width 0: on a point)
    };

    // Offsets in reference pixels from the panel origin.
    HudLabel(const Layout& layout, const std::vector<std::string>& iconNames, const std::string& text,
             const std::string& value, float offsetX, float offsetY, int scheme);

    void draw(float x, float y, float alpha) override;
    int onMouse(float, float, MouseAction) override { return -1; }
    void setHilight(bool on) override { hilighted = on; }
    // Which icon shows; -1 or an index beyond the list shows none.
    void setIndex(int index) override { iconIndex = index; }
    void setMode(Mode newMode) override { mode = newMode; }
    // The value text becomes v as a whole number.
    void setValue(float v) override;

    void setText(const std::string& newText) { text.setText(newText); }
    // Shows icon i with text i of the texts list (empty text when i is outside it).
    void showEntry(int i);

    float innerWidth = 0.0f, innerHeight = 0.0f;  // inside the plate's frame, reference pixels
    float offsetX = 0.0f, offsetY = 0.0f;         // GL units
    int iconIndex = 0;
    ImageRect plate;
    TextLine text, value;
    std::vector<std::unique_ptr<ImageRect>> icons;
    std::vector<std::string> texts;  // the kinds with a choice of entries keep them here
};
