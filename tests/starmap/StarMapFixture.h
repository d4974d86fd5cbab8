#pragma once
#include <string>

#include "platform/RandomSource.h"
#include "starmap/GameRun.h"
#include "starmap/StarMapRegistry.h"
#include "support/GlFixture.h"

// The registry's eighteen maps built in a real GL context (points and lines are sprites),
// with the run state of no game in progress; released again afterwards, so that the next
// test's context loads the shared point pictures afresh.
class StarMapFixture : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        GameRun::shared().coins = 0;
        registry.build();
    }
    void TearDown() override {
        registry.release();
        GlFixture::TearDown();
    }

    StarMap& mapNamed(const std::string& name) {
        for (auto& starMap : registry.maps)
            if (starMap->name == name)
                return *starMap;
        ADD_FAILURE() << "no map " << name;
        return *registry.maps.front();
    }
    static void seed(unsigned value) { RandomSource::shared().seed(value); }

    StarMapRegistry& registry = StarMapRegistry::shared();
};
