/*
 * Draws a plate, at most one icon from a list, a text and a value, all moved by the same offset.
 * The icons are all created up front at one place, so a change of entry only changes iconIndex and
 * the text. Mode decides between full alpha, half alpha and not drawing.
 */
#include "ui/HudLabel.h"

#include "render/Coordinates.h"
#include "ui/HudColors.h"

namespace {
void centreIn(TextLine& line, int left, int width, const std::string& initialText) {
    line.centred = true;
    line.boxLeft = left;
    line.boxWidth = width;
    line.setText(initialText);
}
}

HudLabel::HudLabel(const Layout& layout, const std::vector<std::string>& iconNames, const std::string& initialText,
                   const std::string& initialValue, float offsetXPx, float offsetYPx, int scheme)
    : offsetX(coords::toGL(offsetXPx)), offsetY(coords::toGL(offsetYPx)),
      plate(layout.plate, 0, 0, AnchorMode::TopLeft, 0, 0, hudColors::white, 0),
      text(layout.font, "", 0, layout.textY, hudColors::scheme(scheme)),
      value(layout.font, "", 0, layout.valueY, hudColors::scheme(scheme)) {
    // The plate was given size 0 and took its picture's size, so its width can only be read once
    // it is constructed.
    innerWidth = plate.width - 18;
    innerHeight = plate.height - 18;
    centreIn(text, layout.textLeft, layout.textWidth, initialText);
    centreIn(value, layout.valueLeft, layout.valueWidth, initialValue);
    for (const std::string& name : iconNames)
        icons.push_back(std::make_unique<ImageRect>(name, 0, 0, AnchorMode::TopLeft, coords::toGL(layout.iconX),
                                                    coords::toGL(layout.iconY), hudColors::scheme(scheme), 0));
}

void HudLabel::draw(float x, float y, float alpha) {
    if (mode <= Hidden)
        return;
    float a = mode == Disabled ? alpha * 0.5f : alpha;
    float left = x + offsetX, top = y + offsetY;
    plate.draw(left, top, a);
    if (iconIndex >= 0 && iconIndex < static_cast<int>(icons.size()))
        icons[static_cast<std::size_t>(iconIndex)]->draw(left, top, a);
    text.draw(left, top, a);
    value.draw(left, top, a);
}

// The fraction is dropped, not rounded: 7.9 shows as 7.
void HudLabel::setValue(float v) { value.setText(std::to_string(static_cast<int>(v))); }

// The index is stored even when out of range: with three icons and three texts, entry 3 leaves
// neither icon nor text.
void HudLabel::showEntry(int i) {
    setIndex(i);
    bool known = i >= 0 && i < static_cast<int>(texts.size());
    setText(known ? texts[static_cast<std::size_t>(i)] : std::string());
}
