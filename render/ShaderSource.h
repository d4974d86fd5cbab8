#pragma once

// A shader program held in the game: its name and the texts of its two stages, written
// without the version line and precision, which the store puts in front for the target's
// OpenGL dialect (buildConfig::shaderVersionLine, buildConfig::fragmentPrecisionLine).
struct ShaderSource {
    const char* name;
    const char* vertexSource;
    const char* fragmentSource;
};

// The programs every picture of the game is drawn with.
extern const ShaderSource shaderImageRect;           // sprites, text, two panel kinds
extern const ShaderSource shaderSpriteBatch;         // the sprite program's pictures, batched
extern const ShaderSource shaderImageGeneric;        // stretched panels with a repeated band
extern const ShaderSource shaderImageSelectionRect;  // the selection rectangle
extern const ShaderSource shaderImageMoveLine;       // the command line
extern const ShaderSource shaderBackdrop;            // the four backdrop layers in one pass
extern const ShaderSource shaderBackdropTurned;      // the kept backdrop composite, turned
