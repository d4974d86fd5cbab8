#pragma once
// The browser edition's OpenGL: WebGL 2 through emscripten's OpenGL ES 3.0 functions, which
// are linked directly, so there is nothing to load. Only OpenGL ES 3.0 is declared here: a
// call that WebGL 2 does not have does not compile.
#include <GLES3/gl3.h>

// The desktop loads its functions through the window system's lookup; here the functions are
// there once the window's context is current, which the version string shows. The lookup
// itself is not taken, so that it does not pull every WebGL function into the download.
#define gladLoadGL(lookup) (glGetString(GL_VERSION) != 0)
