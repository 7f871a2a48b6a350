#pragma once

#include "drive/Driver.h"
#include "pilots/QuickFight.h"
#include "shooter/enemies/Enemy.h"
#include "shooter/mecha/Player.h"
#include "shooter/stage/STGMain.h"
#include "support/EngineTest.h"

namespace kelp {

/// The real fight scene with the small tables of fixtures/arena, and a mecha at the origin that holds its fire.
/// Level 1 spawns nothing by itself.
class ArenaTest : public testing::Test {
protected:
    enum Row { Dummy = 1, Walker, Gunner, Ringer, FireBoss, LaserBoss };

    void Begin(int level = 1) {
        StartInFight(driver, level);
        Mecha().shootSpeedConfig.current.SetValue(0);
    }

    static STGMain& Stage() { return STGMain::Instance(); }
    static Player& Mecha() { return *Stage().GetPlayer(); }
    static Enemy& Place(Row row, Vec2 position) {
        Enemy& enemy = Stage().CreateEnemy(row);
        enemy.GetTransform().SetPosition(Vec3(position, 0));
        return enemy;
    }
    template <class T>
    static int CountOnStage() {
        return static_cast<int>(Stage().Object().FindAllInChildren<T>().size());
    }

    Driver driver{{.contentFolders = {SourceFolder() / "tests/fixtures/arena"}}};
};

} // namespace kelp
