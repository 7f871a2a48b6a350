/*
 * Steers an arrow towards the first target in the list, frame by frame. IsTargetOutScreen drops a
 * dead target, sets the visibility and the aim, and tells InnerUpdate whether to turn the arrow.
 * SetRootEnable acts only when the wanted visibility changes.
 */
#include "fight/display/TargetFinder.h"

#include "core/helpers/Utils.h"
#include "engine/canvas/CanvasPart.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "shooter/guns/AutoDir.h"

namespace kelp {

KELP_COMPONENT(TargetFinder);

namespace {

constexpr float TurnSpeed = 100;
constexpr float FadeTime = 0.3f;      // seconds
constexpr float DriftDistance = 0.5f; // world units

} // namespace

void TargetFinder::OnStart() {
    targetCamera = Camera::Main();
    boxAutoDir->SetSpeed(TurnSpeed);
}

bool TargetFinder::RemoveTarget(const Transform& target) {
    std::erase(targets, &target);
    return !targets.empty();
}

void TargetFinder::InnerUpdate() {
    if (IsTargetOutScreen()) boxAutoDir->OnUpdate(Time::Delta());
    // Undone every frame, since the badge would otherwise turn with the arrow.
    badge->SetRotation(NoRotation);
}

bool TargetFinder::IsTargetOutScreen() {
    if (targets.empty()) return false;
    const Ref<Transform> target = targets.front();
    if (!target || !target->Object().IsActiveInScene()) {
        // Drops one target per frame; the next in line is looked at on the following frame.
        targets.erase(targets.begin());
        SetRootEnable(false); // or the arrow would go on pointing at a box that has expired
        return false;
    }
    SetRootEnable(!Utils::IsPointInScreen(*targetCamera, target->Position()));
    const Vec2 way = target->Position() - rootObject->GetTransform().Position();
    boxAutoDir->SetDir(Vec3(Normalized(way), 0));
    // Still true during the fade-out, so the arrow keeps turning until it is switched off.
    return rootObject->IsActiveSelf();
}

void TargetFinder::SetRootEnable(bool enable) {
    if (std::exchange(isRootEnabled, enable) == enable) return;
    Transform& arrow = rootObject->GetTransform();
    // Stops a fade-out still under way, whose end would otherwise switch off an arrow that has
    // just come back.
    Tween::KillAll(canvasGroup.Life());
    Tween::KillAll(&arrow);
    if (enable) {
        Tween::Fade(*canvasGroup, 1, FadeTime);
        rootObject->SetActive(true);
        // Takes back the drift of the last fade-out.
        Utils::ResetLocalPosition(arrow);
    } else {
        // In the canvas's own space, which travels with the camera.
        const Vec3 end = arrow.Parent()->PointToLocal(arrow.Position() + boxAutoDir->GetDir() * DriftDistance);
        Tween::LocalMove(arrow, end, FadeTime);
        Tween::Fade(*canvasGroup, 0, FadeTime).OwnedBy(this).OnComplete([this] { rootObject->SetActive(false); });
    }
}

} // namespace kelp
