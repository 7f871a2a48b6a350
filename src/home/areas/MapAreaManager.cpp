/*
 * Keeps the map's burrows and covers in step with MapAreaSystem. Both refresh when enabled and
 * again on OnAreaChange, asking the system afresh rather than storing which areas are open.
 * HandleAreaShowAnim makes the same pass as RefreshMapArea, with the animation added.
 */
#include "home/areas/MapAreaManager.h"

#include "core/audio/AudioClipHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Animator.h"
#include "home/areas/MapAreaSystem.h"
#include "home/guide/GuideLineManager.h"

namespace kelp {

KELP_COMPONENT(BuildingFightEnterArea);
KELP_COMPONENT(MapAreaManager);
KELP_COMPONENT(MapAreaCover);

void BuildingFightEnterArea::RefreshAnimator(bool show) {
    animatorObj->SetActive(true);
    animator->SetEnabled(show);
    if (show) AudioClipHelper::Instance().PlayChongDongAnim();
}

void MapAreaManager::OnEnable() {
    RefreshMapArea();
    WhileActive(GetSystem<MapAreaSystem>().OnAreaChange, [this] { RefreshMapArea(); });
}

// The two lists run in parallel, and at() throws if the object list is the shorter. A gate's
// object is switched before its animator, and a hidden gate is passed false, so it makes no sound.
void MapAreaManager::RefreshGates(bool withAnimation) {
    if (GuideLineManager* guideLine = GuideLineManager::Existing()) guideLine->HideLine();
    for (std::size_t i = 0; i < fightEnterAreas.size(); ++i) {
        const bool isShown = GetSystem<MapAreaSystem>().CanShowArea(fightEnterAreas[i]->GetAreaID());
        fightEnterAreaObjs.at(i)->SetActive(isShown);
        fightEnterAreas[i]->RefreshAnimator(isShown && withAnimation);
    }
}

BuildingFightEnterArea* MapAreaManager::GetMapArea(int areaID) const {
    for (const Ref<BuildingFightEnterArea>& gate : fightEnterAreas)
        if (gate->GetAreaID() == areaID) return gate.Get();
    return nullptr;
}

void MapAreaCover::OnEnable() {
    Refresh();
    WhileActive(GetSystem<MapAreaSystem>().OnAreaChange, [this] { Refresh(); });
}

void MapAreaCover::Refresh() {
    cover->SetActive(!GetSystem<MapAreaSystem>().CheckAreaUnlocked(areaID));
}

} // namespace kelp
