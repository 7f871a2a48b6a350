/*
 * Shows one piece and lets the player load, unload, reset or upgrade it. Show stores the piece and
 * the caller's action, paints everything through Refresh and then activates the screen. Loading
 * and unloading are left to that action, and resetting to a second dialog; only a level up is
 * carried out here, from the price check to the payment and the call to EquipSystem. While the
 * screen is active, a change in either currency repaints just the level-up part.
 */
#include "fight/equipment/screens/EquipDetailDialog.h"

#include "core/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Animator.h"
#include "fight/equipment/EquipCost.h"
#include "fight/equipment/EquipDataConfig.h"
#include "fight/equipment/EquipQualityConfig.h"
#include "fight/equipment/EquipSystem.h"
#include "fight/equipment/screens/EquipResetNoticeDialog.h"
#include "fight/equipment/screens/EquipSkillDesItem.h"
#include "fight/equipment/screens/ShineImage.h"
#include "meta/shop/screens/ShopDialog.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

constexpr int ShineSteps = 10;
constexpr float ShineStepTime = 0.1f;    // seconds
constexpr float ShineStepLength = 0.15f; // heights of the picture

AppCurrencyModel& Wallet() {
    return App::Instance().CurrencyModel;
}

std::string OwnedOfNeeded(int owned, int needed) {
    // Only the owned amount turns red, and only when it is short: 50 of 200 is red, 200 of 200 is
    // plain, in line with the >= in CheckMoneyEnoughToLevelUp.
    return Format(owned < needed ? "<color=\"#FF0000\">{0}</color>/{1}" : "{0}/{1}",
                  AppCurrencyModel::GetFormatStr(owned), AppCurrencyModel::GetFormatStr(needed));
}

} // namespace

KELP_COMPONENT(EquipDetailDialog);

void EquipDetailDialog::Show(EquipPtr equip, bool needEquip, Action callBack) {
    // The piece must be stored before Refresh, which reads nowEquip without a null check; callers
    // pass a real piece.
    nowEquip = std::move(equip);
    needShowEquip = needEquip;
    clickCallBack = std::move(callBack);
    Refresh(needEquip);
    Activate();
}

void EquipDetailDialog::OnEnable() {
    WhileActive(btnEquipLoad->OnClick, [this] { ClickLoadOrUnload(); });
    WhileActive(btnEquipUnload->OnClick, [this] { ClickLoadOrUnload(); });
    WhileActive(btnEquipReset->OnClick, [this] { ClickReset(); });
    WhileActive(btnEquipLevelUp->OnClick, [this] { ClickLevelUp(); });
    // The shop opens over this screen.
    WhileActive(Wallet().Coin.OnValueChange, [this] { RefreshLevelUpInfo(); });
    WhileActive(Wallet().ZhuangBeiMoney.OnValueChange, [this] { RefreshLevelUpInfo(); });
}

void EquipDetailDialog::Refresh(bool needEquip) {
    const Equip& equip = *nowEquip;
    const EquipData& row = equip.Row();
    const EquipQualityData& quality = EquipQualityConfig::Instance().Get(equip.quality);

    textName->SetText(LocalizationManager::GetTextByTag(row.nameTag));
    textDes->SetText(LocalizationManager::GetTextByTag(row.describeTag));
    textQuality->SetText(LocalizationManager::GetTextByTag(quality.titleTag));
    textEquipLevel->SetText(
        LocalizationManager::GetTextByTag("upper_level", Format("{0}/{1}", equip.level, quality.levelMax)));
    imgQuality->SetSprite(quality.backTitleImg);
    imgEquipQualityBG->SetSprite(quality.backImg);
    imgEquipIcon->SetSprite(row.icon);

    addHPObj->SetActive(equip.AddsLife());
    addAttackObj->SetActive(!equip.AddsLife());
    textAdd->SetText(Format("+{0}", equip.GetBasicAddition()));
    for (const Ref<EquipSkillDesItem>& line : allSkillDesItem) line->Refresh(equip);

    // At level 1 there is nothing to reset.
    btnEquipReset->Object().SetActive(equip.level > 1);
    btnEquipLoad->Object().SetActive(needEquip);
    // A loaded weapon gets neither button, which keeps the weapon slot filled as EquipSystem
    // promises. It can still be replaced by loading another.
    btnEquipUnload->Object().SetActive(!needEquip && row.type != EquipType::Weapon);
    RefreshLevelUpInfo();
}

