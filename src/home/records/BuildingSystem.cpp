/*
 * Looks up and changes the buildings' records in the model, saves the changes and raises events
 * for those who follow them. Init has to run before any record is asked for, as it creates the
 * model. The block functions need no model: they take objects from the pool named after the goods
 * and give them back under the same name.
 */
#include "home/records/BuildingSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/pools/PoolManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "home/records/BuildingBasicConfig.h"
#include "home/zones/GameResourceItem.h"

namespace kelp {

namespace {

constexpr int PanelsPerWellLevel = 4;

} // namespace

void BuildingSystem::Init() {
    Model = std::make_unique<BuildingModel>();
}

BuildingData* BuildingSystem::GetBuildingData(BuildingType type, int index) const {
    for (const auto& record : GetBuildingDatas(type))
        if (record->index == index) return record.get();
    return nullptr;
}

const BuildingModel::Records& BuildingSystem::GetBuildingDatas(BuildingType type) const {
    // Static, so that the reference returned for a kind without a list stays valid.
    static const BuildingModel::Records none;
    const auto found = Model->BuildingDatas.find(type);
    return found == Model->BuildingDatas.end() ? none : found->second;
}

int BuildingSystem::GetBuildingLevel(BuildingType type, int index) const {
    const BuildingData* record = GetBuildingData(type, index);
    return record ? record->level : 0;
}

BuildingData& BuildingSystem::AddBuilding(const BuildingData& data) {
    // The record gets its own allocation, so its address holds when the vector grows. A kind for
    // which the model opened no list makes at() throw.
    BuildingData& record = *Model->BuildingDatas.at(data.type).emplace_back(std::make_shared<BuildingData>(data));
    SaveBuildingData();
    return record;
}

void BuildingSystem::BuildingLevelUp(BuildingType type, int index, int level) {
    BuildingData* record = GetBuildingData(type, index);
    if (!record) throw std::logic_error(Format("{0} {1} has no record", type, index));
    // Asked for level 5 with a levelMax of 3, the building gets 3. Listeners are called even if
    // the level stays the same.
    const int newLevel = std::min(level, record->levelMax);
    const int oldLevel = std::exchange(record->level, newLevel);
    SaveBuildingData();
    // Raised after the change and the save, so listeners that ask for the level read the new one.
    OnBuildingLevelUpAction.Raise(type, index, oldLevel, newLevel);
    StaticModule::BuildingLevelUp(static_cast<int>(type), index, newLevel);
}

void BuildingSystem::SetBuildingMaxLevel(BuildingType type, int maxLevel) {
    // An equal cap also ends here, which spares the save and the events.
    if (GetBuildingMaxLevel(type) >= maxLevel) return;
    Model->BuildingMaxLevels.at(type).SetValue(maxLevel);
    RefreshBuildingDataLevelMax(type, maxLevel);
}

void BuildingSystem::RefreshBuildingDataLevelMax(BuildingType type, int maxLevel) {
    for (const auto& record : GetBuildingDatas(type)) {
        record->levelMax = maxLevel;
        // Listeners run inside the loop over this kind's records, so they must not add a building
        // of the same kind.
        record->onLevelMaxChanged.Raise();
    }
    SaveBuildingData();
}

bool BuildingSystem::CanCreateBuilding(BuildingType type, int index) const {
    // KeJing at level 2 allows indices 0 to 7. Before it is built its level is 0, which allows
    // none.
    if (type == BuildingType::TYNBan) return index < PanelsPerWellLevel * GetBuildingLevel(BuildingType::KeJing);
    const BuildingBasicConfig& kinds = BuildingBasicConfig::Instance();
    // Kinds that need research are not held to the building order. For the others, the first
    // building of each earlier kind must stand; with no earlier kind the test passes.
    return !kinds.IsDefaultUnlock(type) ||
           std::ranges::all_of(kinds.GetBeforeOrderDatas(type), [this](auto* kind) { return IsBuilt(kind->IntID); });
}

SceneObject& BuildingSystem::GetResourcePerfab(GoodIDs goodID) {
    SceneObject* object = PoolManager::Instance().CreateObject(GetResourceName(goodID));
    if (!object) throw DataError(Format("there is no pool of {0} blocks", goodID));
    return *object;
}

GameResourceItem& BuildingSystem::CreateResource(GoodIDs goodID, Transform& resourceRoot, Vec3 bornPos, Vec3 targetPos,
                                                 float animTime) {
    GameResourceItem& item = GetResourcePerfab(goodID).Get<GameResourceItem>();
    // A pooled block may still carry the goods, scale and turn of its last use, so they are set
    // anew. The parent comes first because the local scale is relative to it.
    item.data.itemID = goodID;
    Transform& block = item.GetTransform();
    block.SetParent(&resourceRoot, Keep::Local);
    block.SetLocalScale(Vec3(1));
    block.SetEuler(item.GetItemRotationInStore());
    block.SetPosition(animTime > 0 ? bornPos : targetPos);
    if (animTime > 0) Tween::Move(block, targetPos, animTime);
    return item;
}

void BuildingSystem::FreeResourceObj(GoodIDs goodID, SceneObject& obj) {
    // A tween left running would go on moving the block after the pool has handed it out again.
    Tween::KillAll(obj.GetTransform());
    PoolManager::Instance().ReturnObject(GetResourceName(goodID), obj);
}

} // namespace kelp
