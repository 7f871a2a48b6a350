#pragma once

#include <string>
#include <vector>

namespace kelp {

/// The lines entered so far, and a cursor that walks them.
class CommandHistory {
public:
    /// Puts the cursor after the last line.
    void Push(const std::string& line);
    /// Empty past the last line.
    std::string Next();
    /// Stays on the first line.
    std::string Previous();
    void Clear() { *this = {}; }

private:
    std::vector<std::string> _history;
    std::size_t _postion = 0;
};

} // namespace kelp
