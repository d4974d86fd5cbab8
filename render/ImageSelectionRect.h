#pragma once
#include "render/Image.h"

// The framed rectangle the player drags to select ships. Its corners keep their size at any
// rectangle size: the mesh is built once around a single point and the shader pushes each
// corner out by half the rectangle's size, so the frame and its glow lie 11 reference
// pixels outside the selected area.
class ImageSelectionRect : public Image {
public:
    ImageSelectionRect();

    // Draws the rectangle of width × height reference pixels centred on (offsetX, offsetY)
    // GL units; nothing while its picture or program is missing.
    void draw(float alpha);

    // The rectangle is placed by its own fields, never by a draw position: these slots draw
    // nothing.
    using Image::draw;

    // Free for the owner, for instance the corner a drag started from; never read here.
    float firstCornerX = 0.0f, firstCornerY = 0.0f;

private:
    void buildMesh();
};
