/*
 * Writes scenes, templates and records as JSON text, loads them and checks either the resulting
 * components or the message about the mistake. A mistake in a scene becomes a fault, which
 * TakeFaults hands over, while a template or record asked for directly throws DataError. Hen and
 * Meal supply the kinds of field to be read. The last tests check the arithmetic of rectangles and
 * transforms built from such text.
 */
#include "engine/base/Resources.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Sleepy follows Angry and is therefore 6. Data gives the names, not the numbers.
KELP_ENUM(Mood, Calm, Angry = 5, Sleepy);

struct Meal {
    KELP_FIELDS(food, count)
    std::string food;
    int count = 1;
};

class Hen : public Component {
public:
    KELP_FIELDS(age, mood, tint, meals, nest)
    int age = 0;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Meal> meals;
    // Given in data as a path from the object itself, such as Egg or .., or as @ with the name of
    // a template.
    Ref<Hen> nest;
};
KELP_COMPONENT(Hen);

using SceneDataTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

TEST_F(SceneDataTest, EachMistakeNamesItsFilePlaceAndField) {
    // The keys of each row are put into Bird, a child of Yard. Mistakes in components are placed
    // by object path, as in Yard/Bird.Hen.age, and those in "use" and "with" by their position in
    // the file, as in objects[0].children[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"("Hen": {"agee": 1})", "Yard/Bird.Hen.agee: unknown key"},
        {R"("Hen": {"age": "old"})", "Yard/Bird.Hen.age: expected a whole number, found \"old\""},
        {R"("Hen": {"age": 1.5})", "Yard/Bird.Hen.age: expected a whole number"},
        {R"("Hen": {"mood": "Glad"})", "Yard/Bird.Hen.mood: expected one of Calm, Angry, Sleepy"},
        {R"("Hen": {"tint": "#12345g"})", "Yard/Bird.Hen.tint: expected a colour"},
        {R"("Hen": {"meals": [{}, {"count": []}]})", "Yard/Bird.Hen.meals[1].count: expected a whole number"},
        {R"("Hen": {"nest": "../Barn"})", "Yard/Bird.Hen.nest: no object named \"Barn\""},
        {R"("Hen": {"nest": ".."})", "Yard/Bird.Hen.nest: Yard has no Hen"},
        {R"("Hen": {"nest": "@Nowhere"})", "Yard/Bird.Hen.nest: no template \"Nowhere\""},
        {R"("Hen": {"nest": "Egg"}, "children": [{"name": "Egg"}, {"name": "Egg"}])", "2 objects are named \"Egg\""},
        {R"("Duck": {})", "Yard/Bird.Duck: unknown key"},
        {R"("position": [1])", "Yard/Bird.position: expected 3 numbers"},
        {R"("use": "Nowhere")", "objects[0].children[0].use: no template \"Nowhere\""},
        {R"("with": {"Wing": {}})", "objects[0].children[0].with.Wing: no object named \"Wing\""},
    };
    for (const auto& [keys, message] : cases) {
        LoadObjects(std::string(R"([{"name": "Yard", "children": [{"name": "Bird", )") + keys + "}]}]");
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("scenes/Test.json: "), HasSubstr(message)))) << keys;
    }
}

TEST_F(SceneDataTest, UnreadableFilesSayWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": \"A\",,\n}", "line 2"},
        {R"({"name": "A", "name": "B"})", "\"name\" is given twice"},
        {R"({"use": "Broken"})", "uses itself"},
    };
    // Each round gives the same template name a new text, so a result kept from the round before
    // would carry the wrong message.
    for (const auto& [text, message] : cases) {
        WriteContent("templates/Broken.json", text);
        EXPECT_THAT([] { Templates::Get("Broken"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("templates/Broken.json"), HasSubstr(message))));
    }
}

TEST_F(SceneDataTest, TemplatesAreUsedOverriddenAndIncluded) {
    WriteContent("templates/Coop.json", R"({ // comments are fine
        "Hen": {"age": 2, "mood": "Sleepy", "nest": "Chick"}, "layer": 7,
        "children": [{"name": "Box", "children": [{"name": "Chick", "Hen": {"age": 1}}]}, {"name": "Old", "Hen": {}}]})");
    WriteContent("scenes/Farm/Coops.json", R"({"objects": [
        {"use": "Coop", "name": "Red", "Hen": {"age": 9}, "children": [{"name": "Extra"}],
         "with": {"Chick": {"Hen": {"nest": "@Coop"}}, "Old": {"Hen": null}}}]})");
    LoadObjects(R"([{"include": "Farm/Coops"}])");

    const Hen& red = At("Red").Get<Hen>();
    // The scene's 9 replaces the template's 2, while the mood, which the scene does not give,
    // stays Sleepy. Chick is found by its name alone although it lies below Box.
    EXPECT_EQ(red.age, 9);
    EXPECT_EQ(static_cast<int>(red.mood), 6);
    EXPECT_EQ(red.nest.Get(), &At("Red/Box/Chick").Get<Hen>());
    // @Coop means the template itself and not Red, so the age there is still 2.
    EXPECT_TRUE(red.nest->nest->Object().IsTemplate());
    EXPECT_EQ(red.nest->nest->age, 2);
    EXPECT_FALSE(At("Red/Old").Find<Hen>());
    EXPECT_EQ(At("Red/Extra").Layer(), 7);
}

