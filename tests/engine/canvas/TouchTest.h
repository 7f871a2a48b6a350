#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "support/EngineTest.h"

namespace kelp {

/// A run on a screen whose pixels are canvas units.
class TouchTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    TouchTest() { Device::Current().screenSize = {1080, 1920}; }

    /// `offset` is from the middle of the screen.
    void Touch(TouchPhase phase, Vec2 offset, int finger = 0) {
        Input::Current().Queue({phase, finger, Middle + offset});
        Frames();
    }
    void Tap(Vec2 offset) {
        Touch(TouchPhase::Began, offset);
        Touch(TouchPhase::Ended, offset);
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, Lerp(from, to, float(i) / float(frames)));
    }
    static std::string NameAt(Vec2 offset) {
        const SceneObject* hit = Pointer::HitTest(Middle + offset);
        return hit ? hit->Name() : "";
    }
};

} // namespace kelp
