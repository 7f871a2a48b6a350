/*
 * Asks the save store every frame and shows or hides the notice to match.
 */
#include "ui/screens/SavingNotice.h"

#include "engine/device/SaveStore.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(SavingNotice);

void SavingNotice::OnFrame() {
    _notice->SetActive(SaveStore::Current().IsFailing());
}

} // namespace kelp
