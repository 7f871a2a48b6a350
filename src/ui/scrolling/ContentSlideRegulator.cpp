/*
 * Pages through the content by swipes. The scroll view reports each finished drag, OnSlideEnd
 * moves the index if the swipe was long or fast enough, and OnLateFrame eases the content towards
 * that page while no drag is going on. ChangePage sets the same index from code, so the easing
 * serves both.
 */
#include "ui/scrolling/ContentSlideRegulator.h"

#include "core/config/VDebug.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "ui/scrolling/AssitanceScrollRect.h"

namespace kelp {

KELP_COMPONENT(ContentSlideRegulator);

void ContentSlideRegulator::OnEnable() {
    WhileActive(_assistanceScroll->OnSlideEnd, std::bind_front(&ContentSlideRegulator::OnSlideEnd, this));
}

void ContentSlideRegulator::AddPage(Ref<Page> page) {
    if (std::ranges::find(Pages, page) == Pages.end()) Pages.push_back(page);
}

void ContentSlideRegulator::ChangePage(int index) {
    // An index out of range throws here, before the current page changes.
    Page& page = *Pages.at(index);
    _currentPageIndex = index;
    page.Activate();
}

bool ContentSlideRegulator::IsDisplayLastPage() const {
    // Counts the content's children, not Pages, so each child must be a page.
    return _assistanceScroll->content->ChildCount() == _currentPageIndex + 1;
}

float ContentSlideRegulator::GetContentPosition(int index) const {
    // At a width of 800, page 0 is at -400 and page 2 at -2000, which puts the middle of the page
    // on the anchor.
    return -GetRect().Size().x * (static_cast<float>(index) + 0.5f);
}

void ContentSlideRegulator::OnSlideEnd(bool isSlideLeft, bool isDragLong, bool isFast) {
    if (!isFast && !isDragLong) return;
    if (isSlideLeft ? IsDisplayLastPage() : IsDisplayFirstPage()) return;
    _currentPageIndex += isSlideLeft ? 1 : -1;
    Invoke(OnPageChange, int{_currentPageIndex});
    Pages.at(_currentPageIndex)->Activate();
}

void ContentSlideRegulator::OnLateFrame() {
    if (!_assistanceScroll->IsDragging()) {
        const Vec2 now = Content->AnchoredPosition();
        // At speed 10, a frame of 0.02 seconds covers a fifth of the remaining way.
        const float x = Lerp(now.x, GetContentPosition(_currentPageIndex), _sliderSpeed * Time::Delta());
        Content->SetAnchoredPosition({x, now.y});
    }
    // Without this, a drag that went past an end would go dead, as the scroll view ignores
    // movement while CanDrag is false.
    if (!_assistanceScroll->CanDrag())
        _assistanceScroll->SetNormalizedPosition(AxisX, Clamp01(_assistanceScroll->NormalizedPosition().x));
}

void ContentSlideRegulator::RefreshPages() {
    const CanvasScaler* scaler = TargetCanvas ? TargetCanvas->Object().Find<CanvasScaler>() : nullptr;
    if (!scaler || scaler->match != 1) return;
    const Vec2 screen = Device::Current().screenSize;
    const Vec2 canvas = TargetCanvas->GetRect().SizeDelta();
    VDebug::Log(
        Format("TargetCanvas sizeDelta :({0:F1}, {1:F1}),screen W:{2},H:{3}", canvas.x, canvas.y, screen.x, screen.y));

    const float width = CanvasScaler::DefaultSize.y / screen.y * screen.x;
    const int count = static_cast<int>(Pages.size());
    for (int i = 0; i < count; ++i) {
        UiRect& page = Pages[i]->GetRect();
        page.SetSize({width, page.Size().y});
        // Three pages 800 wide get -800, 0 and 800.
        page.SetAnchoredPosition({width * static_cast<float>(i - count / 2), page.AnchoredPosition().y});
    }
    Content->SetSize({width * static_cast<float>(count), Content->Size().y});
}

} // namespace kelp
