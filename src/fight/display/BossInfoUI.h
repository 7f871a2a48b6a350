#pragma once

#include "core/app/ComponentSingleton.h"

namespace kelp {

class Enemy;
class Image;

/// The boss's life bar, which takes the clock's place.
class BossInfoUI : public ComponentSingleton<BossInfoUI> {
public:
    KELP_FIELDS(root, bloodImage)

    void Show(bool show);
    bool TryGetBoss(Enemy*& boss);

private:
    void HandleAwake() override;
    void OnFrame() override;

    Ref<SceneObject> root;
    Ref<Image> bloodImage;
    Ref<Enemy> bossTarget;
};

} // namespace kelp
