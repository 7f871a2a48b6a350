#include "meta/tasks/screens/TaskRewardDesUI.h"

#include "core/goods/GoodsConfig.h"
#include "engine/base/Clock.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/equipment/EquipDataConfig.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(TaskRewardDesUI);

namespace {

constexpr double ShownSeconds = 5;
constexpr float Lift = 80;       // canvas units above the middle of the reward
constexpr float EdgeMargin = 16; // canvas units between the bubble and the side of the screen

std::string Describe(const RewardData& reward) {
    if (reward.Type == RewardType::Good)
        return LocalizationManager::GetTextByTag(GoodsConfig::Instance().Get(reward.Goods()).DescribeTag);
    if (reward.Type == RewardType::Equip)
        return LocalizationManager::GetTextByTag(
            EquipDataConfig::Instance().GetEquipDataById(reward.GoodsID).describeTag);
    return {};
}

} // namespace

void TaskRewardDesUI::OnWake() {
    Object().SetActive(false);
}

void TaskRewardDesUI::Show(Vec3 position, const RewardData& reward) {
    Transform& place = GetTransform();
    place.SetPosition(position);
    place.SetLocalPosition(place.LocalPosition() + AxisUp * Lift);
    KeepBubbleOnScreen();
    textDes->SetText(Describe(reward));
    showTime = Clock::Now();
    Object().SetActive(true);
}

void TaskRewardDesUI::KeepBubbleOnScreen() {
    const float room =
        std::max(0.0f, (GetTransform().Parent()->AsRect()->Size().x - bubble->Size().x) / 2 - EdgeMargin);
    const float x = GetTransform().LocalPosition().x;
    bubble->SetLocalPosition({std::clamp(x, -room, room) - x, bubble->LocalPosition().y, 0});
}

void TaskRewardDesUI::OnFrame() {
    if ((Clock::Now() - showTime).TotalSeconds() >= ShownSeconds) Object().SetActive(false);
}

} // namespace kelp
