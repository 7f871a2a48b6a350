/*
 * Runs play scripts against a small showcase scene and checks the text of their failures, and what
 * a restart keeps. FailureOf turns a script's exception into a string, so a test can compare
 * success, the empty string, and failure in the same way.
 */
#include "drive/Script.h"

#include "engine/base/Log.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ScriptTest : public testing::Test {
protected:
    /// Empty if the lines succeed.
    std::string FailureOf(const std::string& lines) {
        // A new Script is made for each call, but the driver is shared, so the scene and the save
        // carry over from one call to the next.
        try {
            Script(driver).Run(lines);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    Driver driver{{.contentFolders = {SourceFolder() / "tests/fixtures/showcase"}}};
};

TEST_F(ScriptTest, AFailureNamesItsLineAndWhatWasSeen) {
    // The cases below lean on this state. Eggs is saved as 12, for instance, so "> 12" just fails
    // and its message must show the 12.
    ASSERT_EQ(FailureOf("preset int:Eggs 12\nstart Showcase\ntap Switch"), "");
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "lands on Screen/Popup"},
        {"tap Row[9]", "out of sight"},
        {"tap Row", "could be any of"},
        {"tap \"Nowhere\"", "\"Steel 钢材\""},
        {"expect hidden Title", "Ribbon/Title is visible"},
        {"expect text Title == \"Cargo\"", "is \"Cargo 货舱\""},
        {"expect saved int:Eggs > 12", "PersistenceData_System.Int32_Eggs is 12"},
        {"expect saved Eggs == 0", "Eggs is not saved"},
        {"wait until scene Game within 1", "after 1 s: the scene is Showcase"},
        {"expect not scene Showcase", "the scene is Showcase"},
        {"expect scene Showcase now", "one word too many"},
        {"wait soon", "no number"},
        {"dance", "unknown verb"},
        {"write ../outside 'x'", "must be in the data folder"},
    };
    // The comment line in front puts the failing line second, so "script:2:" also proves that
    // comment lines are counted.
    for (const auto& [line, seen] : cases)
        EXPECT_THAT(FailureOf(std::string("# first\n") + line), AllOf(HasSubstr("script:2:"), HasSubstr(seen)));
}

TEST_F(ScriptTest, AFaultFailsTheScript) {
    driver.Start("Showcase");
    // Thrown from inside a frame, not by a script line; the script must still fail and pass the
    // message on.
    Engine::Current().On(Phase::Tweens).Subscribe(Owner(), [] { throw std::runtime_error("broken"); });
    EXPECT_THAT(FailureOf("wait 1"), HasSubstr("broken"));
}

TEST_F(ScriptTest, TheSaveTheDeviceAndTheClockOutlastARestart) {
    // The remembered Speed is 2 and the later preset makes it 2.5, so "> remembered" holds only if
    // the second value was saved and the first is still remembered after the restart. The "#" in
    // Bag stands inside quotes and must survive as text.
    EXPECT_EQ(FailureOf(R"(
        preset float:Speed 2
        preset Bag '{"target": [1]} # no comment'
        remember float:Speed
        preset float:Speed 2.5
        device network off
        write notes/a.txt "one\ntwo"
        start Showcase
        tap Switch
        pause
        wait 1m
        resume
        clock +2d
        restart
        expect hidden Popup
        expect saved float:Speed > remembered
        expect saved Bag contains "\"target\": [1]} # no"
        expect file notes/a.txt == "one\ntwo")"),
              "");
    EXPECT_FALSE(Device::Current().hasNetwork);
    // Two days come from "clock +2d" and one minute from "wait 1m", on top of a 10:00 start: the
    // simulated clock also runs while the game is paused, and the restart does not set it back.
    EXPECT_EQ(Clock::Now().ToString(), "2026-03-04 10:01:00");
}

} // namespace
} // namespace kelp
