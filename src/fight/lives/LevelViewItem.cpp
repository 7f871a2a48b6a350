/*
 * Shows one level's picture and its lock. Init has to come before Refresh and IsLocked, which read
 * the level through Data.
 */
#include "fight/lives/LevelViewItem.h"

#include "core/app/App.h"
#include "engine/canvas/Image.h"
#include "engine/scene/SceneObject.h"
#include "shooter/levels/SpawnerData.h"

namespace kelp {

KELP_COMPONENT(LevelViewItem);

void LevelViewItem::Init(const SpawnerData& data) {
    // Keeps a pointer, so the row must outlive the page.
    Data = &data;
    levelImg->SetSprite(data.icon);
}

void LevelViewItem::Refresh() {
    lockedObj->SetActive(IsLocked());
}

bool LevelViewItem::IsLocked() const {
    return App::Instance().Model.GetUnlockLevel().Value() < Data->id;
}

} // namespace kelp
