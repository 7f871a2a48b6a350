/*
 * Draws one card, either as a choice at a level-up or as a plain display in the weapon guide,
 * depending on which Initialize is called. In an offer, the first tap marks the card and tells the
 * dialog, which calls ProcessFirstChoosed on all its cards. Where several may be chosen, the
 * others then show an ad button that marks them too. Marking grants nothing by itself: the dialog
 * reads HasChoosed when it confirms.
 */
#include "fight/levelup/UpgradeItem.h"

#include "core/helpers/Utils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "fight/levelup/UpgradeDialog.h"
#include "fight/levelup/WeaponTipsDialog.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/stage/Constant.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {

KELP_COMPONENT(UpgradeItem);

namespace {

// The newest star's pulse.
constexpr float PulseTime = 0.5f; // seconds, each way
constexpr float PulseAlpha = 0.5f;
constexpr float PulseScale = 0.95f;

void ShowAtNativeSize(Image& image, const Sprite& sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
}

Image& AddCopy(const Image& original) {
    Image& copy = Instantiate(original, original.GetTransform().Parent());
    // The templates are inactive and so are their copies at first. Being active also lets the next
    // ShowStars find and destroy them.
    copy.Object().SetActive(true);
    return copy;
}

} // namespace

void UpgradeItem::OnWake() {
    starBkImageTpl->Object().SetActive(false);
    starImageTpl->Object().SetActive(false);
    groupRoot->SetActive(false);
}

void UpgradeItem::OnEnable() {
    // The check mark is the card's only record of being chosen, so enabling the card also clears
    // the choice.
    checkedObject->SetActive(false);
    adsButton->Object().SetActive(false);
    WhileActive(chooseButton->OnClick, [this] { OnChooseClicked(); });
    WhileActive(adsButton->OnClick, [this] { OnAdsClicked(); });
}

void UpgradeItem::Initialize(UpgradeDialog& dialog, AbilityData& data) {
    abilityData = &data;
    host = &dialog;
    backImage->SetSprite(data.backIcon);
    ShowTexts(data.nameTag, data.describeTag);
    ShowAtNativeSize(*iconImage, data.icon);
    levelText->SetText(LocalizationManager::GetTextByTag("upper_level", 1));
    // Null when no star is lit, and then nothing pulses.
    if (Image* newest = ShowStars(data.starInfo)) {
        Tween::Fade(*newest, PulseAlpha, PulseTime).Loops(Tween::Endless, LoopKind::BackAndForth);
        Tween::Scale(newest->GetTransform(), PulseScale, PulseTime).Loops(Tween::Endless, LoopKind::BackAndForth);
    }
    // An ability without a group icon hides the whole group area.
    groupRoot->SetActive(static_cast<bool>(data.groupIcon));
    ShowAtNativeSize(*groupSkillIcon, data.groupIcon);
}

void UpgradeItem::Initialize(const WeaponTipData& data, int index) {
    // The guide sets neither host nor abilityData. Disabling both buttons keeps OnChooseClicked,
    // which needs the host, from being reached by a tap.
    chooseButton->SetInteractable(false);
    adsButton->SetInteractable(false);
    ShowTexts(data.nameTags.at(index), data.describeTags.at(index));
    ShowStars(data.starInfos.at(index));
    ShowAtNativeSize(*iconImage, data.icons.at(index));
}

void UpgradeItem::ShowTexts(const std::string& nameTag, const std::string& describeTag) {
    nameText->SetText(LocalizationManager::GetTextByTag(nameTag));
    describeText->SetText(LocalizationManager::GetTextByTag(describeTag));
}

Image* UpgradeItem::ShowStars(Vec2Int starInfo) {
    Utils::DestroyActiveChildren(*starBkImageTpl->GetTransform().Parent());
    Utils::DestroyActiveChildren(*starImageTpl->GetTransform().Parent());
    Image* newest = nullptr;
    // A starInfo of (2, 5) gives five backgrounds and five stars, the first two white and the
    // other three clear, and returns the star at index 1. With x = 0 no index matches, so the
    // result is null.
    for (int i = 0; i < starInfo.y; ++i) {
        AddCopy(*starBkImageTpl);
        Image& star = AddCopy(*starImageTpl);
        star.SetColor(i < starInfo.x ? Color::White() : Color::Clear());
        if (i == starInfo.x - 1) newest = &star;
    }
    return newest;
}

bool UpgradeItem::HasChoosed() const {
    // Asks for the object's own switch, so a hidden parent does not make a chosen card look
    // unchosen.
    return checkedObject->IsActiveSelf();
}

void UpgradeItem::SetChoosed() {
    checkedObject->SetActive(true);
    adsButton->Object().SetActive(false);
}

void UpgradeItem::ProcessFirstChoosed() {
    // The card just tapped is already marked, so the ad button appears only on the others.
    if (Constant::IsOpenMultipleSkills && !HasChoosed()) adsButton->Object().SetActive(true);
    chooseButton->SetInteractable(false);
}

void UpgradeItem::OnChooseClicked() {
    SetChoosed();
    // Keep this last: with a single choice it confirms the offer, and dealing the next hand
    // destroys this card.
    host->ProcessFirstChoosed();
}

void UpgradeItem::OnAdsClicked() {
    // The card may be gone when the ad ends, and IfAlive then drops the answer. An ad that fails
    // leaves the card unmarked and its button in place.
    ADMudule::ShowRewardedAd(EnumName(RewardPos::UnlockMoreSkill), IfAlive(this, [this](bool success) {
                                 if (success) SetChoosed();
                             }));
}

} // namespace kelp