void EquipDetailDialog::RefreshLevelUpInfo() {
    const bool canRise = nowEquip->level < nowEquip->GetLevelMax();
    levelUpInfoPanel->SetActive(canRise);
    btnEquipLevelUp->Object().SetActive(canRise);
    textLevelCapped->Object().SetActive(!canRise);
    if (!canRise) {
        // The best quality has its own text for the cap; lower ones share the other.
        const bool isBest = nowEquip->quality == EquipQuality::Quality6;
        textLevelCapped->SetText(
            LocalizationManager::GetTextByTag(isBest ? "equip_level_capped_best" : "equip_level_capped"));
    }
    // The cost is asked for by the level to be reached, so a piece at level 4 passes 5. With a
    // basicValue of 100 and an addValue of 20 that is 100 + 20 * 5 = 200, unless maxValue is
    // lower.
    const EquipCost cost = EquipCost::Of(nowEquip->Row().GetLevelUpCostData(nowEquip->level + 1));
    textLevelUpMoney->SetText(OwnedOfNeeded(Wallet().Coin.Value(), cost.money));
    textLevelUpZBMoney->SetText(OwnedOfNeeded(Wallet().ZhuangBeiMoney.Value(), cost.zhuangBeiMoney));
}

void EquipDetailDialog::ClickLoadOrUnload() {
    // The action runs while the screen is still active, and closing follows whatever it did.
    Invoke(clickCallBack);
    DeactivateDirectly();
}

void EquipDetailDialog::ClickReset() {
    // This screen closes first, so the notice takes its place. nowEquip stays set and can still be
    // handed over.
    DeactivateDirectly();
    GetDialog<EquipResetNoticeDialog>().Show(nowEquip);
}

bool EquipDetailDialog::CheckMoneyEnoughToLevelUp(const std::vector<ResourceInfoData>& costs) {
    const EquipCost cost = EquipCost::Of(costs);
    // An empty list means no price is known, and it counts as not affordable rather than free.
    return !costs.empty() && Wallet().Coin.Value() >= cost.money &&
           Wallet().ZhuangBeiMoney.Value() >= cost.zhuangBeiMoney;
}

void EquipDetailDialog::ClickLevelUp() {
    const std::vector<ResourceInfoData> costs = nowEquip->Row().GetLevelUpCostData(nowEquip->level + 1);
    // Nothing has been charged yet at this point, so the player can leave the shop without loss.
    if (!CheckMoneyEnoughToLevelUp(costs)) return GetDialog<ShopDialog>().Show();
    const EquipCost cost = EquipCost::Of(costs);
    // Payment comes before HandleLevelUp, which neither checks nor takes money.
    Wallet().Coin.Add(-cost.money);
    Wallet().ZhuangBeiMoney.Add(-cost.zhuangBeiMoney);
    GetSystem<EquipSystem>().HandleLevelUp(nowEquip);
    // A full repaint is needed, as the new level also changes the bonus, may reach the cap, and
    // brings up the reset button when going from 1 to 2.
    Refresh(needShowEquip);
    // Quick clicks would otherwise leave several effects running, each setting the same pictures.
    StopRoutines();
    StartRoutine(PlayLevelUpEffect());
}

Routine EquipDetailDialog::PlayLevelUpEffect() {
    // Both ends are included, which makes 11 steps: the first component goes from 1 through 0.25
    // at step 5 to 1 - 0.15 * 10 = -0.5, in about 1.1 seconds.
    for (int step = 0; step <= ShineSteps; ++step) {
        for (const Ref<ShineImage>& shine : levelUpEffectImgs)
            shine->SetMaskSpeed({1 - ShineStepLength * static_cast<float>(step), 0, 0, 0});
        co_yield Wait::Seconds(ShineStepTime);
    }
}

} // namespace kelp
