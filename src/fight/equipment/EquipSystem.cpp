/*
 * Keeps the player's equipment in two places, the bag and one slot for each type, and mirrors both
 * into saved texts. Init rebuilds the pieces from those texts; later changes go through CommitBag
 * or SaveLoaded, which write the list out again. The slots and loadedEquipsIDMap share the same
 * piece objects, so a new level shows in both, but a change of slots reaches the map only through
 * Setup. The totals and look-ups further down read loaded pieces alone.
 */
#include "fight/equipment/EquipSystem.h"

#include "core/analytics/StaticModule.h"
#include "core/save/SavedText.h"
#include "engine/base/Log.h"
#include "fight/equipment/EquipDataConfig.h"
#include "home/records/BuildingSystem.h"
#include "meta/tasks/TaskSystem.h"

namespace kelp {
namespace {

constexpr int StartingWeaponId = 1;
constexpr int HighestCredibleLevel = 10'000; // far above every cap; keeps the sums over levels short and in range

/// The saved pieces, brought into range. One without a table row is left out, and the text is then set aside whole.
std::vector<EquipPtr> ReadPieces(const SavedText::Cell& cell) {
    std::vector<EquipPtr> pieces;
    for (const Equip& saved : SavedText::ReadList<Equip>(cell)) {
        if (!EquipDataConfig::Instance().HasConfigByID(saved.id)) {
            SavedText::SetAside(cell.GetKey(), cell.Value(), Format("no equipment has the id {0}", saved.id));
            continue;
        }
        pieces.push_back(Equip::Create(saved.id, saved.quality));
        // A saved level of 0 becomes 1 and one of 50000 becomes 10000. The cap of the piece's
        // quality is not applied here.
        pieces.back()->level = std::clamp(saved.level, 1, HighestCredibleLevel);
    }
    return pieces;
}

} // namespace

void EquipSystem::Init() {
    allEquipsInBag = ReadPieces(allEquipsStr);
    // The slot comes from the piece's type, as SaveLoaded writes no slots. If two saved pieces
    // share a type, emplace keeps the first.
    for (const EquipPtr& piece : ReadPieces(loadedEquipsStr)) loadedEquips.emplace(piece->type, piece);
    // Only this branch fills loadedEquipsIDMap during Init, since AddLoadedEquip ends in Setup.
    // Otherwise the look-ups by id find nothing until Setup is called.
    if (!GetLoadedEquip(EquipType::Weapon)) AddLoadedEquip(Equip::Create(StartingWeaponId, EquipQuality::Quality1));
}

void EquipSystem::Destroy() {
    allEquipsInBag.clear();
    loadedEquips.clear();
    loadedEquipsIDMap.clear();
}

bool EquipSystem::CanShow() const {
    return GetSystem<BuildingSystem>().IsBuilt(BuildingType::JJSD);
}

const std::vector<EquipPtr>& EquipSystem::GetSortEquipsInBag() {
    // Equal pieces keep their relative order, so cells do not swap places between refreshes. The
    // new order reaches the saved text with the next write of the bag.
    std::ranges::stable_sort(allEquipsInBag, EquipBagCompare());
    return allEquipsInBag;
}

void EquipSystem::AddEquipToBag(EquipPtr equip) {
    // Compares pointers, not contents: the same object is never listed twice, while two pieces of
    // equal id and quality both stay.
    if (!IsInBag(equip)) allEquipsInBag.push_back(std::move(equip));
    CommitBag();
}

void EquipSystem::RemoveEquipFromBag(EquipPtr equip) {
    if (std::erase(allEquipsInBag, equip) > 0) CommitBag();
}

void EquipSystem::TestAddEquipToBag(int id) {
    constexpr int PiecesOfEachQuality = 3;
    for (const EquipQuality quality : EnumValues<EquipQuality>())
        for (int i = 0; i < PiecesOfEachQuality; ++i) allEquipsInBag.push_back(Equip::Create(id, quality));
    SavedText::WriteList(allEquipsStr, allEquipsInBag);
}

void EquipSystem::AddLoadedEquip(EquipPtr equip) {
    // For an empty slot, operator[] first creates a null entry, so `replaced` is null and nothing
    // goes to the bag. Loading a piece does not take it out of the bag; that is a separate call to
    // RemoveEquipFromBag.
    const EquipPtr replaced = std::exchange(loadedEquips[equip->type], equip);
    if (replaced && replaced != equip) AddEquipToBag(replaced);
    SaveLoaded();
    Setup();
}

void EquipSystem::RemoveLoadedEquip(EquipPtr equip) {
    if (loadedEquips.erase(equip->type) == 0) return;
    SaveLoaded();
    Setup();
}

EquipPtr EquipSystem::GetLoadedEquip(EquipType type) const {
    const auto slot = loadedEquips.find(type);
    return slot == loadedEquips.end() ? nullptr : slot->second;
}

void EquipSystem::HandleEquipChanged(const EquipPtr& equip) {
    // Whether the piece is in the bag decides which list is saved and which event is raised.
    if (IsInBag(equip)) return CommitBag();
    SaveLoaded();
    onEquipLoadedChanged.Raise();
}

void EquipSystem::HandleLevelUp(EquipPtr equip) {
    EquipLevelUpCount.Add(1);
    // The level must change before HandleEquipChanged, which saves the piece as it stands.
    ++equip->level;
    HandleEquipChanged(equip);
    StaticModule::EquipLevelUp(equip->id);
    GetSystem<TaskSystem>().AddEquipLevelUpCount();
}

void EquipSystem::HandleEquipReset(EquipPtr equip) {
    equip->level = 1;
    HandleEquipChanged(equip);
    StaticModule::EquipReset(equip->id);
}

void EquipSystem::Setup() {
    // Clearing first drops the ids of pieces that have left their slots.
    loadedEquipsIDMap.clear();
    for (const auto& [slot, piece] : loadedEquips) loadedEquipsIDMap[piece->id] = piece;
}

int EquipSystem::GetBasicLevelAddition(SingleType type) const {
    int points = 0;
    for (const auto& [slot, piece] : loadedEquips)
        points += piece->Row().GetBasicAddition(piece->quality, type, piece->level);
    return points;
}

int EquipSystem::GetSkillRateAddition(SingleType type) const {
    int percent = 0;
    for (const auto& [slot, piece] : loadedEquips) percent += piece->Row().GetRateAddition(piece->quality, type);
    return percent;
}

bool EquipSystem::TryGetEquipQuality(int id, EquipQuality& quality) const {
    const auto found = loadedEquipsIDMap.find(id);
    const bool isLoaded = found != loadedEquipsIDMap.end();
    // Quality1 is also a real quality, so callers must go by the result and not by this value.
    quality = isLoaded ? found->second->quality : EquipQuality::Quality1;
    return isLoaded;
}

bool EquipSystem::TryGetEquipSkillParams(int id, EquipQuality quality, std::vector<float>& arguments) const {
    EquipQuality loaded;
    // A piece loaded at Quality3 does not match a request for Quality2: the result is false and
    // the list empty. A match also means the id is in the map, so at() cannot throw.
    const bool matches = TryGetEquipQuality(id, loaded) && loaded == quality;
    arguments = matches ? loadedEquipsIDMap.at(id)->GetSkillParams() : std::vector<float>();
    return matches;
}

bool EquipSystem::IsInBag(const EquipPtr& equip) const {
    return std::ranges::find(allEquipsInBag, equip) != allEquipsInBag.end();
}

void EquipSystem::CommitBag() {
    SavedText::WriteList(allEquipsStr, allEquipsInBag);
    onEquipInBagChanged.Raise();
}

void EquipSystem::SaveLoaded() {
    std::vector<EquipPtr> pieces;
    for (const auto& [slot, piece] : loadedEquips) pieces.push_back(piece);
    SavedText::WriteList(loadedEquipsStr, pieces);
}

} // namespace kelp
