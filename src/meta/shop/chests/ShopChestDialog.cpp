/*
 * Draws a chest's pieces, grants them, and then plays the opening before showing them. Show does
 * the drawing and granting at once; the animation only delays the display, and its callback brings
 * up the pieces and the close button. The reward panel clears its rows when it is disabled, so
 * each showing starts empty.
 */
#include "meta/shop/chests/ShopChestDialog.h"

#include "core/audio/AudioManager.h"
#include "core/goods/RewardClaimHandle.h"
#include "core/purchases/IAPItemData.h"
#include "engine/canvas/Button.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "fight/equipment/screens/EquipItem.h"
#include "meta/shop/ShopRows.h"
#include "meta/shop/chests/ShopChestConfig.h"

namespace kelp {

KELP_COMPONENT(ShopChestAnim);
KELP_COMPONENT(ShopChestRewardPanel);
KELP_COMPONENT(ShopChestDialog);

namespace {

constexpr int PlainChestID = 1;
constexpr float ShakeDegrees = 15;
constexpr float ShakeTime = 0.5f; // seconds
constexpr float OpenTime = 0.2f;  // seconds from the lid's opening to the pieces
constexpr float SoundTime = 3;    // seconds after which a sound is cut off

} // namespace

void ShopChestAnim::ShowAnim(Action callBack) {
    onFinishAnim = std::move(callBack);
    // Stops an opening that is still running, which would otherwise go on switching the lid and
    // call the new callback too early.
    StopRoutines();
    StartRoutine(Open());
}

Routine ShopChestAnim::Open() {
    chestCloseObj->SetActive(true);
    chestOpenObj->SetActive(false);
    // Sets the chest upright again, since a shake that was cut short can leave it tilted.
    chestCloseObj->GetTransform().SetLocalEuler(Vec3(0));
    Tween::ShakeRotation(chestCloseObj->GetTransform(), Vec3(0, 0, ShakeDegrees), ShakeTime);
    AudioManager::Instance().PlaySoundEffect(rattleSound, SoundTime);
    co_yield Wait::Seconds(ShakeTime);

    chestCloseObj->SetActive(false);
    chestOpenObj->SetActive(true);
    AudioManager::Instance().PlaySoundEffect(openSound, SoundTime);
    co_yield Wait::Seconds(OpenTime);

    // The member is emptied before the call, so the callback runs once and what it captured is not
    // kept afterwards.
    Invoke(std::exchange(onFinishAnim, nullptr));
    Tween::KillAll(chestCloseObj->GetTransform());
    Tween::KillAll(chestOpenObj->GetTransform());
}

void ShopChestRewardPanel::ShowReward(const std::vector<EquipPtr>& pieces) {
    for (const EquipPtr& piece : pieces)
        allRewardItems.push_back(AddShopRow(*rewardItem, *rewardRoot, [&](EquipItem& item) { item.Refresh(piece); }));
}

void ShopChestRewardPanel::OnDisable() {
    DestroyRows(allRewardItems);
}

void ShopChestDialog::Show(const IAPItemData& itemData) {
    const int chestID = itemData.Rewards.at(0).GoodsID;
    const ShopChestData* chest = ShopChestConfig::Instance().GetConfigByID(chestID);
    if (!chest) throw DataError(Format("ShopChestConfig has no chest {0}", chestID));

    const std::vector<EquipPtr> pieces = chest->Draw();
    // The pieces are granted before anything is shown, so the player has them even if the dialog
    // goes away during the animation.
    for (const EquipPtr& piece : pieces)
        RewardClaimHandle::ClaimReward({RewardType::Equip, piece->id, static_cast<int>(piece->quality)},
                                       GetRewardWay::Shop, false, false);

    // Closing first lets Activate run OnEnable again, which hides the close button for the new
    // opening.
    if (Object().IsActiveSelf()) DeactivateDirectly(); // the chest before this one
    // Chest 1 uses the first animation and every other chest the second, so the list needs at
    // least two entries.
    const Ref<ShopChestAnim> nowChestAnim = shopChestAnims.at(chestID == PlainChestID ? 0 : 1);
    for (const Ref<ShopChestAnim>& anim : shopChestAnims) anim->Object().SetActive(anim == nowChestAnim);
    Activate();
    // The pieces are captured by copy because this function returns long before the animation
    // ends, and IfAlive covers a dialog destroyed in the meantime.
    nowChestAnim->ShowAnim(IfAlive(this, [this, pieces] { HandleAnimFinish(pieces); }));
}

void ShopChestDialog::OnEnable() {
    _closeButton->Object().SetActive(false);
}

void ShopChestDialog::HandleAnimFinish(const std::vector<EquipPtr>& pieces) {
    _closeButton->Object().SetActive(true);
    ShopChestRewardPanel->ShowReward(pieces);
}

} // namespace kelp
