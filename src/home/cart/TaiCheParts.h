#pragma once

#include "home/carriers/BlockBag.h"
#include "home/carriers/RouteFollower.h"

namespace kelp {

class BuildingTaiChe;
class Image;

/// The cart's load: rows of ten along the tub, one upon another.
class TaiCheBagController : public SavedLoad {
public:
    TaiCheBagController();

    /// The cart goes on with its work once the load has been rebuilt.
    void Init(BuildingTaiChe& cart);

private:
    Vec3 GetPlace(int index) const override { return GetPosInBag(index % RowLength, index / RowLength); }
    std::vector<GameResourceData> SavedEntries() const override;
    void Save(std::vector<GameResourceData> entries) override;
    void OnRecovered() override;

    static constexpr int RowLength = 10;
    Ref<BuildingTaiChe> buildingTaiChe;
};

/// Drives the cart along its track.
class TaiCheMoveController : public RouteFollower {
public:
    TaiCheMoveController() : RouteFollower(TurnSeconds) {}

private:
    static constexpr float TurnSeconds = 1;
};

/// The cart's charge bar.
class TaiChePowerInfo : public Component {
public:
    KELP_FIELDS(imgProgress)

    void RefreshProgress(float progress);

private:
    Ref<Image> imgProgress;
};

} // namespace kelp
