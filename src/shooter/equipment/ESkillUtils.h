#pragma once

#include <string>
#include <vector>

namespace kelp {

class Bullet;
class Burning;
class ExpProperty;
class Player;
class Property;
struct AttConfig;

/// The skills of the loaded equipment in a fight. `StartingE42S4S5` serves steps 4 and 5 of equipment 42; a step does
/// nothing (and gives 0 or false) unless such a piece is loaded and its quality reaches the step.
/// data/tables/EquipDataConfig.json says what each step's arguments mean.
struct ESkillUtils {
    /// Forgets the counters and timers of the last fight.
    static void Initialize();
    static bool IsEquipSkillEnable(int id, int step);
    /// The step's arguments; null while it is not active.
    static const std::vector<float>* GetActiveParams(int id, int step);
    /// Why a step's skill could not work with these arguments; empty when it can.
    static std::string FindArgumentProblem(int id, int step, const std::vector<float>& arguments);

    // As the mecha is set up
    static void StartingE4S3S6(Property& reloadSpeed);
    static void StartingE5S3S6(Property& capacity);
    static void StartingE16S5(Property& reduction);
    static void StartingE17S4(Property& moveSpeed);
    static void StartingE41S4(ExpProperty& exp);
    static void StartingE43S4(ExpProperty& exp);

    // The main gun and its bullets
    /// Extra damage of the first shot of a magazine.
    static int StartingE4S4(int hurt);
    /// Extra damage of a critical shot.
    static int StartingE15S4S5(int hurt);
    /// Splits a bullet that has pierced an enemy.
    static void StartingE1S4(Bullet& bullet);
    /// Gives the bonus against a bullet's first target, or takes it away.
    static void StartingE2S3S6(AttConfig& attack, bool add);
    static void StartingE2S4(Bullet& bullet);
    static void StartingE3S3S6(Burning& burn);
    static void StartingE3S4(Burning& burn);

    // When the mecha's own attack kills
    static void StartingE1S3S6(Property& bulletHurt);
    static void StartingE5S4(Property& capacity);

    // At every enemy's death
    static void StartingE19S4S5(Property& shootSpeed);
    static void StartingE20S4S5(Property& bulletHurt);
    static void StartingE21S4(Player& player);
    static void StartingE22S4S5(Property& moveSpeed);
    static void StartingE23S4S5(Property& life);

    // When the mecha is hit
    /// True when the hit is ignored.
    static bool StartingE16S4(const AttConfig& attack);
    /// Uses the shield up.
    static void StartingE21S4S5(Player& player);
    /// How much of the hit is taken off.
    static int StartingE22S5(int hurt);

    // When an entity enters or leaves a slowing field
    static void StartingE14S4(Property& moveSpeed, bool enter);
    static void StartingE14S5(Property& moveSpeed, bool enter);

    // Each step of the stage; the first only while the player steers
    static void StartingE17S5(Property& life, float dt);
    static void StartingE42S4S5(Property& life, float dt);

    // At a life pack
    /// Extra percent of life healed.
    static int StartingE18S4S5(Property& moveSpeed);
    static void StartingE18S5(Property& moveSpeed, int quality);

    // At each chosen ability
    static void StartingE39S4S5(Property& shootSpeed);
    static void StartingE40S4S5(Property& bulletHurt);
    static void StartingE42S4S5();

    // On the result screens: extra coins
    static int StartingE41S5(int count);
    static int StartingE43S5(int count);
};

} // namespace kelp
