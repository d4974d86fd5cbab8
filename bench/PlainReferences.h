#pragma once
#include <cstdint>

// What this machine can do at best, drawn in the benchmark's own context beside the game:
// a bare full-screen textured quad (one texture read a pixel, the fill limit) and the four
// backdrop layers turned and laid over each other in one pass of a plain program (the limit
// for the four-layer backdrop), with the game's own four layer pictures. Both draw without
// blending, as a program that knows its picture is opaque does. Needs the game's pictures
// loaded (a SpaceBackdrop made).
class PlainReferences {
public:
    PlainReferences();
    ~PlainReferences();
    PlainReferences(const PlainReferences&) = delete;
    PlainReferences& operator=(const PlainReferences&) = delete;

    void drawBareQuad();
    // Each call turns the layers a little further, each at its own speed.
    void drawFourLayersInOnePass();

private:
    unsigned int quadProgram = 0, layersProgram = 0, emptyVertexArray = 0;
    std::uint32_t layerTextures[4] = {0, 0, 0, 0};
    int angleUniform = -1, sideUniform = -1;
    int frame = 0;
};
