/*
 * Checks that models, sprites and the font are read and measured correctly, working from short
 * JSON and SVG texts and looking at numbers rather than at a drawn picture. Model tests go through
 * Build(), which saves a text under a fresh name and loads it back, so one test can try many
 * variants. Mistakes surface in two ways: the broken sprites loaded directly must throw, while
 * work done through Guarded() or Spawn() leaves faults, which TakeFaults() hands over for
 * comparison.
 */
#include "engine/render/Font.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/Mesh.h"
#include "support/EngineTest.h"

namespace kelp {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DrawingAssetsTest : public EngineTest {
protected:
    // Counts up before naming, so the first text of a test is M1 and the fifth is M5. The result
    // is used after the Model handle made here is gone, so callers rely on the facts being held
    // elsewhere.
    const Model::Source& Build(const std::string& text) {
        const std::string name = Format("M{0}", ++built);
        WriteContent("models/" + name + ".json", text);
        return Model(name).Facts();
    }

    int built = 0;
};

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[i + which]].position; };
        // The signed volume of the tetrahedron between the origin and one triangle. Triangles that
        // face the origin count as negative, so the space between the origin and the near side
        // cancels out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(DrawingAssetsTest, ShapesAreClosedFaceOutwardAndHaveTheirSize) {
    // The bevelled box loses 1.5 along its 12 edges and 5/6 at its 8 corners: 8 - 1.5 - 5/6 =
    // 17/3. The capsule is a cylinder of length 1 and a sphere of radius 1: Pi + 4 Pi / 3. The
    // last row makes 4 * 3 * 2 unit boxes, which count in full even where copies coincide.
    const std::pair<const char*, float> cases[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "size": 2, "bevel": 0.5)", 17.0f / 3},
        {R"("shape": "Box", "size": 3, "taper": 0)", 9},
        {R"("shape": "Wedge", "size": 2, "ridge": 0.5)", 4},
        {R"("shape": "Cylinder", "size": [2, 3, 4], "sides": 64)", 6 * Pi},
        {R"("shape": "Cone", "size": [2, 3, 2], "sides": 64, "smooth": false)", Pi},
        {R"("shape": "Sphere", "size": 2, "sides": 64)", 4 * Pi / 3},
        {R"("shape": "Dome", "size": [2, 1, 2], "sides": 64)", 2 * Pi / 3},
        {R"("shape": "Capsule", "size": [2, 3, 2], "sides": 64)", 7 * Pi / 3},
        {R"("shape": "Torus", "size": [6, 2, 6], "sides": 64)", 4 * Pi * 2.598f}, // a six-sided tube
        {R"("shape": "Polygon", "points": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "height": 2)", 6},
        {R"("shape": "Box", "mirror": "XZ", "row": {"count": 3, "step": [2, 0, 0]}, "ring": 2)", 24},
    };
    for (const auto& [part, volume] : cases) {
        // A closed surface has the same volume wherever it stands, so moving the part off the
        // origin helps a gap or a flipped triangle to show. One per cent leaves room for round
        // shapes built from flat sides.
        EXPECT_NEAR(Volume(*Build(std::string(R"({"at": [3, 0, 1], )") + part + "}").mesh), volume, volume / 100)
            << part;
    }
}

TEST_F(DrawingAssetsTest, AUsedModelIsPlacedAndRepainted) {
    WriteContent("models/Post.json",
                 R"({"colors": {"paint": "#ff0000"}, "shape": "Box", "at": [0, 0, 2], "color": "paint"})");
    // The centre of the box, (0, 0, 2), is turned to (2, 0, 0) and then raised to (2, 1, 0); half
    // a unit more on each axis gives the corner checked. The blue `paint` given here must win over
    // the red one in Post.
    const Model::Source& model =
        Build(R"({"use": "Post", "turn": [0, 90, 0], "at": [0, 1, 0], "colors": {"paint": "#0000ff"}})");
    EXPECT_LT(Distance(model.max, Vec3(2.5f, 1.5f, 0.5f)), 0.001f);
    EXPECT_EQ(model.mesh->vertices[0].color, Vec4(0, 0, 1, 1));
}

TEST_F(DrawingAssetsTest, MistakesInAModelSayWhere) {
    // The last row has to stay fifth: it refers to M5, the very name that Build() gives it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "Box", "color": "plaid"}]})", "parts[0].color: there is no colour plaid"},
        {R"({"parts": [{"shape": "Box", "size": [1, 0, 1]}]})", "parts[0].size"},
        {R"({"parts": [{"use": "Nothing"}]})", "parts[0].use"},
        {R"({"shape": "Ribbon"})", "points"},
        {R"({"use": "M5"})", "uses itself"},
    };
    for (const auto& [text, message] : cases) {
        Guarded("loading", [&, text = text] { Build(text); });
        // Asks for exactly one fault per row, naming both the file and the place in it.
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr(Format("models/M{0}.json", built)), HasSubstr(message))));
    }
}

TEST_F(DrawingAssetsTest, ASpriteIsMeasuredWithoutGraphics) {
    // 80 by 40 pixels at 20 to the unit make 4 by 2 units. The fourth slice number is the bottom
    // one.
    WriteContent("sprites/t/card.svg",
                 R"(<svg width="80" height="40" data-slice="1 2 3 4" data-ppu="20" data-pivot="0 1"/>)");
    const Sprite sprite("t/card");
    EXPECT_EQ(sprite.Name(), "card");
    EXPECT_EQ(sprite.WorldSize(), Vec2(4, 2));
    EXPECT_EQ(sprite.Pivot(), Vec2(0, 1));
    EXPECT_EQ(sprite.Slices().bottom, 4);
    EXPECT_THAT(Sprite::List("t"), ElementsAre("t/card"));

    // In turn: a width that is not a plain number, no width at all, markup cut short, and opposite
    // slices of 3 + 3 on a picture only 4 across.
    for (const char* broken : {R"(<svg width="100%" height="4"/>)", R"(<svg height="4"/>)", "<svg",
                               R"(<svg width="4" height="4" data-slice="3 0 3 0"/>)"}) {
        WriteContent("sprites/t/broken.svg", broken);
        EXPECT_THROW(Sprite("t/broken"), DataError) << broken;
    }
    // In a spawned object wrong names become faults instead of an exception, and the first mistake
    // must not hide the second.
    Spawn(R"({"SpriteView": {"sprite": "t/none", "sortingLayer": "Attic"}})");
    EXPECT_THAT(TakeFaults(),
                ElementsAre(HasSubstr("sprite: there is no sprite"), HasSubstr("no sorting layer Attic")));
}

TEST_F(DrawingAssetsTest, TheFontKernsAndFallsBackForChinese) {
    const Font& font = Font::Default();
    EXPECT_LT(font.Kerning('A', 'V'), -0.02f);
    EXPECT_NEAR(font.GlyphOf(U'装').advance, 1, 0.01f);
    EXPECT_TRUE(font.HasGlyph(U'装'));
    EXPECT_FALSE(font.HasGlyph(U'🙂'));
    EXPECT_FALSE(font.GlyphOf(' ').HasInk());
}

} // namespace
} // namespace kelp
