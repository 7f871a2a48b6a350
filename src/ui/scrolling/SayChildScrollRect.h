#pragma once

#include "engine/canvas/ScrollView.h"

namespace kelp {

/// A scroll view inside another, to which it hands the drags that do not run along its own axis.
class SayChildScrollRect : public ScrollView {
public:
    KELP_FIELDS_FROM(ScrollView, _parentScroll)

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool IsVertical = false;

private:
    void OnStart() override { IsVertical = vertical; }

    Ref<ScrollView> _parentScroll;

    bool _isSelf = false; // whether this drag is its own
};

} // namespace kelp
