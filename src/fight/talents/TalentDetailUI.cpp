/*
 * Fills a card for one tapped talent node, prices it in coins or gems, and carries out the
 * purchase. Show remembers the item and derives the texts, the cost and the state from its node; a
 * later change of either balance redraws only the cost. A purchase takes the price, lets the item
 * mark its node bought and hides the card.
 */
#include "fight/talents/TalentDetailUI.h"

#include "core/analytics/StaticModule.h"
#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "fight/talents/TalentItem.h"
#include "fight/talents/TalentSystem.h"
#include "home/level/PlayerLevelSystem.h"
#include "meta/shop/screens/ShopDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/toggles/Select.h"

namespace kelp {
namespace {

// The values are passed to stateSelectObject as numbers, so their order must match the order of
// its states.
enum DetailState { ForSale, LaterLayer, LevelTooLow, Bought };

DetailState StateOf(const TalentUpData& node) {
    // The level is tested before the rest: at player level 4, a node that needs level 5 gives
    // LevelTooLow whatever its layer.
    if (GetSystem<PlayerLevelSystem>().PlayerLevel.Value() < node.levelLimit) return LevelTooLow;
    if (node.HasUnlocked()) return Bought;
    return GetSystem<TalentSystem>().IsCurrentActiveLayer(node) ? ForSale : LaterLayer;
}

PersistenceData<int>& BalanceFor(const TalentUpData& node) {
    AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    return node.IsPaidInCoins() ? wallet.Coin : wallet.Gem;
}

bool CanAfford(const TalentUpData& node) {
    return BalanceFor(node).Value() >= node.Price();
}

} // namespace

KELP_COMPONENT(TalentDetailUI);

void TalentDetailUI::OnEnable() {
    WhileActive(unlockButton->OnClick, [this] { OnUnlockClicked(); });
    WhileActive(closeButton->OnClick, [this] { OnCloseClicked(); });
    // The shop opens over the card.
    AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    WhileActive(wallet.Coin.OnValueChange, [this] { RefreshCost(); });
    WhileActive(wallet.Gem.OnValueChange, [this] { RefreshCost(); });
}

void TalentDetailUI::Show(TalentItem& item) {
    talentItem = &item;
    rootPanel->SetActive(true);
    PlaceCard();

    const TalentUpData& node = item.GetTalentUpData();
    titleText->SetText(LocalizationManager::GetTextByTag(node.nameTag));
    describeText->SetText(LocalizationManager::GetTextByTag(node.describeTag, node.upValue));
    RefreshCost();
    stateSelectObject->SetState(StateOf(node));
}

void TalentDetailUI::RefreshCost() {
    // A balance can change before a node has been tapped, when there is nothing to price.
    if (!talentItem) return;
    const TalentUpData& node = talentItem->GetTalentUpData();
    costKindSelectImage->SetState(node.IsPaidInCoins() ? 1 : 0);
    costText->SetText(Format(CanAfford(node) ? "x{0}" : "x<color=\"#FF0000\">{0}</color>", node.Price()));
}

// On the side of the node that faces the middle of the screen, where there is always room.
void TalentDetailUI::PlaceCard() {
    nodePoint->SetPosition(talentItem->GetTransform().Position());
    // Only the sign changes: a card laid out 300 away goes to -300 for a node above the middle and
    // to 300 for one below. The absolute value keeps the distance the same after a flip.
    const float distance = std::abs(card->AnchoredPosition().y);
    card->SetAnchoredPosition({0, nodePoint->AnchoredPosition().y > 0 ? -distance : distance});
}

void TalentDetailUI::OnUnlockClicked() {
    const TalentUpData& node = talentItem->GetTalentUpData();
    // With too small a balance the card stays up behind the shop, so the purchase can be tried
    // again.
    if (!CanAfford(node)) return GetDialog<ShopDialog>().Show();
    BalanceFor(node).Add(-node.Price());
    talentItem->UnlockItem();
    rootPanel->SetActive(false);
    if (node.IsPaidInCoins()) StaticModule::UseCoin(node.costCoin, UseCurrencyType::TalentLevelUp);
}

void TalentDetailUI::OnCloseClicked() {
    rootPanel->SetActive(false);
}

} // namespace kelp
