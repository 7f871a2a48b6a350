#pragma once

#include "shooter/values/SingleType.h"
#include "shooter/values/TableRows.h"

namespace kelp {

/// The values of an add-on weapon before any talent or ability.
struct WeaponData {
    KELP_FIELDS(id, datas)
    int ID() const { return id; }
    SingleData GetData(SingleType type) const { return datas.Get(type, rowClass); }

    int id = 0;
    SingleDataList datas;

protected:
    explicit WeaponData(std::string_view name) : rowClass(name) {}

private:
    std::string_view rowClass; // for the log
};

/// The same for a weapon whose table chooses its bullet.
struct ShootingWeaponData : WeaponData {
    KELP_FIELDS_FROM(WeaponData, bulletId)

    int bulletId = 0;

protected:
    using WeaponData::WeaponData;
};

/// Its id is an AircraftType. Row A also holds what both kinds share: their count and their orbit.
struct AircraftData : ShootingWeaponData {
    AircraftData() : ShootingWeaponData("AircraftData") {}
};
struct OrientFireData : ShootingWeaponData {
    OrientFireData() : ShootingWeaponData("OrientFireData") {}
};
struct BallYoyoData : ShootingWeaponData {
    BallYoyoData() : ShootingWeaponData("BallYoyoData") {}
};
struct SatelliteData : WeaponData {
    SatelliteData() : WeaponData("SatelliteData") {}
};
struct TraneitData : WeaponData {
    TraneitData() : WeaponData("TraneitData") {}
};
struct WaterData : WeaponData {
    WaterData() : WeaponData("WaterData") {}
};
struct ForceFieldData : WeaponData {
    ForceFieldData() : WeaponData("ForceFieldData") {}
};

class AircraftDataConfig : public ScriptableConfigGroup<AircraftData, AircraftDataConfig> {};
class OrientFireDataConfig : public ScriptableConfigGroup<OrientFireData, OrientFireDataConfig> {};
class BallYoyoDataConfig : public ScriptableConfigGroup<BallYoyoData, BallYoyoDataConfig> {};
class SatelliteDataConfig : public ScriptableConfigGroup<SatelliteData, SatelliteDataConfig> {};
class TraneitDataConfig : public ScriptableConfigGroup<TraneitData, TraneitDataConfig> {};
class WaterDataConfig : public ScriptableConfigGroup<WaterData, WaterDataConfig> {};
class ForceFieldDataConfig : public ScriptableConfigGroup<ForceFieldData, ForceFieldDataConfig> {};

} // namespace kelp
