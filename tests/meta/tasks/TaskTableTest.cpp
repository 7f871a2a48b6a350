/*
 * Holds the task, achievement and newcomer goal tables against their texts and against the game
 * itself. The fixture starts at home on the "finished" preset, and the tests then walk whole
 * tables, so a new row is checked without a new test. The texts are read in the current language,
 * so a test sets the language before it looks up a number.
 */
#include <regex>

#include "meta/newplayer/NewPlayerTaskConfig.h"
#include "meta/tasks/TaskSystem.h"
#include "shooter/levels/SpawnerData.h"
#include "support/PlayTest.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

using Condition = TaskFinishConditionType;

/// The first number in the tag's text; 1 without one, as in "Open a chest".
int NumberIn(const std::string& tag) {
    // Kept in a variable because the match below points into this string and is read after the
    // search.
    const std::string text = LocalizationManager::GetTextByTag(tag);
    std::smatch digits;
    return std::regex_search(text, digits, std::regex("[0-9]+")) ? std::stoi(digits.str()) : 1;
}

bool IsLevel(int id) {
    return std::ranges::count(SpawnerDataConfig::Instance().GetAll(), id, &SpawnerData::id) > 0;
}

class TaskTableTest : public PlayTest {
protected:
    void SetUp() override {
        Preset("finished");
        StartAtHome();
    }
};

TEST_F(TaskTableTest, EveryTextStatesItsTargetInBothLanguages) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance().SetLanguage(language);
        for (const TaskData& task : TaskConfig::Instance().All()) {
            const TaskFinishConditionData& condition = task.conditionData;
            if (condition.conditionType == Condition::Tech) continue; // named by what the step brings
            // A fight to win keeps its level in the id, while the other conditions keep their
            // amount in the value.
            const int target = condition.conditionType == Condition::FightWin ? condition.id : condition.value;
            EXPECT_EQ(NumberIn(task.desTag), target) << task.id;
        }
        for (const TaskAchievementData& group : TaskAchievementConfig::Instance().All()) {
            if (group.unlockData.value == 1) continue; // open from the start
            // A group that opens at value 5 must have a title that says 4.
            EXPECT_EQ(NumberIn(group.titleTag), group.unlockData.value - 1) << "group " << group.id;
        }
    }
}

TEST_F(TaskTableTest, EveryGoalStatesTheAmountOrLevelItAsksForInBothLanguages) {
    using Kind = NewPlayerTaskTargetType;
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance().SetLanguage(language);
        for (const NewPlayerTaskData& goal : NewPlayerTaskConfig::Instance().All()) {
            // The last finish entry is the one the text has to state, so a goal needs at least one
            // entry.
            const NewPlayerTaskFinishData& target = goal.newPlayerTaskFinishDatas.back();
            // A fight is named by its burrow or level, and research by what its step brings.
            if (target.targetType == Kind::Fight || target.targetType == Kind::Tech) continue;
            EXPECT_EQ(NumberIn(goal.desTag), target.value) << "goal " << goal.IntID;
        }
    }
}

TEST_F(TaskTableTest, NoTaskAsksForAPurchaseOrForWhatTheGameDoesNotHave) {
    for (const TaskData& task : TaskConfig::Instance().All()) {
        SCOPED_TRACE(task.id);
        const Condition type = task.conditionData.conditionType;
        const bool isDoneInAFinishedOutpost =
            GetSystem<TaskSystem>().CheckTaskFinishStatus(task) == TaskStateType::Reach;
        EXPECT_NE(type, Condition::Pay);
        EXPECT_TRUE(type != Condition::FightWin || IsLevel(task.conditionData.id));
        // Reads as "if it is a building or research task, it is done": one still open in the
        // finished outpost could never be completed.
        EXPECT_TRUE((type != Condition::Building && type != Condition::Tech) || isDoneInAFinishedOutpost);
    }
}

} // namespace
} // namespace kelp
