/*
 * Forwards drawing to the text it owns; without one it draws nothing.
 */
#include "ui/HudTextStatic.h"

HudTextStatic::HudTextStatic(std::unique_ptr<ImageTextStatic> staticText) : text(std::move(staticText)) {}

void HudTextStatic::draw(float x, float y, float alpha) {
    if (text)
        text->draw(x, y, alpha);
}
