#include "home/records/BuildingModel.h"

#include "core/save/SavedRange.h"
#include "core/save/SavedText.h"
#include "home/records/BuildingBasicConfig.h"
#include "home/records/BuildingLevelUpConfig.h"

namespace kelp {

namespace {

// Far above every store and every price. A saved number beyond them is damage.
constexpr int HighestCredibleStock = 500;
constexpr int HighestCrediblePrice = 10'000'000;

int FirstMaxLevel(BuildingType type) {
    if (type == BuildingType::MuBao) return BuildingLevelUpConfig::Instance().FindBuildingMaxLevel(type);
    return BuildingBasicConfig::Instance().IsDefaultUnlock(type) ? 1 : 0;
}

/// A delivery whose record makes no sense begins anew.
void DropIfDamaged(std::vector<ResourceInfoData>& owed) {
    const auto isDamaged = [](const ResourceInfoData& line) {
        return !IsEnumMember(line.itemID) || line.count < 0 || line.count > HighestCrediblePrice;
    };
    if (std::ranges::any_of(owed, isDamaged)) owed.clear();
}

/// A level above both tops that the save gives, its record's and its kind's, is damage: it would hand out levels. The
/// kind's top stands in for a record's top that is damaged low, so that no level is lost either.
void KeepLevelsWithin(BuildingData& record, int kindTop, int tableTop) {
    record.level = std::clamp(record.level, 0, std::max(kindTop, std::min(record.levelMax, tableTop)));
    record.levelMax = std::clamp(record.levelMax, record.level, tableTop);
}

void BringIntoRange(BuildingData& record, int kindTop, int tableTop) {
    KeepLevelsWithin(record, kindTop, tableTop);
    record.outPutStoreRemainCount = std::clamp(record.outPutStoreRemainCount, 0, HighestCredibleStock);
    for (ResourceInfoData& line : record.costStoreRemainData)
        line.count = std::clamp(line.count, 0, HighestCredibleStock);
    DropIfDamaged(record.createAreaData);
    DropIfDamaged(record.levelUpAreaData);
}

} // namespace

BuildingModel::BuildingModel()
    : CommonAreaStoreRemainCount("BuildingModel_CommonAreaStoreRemainCount",
                                 BuildingBasicConfig::Instance().freeYeKeCount) {
    KeepWithin(CommonAreaStoreRemainCount, 0, BuildingBasicConfig::Instance().freeYeKeCount);
    for (const BuildingType type : EnumValues<BuildingType>()) {
        if (type < BuildingType::MuBao) continue;
        BuildingStrDatas[type].Open(Format("BuildingModel_{0}", type));
        BuildingDatas[type] = SavedText::ReadList<Records::value_type>(BuildingStrDatas[type]);
        std::erase_if(BuildingDatas[type], [type](const auto& record) { return !record || record->type != type; });
        BuildingMaxLevels[type].Open(Format("BuildingModel_MaxLevel_{0}", type), FirstMaxLevel(type));
        const int topLevel = std::max(1, BuildingLevelUpConfig::Instance().FindBuildingMaxLevel(type));
        KeepWithin(BuildingMaxLevels[type], FirstMaxLevel(type), topLevel);
        for (const auto& record : BuildingDatas[type])
            BringIntoRange(*record, BuildingMaxLevels[type].Value(), topLevel);
    }
    for (const GoodIDs goods : {GoodIDs::YeKe, GoodIDs::GangCai, GoodIDs::TaiKuai}) {
        PersistenceData<int>& cell = FlyShopStoreRemainCounts[goods];
        cell.Open(Format("BuildingModel_FlyShopStoreRemainCount_{0}", goods));
        KeepWithin(cell, 0, HighestCredibleStock);
    }
}

void BuildingModel::SaveBuildingData() {
    for (auto& [type, cell] : BuildingStrDatas) SavedText::WriteList(cell, BuildingDatas[type]);
}

} // namespace kelp
