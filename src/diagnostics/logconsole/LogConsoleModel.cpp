/*
 * Holds all messages and, apart from them, the page on display. A new message is appended to that
 * page directly, while a change of page or filter needs RefreshDesplayList to rebuild it.
 * SetFilterString only raises its event, so the rebuilding is up to the subscriber.
 */
#include "diagnostics/logconsole/LogConsoleModel.h"

#include "diagnostics/logconsole/LogSetting.h"
#include "engine/base/Strings.h"

namespace kelp {
namespace {

int PageLength() {
    return std::max(LogSetting::Instance().PageLength, 1);
}

} // namespace

void LogConsoleModel::AddLogInfo(const LogInfo& info) {
    if (Passes(info)) {
        // Has to run before the message joins LogInfoList. Counted with it, a full page would no
        // longer be the last, and the display would not move on.
        if (IsLastPageDisplayFull()) {
            ++CurrentDisplayPageIndex;
            DisplayLogInfoList.clear();
        }
        if (IsDesplayLastPage()) DisplayLogInfoList.push_back(info);
    }
    LogInfoList.push_back(info);
    OnAddNewLog.Raise();
}

void LogConsoleModel::RefreshDesplayList() {
    DisplayLogInfoList.clear();
    int passed = 0;
    for (const LogInfo& info : LogInfoList) {
        // Only passing messages are counted: at 100 a page, numbers 0 to 99 fall on page 0 and
        // number 100 on page 1.
        if (Passes(info) && passed++ / PageLength() == CurrentDisplayPageIndex) DisplayLogInfoList.push_back(info);
        if (IsPageFull()) return;
    }
}

void LogConsoleModel::ClearAllLog() {
    LogInfoList.clear();
    DisplayLogInfoList.clear();
    CurrentDisplayPageIndex = 0;
}

int LogConsoleModel::GetLastPageIndex() const {
    const auto passing = std::ranges::count_if(LogInfoList, [this](const LogInfo& info) { return Passes(info); });
    // At 100 a page, 100 passing messages end on page 0 and 101 on page 1.
    return std::max(int(passing) - 1, 0) / PageLength();
}

bool LogConsoleModel::IsDesplayLastPage() const {
    // A page with room left is taken as the last without counting the list.
    return !IsPageFull() || CurrentDisplayPageIndex >= GetLastPageIndex();
}

bool LogConsoleModel::IsPageFull() const {
    return std::ssize(DisplayLogInfoList) >= PageLength();
}

bool LogConsoleModel::BeFiltered(const std::string& filterString, const std::string& content) {
    return !filterString.empty() && ToLower(content).find(ToLower(filterString)) == std::string::npos;
}

void LogConsoleModel::SetFilterString(const std::string& value) {
    if (std::exchange(filterString, value) != value) OnFilterStringChanged.Raise(value);
}

} // namespace kelp
