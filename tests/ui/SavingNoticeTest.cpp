#include "ui/screens/SavingNotice.h"

#include "core/app/BasicCheck.h"
#include "engine/base/Log.h"
#include "engine/canvas/Text.h"
#include "engine/device/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The objects that outlive every scene, over a save whose disk can fill up.
class SavingNoticeTest : public EngineTest {
protected:
    SavingNoticeTest() {
        LoadObjects(R"([{"name": "Bootstrap", "BasicCheck": {}}])");
        Frames();
    }

    static const SceneObject& Notice() { return At("BasicComponent/Screens/Overlay/SavingFails"); }
    static std::string Shown() {
        return Notice().IsActiveInScene() ? Notice().FindInChildren<Text>()->PlainText() : "";
    }
};

TEST_F(SavingNoticeTest, StaysInEitherLanguageWhileNothingCanBeSavedAndGoesOnceItIs) {
    SaveStore::Current().SetInt("Coins", 10);
    Frames();
    EXPECT_EQ(Shown(), "");

    std::optional<FailingDisk> disk(0);
    SaveStore::Current().SetInt("Coins", 20);
    Play(1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("full")));
    const std::string english = LocalizationManager::GetTextByTag("saving_fails");
    EXPECT_THAT(english, HasSubstr("save"));
    EXPECT_EQ(Shown(), english);
    LocalizationManager::Instance().SetLanguage("zh");
    SaveStore::Current().SetInt("Coins", 30); // while it cannot save
    Play(1);
    TakeFaults();
    EXPECT_THAT(Shown(), HasSubstr("保存"));
    EXPECT_EQ(Shown(), LocalizationManager::GetTextByTag("saving_fails"));

    disk.reset();
    Frames(2);
    EXPECT_EQ(Shown(), "");
    Restart();
    EXPECT_EQ(SaveStore::Current().GetInt("Coins"), 30);
    EXPECT_EQ(SaveStore::Current().GetString(LocalizationModel::CurrentLangSaveKey), "zh");
}

} // namespace
} // namespace kelp
