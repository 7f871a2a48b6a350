#pragma once

#include "core/app/ComponentSingleton.h"
#include "home/buildings/BuildingBase.h"

namespace kelp {

class Animator;

/// The entry of a burrow. It has no record.
class BuildingFightEnterArea : public BuildingBase {
public:
    KELP_FIELDS_FROM(BuildingBase, areaID, animator, animatorObj)

    int GetAreaID() const { return areaID; }
    /// With `show` the burrow breaks open, loudly; without, it just stands there.
    void RefreshAnimator(bool show);

private:
    int areaID = 0; // the area that it opens
    Ref<Animator> animator;
    Ref<SceneObject> animatorObj;
};

/// Shows the burrow of the next area once its time has come.
class MapAreaManager : public ComponentSingleton<MapAreaManager> {
public:
    KELP_FIELDS(fightEnterAreas, fightEnterAreaObjs)

    void RefreshMapArea() { RefreshGates(false); }
    /// As RefreshMapArea, but the burrow breaks open.
    void HandleAreaShowAnim() { RefreshGates(true); }
    /// Null when no burrow opens that area.
    BuildingFightEnterArea* GetMapArea(int areaID) const;

private:
    void OnEnable() override;
    void RefreshGates(bool withAnimation);

    std::vector<Ref<BuildingFightEnterArea>> fightEnterAreas;
    std::vector<Ref<SceneObject>> fightEnterAreaObjs; // one for each of them
};

/// Shows the wild growth and the rubble that bar an area, until it opens.
class MapAreaCover : public Component {
public:
    KELP_FIELDS(areaID, cover)

private:
    void OnEnable() override;
    void Refresh();

    int areaID = 0;
    Ref<SceneObject> cover;
};

} // namespace kelp
