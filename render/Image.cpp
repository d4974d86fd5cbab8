#include "render/Image.h"

void Image::draw(float, float, float) {}
void Image::draw(float, float, float, float) {}
