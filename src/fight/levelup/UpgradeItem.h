#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kelp {

class Button;
class Image;
class Text;
class UpgradeDialog;
struct AbilityData;
struct WeaponTipData;

/// A card: an ability to choose at a level-up, or one stage of a weapon in the guide.
class UpgradeItem : public Component {
public:
    KELP_FIELDS(chooseButton, adsButton, backImage, nameText, iconImage, levelText, describeText, checkedObject,
                starBkImageTpl, starImageTpl, groupRoot, groupSkillIcon)

    void Initialize(UpgradeDialog& dialog, AbilityData& data);
    /// For the guide, where it cannot be chosen. `index` is the stage.
    void Initialize(const WeaponTipData& data, int index);

    /// Null in the guide.
    AbilityData* GetAbilityData() const { return abilityData; }
    bool HasChoosed() const;
    void SetChoosed();
    /// One card of the offer has been chosen, this or another.
    void ProcessFirstChoosed();

private:
    void OnWake() override;
    void OnEnable() override;

    void ShowTexts(const std::string& nameTag, const std::string& describeTag);
    /// `starInfo` is the lit stars and all of them. Returns the last lit one, if any.
    Image* ShowStars(Vec2Int starInfo);
    void OnChooseClicked();
    void OnAdsClicked();

    Ref<Button> chooseButton;
    Ref<Button> adsButton; // buys a further card, where several may be chosen
    Ref<Image> backImage;
    Ref<Text> nameText;
    Ref<Image> iconImage;
    Ref<Text> levelText;
    Ref<Text> describeText;
    Ref<SceneObject> checkedObject;
    Ref<Image> starBkImageTpl;
    Ref<Image> starImageTpl;
    Ref<SceneObject> groupRoot;
    Ref<Image> groupSkillIcon;

    AbilityData* abilityData = nullptr;
    Ref<UpgradeDialog> host;
};

} // namespace kelp
