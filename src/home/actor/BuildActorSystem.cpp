/*
 * The record is held in memory as ActorData and written out whole by each setter; a change of
 * level is also announced to listeners.
 */
#include "home/actor/BuildActorSystem.h"

#include "core/save/SavedText.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {
namespace {
constexpr float BaseSpeed = 5;
constexpr float SpeedGainPerLevel = 0.3f;
} // namespace

void BuildActorSystem::Init() {
    ActorDataStr.Open("BuildActorSystem_ActorDataStr");
    for (const GoodIDs good : EnumValues<GoodIDs>())
        PickResourceSumDatas[static_cast<int>(good)].Open(Format("BuildActorSystem_Pick_{0}", good));
    ReadActorData();
}

void BuildActorSystem::ReadActorData() {
    // Without a readable record the vehicle starts at level 0 with no saved position.
    ActorData = SavedText::ReadJson<BuildActorData>(ActorDataStr).value_or(BuildActorData{});
}

void BuildActorSystem::SetActorPos(Vec3 position) {
    ActorData.actorPos = {position.x, position.y, position.z};
    SaveActorData();
}

void BuildActorSystem::SetActorCarLevel(int level) {
    const int oldLevel = std::exchange(ActorData.actorCarLevel, level);
    SaveActorData();
    // Raised last, so that a listener asking GetCarLevel gets the new level.
    OnActorCarLevelChange.Raise(oldLevel, level);
}

float BuildActorSystem::GetActorSpeed() const {
    // Level 0 gives 5, level 2 gives (0.6 + 1) * 5 = 8.
    return (static_cast<float>(GetCarLevel()) * SpeedGainPerLevel + 1) * BaseSpeed;
}

void BuildActorSystem::HandlePickResource(GoodIDs good) {
    PickResourceSumDatas.at(static_cast<int>(good)).Add(1);
    PickResourceAction.Raise();
    TaskSystem& tasks = GetSystem<TaskSystem>();
    tasks.AddResourcePickCount();
    // These two go to the display and never enter the bag.
    if (good != GoodIDs::DianChi && good != GoodIDs::ZhuangBeiMoney) tasks.AddResourceToActorPickCount();
}

} // namespace kelp
