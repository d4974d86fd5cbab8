#pragma once
#include "render/Image.h"

// The glowing line from a ship to the point it was ordered to: a body that stretches to any
// length between two end caps of fixed size. The mesh is built once; the shader pushes the
// two halves apart by half the length, so moving an end costs no buffer update.
class ImageMoveLine : public Image {
public:
    ImageMoveLine();

    // Moves the end to (x, y) GL units and derives length, angle and the midpoint from the
    // start, which the owner sets directly.
    void setEnd(float x, float y);
    // Draws the line at its own midpoint; nothing while its picture or program is missing.
    void draw(float alpha);

    // The line is placed by its ends, never by a draw position: these slots draw nothing.
    using Image::draw;

    float lineLength = 0.0f;  // GL units
    float lineAngle = 0.0f;   // radians, the direction from the end towards the start
    // A position in GL units.
    struct Point {
        float x = 0.0f, y = 0.0f;
    };
    Point lineStart;  // set by the owner (the ordered ship, for instance)
    Point lineEnd;    // set through setEnd

private:
    void buildMesh();
};
