/*
 * Works out how far the save has come from the game's systems and its configuration, and keeps
 * nothing between calls. Building levels and research steps are added into one figure, which is
 * measured against the total that the configuration allows. HasReached tests that figure and the
 * levels won against a goal, while Milestones and Summary put them into words.
 */
#include "autoplay/Progress.h"

#include "core/app/App.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/lives/SelectLevelDialog.h"
#include "fight/talents/TalentSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "home/records/BuildingLevelUpConfig.h"
#include "home/records/BuildingSystem.h"
#include "home/research/TechConfig.h"
#include "home/research/TechSystem.h"
#include "shooter/levels/SpawnerData.h"

namespace kelp {
namespace {

int StepsResearched() {
    // The ID is that of the next research step, so the steps before it are done: an ID of 8 means
    // 7.
    return GetSystem<TechSystem>().NeedUnlockID.Value() - 1;
}

int AllBaseSteps() {
    std::size_t steps = TechConfig::Instance().All().size();
    // Each entry in a building's cost list counts as one step. With 10 research steps and two
    // kinds of 3 and 5 entries the total is 18.
    for (const BuildingLevelUpData& kind : BuildingLevelUpConfig::Instance().All()) steps += kind.CostResources.size();
    return static_cast<int>(steps);
}

/// Each slot's quality and level.
std::string DescribeEquipment() {
    std::string text;
    // Walks the numeric values from Weapon to Driver, so the slots must stay consecutive in the
    // enum.
    for (int slot = static_cast<int>(EquipType::Weapon); slot <= static_cast<int>(EquipType::Driver); ++slot) {
        const EquipPtr piece = GetSystem<EquipSystem>().GetLoadedEquip(static_cast<EquipType>(slot));
        // Each part brings its own leading space, which is why Summary has none after "worn". A
        // piece of quality 3 at level 12 gives " 3/12".
        text += piece ? Format(" {0}/{1}", static_cast<int>(piece->quality), piece->level) : " -";
    }
    return text;
}

} // namespace

bool Progress::HasReached(Goal goal) {
    if (goal == Goal::Teleporter) return LevelsWon() >= SelectLevelDialog::selectLevelBeginID;
    return LevelsWon() >= LastLevel() && IsBaseFinished();
}

std::vector<std::string> Progress::Milestones() {
    // The list is read in this order, so it also sets the order of the lines, whatever was built
    // first.
    static constexpr std::array<std::pair<BuildingType, const char*>, 6> Landmarks{{
        {BuildingType::MuBao, "Command Hub"},
        {BuildingType::KeYanSuo, "Research Lab"},
        {BuildingType::KuangJing, "Steel Mine"},
        {BuildingType::JJSD, "Mecha Bay"},
        {BuildingType::ChuangSongMen, "Teleporter"},
        {BuildingType::JBFYD, "Fusion Plant"},
    }};
    std::vector<std::string> reached;
    for (const auto& [type, name] : Landmarks)
        if (GetSystem<BuildingSystem>().IsBuilt(type)) reached.push_back(Format("{0} built", name));
    // Every level won gets a line of its own: with two won, level 1 and level 2 are both listed.
    for (int level = 1; level <= LevelsWon(); ++level) reached.push_back(Format("level {0} won", level));
    if (!GetSystem<TechSystem>().GetNeedUnlockData()) reached.emplace_back("everything researched");
    // The figure behind this includes the research steps, so building levels alone do not bring it
    // about.
    if (IsBaseFinished()) reached.emplace_back("everything built");
    return reached;
}

std::string Progress::Summary() {
    const AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    return Format("base {0}/{1}, levels {2}/{3}, player {4}, talents {5}, worn{6}; ", BaseSteps(), AllBaseSteps(),
                  LevelsWon(), LastLevel(), GetSystem<PlayerLevelSystem>().PlayerLevel.Value(),
                  GetSystem<TalentSystem>().GetLevelUpTalentCount(), DescribeEquipment()) +
           Format("{0} coins, {1} cores, {2} gears, {3} diamonds, {4} lives", wallet.Coin.Value(), wallet.Gem.Value(),
                  wallet.ZhuangBeiMoney.Value(), wallet.Diamond.Value(),
                  GetSystem<JiJiaLifeSystem>().LifeCount.Value());
}

int Progress::LevelsWon() {
    // The unlocked level is the one still to be won, so 4 means 3 won and 1 means none. The cap
    // keeps the count from passing the last level.
    return std::min(App::Instance().Model.GetUnlockLevel().Value() - 1, LastLevel());
}

int Progress::LastLevel() {
    // Takes the last entry for the highest level, so the table must not be empty and must end with
    // that level.
    return SpawnerDataConfig::Instance().GetAll().back().id;
}

int Progress::BaseSteps() {
    int steps = StepsResearched();
    for (const BuildingLevelUpData& kind : BuildingLevelUpConfig::Instance().All())
        for (const auto& building : GetSystem<BuildingSystem>().GetBuildingDatas(kind.IntID)) steps += building->level;
    return steps;
}

bool Progress::IsBaseFinished() {
    return BaseSteps() >= AllBaseSteps();
}

} // namespace kelp
