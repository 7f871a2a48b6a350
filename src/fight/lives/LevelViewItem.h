#pragma once

#include "ui/scrolling/Page.h"

namespace kelp {

class Image;
struct SpawnerData;

/// One page of the level select: the level's picture, with a lock until it is reached.
class LevelViewItem : public Page {
public:
    KELP_FIELDS(levelImg, lockedObj)

    void Init(const SpawnerData& data);
    void Refresh();
    bool IsLocked() const;

    const SpawnerData* Data = nullptr;

private:
    Ref<Image> levelImg;
    Ref<SceneObject> lockedObj;
};

} // namespace kelp
