#pragma once

#include <deque>

#include "drive/Target.h"
#include "engine/device/SaveStore.h"

namespace kelp {

/// The words of one script line, taken from the front. A missing or malformed one throws std::invalid_argument.
///
/// Blanks part words and # starts a comment. "Double quotes" know \", \\ and \n; 'single quotes' keep everything.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    void ExpectEnd() const;

    std::string Take();
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view keyword);
    /// Takes `keyword` and a duration from the end of the line, if they are there.
    std::optional<double> TakeTrailingSeconds(std::string_view keyword);
    double TakeNumber();
    /// Reads 1.5 or 1.5s, 10m, 2h and 3d.
    double TakeSeconds();
    /// Quoted words are a visible text, 0.5,0.2 is a point, and anything else is a path.
    Target TakeTarget();
    /// int:NAME, bool:NAME, float:NAME and string:NAME stand for the keys of the game's saved cells.
    std::string TakeSaveKey();
    /// An int, a number with a point, true or false (1 or 0), or a quoted text.
    SaveValue TakeSaveValue();

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    static Word ReadQuoted(std::string_view& rest);
    bool IsNextQuoted() const { return !IsEmpty() && words.front().isQuoted; }

    std::deque<Word> words;
};

} // namespace kelp
