#include "core/helpers/Utils.h"

#include <numeric>

#include "core/goods/RewardData.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

int Utils::GetProbitIndex(const std::vector<int>& probitList, int totalNum) {
    const int draw = Random::Range(0, totalNum == -1 ? std::reduce(probitList.begin(), probitList.end()) : totalNum);
    int sum = 0;
    for (int index = 0; index < std::ssize(probitList); ++index) {
        sum += probitList[index];
        if (sum > draw) return index;
    }
    return 0;
}

void Utils::CombineAwards(std::vector<RewardData>& awards) {
    for (const RewardData& award : std::exchange(awards, {})) {
        const auto same = std::ranges::find(awards, award.GoodsID, &RewardData::GoodsID);
        if (same == awards.end())
            awards.emplace_back(RewardType::Good, award.GoodsID, award.Count);
        else
            same->Count += award.Count;
    }
}

float Utils::GetAngle(Vec2 direction) {
    constexpr float FullCircle = 360;
    const float angle = std::atan2(direction.y, direction.x) * RadiansToDegrees;
    return angle < 0 ? angle + FullCircle : angle;
}

void Utils::ListIndex2ArrCoord(int index, int maxCol, int& x, int& y) {
    x = index % maxCol;
    y = index / maxCol;
}

void Utils::PlayParticle(Transform& target) {
    for (Particles* particles : target.Object().FindAllInChildren<Particles>()) particles->Play();
}

void Utils::DestroyActiveChildren(Transform& parent) {
    for (Transform* child : std::vector(parent.Children())) {
        if (!child->Object().IsActiveInScene()) continue;
        child->Object().SetActive(false); // or it would share this frame's layout with its replacement
        child->Object().Destroy();
    }
}

void Utils::DestroyChildrenExclude(Transform& parent, const SceneObject& exclude) {
    for (Transform* child : parent.Children())
        if (&child->Object() != &exclude) child->Object().Destroy();
}

void Utils::SetSizeDeltaX(UiRect& tar, float x) {
    tar.SetSizeDelta({x, tar.SizeDelta().y});
}

void Utils::SetSizeDeltaY(UiRect& tar, float y) {
    tar.SetSizeDelta({tar.SizeDelta().x, y});
}

} // namespace kelp
