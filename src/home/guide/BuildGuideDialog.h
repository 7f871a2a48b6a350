#pragma once

#include "ui/dialogs/Dialog.h"

namespace kelp {

struct BuildGuideData;
class Image;
class Text;

/// What the guide's two screens share: OK closes the screen, shows the step's target and goes on to the next step.
class GuideStepDialog : public Dialog {
public:
    KELP_FIELDS_FROM(Dialog, btnSure, textInfo)

protected:
    void Open(const BuildGuideData& guideData, Action callBack);
    /// Whether a further step that is due follows at once.
    virtual bool LeadsOn() const { return true; }

    Ref<Button> btnSure;
    Ref<Text> textInfo;
    const BuildGuideData* nowGuideData = nullptr;

private:
    void OnEnable() override;
    void OnClickSure();

    Action closeCallBack;
};

/// An arrangement of so many pictures.
struct BuildGuideImgLayoutData {
    KELP_FIELDS(layoutObj, imgs)

    Ref<SceneObject> layoutObj;
    std::vector<Ref<Image>> imgs;
};

/// Tells a step in pictures that light up one by one, each adding to the text; until its turn each shows dimmed.
/// OK comes after the last.
class BuildGuideDialog : public GuideStepDialog {
public:
    KELP_FIELDS_FROM(GuideStepDialog, imgLayoutDatas)

    void Show(const BuildGuideData& guideData, Action callBack);

private:
    bool LeadsOn() const override;
    /// Shows the layout for the step's pictures, all dimmed; null when there is none.
    const BuildGuideImgLayoutData* LayOutPictures() const;
    Routine TellStory(const BuildGuideImgLayoutData* layout);

    std::vector<BuildGuideImgLayoutData> imgLayoutDatas;
};

/// Tells a step with one picture, a title and a text.
class BuildGuideSimpleDialog : public GuideStepDialog {
public:
    KELP_FIELDS_FROM(GuideStepDialog, buildIconImg, textTitle)

    void Show(const BuildGuideData& guideData, Action callBack);

private:
    Ref<Image> buildIconImg;
    Ref<Text> textTitle;
};

} // namespace kelp
