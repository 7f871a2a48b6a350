#include "home/research/TechSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/jobs/JobUtils.h"
#include "core/save/SavedRange.h"
#include "engine/base/Log.h"
#include "home/actor/BuildActorSystem.h"
#include "home/offline/OfflineRewardDialog.h"
#include "home/records/BuildingSystem.h"
#include "home/research/TechConfig.h"
#include "home/robots/RobotSystem.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {

namespace {

constexpr float RepairDelay = 0.5f; // seconds; by then every system is registered

int RobotsGrantedBy(const TechData& step) {
    return TechConfig::Instance().GetRobotMaxCountWhenUnlockNowID(step.IntID);
}

/// Whether the game has less than this step grants.
bool IsMissing(const TechData& step) {
    const int value = step.TechUnlockContent.Value;
    switch (step.Effect()) {
        case TechEffect::BuildingCap:
            return GetSystem<BuildingSystem>().GetBuildingMaxLevel(step.TargetBuilding()) < value;
        case TechEffect::VehicleLevel: return GetSystem<BuildActorSystem>().GetCarLevel() < value;
        case TechEffect::RobotCount: return GetSystem<RobotSystem>().UnlockRobotCount.Value() < RobotsGrantedBy(step);
        case TechEffect::RobotLevel: return GetSystem<RobotSystem>().GetRobotLevel() < value;
        default: return false;
    }
}

/// One past the last step: the place of a finished chain.
int ChainEnd() {
    return TechConfig::Instance().GetIDMax() + 1;
}

/// Where research goes on from a place outside the chain, which no game saves: at the first step whose effect the game
/// lacks. What the game has is all that is known to be paid, so nothing more is handed out, and nothing is asked for
/// again: paying an early step once more would set the vehicle's and the robots' levels back.
int FirstStepMissing() {
    const std::vector<TechData>& chain = TechConfig::Instance().All();
    const auto step = std::ranges::find_if(chain, IsMissing);
    return step == chain.end() ? ChainEnd() : step->IntID;
}

void Apply(const TechData& step) {
    const int value = step.TechUnlockContent.Value;
    switch (step.Effect()) {
        case TechEffect::BuildingCap:
            return GetSystem<BuildingSystem>().SetBuildingMaxLevel(step.TargetBuilding(), value);
        case TechEffect::VehicleLevel: return GetSystem<BuildActorSystem>().SetActorCarLevel(value);
        case TechEffect::RobotCount: return GetSystem<RobotSystem>().AddUnlockRobot(RobotsGrantedBy(step));
        case TechEffect::RobotLevel: return GetSystem<RobotSystem>().RobotLevelUp(value);
        default: return;
    }
}

} // namespace

void TechSystem::Init() {
    // A place outside the chain is left to FixTech, which runs once the systems that hold what research gave are
    // there; left as read until then, a start stopped early loses nothing.
    Log::Info("TechSystem:{0}", NeedUnlockID.Value());
    JobUtils::Delay(this, RepairDelay, [this] { FixTech(); });
}

const TechData* TechSystem::GetNeedUnlockData() const {
    return TechConfig::Instance().GetConfigByID(NeedUnlockID.Value());
}

bool TechSystem::CheckDataCanUnlock(const TechData* techData) const {
    return techData && techData->TechUnlockCondition.IsMet();
}

bool TechSystem::CheckNeedLevelUpMuBao() const {
    const TechData* step = GetNeedUnlockData();
    return step && !CheckDataCanUnlock(step) && step->TechUnlockCondition.BuildingID == BuildingType::MuBao;
}

void TechSystem::UnlockNowTech() {
    const TechData* step = GetNeedUnlockData();
    if (!step) return;
    StaticModule::TechLevelUp(step->IntID);
    Apply(*step);
    if (step->Effect() == TechEffect::RobotCount && GetSystem<RobotSystem>().UnlockRobotCount.Value() == 1)
        GetDialog<OfflineRewardNoticeDialog>().ActivateUnasked(); // as the rover pays the lab
}

void TechSystem::FixTech() {
    if (NeedUnlockID.Value() < 1 || NeedUnlockID.Value() > ChainEnd()) NeedUnlockID.SetValue(FirstStepMissing());
    int fixTechCount = 0;
    for (const TechData& step : TechConfig::Instance().All()) {
        if (step.IntID >= NeedUnlockID.Value() || !IsMissing(step)) continue;
        Apply(step);
        ++fixTechCount;
    }
    Log::Info("TechSystem FixTech fixTechCount:{0},NeedUnlockID:{1}", fixTechCount, NeedUnlockID.Value());
}

} // namespace kelp
