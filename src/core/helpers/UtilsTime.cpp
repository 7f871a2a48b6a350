#include <chrono>

#include "core/helpers/Utils.h"
#include "core/save/Storage.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

struct TimeRecords {
    std::optional<bool> isFirstLoginToday;
    std::map<std::string, std::chrono::steady_clock::time_point> watches;
};

} // namespace

bool Utils::IsNewDay(std::string_view /*position*/, bool freshToToday) {
    const std::string key = MakeUKey("IsNewDay"), today = Clock::Today().ToDateString();
    const bool isNew = Storage::Instance().GetString(key) != today;
    if (freshToToday) Storage::Instance().SetString(key, today);
    return isNew;
}

bool Utils::IsFirstEnter(std::string_view position) {
    const std::string key = MakeUKey("IsFirstEnter").append(position);
    if (Storage::Instance().HasKey(key)) return false;
    Storage::Instance().SetInt(key, 1);
    return true;
}

bool Utils::IsFirstTimesLoginToday() {
    std::optional<bool>& isFirst = PerRun<TimeRecords>().isFirstLoginToday;
    if (!isFirst) {
        const std::string key = MakeUKey("dayOfToday");
        isFirst = Storage::Instance().GetInt(key, -1) != Clock::Now().Day();
        Storage::Instance().SetInt(key, Clock::Now().Day());
    }
    return *isFirst;
}

void Utils::RecordTimePoint(const std::string& key, int seconds) {
    Storage::Instance().SetString(key, Clock::Now().AddSeconds(seconds).ToString());
}

bool Utils::TryGetTimeSpan(const std::string& key, TimeSpan& span) {
    const std::string text = Storage::Instance().GetString(key);
    const std::optional<DateTime> point = DateTime::Parse(text);
    if (!Storage::Instance().HasKey(key))
        Log::Info("key is not exist: {0}", key);
    else if (!point)
        Log::Info("last time format is error: {0}", text);
    span = point ? Clock::Now() - *point : TimeSpan();
    return point.has_value();
}

bool Utils::TryGetSeconds(const std::string& key, int& seconds) {
    TimeSpan span;
    const bool isKnown = TryGetTimeSpan(key, span);
    seconds = ToSeconds(span);
    return isKnown;
}

TimeSpan Utils::GetTimeSpanToTomorrow() {
    return Clock::Until(Clock::Today().AddDays(1));
}

std::string Utils::TimeFormatForFolderName(DateTime time) {
    return ReplaceAll(time.ToString(), ":", "-");
}

void Utils::BeginTime(const std::string& name) {
    if (!PerRun<TimeRecords>().watches.emplace(name, std::chrono::steady_clock::now()).second)
        Log::Warning("watch({0}) has already added!", name);
}

void Utils::EndTime(const std::string& name) {
    if (const auto watch = PerRun<TimeRecords>().watches.extract(name))
        Log::Info("{0} took {1}ms", name,
                  (std::chrono::steady_clock::now() - watch.mapped()) / std::chrono::milliseconds(1));
}

} // namespace kelp
