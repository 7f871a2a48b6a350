/*
 * Reads the equipment table and derives fight values, skill texts and level prices from its rows.
 * AfterRead checks that a row has one level entry and one skill entry per quality, which the later
 * lookups by quality minus one depend on. Prices for a span of levels are built from the
 * single-level price, and the rate for a quality from the rates of its steps.
 */
#include "fight/equipment/EquipDataConfig.h"

#include "core/helpers/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "shooter/equipment/ESkillUtils.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

/// The steps that are plain percentages lie at different places in the rows up to this id and in those after it.
constexpr int LastEarlyRateId = 13;
constexpr std::array EarlyRateSteps{2, 5};
constexpr std::array LateRateSteps{3, 6};

bool IsDescription(const std::string& tag) {
    // Both an empty tag and "-1" mark a step without a text.
    return !tag.empty() && tag != "-1";
}

void ExpectItems(const DataReader& list, std::size_t count) {
    if (list.ItemCount() != count) list.Fail(Format("expected {0} entries", count));
}

} // namespace

KELP_TABLE(EquipDataConfig);

// A description that names an argument which its step lacks throws.
KELP_CONTENT_CHECK(EquipSkillTexts) {
    for (const EquipData& row : EquipDataConfig::Instance().All())
        for (int step = 1; step <= EquipStepCount; ++step) row.DescribeSkill(step);
}

void EquipLevelInfo::Read(const DataReader& reader) {
    // The entries are told apart by position alone: a value type, then two whole numbers.
    ExpectItems(reader, 3);
    *this =
        EquipLevelInfo({reader.Item(0).Enum(EnumTableOf<SingleType>()), reader.Item(1).Int(), reader.Item(2).Int()});
}

void EquipLevelUpCostData::Read(const DataReader& reader) {
    // Again by position: the goods first, then three whole numbers.
    ExpectItems(reader, 4);
    *this = {static_cast<GoodIDs>(reader.Item(0).Enum(EnumTableOf<GoodIDs>())), reader.Item(1).Int(),
             reader.Item(2).Int(), reader.Item(3).Int()};
}

void EquipData::AfterRead(const DataReader& reader) {
    const DataReader steps = reader.Member("skillInfos");
    // Both lengths are checked before the loop, which writes to `skillInfos` by index.
    ExpectItems(reader.Member("levelInfos"), EquipStepCount);
    ExpectItems(steps, EquipStepCount);
    for (int step = 1; step <= EquipStepCount; ++step) {
        // The quality comes from the position in the list: the first entry belongs to Quality1.
        skillInfos[step - 1].quality = static_cast<EquipQuality>(step);
        const std::string problem = ESkillUtils::FindArgumentProblem(id, step, GetSkillParams(step));
        if (!problem.empty()) ReportFault(Format("content: {0}: {1}", steps.Item(step - 1).Where(), problem));
        if (const std::string tag = GetSkillDesTag(step); IsDescription(tag))
            Resources::MentionText(tag, reader.Where());
    }
}

const EquipLevelInfo& EquipData::GetLevelInfo(EquipQuality quality) const {
    // Quality1 is entry 0; a quality outside the list throws.
    return levelInfos.at(static_cast<int>(quality) - 1);
}

int EquipData::GetBasicAddition(EquipQuality quality, SingleType valueType, int level) const {
    const EquipLevelInfo& info = GetLevelInfo(quality);
    // The level counts in full, even the first: basic 10 and 3 per level give 13 at level 1 and 25
    // at level 5. Another value type gets 0.
    return info.type == valueType ? info.basic + info.levelAdd * level : 0;
}

int EquipData::GetRateAddition(EquipQuality quality, SingleType valueType) const {
    const bool isWeapon = type == EquipType::Weapon;
    // Every piece can raise bullet damage, but only pieces other than weapons can raise life. All
    // other value types get 0.
    if (valueType != SingleType::BulletHurt && (isWeapon || valueType != SingleType::Live)) return 0;
    int rate = 0;
    // Steps add up as quality rises. An armour with id 20 gets nothing at quality 2, step 3 from
    // quality 3, and steps 3 and 6 at quality 6. Weapons use the early steps whatever their id.
    for (const int step : isWeapon || id <= LastEarlyRateId ? EarlyRateSteps : LateRateSteps)
        if (static_cast<int>(quality) >= step) rate += GetRateAddition(step);
    return rate;
}

int EquipData::GetRateAddition(int step) const {
    float percent = 0;
    // Sums all arguments of the step, so it suits only steps whose arguments are all fractions.
    // The cut to a whole number comes after the sum: twice 0.125 gives 25.
    for (const float fraction : GetSkillParams(step)) percent += fraction * 100;
    return static_cast<int>(percent);
}

std::string EquipData::GetSkillDesTag(int step) const {
    // A tag list shorter than the steps is allowed and gives an empty tag.
    return step >= 1 && step <= std::ssize(allSkillDesTag) ? allSkillDesTag[step - 1] : "";
}

std::string EquipData::DescribeSkill(int step) const {
    const std::string tag = GetSkillDesTag(step);
    if (!IsDescription(tag)) return "";
    std::vector<FormatArg> amounts; // without their signs: the words say which way they work
    // An argument of -5 reaches the text as 5.
    for (const float argument : GetSkillParams(step)) amounts.emplace_back(std::abs(argument));
    return LocalizationManager::Instance().Model.GetTextByTag(tag, amounts);
}

std::vector<ResourceInfoData> EquipData::GetLevelUpCostData(int level) const {
    std::vector<ResourceInfoData> costs;
    // `level` is the level being reached. Pieces begin at 1, so nothing below 2 has a price.
    if (level < 2) return costs;
    // The price grows with the level up to a cap: basic 100 and 50 per level make 300 for level 4,
    // or 250 if that is the maximum.
    for (const EquipLevelUpCostData& cost : levelUpCostDatas)
        costs.emplace_back(cost.goodID, std::min(cost.basicValue + cost.addValue * level, cost.maxValue));
    return costs;
}

std::vector<ResourceInfoData> EquipData::GetLevelUpCostDataSum(int fromLevel, int toLevel) const {
    std::vector<ResourceInfoData> sums;
    // Leaves out `fromLevel` and includes `toLevel`: from 1 to 4 adds the prices of levels 2, 3
    // and 4. Equal levels give an empty list.
    for (int level = fromLevel + 1; level <= toLevel; ++level) {
        for (const ResourceInfoData& cost : GetLevelUpCostData(level)) {
            // Keeps one entry per kind of goods, in the order in which they first appear.
            const auto sum = std::ranges::find(sums, cost.itemID, &ResourceInfoData::itemID);
            if (sum == sums.end())
                sums.push_back(cost);
            else
                sum->count += cost.count;
        }
    }
    return sums;
}

const EquipData& EquipDataConfig::GetEquipDataById(int id) const {
    const EquipData* row = GetConfigByID(id);
    // Throws instead of returning null, so callers can use the reference unchecked.
    if (!row) throw DataError(Format("{0} has no row {1}", FileName(), id));
    return *row;
}

int EquipDataConfig::GetEquipIdRandom() const {
    // Checked first, as an empty list leaves nothing to draw from.
    if (All().empty()) throw DataError(Format("{0} has no rows", FileName()));
    std::vector<int> ids;
    for (const EquipData& row : All()) ids.push_back(row.id);
    return Utils::ListRandom(ids);
}

} // namespace kelp
