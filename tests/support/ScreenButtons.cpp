#include "support/ScreenButtons.h"

#include "starmap/SceneNavigation.h"
#include "support/ScriptedPlayer.h"
#include "ui/HudButton.h"
#include "ui/HudComponent.h"
#include "ui/HudPanel.h"
#include "ui/SceneWithTopHud.h"

#include <initializer_list>

namespace screenButtons {
namespace {
Found findIn(const HudPanel* panel, int id) {
    if (!panel)
        return {};
    for (const HudPanel::Row& row : panel->rows) {
        if (!row.enabled)
            continue;
        for (const auto& component : row.components)
            if (auto* button = dynamic_cast<const HudButton*>(component.get()); button && button->id == id)
                return {panel, button};
    }
    return {};
}

// The panels a scene routes the mouse to, in its own order: its list, the top HUD of the game's
// scenes, and the popup the star map shows.
Found findInScene(Scene& scene, int id) {
    for (const auto& panel : scene.panels)
        if (Found found = findIn(panel.get(), id))
            return found;
    if (dynamic_cast<SceneWithTopHud*>(&scene))
        if (Found found = findIn(SceneWithTopHud::topHud(), id))
            return found;
    if (auto* navigation = dynamic_cast<SceneNavigation*>(&scene)) {
        if (navigation->popupState == SceneNavigation::PointPopupShown)
            return findIn(navigation->pointPopup.get(), id);
        if (navigation->popupState == SceneNavigation::ShopPopupShown)
            return findIn(navigation->shopPopup.get(), id);
    }
    return {};
}
}

Found find(Scene& scene, int id) { return findInScene(scene, id); }

Found findActive(Scene& scene, int id) {
    Found found = findInScene(scene, id);
    return found && found.button->mode == HudComponent::Normal ? found : Found{};
}

// The middle of the shape, or, where a cut corner takes it away, the first point of a coarse
// grid over the shape that it holds.
ScreenPoint inside(const HudPanel& panel, const HudButton& button) {
    const float originX = static_cast<float>(HudComponent::wholePixels(button.offsetX) + button.margin);
    const float originY = static_cast<float>(HudComponent::wholePixels(button.offsetY) - button.margin);
    const HitShape& shape = button.shape;
    auto local = [&]() -> ScreenPoint {
        for (float fx : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f})
            for (float fy : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
                ScreenPoint p{originX + static_cast<float>(shape.width) * fx,
                              originY + static_cast<float>(shape.height) * fy};
                if (shape.contains(originX, originY, p.x, p.y))
                    return p;
            }
        return {originX + static_cast<float>(shape.width) / 2, originY + static_cast<float>(shape.height) / 2};
    }();
    return {panel.x * 540.0f + local.x, panel.y * 540.0f + local.y};
}

bool press(Scene& scene, int id) {
    Found found = findActive(scene, id);
    if (!found)
        return false;
    ScreenPoint at = inside(*found.panel, *found.button);
    ScriptedPlayer::click(at.x, at.y);
    return true;
}
}
