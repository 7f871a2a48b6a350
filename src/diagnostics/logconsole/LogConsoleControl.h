#pragma once

#include "diagnostics/logconsole/LogConsoleModel.h"

namespace kelp {

/// Changes the log console's model. Selection, filter and scroll are gathered while drawing, and applied once a frame.
class LogConsoleControl : public Tracked {
public:
    explicit LogConsoleControl(LogConsoleModel& model);

    void LogMessageReceived(const std::string& condition, LogLevel type);

    void SelectedOneLog(std::optional<LogInfo> info) { currentFrameSelectedLog = std::move(info); }
    void EnterFilterString(std::string text) { currentFrameFilterString = std::move(text); }
    void ConsoleScroll(Vec2 position) { currentFrameScrollPosition = position; }
    /// Dragging scrolls the list by `scrollSpeed` units for each pixel.
    void ApplyUpdate(float scrollSpeed);

    /// Shows the first page of what the model's filter lets through.
    void FilterLogWithString() { ShowPage(0); }
    /// It opens on the last page.
    void SwitchConsole();
    void SetToLastPage() { ShowPage(model.GetLastPageIndex()); }
    void NextPage();
    void PrePage();
    void ClearAllLog() { model.ClearAllLog(); }
    /// Writes every message, whatever the filter, over the export file. A failure is logged.
    bool ExportLog() const;

private:
    void ShowPage(int index);

    LogConsoleModel& model;
    std::optional<LogInfo> currentFrameSelectedLog;
    std::string currentFrameFilterString;
    Vec2 currentFrameScrollPosition{0};
    int received = 0;
};

} // namespace kelp
