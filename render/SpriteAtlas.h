#pragma once
#include <cstdint>
#include <vector>

struct PngImage;

// Packs the game's smaller pictures into a few large textures as they load, so that sprites of
// different pictures draw from one texture and a run of them is one draw. Every picture keeps
// its own texture as well (the other programs draw from it); the atlas holds a copy framed by
// a one-texel border of what the picture's own texture shows just beyond its edges (it repeats
// and is padded to powers of two), so that filtering at a sprite's edge reads what it reads
// from the picture's own texture.
//
// A page is 2048 texels wide and 1024 high at first, enough for the loading screen's pictures:
// a page made at its full height at once would cost its whole size before the first frame.
// When a picture does not fit, the page grows at once to its full height, 4096 or the
// context's limit (a new texture with the old texels copied in, made when the first picture
// beyond the old rows is copied in; growing in steps made and copied every step's texture on
// the way, 60 MiB for a 32 MiB page); then a new page starts. Pictures are placed on the
// page's skyline (the lowest place the picture fits, leftmost first), which wastes little whatever the order they come
// in. Needs the game's GL context.
class SpriteAtlas {
public:
    // Where a picture lies in the atlas: coordinates in its own padded texture, times scale
    // plus offset, are coordinates in the page.
    struct Region {
        std::uint32_t page = 0;  // the page's texture
        float scale[2] = {1, 1};
        float offset[2] = {0, 0};
    };
    // Pictures with a side beyond this stay out: the backdrop layers, the title and the
    // guide's screenshots (1024 pixels and more). The attack circle is the largest that goes in.
    static constexpr unsigned largestSide = 800;

    SpriteAtlas() = default;
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Gives a loaded picture (its padded pixels, bottom row first) its place on a page, unless
    // it is too large: false then. `texture` is the picture's own texture, by which it is found
    // again; its region holds from now on, its texels once copyIn has copied them.
    bool reserve(std::uint32_t texture, const PngImage& picture);
    // Copies the texels of a picture given its place by reserve into its page. The page's
    // texture may be replaced by a taller one (its regions change): sprites queued on the old
    // one must have been drawn.
    void copyIn(std::uint32_t texture, const PngImage& picture);
    // The picture's region, or nullptr when it is not in the atlas.
    const Region* regionOf(std::uint32_t texture) const {
        return texture < regions.size() && regions[texture].page != 0 ? &regions[texture] : nullptr;
    }
    // The pages' textures, oldest first.
    std::vector<std::uint32_t> pageTextures() const;
    // Deletes the pages and forgets every region.
    void deleteAll();

private:
    // A stretch of the skyline: the columns from x on, width wide, are taken up to row y.
    struct Segment {
        int x = 0, width = 0, y = 0;
    };
    struct Page {
        std::uint32_t texture = 0;
        // The rows pictures may take, and the rows of the texture now: the texture grows to the
        // page's height when the first picture beyond its rows is copied in.
        int width = 0, height = 0, largestHeight = 0, textureHeight = 0;
        std::vector<Segment> skyline;
    };
    // A place of its own in a texel rectangle of a page.
    struct Placement {
        int page = -1, x = 0, y = 0;
    };

    struct Placed {
        std::uint32_t texture;
        int page, x, y;  // the picture's first texel in the page
        unsigned paddedWidth, paddedHeight;
    };

    Placement place(int width, int height);
    bool placeOnPage(int page, int width, int height, Placement& placement);
    static void raiseSkyline(Page& page, int x, int width, int top);
    void growTexture(int page);
    void startPage();
    void updateRegions(int page);

    std::vector<Page> pages;
    std::vector<Placed> placed;
    std::vector<Region> regions;  // by the picture's own texture name
};
