#pragma once
#include "ui/MouseAction.h"

#include "render/Coordinates.h"

// The base of every HUD widget. A widget lives in a row of a panel, which passes it the
// panel's origin when drawing (GL units) and mouse positions relative to the panel
// (reference pixels, y up), and which decides what is hilighted. Operations a widget kind
// does not use do nothing.
class HudComponent {
public:
    enum Mode { Hidden = 0, Normal = 1, Disabled = 2 };

    virtual ~HudComponent() = default;

    virtual void draw(float x, float y, float alpha);
    // Returns the widget's id
    // when the pointer is on it, 0 when not, -1 for widgets that never react.
    virtual int onMouse(float x, float y, MouseAction action);
    virtual void setHilight(bool on);
    virtual void setIndex(int index);
    virtual void setMode(Mode newMode);
    virtual void setValue(float value);
    virtual void resetPulse();
    virtual void update(float dt);

    // A GL-unit offset as whole reference pixels, truncated towards zero. The conversion
    // back from GL units is rounded to a thousandth first, so 100 pixels stays 100.
    static int wholePixels(float glUnits);
    // A GL-unit offset in reference pixels.
    static float pixels(float glUnits) { return glUnits * coords::pixelsPerUnit; }

    bool hilighted = false;
    Mode mode = Normal;
};
