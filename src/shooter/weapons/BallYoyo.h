#pragma once

#include "shooter/mecha/MechaPart.h"

namespace kelp {

/// A weapon that has a table but no behaviour: it owns no values, so abilities pass it by. No mecha carries it.
class BallYoyo : public MechaPart {
public:
    BallYoyo() : MechaPart(TalentType::Mecha) {}

    void Initialize(Entity& h, int rowId);
    SingleData GetData(SingleType type) const override;
    static Intensify GetIntensify(SingleType /*type*/) { return {}; }

private:
    int id = 0;
};

} // namespace kelp
