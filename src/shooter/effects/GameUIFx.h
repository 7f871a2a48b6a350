#pragma once

#include <deque>

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace kelp {

class Text;

/// One floating damage number.
class BleedTextFx : public Component {
public:
    KELP_FIELDS(numText)

    void SetNumber(int number);
    /// Pops up, rises and shrinks away in 0.6 s.
    void PlayFx(Action down);
    /// Ends it at once.
    void GiveWay() const { motion.Complete(); }
    /// Whether a number that starts here now would make the other unreadable.
    bool Covers(const BleedTextFx& other) const;

private:
    Ref<Text> numText;
    Tween motion;
    float halfWidth = 0; // canvas units
};

/// Shows the damage numbers, on a canvas that lies in the stage's world. Every hit gets its number, and older
/// ones in its way end early, so that those of a crowd stay readable.
class GameUIFx : public ComponentSingleton<GameUIFx> {
public:
    KELP_FIELDS(bleedTextFxTpl)

    void PlayHurtTextFx(Vec3 point, int hurt);
    /// An active number: a free one, or a new one when they have run out.
    BleedTextFx& GetBleedTextFx();

private:
    void HandleAwake() override;
    BleedTextFx& MakeNumber();

    Ref<BleedTextFx> bleedTextFxTpl;
    std::deque<Ref<BleedTextFx>> bleedTextFx; // the free ones
    std::vector<Ref<BleedTextFx>> shown;
};

} // namespace kelp
