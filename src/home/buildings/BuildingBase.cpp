/*
 * Looks up a building's focus records and drives the marker effects that hang on them. A caller
 * names a BeFocusedType, and the matching record supplies the point to look at and the marker to
 * scale. A marker is either pulsed for a fixed time or held enlarged between HandleEnterUIAnimArea
 * and HandleExitUIAnimArea; both ways first end the tweens already running on it.
 */
#include "home/buildings/BuildingBase.h"

#include "core/helpers/EngineExtension.h"
#include "core/jobs/JobUtils.h"
#include "engine/tween/Tween.h"
#include "home/records/BuildingBasicConfig.h"

namespace kelp {

KELP_COMPONENT(BuildingBase);

namespace {

constexpr float EnlargedScale = 1.5f;
// In seconds.
constexpr float EnlargeTime = 0.5f;
constexpr float PulseBeat = 0.2f;
constexpr float PulseDuration = 2;
constexpr float PutPanelDelay = 0.2f;

void Settle(Transform& marker) {
    Tween::KillAll(marker);
    marker.SetLocalScale(Vec3(1));
}

} // namespace

const BuildingBasicData& BuildingBase::GetBasicData() const {
    return BuildingBasicConfig::Instance().Get(buildingType);
}

// With several records of one type the first wins. The pointer leads into beFocusedDatas, so it
// holds only while that list is unchanged.
const BeFocusedData* BuildingBase::GetBeFocusedData(BeFocusedType type) const {
    const auto found = std::ranges::find(beFocusedDatas, type, &BeFocusedData::beFocusedType);
    return found == beFocusedDatas.end() ? nullptr : &*found;
}

std::vector<const BeFocusedData*> BuildingBase::GetBeFocusedDatas(BeFocusedType type) const {
    std::vector<const BeFocusedData*> records;
    for (const BeFocusedData& record : beFocusedDatas)
        if (record.beFocusedType == type) records.push_back(&record);
    return records;
}

Transform* BuildingBase::GetBeFocusedPoint(BeFocusedType type) const {
    const BeFocusedData* record = GetBeFocusedData(type);
    if (!record) return nullptr;
    return record->beFocusedTran ? record->beFocusedTran.Get() : &GetTransform();
}

void BuildingBase::HandleBeFocused(BeFocusedType type) {
    const BeFocusedData* record = GetBeFocusedData(type);
    if (record && record->beFocusedShowAnimTran) Pulse(*record->beFocusedShowAnimTran, {});
}

// The UI area stays hidden for 2.2 seconds: 0.2 of delay, then 2 of pulse, whose end shows it
// again.
void BuildingBase::PulsePutPanel(Transform& panel, Action refreshPanel) {
    RefreshUIAnimArea(false);
    JobUtils::Delay(this, PutPanelDelay, [this, panel = Ref(panel), refreshPanel] {
        Invoke(refreshPanel);
        Pulse(*panel, [this] { RefreshUIAnimArea(true); });
    });
}

void BuildingBase::Pulse(Transform& marker, Action onEnd) {
    // Back to scale 1 first, or the pulse would swing from whatever size an earlier tween had
    // left.
    Settle(marker);
    Tween::Scale(marker, EnlargedScale, PulseBeat).Loops(Tween::Endless, LoopKind::BackAndForth);
    // The tween is endless, so this delay is what stops it.
    JobUtils::Delay(this, PulseDuration, [marker = Ref(marker), onEnd] {
        Settle(*marker);
        Invoke(onEnd);
    });
}

void BuildingBase::RefreshUIAnimArea(bool show) {
    SceneNodeExtension::SetActiveAvoidNullError(uiScaleAnimAreaObj.Get(), show);
}

void BuildingBase::HandleEnterUIAnimArea() {
    ScaleMarkers(true);
}

void BuildingBase::HandleExitUIAnimArea() {
    ScaleMarkers(false);
}

void BuildingBase::ScaleMarkers(bool enlarged) {
    // The exchange stores the new state and yields the old one, so a repeated enter, or an exit
    // without an enter, starts no tween.
    if (std::exchange(showingEnterUIAnim, enlarged) == enlarged) return;
    for (const BeFocusedData* record : GetBeFocusedDatas(BeFocusedType::EnterUIAnimArea)) {
        if (!record->beFocusedShowAnimTran) continue;
        Tween::KillAll(*record->beFocusedShowAnimTran);
        Tween::Scale(*record->beFocusedShowAnimTran, enlarged ? EnlargedScale : 1, EnlargeTime);
    }
}

} // namespace kelp
