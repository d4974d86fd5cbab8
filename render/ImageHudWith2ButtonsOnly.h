#pragma once
#include "render/ImageHudSliced.h"

// The frame of the confirmation screens with two buttons side by side: "Image Hud With 2
// Buttons Only.png" as one row 228 reference pixels high, wide enough for a short second
// button (726) or, when wide, a long one (891). Drawn with the sprite program.
class ImageHudWith2ButtonsOnly : public ImageHudSliced {
public:
    explicit ImageHudWith2ButtonsOnly(bool wide);

    // The column cuts shared with the two-button frame that also holds a text: the plain
    // strip under the second button's caption ends at plainEnd, the frame at plainEnd + 130.
    static void buttonColumns(float pictureWidth, float plainEnd, Span columns[6]);
};
