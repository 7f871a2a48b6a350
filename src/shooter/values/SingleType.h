#pragma once

#include "engine/base/Fields.h"

namespace kelp {

/// Every tunable number of a fight; docs/balance.md gives the units. Air is the drones', Stl the satellites', Orf the
/// ring volley's, Trt the lightning's, FF the force field's and WB the water gun's.
KELP_ENUM(SingleType, Live, BulletHurt, ShootDist, MoveSpeed, ShootSpeed, ShootRange, BulletCapacity, BulletReloadSpeed,
          WarnShootDist, Penetrate, BulletSpeed, ReductionHurt, BurnRate, BurnHurt, ExpAddition, LiveRecover, BeatBack,
          BulletBounce, TouchHurt, AirBodyCount, AirShootSpeed, AirShootDist, AirBulletHurt, AirBulletSpeed,
          AirBulletBounce, AirPenetrate, AirBeatBack, AirRotateRadius, AirRotateSpeed, AirWarnShootDist, StlBodyCount,
          StlTouchHurt, StlRotateSpeed, StlRotateRadius, OrfBodyCount, OrfShootSpeed, OrfBulletHurt, OrfBulletSpeed,
          OrfBulletBounce, OrfShootDist, OrfPenetrate, OrfBeatBack, TrtHurt, TrtTimeSpace, TrtShootCount,
          TrtOnePerBCount, FFHurt, FFTimeSpace, FFRange, LiveRecoverTime, WBHurt, WBSpaceTime, WBLifeTime, WBFlySpeed,
          MechaPickRange, AirShootRange, InvalidType);

/// A value's base and cap. Data writes [basic, limit], or a lone number for no cap.
struct SingleData {
    static constexpr int NoLimit = 10'000'000;

    SingleData() = default;
    /// Only tables set caps: a pair made in code has none, whatever it asks for.
    SingleData(int basic, int /*limit*/) : basic(basic) {}

    void Read(const DataReader& reader);
    int GetValue() const { return basic; }
    int GetLimit() const { return limit; }

    int basic = 0;
    int limit = NoLimit;
};

/// One value of a table row.
struct SingleDataPair {
    SingleType type = SingleType::InvalidType;
    SingleData data;
};

/// The values of a table row. Data writes {"Live": 200, "ShootRange": [1, 5]}.
struct SingleDataList : std::vector<SingleDataPair> {
    void Read(const DataReader& reader);
    /// 0 without a cap for a type that the row lacks; with a `rowClass` that is logged as "CLASS(TYPE) not config!".
    SingleData Get(SingleType type, std::string_view rowClass = {}) const;
};

/// One layer of modifiers on a value.
struct Intensify {
    Intensify() = default;
    Intensify(int add, int rate) : add(add), rate(rate) {}

    void Reset() { add = rate = 0; }
    bool operator==(const Intensify&) const = default;

    int add = 0;  // points
    int rate = 0; // percent
};

} // namespace kelp
