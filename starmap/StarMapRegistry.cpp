/*
 * Turns the layout table into maps and owns them until release. The position in the table becomes
 * the registry index, so their order matters.
 */
#include "starmap/StarMapRegistry.h"

#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "starmap/GameRun.h"
#include "starmap/StarMapLayout.h"
#include "starmap/StarMapPointSprites.h"

namespace {
// Splits the marks into index lists: points marked Start, Plain, Exit give starts {0} and possible
// exits {2}. A point has one mark, so no index lands in both lists.
std::unique_ptr<StarMap> buildMap(const StarMapLayout& layout) {
    std::vector<StarMap::Coordinate> coordinates;
    std::vector<std::int32_t> starts, possibleExits;
    coordinates.reserve(layout.points.size());
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        const StarMapLayout::Point& point = layout.points[i];
        coordinates.push_back({point.x, point.y});
        if (point.mark == StarMapLayout::Start)
            starts.push_back(static_cast<std::int32_t>(i));
        else if (point.mark == StarMapLayout::Exit)
            possibleExits.push_back(static_cast<std::int32_t>(i));
    }
    return std::make_unique<StarMap>(layout.name, coordinates, layout.connectionPairs, starts, possibleExits,
                                     StarMapLayout::scale, layout.alternateRewardSet);
}
}

StarMapRegistry& StarMapRegistry::shared() { return processWide<StarMapRegistry>(); }

void StarMapRegistry::build() {
    if (!maps.empty())
        release();
    const std::vector<StarMapLayout>& layouts = StarMapLayout::all();
    maps.reserve(layouts.size());
    for (const StarMapLayout& layout : layouts)
        maps.push_back(buildMap(layout));
}

void StarMapRegistry::release() {
    GameRun& run = GameRun::shared();
    // These point into the maps deleted below, so they are cleared first and never dangle.
    run.currentMap = nullptr;
    run.currentPoint = nullptr;
    for (std::unique_ptr<StarMap>& starMap : maps) {
        // Copied because the log line is written after the map, and its own name, are gone.
        std::string name = starMap->name;
        starMap.reset();
        logLine("Deallocated star map name = ", quoted(name));
    }
    maps.clear();
    StarMapPointSprites::shared().forget();
}

StarMap* StarMapRegistry::map(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < count() ? maps[static_cast<std::size_t>(index)].get() : nullptr;
}
