#include "home/records/BuildingModel.h"

#include "core/save/SavedText.h"
#include "home/records/BuildingBasicConfig.h"
#include "home/records/BuildingLevelUpConfig.h"

namespace kelp {

namespace {

int FirstMaxLevel(BuildingType type) {
    if (type == BuildingType::MuBao) return BuildingLevelUpConfig::Instance().FindBuildingMaxLevel(type);
    return BuildingBasicConfig::Instance().IsDefaultUnlock(type) ? 1 : 0;
}

} // namespace

BuildingModel::BuildingModel()
    : CommonAreaStoreRemainCount("BuildingModel_CommonAreaStoreRemainCount",
                                 BuildingBasicConfig::Instance().freeYeKeCount) {
    for (const BuildingType type : EnumValues<BuildingType>()) {
        if (type < BuildingType::MuBao) continue;
        BuildingStrDatas[type].Open(Format("BuildingModel_{0}", type));
        BuildingDatas[type] = SavedText::ReadList<Records::value_type>(BuildingStrDatas[type]);
        std::erase_if(BuildingDatas[type], [type](const auto& record) { return !record || record->type != type; });
        BuildingMaxLevels[type].Open(Format("BuildingModel_MaxLevel_{0}", type), FirstMaxLevel(type));
    }
}

void BuildingModel::SaveBuildingData() {
    for (auto& [type, cell] : BuildingStrDatas) SavedText::WriteList(cell, BuildingDatas[type]);
}

} // namespace kelp
