#pragma once

#include <cairo.h>

#include <string>

// Writes a cairo image surface as an 8-bit RGBA PNG with straight alpha,
// also when every pixel is opaque (cairo's own writer would drop the alpha
// channel then). No time stamp or text chunks, so the bytes depend on the
// pixels only. Throws on failure.
void writeRgbaPng(cairo_surface_t* surface, const std::string& path);
