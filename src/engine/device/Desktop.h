#pragma once

#include <string>
#include <vector>

#include "engine/base/RunState.h"

namespace kelp {

/// What the game asks of the desktop around it. Until it is connected, as in tools and tests, it only keeps a record.
class Desktop {
public:
    static Desktop& Current() { return PerRun<Desktop>(); }

    /// From now on requests reach the real desktop. Needs an open window.
    void Connect() { isConnected = true; }
    bool IsConnected() const { return isConnected; }

    /// Shows an http or https address in the browser, or a mailto address in the mail program. Any other address,
    /// like a desktop without such a program, gives only a log line.
    void OpenAddress(const std::string& address);
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses; }

    void SetClipboard(const std::string& text);
    std::string Clipboard() const;

    /// A desktop has nothing to shake, so a pulse is a log line. Strength is 0 to 1.
    void Vibrate(float seconds, float strength = 1);
    int TimesVibrated() const { return timesVibrated; }

private:
    std::vector<std::string> openedAddresses;
    std::string clipboard;
    int timesVibrated = 0;
    bool isConnected = false;
};

} // namespace kelp
