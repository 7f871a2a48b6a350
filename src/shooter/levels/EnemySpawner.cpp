/*
 * Steps the current wave's spawn timers, has STGMain create the enemies that are due, and moves on
 * when no timer is left. OnFrame drives this, and UpdateStage does the changeover: it fetches the
 * wave, shows its warning, hands out the awards of the one before and closes the arena for a boss.
 */
#include "shooter/levels/EnemySpawner.h"

#include "fight/display/BossInfoUI.h"
#include "fight/display/InGameWarninglUI.h"
#include "shooter/effects/GamePool.h"
#include "shooter/levels/SpawnerData.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/GameManager.h"
#include "shooter/stage/STGMain.h"

namespace kelp {

KELP_COMPONENT(EnemySpawner);

void EnemySpawner::Initialize(SpawnerData& data) {
    // Only a pointer is kept, so the data must outlive its use here.
    spawnerData = &data;
    UpdateStage(false);
}

void EnemySpawner::OnFrame() {
    if (!spawnerData || spawnerData->IsAllStageDown() || !GameManager::Instance().IsPlaying()) return;
    for (SpawnerInfo& info : spawnerInfos)
        if (info.OnUpdate(Time::Delta())) STGMain::Instance().CreateEnemy(info.id, info.GetCount());
    std::erase_if(spawnerInfos, [](const SpawnerInfo& info) { return info.HasFinished(); });
    if (spawnerInfos.empty()) UpdateStage(true);
}

void EnemySpawner::UpdateStage(bool update) {
    STGMain& stage = STGMain::Instance();
    std::vector<RewardData> awards;
    if (spawnerData->IsAllStageDown()) {
        if (spawnerData->TryGetFinalAwards(awards)) stage.AddAwards(awards, false);
        return;
    }
    // This moves the stage index on, so it has to come before the lookups below. They read the
    // warning at the new index and the awards at the one before, of which the first wave has none.
    spawnerInfos = spawnerData->counter.GetCurrentStage(update);
    if (std::string tag; spawnerData->TryGetStageWarningTag(tag)) InGameWarninglUI::Instance().Show(tag);
    if (spawnerData->TryGetLastStageAwards(awards)) stage.AddAwards(awards, true);
    if (spawnerData->hasBoss && spawnerData->IsLastStage()) CloseArena();
    Log::Info("阶段：{0}", spawnerData->counter.GetStageIndex() + 1);
}

void EnemySpawner::CloseArena() {
    // Without a fence object the boss display is still shown.
    if (SceneObject* fence = GamePool::Instance().Create("MechaFence")) {
        fence->GetTransform().SetPosition(STGMain::Instance().GetPlayer()->GetTransform().Position());
        fences.emplace_back(fence);
    }
    BossInfoUI::Instance().Show(true);
}

void EnemySpawner::OnDisable() {
    GamePool* pool = GamePool::Existing();
    // The list is emptied before the fences go back, so disabling twice returns none of them
    // twice. The pool may already be gone.
    for (const Ref<SceneObject>& fence : std::exchange(fences, {}))
        if (pool) pool->Destroy(fence.Get());
}

} // namespace kelp
