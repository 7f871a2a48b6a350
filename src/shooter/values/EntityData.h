#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "shooter/values/SingleType.h"

namespace kelp {

/// What the rows of mechas and enemies share.
struct EntityData {
    KELP_FIELDS(id, entityId, hasGun, bulletId, datas)

    int ID() const { return id; }

    int id = 0;
    int entityId = 0; // its template's id in the entity pool
    bool hasGun = false;
    int bulletId = 0;
    SingleDataList datas;
};

/// One mecha with its main gun.
struct MechaData : EntityData {
    SingleData GetData(SingleType type) const { return datas.Get(type, "MechaData"); }
};

/// Rows 1 to 3 fly the tutorial levels, rows 4 to 8 carry the five weapons.
class MechaDataConfig : public ScriptableConfigGroup<MechaData, MechaDataConfig> {};

/// One kind of enemy at one strength. Values that it leaves out are 0.
struct EnemyData : EntityData {
    KELP_FIELDS_FROM(EntityData, ringId, isBoss, repulse, venomId, venomHurt, expItemId, boxItemId, buffRate,
                     rotateSpeed)

    SingleData GetData(SingleType type) const { return datas.Get(type); }

    int ringId = 0; // a row of RingBulletDataConfig
    bool isBoss = false;
    bool repulse = false; // can be knocked back
    // What it leaves when it dies; 0 is nothing.
    int venomId = 0;
    int venomHurt = 0; // a second
    int expItemId = 0;
    int boxItemId = 0;
    Vec2Int buffRate{0};   // x in y drop a life pack or a magnet
    float rotateSpeed = 0; // each second it turns by a tenth of this times the way that is left
};

/// Every enemy and boss.
class EnemyDataConfig : public ScriptableConfigGroup<EnemyData, EnemyDataConfig> {};

} // namespace kelp
