/*
 * Wraps one ImageRect, which holds the offset in GL units, so drawing passes on just the panel's
 * origin.
 */
#include "ui/HudImage.h"

#include "render/Coordinates.h"

HudImage::HudImage(const std::string& pictureName, float width, float height, float offsetX, float offsetY, Color color)
    : picture(pictureName, width, height, AnchorMode::TopLeft, coords::toGL(offsetX), coords::toGL(offsetY), color, 0) {
}

void HudImage::draw(float x, float y, float alpha) { picture.draw(x, y, 0, alpha); }
