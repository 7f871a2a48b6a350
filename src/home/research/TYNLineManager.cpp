/*
 * Draws a line through the points of each panel or plant and shows it while that building is
 * built, with a light running along it. The line's shape is set once at start; after that a
 * level-up of either building kind just refreshes what is visible. The light is a routine that
 * loops without end, so each line's data remembers that its routine has been started.
 */
#include "home/research/TYNLineManager.h"

#include "engine/render/LineView.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "home/records/BuildingSystem.h"

namespace kelp {

KELP_COMPONENT(TYNLineManager);

namespace {

constexpr float LightSecondsPerUnit = 0.25f;
constexpr float LightRest = 0.1f; // seconds between two runs

// The points come by value because the routine goes on long after its caller's list is gone. They
// must not be empty, since the loop begins at the first one.
Routine RunLight(Ref<Transform> light, std::vector<Vec3> points, float seconds) {
    for (;;) {
        light->SetPosition(points.front());
        light->Object().SetActive(true);
        Tween::Path(*light, points, seconds).Ease(Easing::Linear);
        // Waits exactly as long as the tween runs, so the light goes out at the line's end, not on
        // the way.
        co_yield Wait::Seconds(seconds);
        light->Object().SetActive(false);
        co_yield Wait::Seconds(LightRest);
    }
}

} // namespace

std::vector<Vec3> TYNLinePointData::GetPoints() const {
    std::vector<Vec3> points;
    for (const Ref<Transform>& point : linePoints) points.push_back(point->Position());
    return points;
}

float TYNLinePointData::GetPointsLength() const {
    const std::vector<Vec3> points = GetPoints();
    float length = 0;
    // Starts at the second point, so a line of no points or one point has length 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    return length;
}

bool TYNLinePointData::CanShow() const {
    return GetSystem<BuildingSystem>().IsBuilt(buildingType, index);
}

void TYNLinePointData::ShowLightPointAnim() {
    if (!animLightPoint || linePoints.empty()) return;
    // Set before the routine starts and checked in RefreshLines; otherwise each level-up would set
    // one more loop moving the same light.
    animShowing = true;
    RunRoutine(animLightPoint.Life(), RunLight(animLightPoint, GetPoints(), GetPointsLength() * LightSecondsPerUnit));
}

void TYNLineManager::OnEnable() {
    WhileActive(GetSystem<BuildingSystem>().OnBuildingLevelUpAction,
                [this](BuildingType type, int, int, int) { OnBuildingLevelUp(type); });
}

void TYNLineManager::OnStart() {
    InitLines();
    RefreshLines();
}

void TYNLineManager::OnBuildingLevelUp(BuildingType type) {
    if (type == BuildingType::TYNBan || type == BuildingType::JBFYD) RefreshLines();
}

void TYNLineManager::InitLines() {
    for (const TYNLinePointData& line : linePointDatas) line.lineRenderer->points = line.GetPoints();
}

void TYNLineManager::RefreshLines() {
    for (TYNLinePointData& line : linePointDatas) {
        const bool isShown = line.CanShow();
        line.lineRenderer->Object().SetActive(isShown);
        if (line.animLightPoint) line.animLightPoint->Object().SetActive(isShown);
        if (isShown && !line.animShowing) line.ShowLightPointAnim();
    }
}

} // namespace kelp
