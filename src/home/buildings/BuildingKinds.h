#pragma once

#include "home/buildings/BuildingItem.h"

namespace kelp {

class BuildingCreateResource;
class BuildingStoreNotPutArea;
class SoundSource;

/// The Command Hub: it is raised only when research waits for it.
class BuildingMuBao : public BuildingItem {
private:
    bool OffersLevelUp() const override;
};

/// A building that is heard each time it makes a block.
class SoundingBuilding : public BuildingItem {
public:
    KELP_FIELDS_FROM(BuildingItem, audioSourceCreateResource)

    void PlayCreateResourceAudio() override;

private:
    Ref<SoundSource> audioSourceCreateResource;
};

/// The Crystal Well: it makes nothing until its construction has been shown.
class BuildingKeJing : public SoundingBuilding {
public:
    KELP_FIELDS_FROM(SoundingBuilding, createResource)

private:
    void HandleSelfCreate() override;
    void FinishCreateAnim() override;

    Ref<BuildingCreateResource> createResource;
};

/// The Steel Mine.
class BuildingKuangChang : public SoundingBuilding {};

/// A solar panel: it unfolds as it is built.
class BuildingTYNB : public BuildingItem {
public:
    KELP_FIELDS_FROM(BuildingItem, openAnimator)

private:
    void HandleOnEnable() override;
    void HandleSelfCreate() override;

    Ref<Animator> openAnimator;
};

/// A converter with a counted store of several inputs.
class ManyInputBuilding : public BuildingItem {
public:
    KELP_FIELDS_FROM(BuildingItem, costStoreNotPutArea, costStoreNotPutAreaObj)

    void Refresh() override;

private:
    void HandleOnEnable() override;
    void RefreshCostStoreAreaMax() override;

    Ref<BuildingStoreNotPutArea> costStoreNotPutArea;
    Ref<SceneObject> costStoreNotPutAreaObj;
};

/// The Energy Cell.
class BuildingNLFSQ : public ManyInputBuilding {};

/// The Gear Factory.
class BuildingZBGC : public ManyInputBuilding {};

/// The Mecha Bay, with its growth pad and its sell zone.
class BuildingJiJiaShop : public BuildingItem {
public:
    KELP_FIELDS_FROM(BuildingItem, growAreaObj, exchangeObj)

    void Refresh() override;

private:
    Ref<SceneObject> growAreaObj;
    Ref<SceneObject> exchangeObj;
};

/// The Teleporter.
class BuildingChuanSongMen : public BuildingItem {
public:
    KELP_FIELDS_FROM(BuildingItem, UIObj)

    void Refresh() override;

private:
    Ref<SceneObject> UIObj; // marks its entry
};

/// The Wall.
class BuildingWeiQiang : public BuildingItem {};

} // namespace kelp
