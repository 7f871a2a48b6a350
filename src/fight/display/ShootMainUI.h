#pragma once

#include <map>

#include "core/app/ComponentSingleton.h"

namespace kelp {

class BoxItem;
class Button;
class Image;
class Slider;
class SwapObject;
class TargetFinder;
class Text;
struct AbilityData;

/// The icon and level of one ability that the mecha has taken.
class AbilityItem : public Component {
public:
    KELP_FIELDS(iconImage, levelText)

    void Initialize(const AbilityData& data);
    /// The icon stays that of the slot's first ability.
    void Refresh(const AbilityData& data) { FreshLevel(data); }

private:
    void FreshLevel(const AbilityData& data);

    Ref<Image> iconImage;
    Ref<Text> levelText;
};

/// The fight's display: clock, experience, life, ammunition, abilities and the pause button.
class ShootMainUI : public ComponentSingleton<ShootMainUI> {
public:
    KELP_FIELDS(infoPanel, pauseButton, abilityItemTpl, levelFillImage, levelText, expFillImage, lifeFillImage,
                hasBulletSwap, bulletCountText, reloadBulletSlider, targetFinder, expTutorObject)

    /// Binds the display to the stage's mecha.
    void Initialize();
    /// The clock makes way for a boss's bar.
    void ShowInfo(bool show);
    void UpdateAbility(const AbilityData& data);

    void AddTargetBox(const BoxItem& box);
    void RemoveTargetBox(const BoxItem& box);

    /// The hint to pick up experience, until the player's first level-up choice ends it for good.
    void ShowExpPickUpTutor();
    void FinishingExpPickUpTutor();

private:
    void HandleAwake() override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    void Clear();
    SceneObject& AmmunitionPanel() const;
    void OnOneSecond();
    void OnExpChange();
    void OnLifeChange();
    void OnBulletChange(int now);
    void OnLoadBulletChange(float now);
    static void OnPauseGame();

    Ref<SceneObject> infoPanel;
    Ref<Button> pauseButton;
    Ref<AbilityItem> abilityItemTpl;
    Ref<Image> levelFillImage; // how far the level has come
    Ref<Text> levelText;       // the clock
    Ref<Image> expFillImage;
    Ref<Image> lifeFillImage;
    Ref<SwapObject> hasBulletSwap;
    Ref<Text> bulletCountText;
    Ref<Slider> reloadBulletSlider;
    Ref<TargetFinder> targetFinder;
    Ref<SceneObject> expTutorObject;

    std::map<int, Ref<AbilityItem>> abilities; // by slot
    std::vector<Subscription> mechaListeners;
};

} // namespace kelp
