/*
 * Lets the player page through the levels and start the one in the middle. Show builds the pages
 * the first time, renews their locks every time and moves to the highest unlocked level. The
 * arrows and a finished drag both set nowIndex and call RefreshLevelViewInfo, which keeps
 * nowSpawnerData in step, and OnClickStart takes the level from there.
 */
#include "fight/lives/SelectLevelDialog.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "core/jobs/JobUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/entry/GameFightSystem.h"
#include "fight/lives/BuyLifeDialog.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "fight/lives/LevelViewItem.h"
#include "shooter/levels/SpawnerData.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollViewCenterOnChild.h"

namespace kelp {
namespace {

constexpr float FightStartDelay = 0.1f; // seconds

int UnlockedLevel() {
    return App::Instance().Model.GetUnlockLevel().Value();
}

std::string TextOrNumber(std::string_view tag, int levelID) {
    // A level without a text of its own goes by its number.
    return tag.empty() ? std::to_string(levelID) : LocalizationManager::GetTextByTag(tag);
}

} // namespace

KELP_COMPONENT(SelectLevelDialog);

void SelectLevelDialog::Show(Action callBack) {
    closeAction = std::move(callBack);
    if (levelViewItems.empty()) CreatePages();
    // The pages are kept between openings, so levels unlocked since the last one would still look
    // locked without this.
    for (const Ref<LevelViewItem>& page : levelViewItems) page->Refresh();
    Activate();
    scrollViewCenterOnChild->Init([this](int index) { OnDragEnd(index); });
    // Winning the last level unlocks one that has no page.
    ChangeView(std::min(std::max(0, UnlockedLevel() - selectLevelBeginID), LastIndex()));
}

void SelectLevelDialog::OnEnable() {
    WhileActive(btnStart->OnClick, [this] { OnClickStart(); });
    WhileActive(btnLast->OnClick, [this] { OnClickLast(); });
    WhileActive(btnNext->OnClick, [this] { OnClickNext(); });
}

void SelectLevelDialog::CreatePages() {
    for (const SpawnerData& level : SpawnerDataConfig::Instance().GetAll()) {
        if (level.id < selectLevelBeginID) continue;
        LevelViewItem& page = Instantiate(*viewItem, viewItemRoot.Get());
        page.Object().SetActive(true);
        page.Init(level);
        levelViewItems.emplace_back(&page);
    }
}

void SelectLevelDialog::ChangeView(int index) {
    if (index < 0 || index > LastIndex()) return;
    nowIndex = index;
    scrollRect->StopMovement();
    scrollViewCenterOnChild->MoveToTarget(index);
    scrollViewCenterOnChild->SetCellScale();
    RefreshLevelViewInfo();
}

void SelectLevelDialog::OnDragEnd(int index) {
    Log::Info("OnPageChange index:{0}", index);
    nowIndex = index;
    RefreshLevelViewInfo();
}

void SelectLevelDialog::RefreshLevelViewInfo() {
    const LevelViewItem& page = *levelViewItems.at(nowIndex);
    const bool isOpen = !page.IsLocked();
    nowSpawnerData = page.Data;
    textName->SetText(TextOrNumber(nowSpawnerData->nameTag, nowSpawnerData->id));
    textDes->SetText(isOpen ? TextOrNumber(nowSpawnerData->desTag, nowSpawnerData->id)
                            : LocalizationManager::GetTextByTag("complete_pre_level"));
    // OnClickStart does not test the lock itself: hiding the button is what keeps a locked level
    // from being started.
    btnStart->Object().SetActive(isOpen);
    btnLast->Object().SetActive(nowIndex > 0);
    btnNext->Object().SetActive(nowIndex < LastIndex());
    lifeInfoPanel->SetActive(isOpen);
    // The cost follows the highest unlocked level and not the page shown, so it is the same on
    // each page.
    textNeedLife->SetText(Format("-{0}", GetSystem<JiJiaLifeSystem>().GetPlayGameNeedLifeCount()));
}

void SelectLevelDialog::OnClickStart() {
    auto& lives = GetSystem<JiJiaLifeSystem>();
    if (!lives.CheckLifeEnterFight()) {
        GetDialog<BuyLifeDialog>().Show();
        return StaticModule::LifeNo(UnlockedLevel());
    }
    App::Instance().Model.GetCurrentLevel().SetValue(nowSpawnerData->id);
    // Takes the lives as soon as the start is accepted, before the delayed entry into the fight.
    lives.EnterFightReduceLife();
    DeactivateDirectly();
    JobUtils::Delay(Owner(), FightStartDelay,
                    [] { GetSystem<GameFightSystem>().EnterFightScene(EnterFightType::ChuanSongMen); });
}

} // namespace kelp
