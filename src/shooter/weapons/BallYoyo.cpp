/*
 * Looks each value up in the table row chosen at Initialize; a missing row throws DataError
 * through RowOf.
 */
#include "shooter/weapons/BallYoyo.h"

#include "shooter/values/Entity.h"
#include "shooter/weapons/WeaponData.h"

namespace kelp {

KELP_COMPONENT(BallYoyo);

void BallYoyo::Initialize(Entity& h, int rowId) {
    host = h;
    id = rowId;
}

SingleData BallYoyo::GetData(SingleType type) const {
    return RowOf<BallYoyoDataConfig>(id).GetData(type);
}

} // namespace kelp
