#include "render/SpriteAtlas.h"

#include "render/PngLoader.h"

#include <glad/gl.h>

#include <algorithm>

namespace {
const int pageWidth = 2048;
const int firstPageHeight = 512;
const int tallestPage = 4096;
// Texel names above this are not looked up by index (GL hands out small names).
const std::uint32_t largestIndexedTexture = 1u << 16;
const int border = 1;

int largestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side > 0 ? side : 2048;
}

void makePageTexture(std::uint32_t& texture, int width, int height) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The picture with its border: texel (i, j) of the copy is texel (i - 1, j - 1) of the padded
// picture, taken around its edges as GL_REPEAT takes it.
std::vector<std::uint8_t> framedCopy(const PngImage& picture) {
    const unsigned w = picture.width + 2 * border, h = picture.height + 2 * border;
    const unsigned pw = picture.paddedWidth, ph = picture.paddedHeight;
    std::vector<std::uint8_t> copy(static_cast<std::size_t>(w) * h * 4);
    for (unsigned j = 0; j < h; ++j) {
        const std::uint8_t* row = &picture.pixels[static_cast<std::size_t>((j + ph - border) % ph) * pw * 4];
        std::uint8_t* to = &copy[static_cast<std::size_t>(j) * w * 4];
        std::copy(row + (pw - border) * 4, row + pw * 4, to);
        std::copy(row, row + picture.width * 4, to + border * 4);
        const unsigned after = picture.width % pw;
        std::copy(row + after * 4, row + (after + border) * 4, to + (border + picture.width) * 4);
    }
    return copy;
}
}

void SpriteAtlas::add(std::uint32_t texture, const PngImage& picture) {
    if (texture == 0 || texture >= largestIndexedTexture || picture.pixels.empty() ||
        std::max(picture.width, picture.height) > largestSide)
        return;
    const int width = static_cast<int>(picture.width) + 2 * border;
    const int height = static_cast<int>(picture.height) + 2 * border;
    Placement at = place(width, height);
    if (at.page < 0)
        return;
    std::vector<std::uint8_t> copy = framedCopy(picture);
    glBindTexture(GL_TEXTURE_2D, pages[static_cast<std::size_t>(at.page)].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, copy.data());
    placed.push_back({texture, at.page, at.x + border, at.y + border, picture.paddedWidth, picture.paddedHeight});
    if (regions.size() <= texture)
        regions.resize(texture + 1);
    updateRegions(at.page);
}

// The shelf that wastes least height, on the newest page first; else a new shelf, growing the
// page if it must; else a new page.
SpriteAtlas::Placement SpriteAtlas::place(int width, int height) {
    Placement placement;
    const int side = largestTextureSide();
    if (width > std::min(pageWidth, side) || height > std::min(tallestPage, side))
        return placement;
    if (pages.empty() || !placeOnPage(static_cast<int>(pages.size()) - 1, width, height, placement)) {
        startPage();
        placeOnPage(static_cast<int>(pages.size()) - 1, width, height, placement);
    }
    return placement;
}

bool SpriteAtlas::placeOnPage(int pageIndex, int width, int height, Placement& placement) {
    Page& page = pages[static_cast<std::size_t>(pageIndex)];
    if (width > page.width || height > page.largestHeight)
        return false;
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= height && shelf.usedWidth + width <= page.width && (!best || shelf.height < best->height))
            best = &shelf;
    // A shelf much taller than the picture would waste most of its space on it.
    if (best && best->height > height * 2 && height < 64)
        best = nullptr;
    if (!best) {
        const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (top + height > page.height && !grow(pageIndex, top + height))
            return false;
        page.shelves.push_back(Shelf{top, height, 0});
        best = &page.shelves.back();
    }
    placement.page = pageIndex;
    placement.x = best->usedWidth;
    placement.y = best->y;
    best->usedWidth += width;
    return true;
}

// Doubles the page's height until it holds neededHeight: a new texture with the old texels
// copied into it.
bool SpriteAtlas::grow(int pageIndex, int neededHeight) {
    Page& page = pages[static_cast<std::size_t>(pageIndex)];
    if (neededHeight > page.largestHeight)
        return false;
    int height = page.height;
    while (height < neededHeight)
        height *= 2;
    height = std::min(height, page.largestHeight);
    std::uint32_t larger = 0;
    makePageTexture(larger, page.width, height);
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    GLuint copier = 0;
    glGenFramebuffers(1, &copier);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copier);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
    glBindTexture(GL_TEXTURE_2D, larger);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.width, page.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    glDeleteFramebuffers(1, &copier);
    glDeleteTextures(1, &page.texture);
    page.texture = larger;
    page.height = height;
    updateRegions(pageIndex);
    return true;
}

void SpriteAtlas::startPage() {
    const int side = largestTextureSide();
    Page page;
    page.width = std::min(pageWidth, side);
    page.largestHeight = std::min(tallestPage, side);
    page.height = std::min(firstPageHeight, page.largestHeight);
    makePageTexture(page.texture, page.width, page.height);
    pages.push_back(page);
}

void SpriteAtlas::updateRegions(int pageIndex) {
    const Page& page = pages[static_cast<std::size_t>(pageIndex)];
    const float width = static_cast<float>(page.width), height = static_cast<float>(page.height);
    for (const Placed& p : placed) {
        if (p.page != pageIndex)
            continue;
        Region& region = regions[p.texture];
        region.page = page.texture;
        region.scale[0] = static_cast<float>(p.paddedWidth) / width;
        region.scale[1] = static_cast<float>(p.paddedHeight) / height;
        region.offset[0] = static_cast<float>(p.x) / width;
        region.offset[1] = static_cast<float>(p.y) / height;
    }
}

std::vector<std::uint32_t> SpriteAtlas::pageTextures() const {
    std::vector<std::uint32_t> textures;
    for (const Page& page : pages)
        textures.push_back(page.texture);
    return textures;
}

void SpriteAtlas::deleteAll() {
    for (const Page& page : pages)
        glDeleteTextures(1, &page.texture);
    pages.clear();
    placed.clear();
    regions.clear();
}
