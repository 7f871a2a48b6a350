#pragma once

#include "engine/scene/Component.h"

namespace kelp {

/// Keeps a notice over every screen while the game cannot save, as on a full disk, and takes it away once it can.
/// The game plays on meanwhile, and what it could not save is saved then.
class SavingNotice : public Component {
public:
    KELP_FIELDS(_notice)

private:
    void OnFrame() override;

    Ref<SceneObject> _notice;
};

} // namespace kelp
