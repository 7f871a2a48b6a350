#pragma once

#include "shooter/ArenaTest.h"
#include "shooter/abilities/AbilityData.h"
#include "shooter/guns/AutoFire.h"
#include "shooter/guns/Bullet.h"

namespace kelp {

/// The arena with a mecha whose values the tests set themselves, so that tuning the tables cannot break them.
class MechaTest : public ArenaTest {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        Begin();
        for (Property* value : {&Mecha().reductionHurtConfig, &Mecha().penetrateConfig, &Mecha().beatBackConfig})
            Set(*value, 0);
        Set(Mecha().liveConfig, 200);
    }

    /// Listeners of the old value are lost.
    static void Set(Property& value, int amount) { value = Property(amount, amount); }
    /// Takes an ability that adds points to one value.
    static void Raise(SingleType type, int amount, AircraftType kind = AircraftType::Invalid, bool isSuper = false) {
        AbilityData ability;
        ability.skillGroups = {{type, {0, amount, true}}};
        ability.aircraftType = kind;
        ability.isSuper = isSuper;
        Mecha().OnUpgrade(ability);
    }
    static AutoFire& Gun() { return *Mecha().fireCompnt; }
    static int Lost(const Entity& entity) { return entity.liveConfig.currentFull - entity.liveConfig.Value(); }
    static Vec2 Where(const Component& component) { return component.GetTransform().Position(); }
    static int Degrees(Vec2 direction) { return RoundToInt(std::atan2(direction.y, direction.x) * RadiansToDegrees); }
    template <class T>
    static std::vector<T*> All() {
        return Stage().Object().FindAllInChildren<T>();
    }

    /// An enemy that stands still and does not die.
    static Enemy& Post(Vec2 position) {
        Enemy& enemy = Place(Dummy, position);
        Set(enemy.liveConfig, 100000);
        return enemy;
    }
};

} // namespace kelp
