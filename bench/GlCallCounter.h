#pragma once

// Counts the OpenGL calls a frame makes that cost on every driver: draws, texture binds,
// program binds and uniform uploads. It puts counting functions in front of the loader's entry
// points, so it needs the context loaded first; for benchmarks only.
namespace glCallCounter {
struct Counts {
    long draws = 0, textureBinds = 0, programBinds = 0, uniformCalls = 0, bufferUploads = 0;
};

// Puts the counting functions in place (once; later calls do nothing).
void install();
// The counts since the last reset.
Counts counts();
void reset();
}
