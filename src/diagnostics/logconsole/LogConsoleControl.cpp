/*
 * Turns incoming messages, paging and the user's input into changes of the model. Drawing fills
 * the currentFrame fields and ApplyUpdate copies them over; a changed filter then raises the
 * model's event, which brings the list back to its first page.
 */
#include "diagnostics/logconsole/LogConsoleControl.h"

#include <fstream>

#include "core/config/VDebug.h"
#include "diagnostics/StackTrace.h"
#include "diagnostics/logconsole/LogSetting.h"
#include "engine/device/Input.h"

namespace kelp {

LogConsoleControl::LogConsoleControl(LogConsoleModel& model) : model(model) {
    model.OnFilterStringChanged.Subscribe(this, [this] { FilterLogWithString(); });
}

void LogConsoleControl::LogMessageReceived(const std::string& condition, LogLevel type) {
    // The trace has to be taken here, while the code that logged is still on the stack.
    model.AddLogInfo({ToText(++received), condition, CurrentStackTrace(), type});
}

void LogConsoleControl::ApplyUpdate(float scrollSpeed) {
    // The drag is added to the gathered position before that is copied, so the next drawing starts
    // from the dragged place.
    if (const std::vector<Touch>& touches = Input::Current().Touches(); model.IsOpenConsole && !touches.empty())
        currentFrameScrollPosition.y += touches.front().movement.y * scrollSpeed;
    model.SelectedLogInfo = currentFrameSelectedLog;
    model.SetFilterString(currentFrameFilterString);
    model.ConsoleScroll = currentFrameScrollPosition;
}

void LogConsoleControl::SwitchConsole() {
    model.IsOpenConsole = !model.IsOpenConsole;
    if (model.IsOpenConsole) SetToLastPage();
}

void LogConsoleControl::NextPage() {
    if (!model.IsDesplayLastPage()) ShowPage(model.CurrentDisplayPageIndex + 1);
}

void LogConsoleControl::PrePage() {
    if (model.CurrentDisplayPageIndex > 0) ShowPage(model.CurrentDisplayPageIndex - 1);
}

void LogConsoleControl::ShowPage(int index) {
    model.CurrentDisplayPageIndex = index;
    model.RefreshDesplayList();
}

bool LogConsoleControl::ExportLog() const {
    const std::string path = LogSetting::Instance().FullExportFileSavePath();
    // The error code keeps create_directories from throwing. Its value is not read, because a
    // missing folder makes the writing below fail, and that is logged.
    std::error_code showsWhenWriting;
    create_directories(LogSetting::Instance().ExportFileSaveDirectory(), showsWhenWriting);
    VDebug::Log("export to :" + path);
    std::ofstream file(path);
    for (const LogInfo& info : model.LogInfoList) file << info.Content << '\n';
    // Flushing brings out errors of text that was still buffered, before the result is returned.
    if (!file.flush()) Log::Error("Cannot write {0}", path);
    return file.good();
}

} // namespace kelp
