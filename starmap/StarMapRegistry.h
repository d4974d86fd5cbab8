#pragma once
#include <memory>
#include <vector>

#include "starmap/StarMap.h"

// The eighteen star maps of the game, built once at start-up and kept until shutdown. A game
// plays directly on the registry's map and resets it when it ends; the registry index is
// the map index of map selection and of the saved settings.
class StarMapRegistry {
public:
    static StarMapRegistry& shared();

    // Builds every map of the layout table in order; a registry already built starts again.
    void build();
    // Deletes the maps in order, one log line each, and forgets the shared point pictures
    // (the graphics store deletes their textures right after). The run state's map and point
    // are cleared with them.
    void release();

    int count() const { return static_cast<int>(maps.size()); }
    // The map at a registry index, or null outside 0..count() - 1.
    StarMap* map(int index) const;

    std::vector<std::unique_ptr<StarMap>> maps;
};
