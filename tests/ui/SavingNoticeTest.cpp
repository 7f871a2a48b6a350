/*
 * Makes SQLite's writes fail with FailingDisk and watches the notice that appears while the save
 * cannot be written. The fixture boots the objects that carry the notice; a test then changes a
 * saved value, lets frames run so that the save is attempted, and reads the notice's text or its
 * place on screen. Faults reported on the way have to be taken, or they fail the test at its end.
 */
#include "ui/screens/SavingNotice.h"

#include "core/app/BasicCheck.h"
#include "drive/Target.h"
#include "engine/base/Log.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"
#include "engine/device/Device.h"
#include "engine/device/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/YesNoDialog.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The objects that outlive every scene, over a save whose disk can fill up.
class SavingNoticeTest : public EngineTest {
protected:
    // The notice lives under BasicComponent, which comes from BasicCheck and not from the loaded
    // list, so a frame runs before a test looks for it.
    SavingNoticeTest() {
        LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])");
        Frames();
    }

    static const SceneObject& Notice() { return At("BasicComponent/Screens/Overlay/SavingFails"); }
    // An empty string stands for a hidden notice.
    static std::string Shown() {
        return Notice().IsActiveInScene() ? Notice().FindInChildren<Text>()->PlainText() : "";
    }
};

TEST_F(SavingNoticeTest, StaysInEitherLanguageWhileNothingCanBeSavedAndGoesOnceItIs) {
    SaveStore::Current().SetInt("Coins", 10);
    Frames();
    EXPECT_EQ(Shown(), "");

    // With no good writes, the first one already fails: the counter drops from 0 to -1, and the
    // write ends with "no space left".
    std::optional<FailingDisk> disk(0);
    SaveStore::Current().SetInt("Coins", 20);
    Play(1);
    // Exactly one fault for a full second of frames: a save that keeps failing is not reported
    // each frame.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("full")));
    const std::string english = LocalizationManager::GetTextByTag("saving_fails");
    // Guards the next comparison: a missing text would give the same placeholder on both sides and
    // still match.
    EXPECT_THAT(english, HasSubstr("save"));
    EXPECT_EQ(Shown(), english);
    LocalizationManager::Instance().SetLanguage("zh");
    SaveStore::Current().SetInt("Coins", 30); // while it cannot save
    Play(1);
    // Drops what the second round of failed saving may have reported.
    TakeFaults();
    EXPECT_THAT(Shown(), HasSubstr("保存"));
    EXPECT_EQ(Shown(), LocalizationManager::GetTextByTag("saving_fails"));

    // Ending the object puts the system's own write call back, so the save can succeed from here
    // on.
    disk.reset();
    Frames(2);
    EXPECT_EQ(Shown(), "");
    Restart();
    // Both values were set while the disk was failing. Finding them after a restart proves that
    // they were kept in memory and written later, not lost with the failed writes.
    EXPECT_EQ(SaveStore::Current().GetInt("Coins"), 30);
    EXPECT_EQ(SaveStore::Current().GetString(LocalizationModel::CurrentLangSaveKey), "zh");
}

// The tallest centred screens leave a band at the bottom edge on every shape of screen; the notice keeps to it.
TEST_F(SavingNoticeTest, LeavesTheTitleAndButtonsOfACentredScreenInSight) {
    // Stays alive to the end of the test, since the notice would go once a save succeeds.
    std::optional<FailingDisk> disk(0);
    SaveStore::Current().SetInt("Coins", 20);
    YesNoDialog& dialog = GetDialog<YesNoDialog>();
    dialog.Show(
        "Sure?", [] {}, [] {});
    const auto boxOf = [](const SceneObject& object) {
        return ScreenRectOf(*const_cast<SceneObject&>(object).GetTransform().AsRect());
    };
    for (const char* language : {"en", "zh"})
        for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(720, 960)}) {
            SCOPED_TRACE(Format("{0} on {1}x{2}", language, screen.x, screen.y));
            LocalizationManager::Instance().SetLanguage(language);
            Device::Current().screenSize = screen;
            // Gives the new language and size time to reach the layout before any box is measured.
            Play(1);
            TakeFaults();
            ASSERT_TRUE(Notice().IsActiveInScene());
            const Rect notice = boxOf(Notice());
            EXPECT_FALSE(Notice().FindInChildren<Text>()->Overflows());
            EXPECT_GE(notice.y, 0);
            for (const char* part : {"YesNoDialog/Panel", "YesNoDialog/Ribbon", "YesNoDialog/Ok", "YesNoDialog/No"}) {
                SCOPED_TRACE(part);
                // An empty intersection means that the boxes do not overlap. A path that matches
                // nothing makes at(0) throw, so a renamed part cannot pass unnoticed.
                EXPECT_TRUE(notice.Intersection(boxOf(*Target::Path(part).Objects().at(0))).IsEmpty());
            }
        }
}

} // namespace
} // namespace kelp
