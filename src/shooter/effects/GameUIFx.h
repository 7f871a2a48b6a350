#pragma once

#include <deque>

#include "core/app/ComponentSingleton.h"
#include "engine/base/Math.h"

namespace kelp {

class Text;

/// One floating damage number.
class BleedTextFx : public Component {
public:
    KELP_FIELDS(numText)

    void SetNumber(int number);
    /// Pops up, rises and shrinks away in 0.6 s.
    void PlayFx(Action down);

private:
    Ref<Text> numText;
};

/// Shows the damage numbers, on a canvas that lies in the stage's world.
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
};

} // namespace kelp
