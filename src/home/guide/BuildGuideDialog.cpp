#include "home/guide/BuildGuideDialog.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "home/guide/BuildGuideConfig.h"
#include "home/guide/BuildGuideSystem.h"

namespace kelp {

KELP_COMPONENT(BuildGuideDialog);
KELP_COMPONENT(BuildGuideSimpleDialog);

namespace {

constexpr float PictureFadeTime = 2; // seconds
// Of a picture whose turn has not come: it shows from the first frame, so that no frame of the story stands empty.
constexpr float WaitingPictureAlpha = 0.3f;

} // namespace

void GuideStepDialog::OnEnable() {
    WhileActive(btnSure->OnClick, [this] { OnClickSure(); });
}

void GuideStepDialog::Open(const BuildGuideData& guideData, Action callBack) {
    nowGuideData = &guideData;
    // A step that replaces an unconfirmed one also owes that one's continuation.
    closeCallBack = [earlier = std::move(closeCallBack), callBack = std::move(callBack)] {
        Invoke(earlier);
        Invoke(callBack);
    };
    ActivateUnasked(); // often while the rover is being driven away from what it built
}

// The closed screen may be dropped before the camera is back, so what follows holds nothing of it.
void GuideStepDialog::OnClickSure() {
    DeactivateDirectly();
    Action next = std::exchange(closeCallBack, nullptr);
    if (LeadsOn()) next = [done = std::move(next)] { GetSystem<BuildGuideSystem>().CheckGuide(done); };
    BuildGuideSystem::HandleGuideTargetAnim(*nowGuideData, std::move(next));
}

void BuildGuideDialog::Show(const BuildGuideData& guideData, Action callBack) {
    Open(guideData, std::move(callBack));
    StopRoutines();
    StartRoutine(TellStory(LayOutPictures()));
}

// After the opening story the launch goes on; the next step waits for the home scene.
bool BuildGuideDialog::LeadsOn() const {
    return GetSystem<BuildGuideSystem>().GuideID.Value() > BuildGuideSystem::FirstGuideID + 1;
}

const BuildGuideImgLayoutData* BuildGuideDialog::LayOutPictures() const {
    const std::vector<Sprite>& pictures = nowGuideData->guideImgs;
    const BuildGuideImgLayoutData* chosen = nullptr;
    for (const BuildGuideImgLayoutData& layout : imgLayoutDatas) {
        const bool fits = layout.imgs.size() == pictures.size();
        layout.layoutObj->SetActive(fits);
        if (!fits) continue;
        chosen = &layout;
        for (std::size_t slot = 0; slot < pictures.size(); ++slot) {
            Image& image = *layout.imgs[slot];
            Tween::KillAll(image);
            image.SetSprite(pictures[slot]);
            image.SetColor({1, 1, 1, WaitingPictureAlpha});
        }
    }
    return chosen;
}

Routine BuildGuideDialog::TellStory(const BuildGuideImgLayoutData* layout) {
    btnSure->Object().SetActive(false);
    textInfo->SetText("");
    const int count = static_cast<int>(nowGuideData->guideImgs.size());
    for (int index = 0; index < count; ++index) {
        if (layout) Tween::Fade(*layout->imgs[index], 1, PictureFadeTime);
        textInfo->SetText(nowGuideData->GetDesSumByIndex(index));
        co_yield Wait::Seconds(PictureFadeTime);
    }
    btnSure->Object().SetActive(true);
}

void BuildGuideSimpleDialog::Show(const BuildGuideData& guideData, Action callBack) {
    textInfo->SetText(guideData.GetAllDesStr());
    textTitle->SetText(guideData.GetTitleStr());
    buildIconImg->SetSprite(guideData.guideImgs.at(0));
    buildIconImg->SetNativeSize();
    Open(guideData, std::move(callBack));
}

} // namespace kelp
