#pragma once

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace kelp {

/// One collected message.
struct LogInfo {
    bool operator==(const LogInfo& other) const { return Id == other.Id; }

    std::string Id;
    std::string Content;
    std::string StackTrace;
    LogLevel Type = LogLevel::Info;
};

/// The log console's messages, and the page of them that is shown. Pages hold only what passes the filter.
class LogConsoleModel {
public:
    /// The last page follows new messages, onto a new page when it is full; an earlier one stays.
    void AddLogInfo(const LogInfo& info);
    void RefreshDesplayList();
    void ClearAllLog();

    int GetLastPageIndex() const;
    bool IsDesplayLastPage() const;
    bool IsLastPageDisplayFull() const { return IsPageFull() && IsDesplayLastPage(); }

    /// Whether the filter hides this text. Case does not matter.
    static bool BeFiltered(const std::string& filterString, const std::string& content);
    const std::string& FilterString() const { return filterString; }
    void SetFilterString(const std::string& value);

    std::vector<LogInfo> LogInfoList;
    std::vector<LogInfo> DisplayLogInfoList;
    std::optional<LogInfo> SelectedLogInfo;
    bool IsOpenConsole = false;
    int CurrentDisplayPageIndex = 0;
    Vec2 ConsoleScroll{0};

    Event<> OnAddNewLog;
    Event<std::string> OnFilterStringChanged;

private:
    bool Passes(const LogInfo& info) const { return !BeFiltered(filterString, info.Content); }
    bool IsPageFull() const;

    std::string filterString;
};

} // namespace kelp
