/*
 * Shows the player's level and progress, drawing them once on enabling and again at each change of
 * level or experience while active.
 */
#include "home/level/PlayerLevelPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "home/level/PlayerLevelSystem.h"

namespace kelp {

KELP_COMPONENT(PlayerLevelPanel);

void PlayerLevelPanel::OnEnable() {
    RefreshUI();
    PlayerLevelSystem& levels = GetSystem<PlayerLevelSystem>();
    WhileActive(levels.PlayerExp.OnValueChange, [this] { RefreshUI(); });
    // AddExp writes the experience before the level, so this second redraw is the one that shows
    // both new values.
    WhileActive(levels.PlayerLevel.OnValueChange, [this] { RefreshUI(); });
}

void PlayerLevelPanel::RefreshUI() {
    const PlayerLevelSystem& levels = GetSystem<PlayerLevelSystem>();
    textLevel->SetText(std::to_string(levels.PlayerLevel.Value()));
    imgProgress->SetFillAmount(levels.GetExpProgress());
}

} // namespace kelp
