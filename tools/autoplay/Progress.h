#pragma once

#include <string>
#include <vector>

namespace kelp {

/// Teleporter is the first won fight through it. End is the last level won, with everything built and researched.
enum class Goal { Teleporter, End };

/// How far the running game's save has come.
class Progress {
public:
    static bool HasReached(Goal goal);
    /// Those reached so far.
    static std::vector<std::string> Milestones();
    /// One line on the base, the mecha and the wallet.
    static std::string Summary();

    static int LevelsWon();
    static int LastLevel();
    /// The levels of all buildings, and the research steps, added up.
    static int BaseSteps();
    static bool IsBaseFinished();
};

} // namespace kelp
