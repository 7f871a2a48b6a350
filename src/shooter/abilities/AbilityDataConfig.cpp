/*
 * Prepares the groups of ability cards and draws the level-up offers from them. While the data is
 * read, a step that follows another is filled in from it; Initialize then copies borrowed
 * abilities and indexes each group by id. SetupAbilityGroup picks a fight's group and clears its
 * counters, which live in the table itself and would otherwise carry over from the fight before.
 */
#include "shooter/abilities/AbilityDataConfig.h"

#include "core/helpers/Utils.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/FightGroup.h"
#include "shooter/stage/STGMain.h"

namespace kelp {

KELP_TABLE(AbilityDataConfig);

void AbilityGroup::AfterRead(const DataReader& reader) {
    const DataReader list = reader.Member("datas");
    for (auto step = datas.begin(); step != datas.end(); ++step) {
        if (step->follows == 0) continue;
        const DataReader written = list.Item(step - datas.begin());
        // Only entries before this one are searched. They are already complete, so a chain of
        // steps builds up one by one.
        const auto before = std::ranges::find(datas.begin(), step, step->follows, &AbilityData::id);
        if (before == step) written.Fail("it follows no earlier ability");
        *step = *before;
        // The copy brought the earlier ability's own prerequisites along; they give way to that
        // ability alone. If it shows stars 1 of 3 and level 1, this step gets 2 of 3 and level 2.
        step->prevIds = {before->id};
        ++step->starInfo.x;
        ++step->displayInfo.y;
        // What the data states for this step is read again over the copy, so it wins over
        // inherited and counted values.
        ReadFields(written, *step);
    }
}

void AbilityGroup::Initialize() {
    // The map holds places in the list, so it must be built after Lend has added its copies.
    datasMap.clear();
    for (std::size_t place = 0; place < datas.size(); ++place) {
        if (!datasMap.emplace(datas[place].id, place).second)
            throw DataError(Format("AbilityDataConfig: group {0} repeats ability {1}", id, datas[place].id));
        datas[place].Initialize();
    }
}

void AbilityGroup::ResetUpgradeTimes() {
    for (AbilityData& data : datas) data.ResetUpgradeTimes();
}

bool AbilityGroup::TryGetAbilityData(int abilityId, AbilityData*& data) {
    const auto found = datasMap.find(abilityId);
    // This points into the list itself, so it holds only until the list grows.
    data = found == datasMap.end() ? nullptr : &datas[found->second];
    return data != nullptr;
}

bool AbilityGroup::HasOpened(const AbilityData& val) {
    return std::ranges::all_of(val.prevIds, [this](int prevId) {
        if (AbilityData* needed = nullptr; TryGetAbilityData(prevId, needed)) return needed->HasApplyOnceAtLeast();
        Log::Error("错误的上级ID： {0}", prevId);
        return true;
    });
}

bool AbilityGroup::HasSkillLimitFull(const AbilityData& data) {
    // One capped value rules out the whole card, even if its other values could still rise. The
    // current player must exist by now.
    return std::ranges::any_of(data.skillGroups, [&](const SkillInfoGroup& group) {
        return STGMain::Instance().currentPlayer->IsLimitFull(group.skillType, data.aircraftType);
    });
}

bool AbilityGroup::TryGetAbilityRandom(const std::vector<AbilityData*>& excludes, AbilityData*& data) {
    std::vector<AbilityData*> candidates;
    std::vector<int> weights;
    int total = 0;
    for (AbilityData& ability : datas) {
        if (std::ranges::find(excludes, &ability) != excludes.end() || ability.IsMaxUpgradeTimesLimited() ||
            HasSkillLimitFull(ability) || !HasOpened(ability))
            continue;
        // Candidates and weights grow together, so the index drawn from the weights fits both.
        // Rates of 10 and 30 give a total of 40.
        candidates.push_back(&ability);
        weights.push_back(ability.showRate);
        total += ability.showRate;
    }
    data = candidates.empty() ? nullptr : candidates[Utils::GetProbitIndex(weights, total)];
    return data != nullptr;
}

std::vector<AbilityData*> AbilityGroup::GetAbilitiesRandom(int count) {
    // The offer doubles as the list of exclusions, so no card is drawn twice. If 3 are wanted and
    // only 2 can be taken, the loop ends with 2.
    std::vector<AbilityData*> offer;
    AbilityData* drawn = nullptr;
    while (std::ssize(offer) < count && TryGetAbilityRandom(offer, drawn)) offer.push_back(drawn);
    return offer;
}

void AbilityDataConfig::Initialize() {
    for (AbilityGroup& group : All()) {
        // Borrowing comes before the group's own Initialize, so the copies are indexed and checked
        // for repeated ids too. A lender's own borrowed abilities can be found only if it stands
        // earlier in the table.
        Lend(group);
        group.Initialize();
    }
}

void AbilityDataConfig::Lend(AbilityGroup& borrower) {
    // The exchange empties the list, so a second Initialize does not add the same copies again and
    // fail on repeated ids.
    for (const int abilityId : std::exchange(borrower.borrowedIds, {})) {
        const AbilityGroup* lender = GetConfigByID(borrower.lenderId);
        // An unknown lender is treated as a group without abilities, so the first id borrowed from
        // it raises the error below.
        const std::vector<AbilityData>& stock = (lender ? *lender : noAbilities).datas;
        const auto found = std::ranges::find(stock, abilityId, &AbilityData::id);
        if (found == stock.end())
            throw DataError(Format("AbilityDataConfig: group {0} has no ability {1}", borrower.lenderId, abilityId));
        borrower.datas.push_back(*found);
    }
}

void AbilityDataConfig::SetupAbilityGroup() {
    // This may be null; GetAbilityGroup then supplies the empty group, which the reset below can
    // work on.
    abilityGroup = ChooseFightGroup(All());
    GetAbilityGroup().ResetUpgradeTimes();
}

} // namespace kelp
