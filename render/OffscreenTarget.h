#pragma once
#include <array>

// An offscreen framebuffer with one RGBA8 colour buffer: a renderbuffer for a picture that is
// only copied elsewhere, or a texture for one that is sampled later. It makes its GL objects on
// first use, gives the colour buffer new storage when the size changes, and makes them afresh
// once the graphics store has deleted everything (a new generation), since the store owns
// them and deletes them at shutdown.
class OffscreenTarget {
public:
    enum class Colour { Renderbuffer, Texture };

    explicit OffscreenTarget(Colour colour) : colour(colour) {}
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Whether it holds GL objects made in the graphics store's current generation.
    bool exists() const;
    // Binds it for drawing, with the viewport over all of its width x height, after making or
    // resizing its colour buffer as needed; remembers the framebuffer bound before, for
    // endDrawing. False when a side is not above 0 or the framebuffer is incomplete; the
    // framebuffer bound before then stays bound.
    bool beginDrawing(int width, int height);
    // Binds the framebuffer bound before beginDrawing again, with this viewport.
    void endDrawing(const std::array<int, 4>& viewport) const;

    unsigned int framebuffer() const { return framebufferName; }
    // The colour texture; 0 for a renderbuffer target.
    unsigned int texture() const { return colour == Colour::Texture ? colourName : 0; }
    int width() const { return storedWidth; }
    int height() const { return storedHeight; }

private:
    bool ensureSize(int width, int height);
    void make();
    void attachStorage(int width, int height);
    // Drops the names once the graphics store has deleted everything.
    void forgetIfDeleted();

    Colour colour;
    unsigned int framebufferName = 0, colourName = 0;
    int storedWidth = 0, storedHeight = 0;
    bool complete = false;
    int generation = -1;           // of the graphics store when the names were made
    unsigned int boundBefore = 0;  // the framebuffer bound before beginDrawing
};
