/*
 * Fits the general bag, route driver and a charge bar to the ore cart. The bag reads and writes
 * its load in the cart's CheData, and once rebuilt it sets the cart to work through
 * CheckWorkState.
 */
#include "home/cart/TaiCheParts.h"

#include "engine/canvas/Image.h"
#include "home/cart/BuildingTaiChe.h"

namespace kelp {

KELP_COMPONENT(TaiCheBagController);
KELP_COMPONENT(TaiCheMoveController);
KELP_COMPONENT(TaiChePowerInfo);

TaiCheBagController::TaiCheBagController() {
    // Positive, so columns run towards +z: index 12 is column 2, height 1, at (0, 0.25, 0.5) from
    // the begin point.
    bagZOffset = 0.25f;
    pickSeconds = 0.1f;
}

void TaiCheBagController::Init(BuildingTaiChe& cart) {
    buildingTaiChe = cart;
    StartRecovery();
}

std::vector<GameResourceData> TaiCheBagController::SavedEntries() const {
    return buildingTaiChe->CheData.bagResourceDatas;
}

void TaiCheBagController::Save(std::vector<GameResourceData> entries) {
    buildingTaiChe->CheData.bagResourceDatas = std::move(entries);
    buildingTaiChe->SaveTaiCheData();
}

void TaiCheBagController::OnRecovered() {
    buildingTaiChe->CheckWorkState();
}

void TaiChePowerInfo::RefreshProgress(float progress) {
    imgProgress->SetFillAmount(progress);
}

} // namespace kelp