TEST_F(SceneDataTest, SavedRecordsKeepTheirOrderAndSkipUnknownKeys) {
    EXPECT_EQ(ToJsonText(std::vector<Meal>{{"se\"ed", 3}}), R"([{"food":"se\"ed","count":3}])");
    // A record passes over a key it does not know, where a scene reports a fault.
    EXPECT_EQ(FromJsonText<Meal>(R"({"new": 1, "count": 4})").count, 4);
    // Among these are a list where a record is due, a count above the int limit of 2147483647 and
    // 500 nested brackets.
    for (const std::string& broken :
         std::vector<std::string>{"", "[]", R"({"count": 3000000000})", std::string(500, '[')})
        EXPECT_THROW(FromJsonText<Meal>(broken), DataError) << broken;
}

TEST_F(SceneDataTest, RectanglesFollowTheirParents) {
    UiRect& panel = Spawn(R"({"name": "Panel", "rect": {"size": [400, 200]}, "children": [
        {"name": "Fill", "rect": {"stretch": "Both", "margins": [10, 20, 30, 40]}},
        {"name": "Bar", "rect": {"anchor": "Top", "stretch": "Width", "size": [0, 50]}},
        {"name": "Corner", "rect": {"anchor": "BottomRight", "pos": [-5, 5], "size": 20}}]})")
                        .GetRect();
    const auto area = [](const char* path) {
        const UiRect& rect = At(path).GetRect();
        return Rect::FromCorners(rect.PointToWorld(Vec3(rect.LocalRect().Min(), 0)),
                                 rect.PointToWorld(Vec3(rect.LocalRect().Max(), 0)));
    };
    panel.SetSize({600, 400});
    // The panel now spans -300 to 300 and -200 to 200. Margins are left, top, right, bottom: x is
    // -300 + 10, y is -200 + 40, the width 600 - 10 - 30 and the height 400 - 20 - 40.
    EXPECT_EQ(area("Panel/Fill"), (Rect{-290, -160, 560, 340}));
    EXPECT_EQ(area("Panel/Bar"), (Rect{-300, 150, 600, 50}));
    // The anchor (300, -200) plus the position gives (295, -195) for the rectangle's own bottom
    // right corner, and its left edge is 20 less.
    EXPECT_EQ(area("Panel/Corner"), (Rect{275, -195, 20, 20}));

    At("Panel/Corner").GetRect().SetPosition({0, 0, 0});
    // The panel's centre lies 300 to the left of the bottom right anchor and 200 above it.
    EXPECT_EQ(At("Panel/Corner").GetRect().AnchoredPosition(), Vec2(-300, 200));
}

TEST_F(SceneDataTest, TransformsComposeAndSurviveANewParent) {
    LoadObjects(R"([{"name": "Arm", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                     "children": [{"name": "Hand", "position": [0, 0, 1], "rotation": [30, 10, 20]}]}])");
    Transform& hand = At("Arm/Hand").GetTransform();
    // The arm's scale makes the hand's z of 1 into 2, and the quarter turn about y carries that
    // onto x: 1 + 2 = 3.
    EXPECT_THAT(hand.Position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(hand.Euler(), IsNear(Vec3(30, 100, 20)));
    const unsigned version = hand.Version();
    At("Arm").GetTransform().SetPosition({0, 5, 0});
    EXPECT_NE(hand.Version(), version);

    // Leaving the parent keeps the place in the world, so the arm's offset and scale move into the
    // hand's local values.
    hand.SetParent(nullptr);
    EXPECT_THAT(hand.LocalPosition(), IsNear(Vec3(2, 5, 0)));
    EXPECT_THAT(hand.LocalScale(), IsNear(Vec3(2)));
    hand.SetRight({-3, 0, 0});
    // A direction without length leaves the rotation as it was.
    hand.SetRight({0, 0, 0});
    EXPECT_THAT(hand.Euler(), IsNear(Vec3(0, 0, 180))) << "a sprite turned right round stays in its plane";
}

} // namespace
} // namespace kelp
