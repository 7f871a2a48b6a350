#pragma once

#include "ui/scrolling/Page.h"

namespace kelp {

class AssitanceScrollRect;
class Canvas;

/// Turns a fast or long swipe into one page forward or back, and eases the content to the current page.
/// The content is anchored in the middle with its pivot on the left.
class ContentSlideRegulator : public Component {
public:
    KELP_FIELDS(Pages, Content, TargetCanvas, _assistanceScroll, _sliderSpeed)

    /// Unless it is listed already.
    void AddPage(Ref<Page> page);
    /// Does not call OnPageChange.
    void ChangePage(int index);
    /// Makes the pages as wide as the screen, on a canvas that matches the screen's height.
    void RefreshPages();
    bool IsDisplayFirstPage() const { return _currentPageIndex == 0; }
    bool IsDisplayLastPage() const;
    /// The content's anchored x that shows a page.
    float GetContentPosition(int index) const;

    std::function<void(int)> OnPageChange; // after a swipe, with the new index
    std::vector<Ref<Page>> Pages;
    Ref<UiRect> Content;
    Ref<Canvas> TargetCanvas;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnSlideEnd(bool isSlideLeft, bool isDragLong, bool isFast);

    Ref<AssitanceScrollRect> _assistanceScroll;
    float _sliderSpeed = 10; // times the remaining way, a second

    int _currentPageIndex = 0;
};

} // namespace kelp
