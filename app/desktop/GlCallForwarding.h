#pragma once

class GlCommandChannel;

// Puts in place of every OpenGL 3.3 core entry point of the loader one that hands the call to
// the channel's thread, which owns the context, and puts the loader's own back.
//
// A call that returns nothing and takes only numbers is recorded and runs later, in order. So
// are the draws and attribute layouts, whose pointers are offsets into bound buffers, and the
// buffer and uniform uploads, with a copy of their data. Every other call (a result, a pointer
// to read or fill) waits for the thread to run everything before it and then itself. The
// states the game reads back each frame (the viewport, the framebuffer bindings, blending) are
// kept on the caller's side as the recorded calls set them, and answered without waiting.
class GlCallForwarding {
public:
    static void install(GlCommandChannel& channel);
    static void restore();
    static bool installed();
};
