#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "render/Image.h"

class BitmapFont;

// A text baked once into one vertex buffer, drawn with a single draw call: button captions,
// panel titles and every other text that never changes. A line feed starts a new line one
// nominal font size lower. A new text needs a new object.
class ImageTextStatic : public Image {
public:
    // A text laid out in a font: its quads relative to the top left of the first line, the
    // widest line in reference pixels and the number of lines.
    struct Layout {
        std::vector<float> vertices;         // 16 floats a quad
        std::vector<std::uint32_t> indices;  // 6 a quad
        std::int32_t textWidth = 0;
        std::int32_t quadCount = 0;
        std::int32_t lineCount = 1;
    };

    // Offsets in reference pixels. A size without a font builds nothing and draws nothing.
    ImageTextStatic(int fontSize, const std::string& text, float xOffsetPx, float yOffsetPx, Color color);

    void draw(float x, float y, float alpha) override;
    // Text is never drawn turned.
    void draw(float, float, float, float) override {}

    std::int32_t textWidth = 0;  // widest line, reference pixels
    std::int32_t quadCount = 0;
    std::int32_t lineCount = 1;

    // Lays a text out in a font; needs no GL.
    static Layout layOut(const BitmapFont& font, const std::string& text);

private:
    void build(int fontSize, const std::string& text);
};
