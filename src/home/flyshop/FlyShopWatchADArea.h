#pragma once

#include "engine/physics/ContactListener.h"
#include "home/buildings/BuildingBase.h"

namespace kelp {

class BuildingJLSD;
class ModelView;

/// The big button beside the flying shop. Stopping on it claims the offer.
class FlyShopWatchADArea : public BuildingBase, public ContactListener {
public:
    KELP_FIELDS_FROM(BuildingBase, buildingJLSD, watchADCubeBtn, normalMaterial, pressMaterial, normalFreeMaterial,
                     pressFreeMaterial)

    void RefreshCubeMaterial(bool normal);
    void PressCubeBtn();
    void ExitCubeBtn();
    void ResetCubeBtn();

private:
    void HandleAwake() override;
    void HandleOnEnable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Claim();
    /// The button, with its last movement ended.
    Transform& StoppedCube();

    Ref<BuildingJLSD> buildingJLSD;
    Ref<ModelView> watchADCubeBtn;
    // The button's tints, released and pressed: for an ad, and for the free claim.
    Color normalMaterial;
    Color pressMaterial;
    Color normalFreeMaterial;
    Color pressFreeMaterial;

    Vec3 watchADCubeBasicPos{0};
    bool cubeBtnPress = false;
};

} // namespace kelp
