#pragma once
#include <memory>
#include <ostream>
#include <vector>

#include "starmap/GameRun.h"
#include "starmap/SceneDifficultySelect.h"
#include "starmap/SceneMapSelect.h"
#include "starmap/SceneNewGame.h"
#include "starmap/StarMapFixture.h"
#include "support/GlFixture.h"
#include "ui/HudButton.h"
#include "ui/HudLabel.h"
#include "ui/SceneRegistry.h"

// How a paged list marks its chosen entry: the page shown, the selected page button, and the
// entries (numbered across the pages) that are selected or lit.
struct ListMarks {
    int shownPage;
    int pageButton;
    std::vector<int> litEntries;
    bool operator==(const ListMarks& other) const {
        return shownPage == other.shownPage && pageButton == other.pageButton && litEntries == other.litEntries;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ListMarks& marks) {
    out << "page " << marks.shownPage << ", page button " << marks.pageButton << ", lit";
    for (int entry : marks.litEntries)
        out << " " << entry;
    return out;
}

// The three set-up scenes in their registry slots over the registry's maps, with the game
// pictures, and the run state of a fresh start. The registry is emptied again afterwards.
class SetupScenesFixture : public StarMapFixture {
protected:
    void SetUp() override {
        StarMapFixture::SetUp();
        run = GameRun();
        SceneRegistry& scenes = SceneRegistry::shared();
        scenes.set(SceneId::NewGame, std::make_unique<SceneNewGame>());
        scenes.set(SceneId::DifficultySelect, std::make_unique<SceneDifficultySelect>());
        scenes.set(SceneId::MapSelect, std::make_unique<SceneMapSelect>());
        newGame = scenes.get<SceneNewGame>(SceneId::NewGame);
        difficultySelect = scenes.get<SceneDifficultySelect>(SceneId::DifficultySelect);
        mapSelect = scenes.get<SceneMapSelect>(SceneId::MapSelect);
    }
    void TearDown() override {
        SceneRegistry::shared().clear();
        run = GameRun();
        StarMapFixture::TearDown();
    }

    // The component k of a panel row, as the widget kind it is.
    template <typename T>
    static T* component(HudPanel& panel, int row, int k) {
        return dynamic_cast<T*>(
            panel.rows[static_cast<std::size_t>(row)].components[static_cast<std::size_t>(k)].get());
    }
    // Moves the pointer (screen reference pixels) to 40 pixels into a button's shape and 30 below its top.
    static int pointAt(Scene& scene, HudPanel& panel, const HudButton& button, MouseAction action = MouseAction::Move) {
        float x = static_cast<float>(HudComponent::wholePixels(panel.x) + HudComponent::wholePixels(button.offsetX) +
                                     button.margin + 40);
        float y = static_cast<float>(HudComponent::wholePixels(panel.y) + HudComponent::wholePixels(button.offsetY) -
                                     button.margin - 30);
        return scene.onMouse(x, y, action);
    }
    static ListMarks marksOf(const HudPanel& panel) {
        ListMarks marks{panel.shownRowPage, panel.rows[1].selected, {}};
        for (std::size_t r = 2; r < panel.rows.size(); ++r) {
            const HudPanel::Row& row = panel.rows[r];
            for (std::size_t k = 0; k < row.components.size(); ++k)
                if (row.components[k]->hilighted || row.selected == static_cast<int>(k))
                    marks.litEntries.push_back(static_cast<int>((r - 2) * 6 + k));
        }
        return marks;
    }

    GameRun& run = GameRun::shared();
    SceneNewGame* newGame = nullptr;
    SceneDifficultySelect* difficultySelect = nullptr;
    SceneMapSelect* mapSelect = nullptr;
};
