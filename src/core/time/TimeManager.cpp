/*
 * Keeps named countdowns in the save as a start stamp and a length, so that the seconds left can
 * be worked out anew on resuming. Both Create overloads hand a running item to the manager, whose
 * OnFrame lowers RemainTime about once a second, raises OnExpire when it reaches zero and then
 * drops the item.
 */
#include "core/time/TimeManager.h"

#include "core/save/Storage.h"
#include "core/time/DataFormater.h"

namespace kelp {

KELP_COMPONENT(TimeManager);

namespace {

// What follows the ID in the keys of the save.
constexpr const char* HaveDataKey = "_haveData";
constexpr const char* StartDateKey = "_StartDate";
constexpr const char* MaxTimeKey = "_MaxTime";

} // namespace

std::shared_ptr<TimeItem> TimeItem::Create(const std::string& id, int maxTime) {
    auto item = std::make_shared<TimeItem>(
        TimeItem{.ID = id, .MaxTime = maxTime, .RemainTime = maxTime, .StartDate = DataFormater::NowTimeStamp()});
    item->SaveState();
    TimeManager::Instance().Add(item);
    return item;
}

std::shared_ptr<TimeItem> TimeItem::Create(const std::string& id) {
    if (!Storage::Instance().GetBool(id + HaveDataKey)) return nullptr;
    auto item = std::make_shared<TimeItem>(TimeItem{.ID = id});
    item->ReadState();
    if (!item->IsExpire()) TimeManager::Instance().Add(item);
    return item;
}

void TimeItem::SaveState() const {
    Storage::Instance().SetBool(ID + HaveDataKey, true);
    Storage::Instance().SetInt(ID + StartDateKey, StartDate);
    Storage::Instance().SetInt(ID + MaxTimeKey, MaxTime);
}

void TimeItem::ReadState() {
    MaxTime = Storage::Instance().GetInt(ID + MaxTimeKey);
    StartDate = Storage::Instance().GetInt(ID + StartDateKey);
    // Summed in 64 bits, since a stamp plus a long MaxTime can pass the range of int. Start 1000,
    // length 60 and now 1045 leave 15; now 1100 gives -40, which is clamped to 0 and so counts as
    // expired.
    const std::int64_t left = std::int64_t(StartDate) + MaxTime - DataFormater::NowTimeStamp();
    RemainTime = int(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void TimeManager::OnFrame() {
    _tick += Time::Delta();
    if (_tick < 1) return;
    _tick = 0;
    for (const auto& item : std::vector(_items)) // a copy, because a handler may start another
        if (!item->IsExpire() && --item->RemainTime < 1) item->OnExpire.Raise();
    // Runs after the handlers, so an item whose handler has called AddRemainTime stays in the list
    // and counts on.
    std::erase_if(_items, [](const auto& item) { return item->IsExpire(); });
}

} // namespace kelp
