#pragma once

#include "core/config/ScriptableConfigGroup.h"
#include "shooter/values/SingleType.h"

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

/// A table of weapon rows.
template <class TData, class TConfig>
class WeaponTable : public ScriptableConfigGroup<TData, TConfig> {
public:
    /// Throws DataError when there is none.
    static const TData& Row(int id) {
        const TData* row = TConfig::Instance().GetConfigByID(id);
        if (!row) throw DataError(Format("{0} has no row {1}", TypeName<TConfig>(), id));
        return *row;
    }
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

class AircraftDataConfig : public WeaponTable<AircraftData, AircraftDataConfig> {};
class OrientFireDataConfig : public WeaponTable<OrientFireData, OrientFireDataConfig> {};
class BallYoyoDataConfig : public WeaponTable<BallYoyoData, BallYoyoDataConfig> {};
class SatelliteDataConfig : public WeaponTable<SatelliteData, SatelliteDataConfig> {};
class TraneitDataConfig : public WeaponTable<TraneitData, TraneitDataConfig> {};
class WaterDataConfig : public WeaponTable<WaterData, WaterDataConfig> {};
class ForceFieldDataConfig : public WeaponTable<ForceFieldData, ForceFieldDataConfig> {};

} // namespace kelp
