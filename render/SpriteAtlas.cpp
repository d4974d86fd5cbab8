/*
 * Hands out rectangles on shared page textures and keeps, under a picture's own texture name, the
 * scale and offset that lead there. The work has two steps in a fixed order: reserve finds a place
 * on the page's skyline and writes the region, then copyIn uploads the bordered texels to it.
 * Placement may raise a page's planned height while its texture stays short; copyIn closes that
 * gap through growTexture before uploading. Regions divide by the texture's present height, so
 * updateRegions runs after a placement and after a growth.
 */
#include "render/SpriteAtlas.h"

#include "render/PngLoader.h"
#include "render/RenderTexture.h"

#include <glad/gl.h>

#include <algorithm>

namespace {
const int pageWidth = 2048;
const int firstPageHeight = 1024;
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
    renderTexture::allocate(texture, width, height);
}

// The picture with its border: texel (i, j) of the copy is texel (i - 1, j - 1) of the padded
// picture, taken around its edges as GL_REPEAT takes it.
std::vector<std::uint8_t> framedCopy(const PngImage& picture) {
    const unsigned w = picture.width + 2 * border, h = picture.height + 2 * border;
    const unsigned pw = picture.paddedWidth, ph = picture.paddedHeight;
    std::vector<std::uint8_t> copy(static_cast<std::size_t>(w) * h * 4);
    for (unsigned j = 0; j < h; ++j) {
        // Adding ph first keeps the unsigned sum from wrapping below zero: row 0 of the copy reads
        // row ph - 1 of the padded picture.
        const std::uint8_t* row = &picture.pixels[static_cast<std::size_t>((j + ph - border) % ph) * pw * 4];
        std::uint8_t* to = &copy[static_cast<std::size_t>(j) * w * 4];
        std::copy(row + (pw - border) * 4, row + pw * 4, to);
        std::copy(row, row + picture.width * 4, to + border * 4);
        // A picture 100 wide in 128 padded columns takes its right border from column 100, which
        // is padding; one that fills all 128 takes it from column 0, since 128 % 128 is 0.
        const unsigned after = picture.width % pw;
        std::copy(row + after * 4, row + (after + border) * 4, to + (border + picture.width) * 4);
    }
    return copy;
}
}

bool SpriteAtlas::reserve(std::uint32_t texture, const PngImage& picture) {
    if (texture == 0 || texture >= largestIndexedTexture || picture.pixels.empty() ||
        std::max(picture.width, picture.height) > largestSide)
        return false;
    const int width = static_cast<int>(picture.width) + 2 * border;
    const int height = static_cast<int>(picture.height) + 2 * border;
    Placement at = place(width, height);
    if (at.page < 0)
        return false;
    placed.push_back({texture, at.page, at.x + border, at.y + border, picture.paddedWidth, picture.paddedHeight});
    // Names skipped over get a default region, whose page 0 regionOf reports as absent. Resizing
    // may move the list, so a pointer from regionOf must not be kept across this call.
    if (regions.size() <= texture)
        regions.resize(texture + 1);
    updateRegions(at.page);
    return true;
}

// Into the page's texture of now: a page that has grown since the place was given keeps it.
void SpriteAtlas::copyIn(std::uint32_t texture, const PngImage& picture) {
    // Searched from the newest entry back, so a texture name reserved twice has its later place
    // filled.
    auto at = std::find_if(placed.rbegin(), placed.rend(), [&](const Placed& p) { return p.texture == texture; });
    if (at == placed.rend())
        return;
    // The sum includes the border row: y 1001 and height 50 end at 1052, beyond a 1024-row
    // texture, and GL would reject an upload that reaches outside.
    if (at->y + static_cast<int>(picture.height) + border > pages[static_cast<std::size_t>(at->page)].textureHeight)
        growTexture(at->page);
    std::vector<std::uint8_t> copy = framedCopy(picture);
    glBindTexture(GL_TEXTURE_2D, pages[static_cast<std::size_t>(at->page)].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at->x - border, at->y - border, static_cast<GLsizei>(picture.width) + 2 * border,
                    static_cast<GLsizei>(picture.height) + 2 * border, GL_RGBA, GL_UNSIGNED_BYTE, copy.data());
}

// On the newest page; else on a new one.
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

