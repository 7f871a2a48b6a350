/*
 * Keeps the entered lines and a cursor; a cursor equal to the size stands past the last line,
 * where Next returns an empty string.
 */
#include "diagnostics/terminal/CommandHistory.h"

namespace kelp {

void CommandHistory::Push(const std::string& line) {
    if (line.empty()) return;
    _history.push_back(line);
    _postion = _history.size();
}

std::string CommandHistory::Next() {
    _postion = std::min(_postion + 1, _history.size());
    return _postion < _history.size() ? _history[_postion] : "";
}

std::string CommandHistory::Previous() {
    if (_history.empty()) return "";
    // After "a" and "b" were pushed, repeated calls give "b", "a" and "a" again.
    if (_postion > 0) --_postion;
    return _history[_postion];
}

} // namespace kelp
