/*
 * Checks small helpers: weighted random picks, searching and re-layering a tree of scene objects,
 * and mapping numbers and points.
 */
#include "core/helpers/EngineExtension.h"
#include "core/helpers/MathHelpers.h"
#include "core/helpers/Randomizer.h"
#include "support/EngineTest.h"
#include "support/Recorders.h"

namespace kelp {
namespace {

using namespace testing;

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ARandomizerPicksByWeight) {
    Randomizer<int> picker({0, 1, 2}, {1, 0, 3});
    picker.ResetElements({7}, {1, 2}); // refused: the counts differ
    // These are running sums, not single shares: weights 1, 0 and 3 of 4 give 0.25, 0.25 + 0 and
    // 0.25 + 0.75. The refused reset left them alone.
    EXPECT_THAT(picker.Probabilities(), ElementsAre(0.25f, 0.25f, 1));
    std::array<int, 3> picks{};
    for (int i = 0; i < 1000; ++i) ++picks.at(picker.Get());
    EXPECT_NEAR(picks[0], 250, 50);
    EXPECT_EQ(picks[1], 0);

    // With no weight at all nothing can be picked, and Get() returns 0, which is not among the
    // elements.
    picker.ResetElements({5, 6}, std::vector{0, 0});
    EXPECT_EQ(picker.Get(), 0);
}

TEST_F(HelpersTest, SearchesAndLayersReachTheWholeTree) {
    SceneObject& root = Spawn(R"({"children": [{"name": "Arm", "layer": 5, "children": [{"name": "Gun", "layer": 0}]},
                                               {"name": " BigGun "}]})");
    const auto find = [&root](const char* name, bool fullSearch) {
        return EngineExtension::GetChildRecursionByName(root.GetTransform(), name, fullSearch)->Object().Name();
    };
    // A loose search accepts part of a name and tries the root's own children before going deeper,
    // so it meets " BigGun " first. A full search wants the whole name but ignores spaces around
    // it.
    EXPECT_EQ(find("Gun", false), " BigGun ");
    EXPECT_EQ(find("Gun", true), "Gun");
    EXPECT_EQ(find("BigGun", true), " BigGun ");

    // Objects on layer 5 keep it, but their children are still visited: Arm stays at 5 while Gun
    // below it goes to 7.
    EngineExtension::SetLayerIncludeChild(root, 7, 5);
    EXPECT_EQ(root.GetTransform().Find("Arm")->Object().Layer(), 5);
    EXPECT_EQ(root.GetTransform().Find("Arm/Gun")->Object().Layer(), 7);
}

TEST_F(HelpersTest, Mappings) {
    // map stops at the end of the target range, where 15 would otherwise give 140; map01 doesn't
    // stop and gives 1.5.
    EXPECT_EQ(MathHelpers::map(15, 0, 10, 20, 100), 100);
    EXPECT_EQ(MathHelpers::map01(15, 0, 10), 1.5f);
    EXPECT_EQ(MathHelpers::GetMiddlePoint({0, 0, 0}, {2, 0, 0}, 1), Vec3(1, 1, 0));
}

} // namespace
} // namespace kelp
