/*
 * Shows a boss's remaining life as a filled bar and hides the other fight info meanwhile. While
 * the bar is up, each frame asks TryGetBoss for the boss, which keeps the current one while it
 * lives and otherwise searches the stage's enemies.
 */
#include "fight/display/BossInfoUI.h"

#include "engine/canvas/Image.h"
#include "fight/display/ShootMainUI.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/stage/STGMain.h"

namespace kelp {

KELP_COMPONENT(BossInfoUI);

void BossInfoUI::HandleAwake() {
    root->SetActive(false);
}

void BossInfoUI::Show(bool show) {
    // Makes the next TryGetBoss search afresh rather than fall back on the previous boss.
    bossTarget = nullptr;
    root->SetActive(show);
    bloodImage->SetFillAmount(1);
    ShootMainUI::Instance().ShowInfo(!show);
}

void BossInfoUI::OnFrame() {
    if (!root->IsActiveSelf()) return;
    if (Enemy* boss = nullptr; TryGetBoss(boss)) bloodImage->SetFillAmount(boss->liveConfig.GetPercentage());
}

bool BossInfoUI::TryGetBoss(Enemy*& boss) {
    if (!bossTarget || !bossTarget->IsLiving()) {
        // A dead boss keeps the bar, empty, unless another is about.
        const std::vector<Ref<Enemy>>& enemies = STGMain::Instance().GetEnemies();
        const auto found =
            std::ranges::find_if(enemies, [](const Ref<Enemy>& enemy) { return enemy && enemy->IsBoss(); });
        if (found != enemies.end()) bossTarget = *found;
    }
    boss = bossTarget.Get();
    return boss != nullptr;
}

} // namespace kelp
