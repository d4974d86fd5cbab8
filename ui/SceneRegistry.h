#pragma once
#include <array>
#include <memory>

#include "ui/Scene.h"

// Which screen a registry slot holds.
// clang-format off
enum class SceneId {
    Loading, MainMenu, Settings, NewGame, DifficultySelect, Navigation, InGameMenu, Quit,
    Surrender, MapSelect, Victory, Defeat, Combat, Help, Feedback, Count
};
// clang-format on

// One instance of every scene, made once at start-up and kept until exit, with the active
// scene and the one asked for next. A slot may be empty; every user tests it.
class SceneRegistry {
public:
    static SceneRegistry& shared();

    Scene* get(SceneId id) const { return slots[static_cast<std::size_t>(id)].get(); }
    // The scene of the slot as its own class: none when the slot is empty or holds another
    // class (a test's stand-in).
    template <class T>
    T* get(SceneId id) const {
        return dynamic_cast<T*>(get(id));
    }
    void set(SceneId id, std::unique_ptr<Scene> scene);
    // Deletes the scenes in shutdown order: main menu first, then the others in slot order.
    void clear();

    // Makes `next` pending and starts the active scene's transition out with
    // preferredOutIndex when it has that many out-sequences, else with 0.
    void requestScene(Scene* next, int preferredOutIndex);
    // After the active scene's transition out: the pending scene becomes active and plays
    // the in-sequence matching the one that just ended.
    void handOver();

    Scene* activeScene = nullptr;
    Scene* pendingScene = nullptr;

private:
    std::array<std::unique_ptr<Scene>, static_cast<std::size_t>(SceneId::Count)> slots;
};

// requestScene on the shared registry.
void requestScene(Scene* next, int preferredOutIndex);