// The lowest place on the skyline where the picture fits, leftmost of equals.
bool SpriteAtlas::placeOnPage(int pageIndex, int width, int height, Placement& placement) {
    Page& page = pages[static_cast<std::size_t>(pageIndex)];
    int bestX = -1, bestY = 0;
    for (std::size_t i = 0; i < page.skyline.size(); ++i) {
        const int x = page.skyline[i].x;
        if (x + width > page.width)
            break;
        int y = 0;
        // The picture rests on the highest segment beneath it: over segments at rows 52 and 30 it
        // starts at row 52, and the gap above the lower one is given up.
        for (std::size_t j = i; j < page.skyline.size() && page.skyline[j].x < x + width; ++j)
            y = std::max(y, page.skyline[j].y);
        if (bestX < 0 || y < bestY) {
            bestX = x;
            bestY = y;
        }
    }
    if (bestX < 0 || bestY + height > page.largestHeight)
        return false;
    // Changes the planned height alone; the texture follows in copyIn. A place ending at row 1102
    // turns 1024 into 4096 where the context allows it.
    if (bestY + height > page.height)
        page.height = page.largestHeight;
    raiseSkyline(page, bestX, width, bestY + height);
    placement.page = pageIndex;
    placement.x = bestX;
    placement.y = bestY;
    return true;
}

// The columns x to x + width are now taken up to row top: one segment in place of what they
// covered, the segments cut at its edges kept in part.
void SpriteAtlas::raiseSkyline(Page& page, int x, int width, int top) {
    // Placing 102 columns up to row 52 on an empty page 2048 wide gives {0, 102, 52} and {102,
    // 1946, 0}.
    std::vector<Segment> raised;
    for (const Segment& s : page.skyline) {
        const int end = s.x + s.width;
        if (end <= x || s.x >= x + width) {
            raised.push_back(s);
            continue;
        }
        if (s.x < x)
            raised.push_back(Segment{s.x, x - s.x, s.y});
        // True at the first segment touched and false afterwards, because the new segment then
        // ends beyond x; so one is added however many it covers.
        if (raised.empty() || raised.back().x + raised.back().width <= x)
            raised.push_back(Segment{x, width, top});
        if (end > x + width)
            raised.push_back(Segment{x + width, end - x - width, s.y});
    }
    page.skyline = raised;
}

void SpriteAtlas::growTexture(int pageIndex) {
    Page& page = pages[static_cast<std::size_t>(pageIndex)];
    std::uint32_t larger = 0;
    makePageTexture(larger, page.width, page.height);
    GLint readFramebuffer = 0;
    // The copy borrows the read framebuffer binding and puts the former one back below, so a
    // caller reading from its own framebuffer keeps it.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    GLuint copier = 0;
    glGenFramebuffers(1, &copier);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copier);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
    glBindTexture(GL_TEXTURE_2D, larger);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page.width, page.textureHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    glDeleteFramebuffers(1, &copier);
    glDeleteTextures(1, &page.texture);
    page.texture = larger;
    // Must be set before updateRegions, which divides by it: a picture at row 512 goes from offset
    // 0.5 to 0.125 when 1024 rows become 4096.
    page.textureHeight = page.height;
    updateRegions(pageIndex);
}

void SpriteAtlas::startPage() {
    const int side = largestTextureSide();
    Page page;
    page.width = std::min(pageWidth, side);
    page.largestHeight = std::min(tallestPage, side);
    page.height = page.textureHeight = std::min(firstPageHeight, page.largestHeight);
    page.skyline.push_back(Segment{0, page.width, 0});
    makePageTexture(page.texture, page.width, page.height);
    pages.push_back(page);
}

void SpriteAtlas::updateRegions(int pageIndex) {
    const Page& page = pages[static_cast<std::size_t>(pageIndex)];
    const float across = static_cast<float>(page.width), down = static_cast<float>(page.textureHeight);
    for (const Placed& p : placed) {
        if (p.page != pageIndex)
            continue;
        Region& region = regions[p.texture];
        region.page = page.texture;
        // A picture 100 wide, padded to 128 and placed at column 1 of a 2048-wide page, gets scale
        // 0.0625 and offset 1/2048; its right edge at 100/128 then lands on column 101.
        region.scale[0] = static_cast<float>(p.paddedWidth) / across;
        region.scale[1] = static_cast<float>(p.paddedHeight) / down;
        region.offset[0] = static_cast<float>(p.x) / across;
        region.offset[1] = static_cast<float>(p.y) / down;
    }
}

std::vector<std::uint32_t> SpriteAtlas::pageTextures() const {
    // The names are those of this moment: growTexture deletes a page's old texture, so a list
    // taken earlier can hold a dead name.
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
