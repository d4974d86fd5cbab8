/*
 * Owns the scenes and switches between them in two stages: requestScene starts the active scene's
 * way out, and handOver, called once that has finished, starts the pending one's way in.
 */
#include "ui/SceneRegistry.h"

#include "platform/ProcessWide.h"
#include "ui/Scene.h"

SceneRegistry& SceneRegistry::shared() { return processWide<SceneRegistry>(); }

void SceneRegistry::set(SceneId id, std::unique_ptr<Scene> scene) {
    // Destroys the slot's previous scene; activeScene and pendingScene do not own theirs, so
    // neither may still point to it.
    slots[static_cast<std::size_t>(id)] = std::move(scene);
}

void SceneRegistry::clear() {
    slots[static_cast<std::size_t>(SceneId::MainMenu)].reset();
    for (std::unique_ptr<Scene>& slot : slots)
        slot.reset();
    activeScene = nullptr;
    pendingScene = nullptr;
}

void SceneRegistry::requestScene(Scene* next, int preferredOutIndex) {
    pendingScene = next;
    if (!activeScene || activeScene->outSequences.empty())
        return;
    int outCount = static_cast<int>(activeScene->outSequences.size());
    // With two out-sequences, a preferred index of 3 falls back to 0.
    activeScene->startTransitionOut(preferredOutIndex >= 0 && preferredOutIndex < outCount ? preferredOutIndex : 0);
}

void SceneRegistry::handOver() {
    if (!pendingScene)
        return;
    // Must precede the reassignment, since it reads the outgoing scene's sequenceIndex.
    pendingScene->startTransitionIn(activeScene ? activeScene->sequenceIndex : 0);
    activeScene = pendingScene;
    pendingScene = nullptr;
}

void requestScene(Scene* next, int preferredOutIndex) { SceneRegistry::shared().requestScene(next, preferredOutIndex); }
