/*
 * Draws one talent node from its TalentUpData and passes a tap on to TalentDetailUI. Initialize
 * binds the node and the dialog, which Refresh and UnlockItem rely on, and sets what stays fixed;
 * Refresh redraws what a purchase can change. A purchase redraws the whole tree, not just this
 * item, since it may put the next layer on sale.
 */
#include "fight/talents/TalentItem.h"

#include "core/analytics/StaticModule.h"
#include "core/audio/AudioClipHelper.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/talents/TalentDetailUI.h"
#include "fight/talents/TalentSystem.h"
#include "fight/talents/TalentTreeDialog.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/toggles/Select.h"

namespace kelp {
namespace {

void ShowLine(Image& line, float height) {
    line.Object().SetActive(true);
    line.GetRect().SetSize({line.GetRect().Size().x, height});
}

} // namespace

KELP_COMPONENT(TalentItem);

void TalentItem::OnEnable() {
    WhileActive(previewButton->OnClick, [this] { TalentDetailUI::Instance().Show(*this); });
}

void TalentItem::Initialize(TalentUpData& data, TalentTreeDialog& dialog) {
    talentUpData = &data;
    hostDialog = &dialog;
    talentImage->SetSprite(data.talentIcon);
    dataImage->SetSprite(data.dataIcon);
    dataImage->Object().SetActive(static_cast<bool>(data.dataIcon));
    nameText->SetText(LocalizationManager::GetTextByTag(data.nameTag));
    Refresh();
}

void TalentItem::Refresh() {
    const bool isBought = talentUpData->HasUnlocked();
    backImage->SetSprite(isBought ? talentUpData->unlockBackIcon : talentUpData->backIcon);
    // The two frames may differ in size, so the image takes the size of the one just set.
    backImage->SetNativeSize();
    upImage->Object().SetActive(!isBought && GetSystem<TalentSystem>().IsCurrentActiveLayer(*talentUpData));
    fxSelectObject->Object().SetActive(isBought);
    fxSelectObject->SetState(talentUpData->isLeft ? 0 : 1);
}

bool TalentItem::IsWaitUpgrading() const {
    // Read from the marker and not from the node, so the answer is only as fresh as the last
    // Refresh.
    return upImage->Object().IsActiveSelf();
}

void TalentItem::UnlockItem() {
    // This may move the current layer on, so it comes before RefreshAll, which sets the markers by
    // that layer.
    talentUpData->Unlocking();
    hostDialog->RefreshAll();
    StaticModule::TalentLevelUp(talentUpData->id);
    AudioClipHelper::Instance().PlayTalentUpgrade();
}

void TalentItem::EnabelLineBack(float height) {
    // A list draws nothing of a node that has scrolled out of view, so the line moves out to lie behind them all.
    lineBkImage->GetTransform().SetParent(GetTransform().Parent());
    // Siblings are drawn in order, so index 0 lies furthest back. The line now belongs to the list
    // and no longer goes away with this item.
    lineBkImage->GetTransform().SetSiblingIndex(0);
    ShowLine(*lineBkImage, height);
}

void TalentItem::EnabelLine(float height, int column) {
    lineSelectImage->SetState(column);
    ShowLine(*lineImage, height);
}

void TalentItem::SetLeftItem(bool showsLimit) {
    llineBkImage->Object().SetActive(showsLimit);
}

void TalentItem::SetLimitLevel(int level) {
    limitLevelText->SetText(std::to_string(level));
}

} // namespace kelp
