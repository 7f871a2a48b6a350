/*
 * Shows a full-screen picture over a scene change and takes it away again. Towards a fight a timer
 * closes it, while towards home each frame may poll a flag that another scene sets. The flag lives
 * in per-run state outside the dialog, so it can be set without holding the dialog itself.
 */
#include "ui/loading/LoadingSceneDialog.h"

#include "engine/base/RunState.h"
#include "engine/canvas/Button.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"

namespace kelp {

KELP_COMPONENT(LoadingSceneDialog);

namespace {

constexpr float PictureRatio = 1.7777778f; // height over width
constexpr float FightOverlayTime = 1;      // seconds
constexpr double PollInterval = 0.1;       // seconds

struct HomeLoading {
    bool loadAllBuildingFinished = false;
};

} // namespace

void FixImgBG(UiRect& background) {
    const Vec2 screen = Device::Current().screenSize;
    const float ratio = screen.y / screen.x;
    // Up to the picture's shape, anchors at the parent's corners and no extra size make it fill
    // the parent, at the cost of some distortion.
    if (ratio <= PictureRatio) {
        background.SetAnchors(Vec2(0), Vec2(1));
        background.SetSizeDelta(Vec2(0));
        background.SetLocalScale(Vec3(1)); // the window may have been taller at the last showing
    } else {
        // A 1080 by 2400 screen has the ratio 2.22, which gives the scale 1.25. Both axes grow
        // alike, so the sides run over the screen's edges.
        background.SetLocalScale(Vec3(ratio / PictureRatio));
    }
}

void LoadingSceneDialog::Show(LoadingSceneType sceneType) {
    FixImgBG(*imgBGTran);
    // Starting the interval here puts the first poll more than 0.1 seconds after the showing.
    lastCheckDate = Clock::Now();
    nowLoadingSceneType = sceneType;
    Activate();
    if (sceneType != LoadingSceneType::Fight) {
        // Forgets the previous trip home; a flag left true would close the overlay at the first
        // poll.
        HomeLoaded() = false;
        return;
    }
    After(this, Wait::RealSeconds(FightOverlayTime), [this] {
        DeactivateDirectly();
        Log::Info("LoadingSceneDialog DelayCloseAsync.....");
    });
}

bool& LoadingSceneDialog::HomeLoaded() {
    return PerRun<HomeLoading>().loadAllBuildingFinished;
}

void LoadingSceneDialog::OnFrame() {
    // A fight overlay closes by its timer alone, so the flag has no effect on it.
    if (nowLoadingSceneType != LoadingSceneType::Build) return;
    // Either way round, so that a clock set back does not hold the overlay up.
    if (std::abs((Clock::Now() - lastCheckDate).TotalSeconds()) <= PollInterval) return;
    lastCheckDate = Clock::Now();
    if (HomeLoaded()) DeactivateDirectly();
}

} // namespace kelp
