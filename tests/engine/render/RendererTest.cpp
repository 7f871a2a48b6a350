/*
 * Draws small scenes and checks the resulting pixels together with the renderer's own counts of
 * calls, triangles and copies, so that both the look and the savings are held in place. A test
 * spawns a camera and objects, or paints straight onto the screen through Overlay, then takes a
 * picture with Shot() and reads it by screen or world place. The counts describe the latest drawn
 * frame, so they are read before anything else is drawn. The last tests cover movement: particles,
 * and objects that move in fixed steps but are drawn evenly between them.
 */
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ModelView.h"
#include "engine/render/Particles.h"
#include "engine/render/SmoothMotion.h"
#include "engine/render/SpriteView.h"
#include "support/DrawingTest.h"

namespace kelp {
namespace {

using Pixel = Picture::Pixel;
constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

/// Draws into the overlay, in screen pixels.
struct Overlay : Drawable {
    // The painter is stored before StartDrawing() is called, so drawing cannot begin without one.
    explicit Overlay(std::function<void(DrawList&)> painter) : paint(std::move(painter)) { StartDrawing(); }
    std::optional<DrawOrder> OrderIn(const Viewpoint& view) const override {
        // A view without a camera is the overlay. For a camera's view no order is given, which
        // keeps the painter out of the world pictures.
        return view.camera ? std::nullopt : std::optional(DrawOrder{});
    }
    void Draw(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

struct Walker : Component {
    // Moves by the same distance in each fixed step, so the place where it should be drawn between
    // two steps can be worked out.
    void OnFixedStep() override { GetTransform().SetPosition(GetTransform().Position() + Vec3(step, 0, 0)); }

    float step = 0.1f;
};

class RendererTest : public DrawingTest {
protected:
    RendererTest() {
        // A unit square: red above, blue below.
        WriteContent("sprites/flag.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-slice="0 20 0 20">
            <rect width="100" height="100" fill="#00f"/><rect width="100" height="20" fill="#f00"/></svg>)");
        // White, so that the colour set on a ModelView is the one that shows.
        WriteContent("models/Cube.json", R"({"shape": "Box", "color": "#ffffff"})");
    }

    void AddFlatCamera() {
        Spawn(R"({"position": [0, 0, -10], "Camera": {"main": true, "orthographic": true, "clearColor": "#000000"}})");
    }
    // From a height of 12 and tilted down by 50 degrees, the middle of the view meets the ground
    // about 12 / tan(50°) = 10 units ahead, close to the world's origin.
    void AddMapCamera() { Spawn(R"({"position": [0, 12, -10], "rotation": [50, 0, 0], "Camera": {"main": true}})"); }

    static Pixel OnScreen(const Picture& shot, Vec2 point) {
        // A picture's rows count from the top and screen places from the bottom, so y = 0 reads
        // the last row.
        return shot.At(int(point.x), shot.height - 1 - int(point.y));
    }
    static Pixel InWorld(const Picture& shot, Vec3 point) {
        // Needs a main camera that still stands where it stood for the shot; otherwise the place
        // is looked up in the wrong pixel.
        return OnScreen(shot, Camera::Main()->WorldToScreen(point));
    }
    static const DrawStats& Stats() { return Renderer::Get().Stats(); }
};

TEST_F(RendererTest, AModelIsLitAndCastsAShadow) {
    AddMapCamera();
    Spawn(R"({"Light": {"direction": [1, -1, 0]}})");
    Spawn(
        R"({"position": [0, -0.5, 0], "scale": [40, 1, 40], "ModelView": {"model": "Cube", "color": "#808080", "castShadow": false}})");
    // The negative scale mirrors the cube, which reverses the winding of its triangles. It must
    // still show its outer sides and be lit from the right direction.
    SceneObject& cube =
        Spawn(R"({"position": [0, 1, 0], "scale": [-2, 2, 2], "ModelView": {"model": "Cube", "color": "#c00000"}})");
    // The light falls at 45 degrees towards +x. The cube ends at x = 1 and is 2 high, so its
    // shadow covers the ground from x = 1 to x = 3, and this place lies in the middle of it.
    const Vec3 behindCube(2, 0, 0);

    const Picture shot = Shot();
    const int sunnyGround = InWorld(shot, {-2, 0, 0})[1];
    EXPECT_NEAR(sunnyGround, 128, 8);
    EXPECT_LT(InWorld(shot, behindCube)[1], sunnyGround - 20);
    EXPECT_NEAR(InWorld(shot, {0, 2, 0})[0], 192, 12);
    EXPECT_NEAR(InWorld(shot, {0, 1, -1})[0], 110, 12); // the side that the sun only grazes

    cube.Get<ModelView>().castShadow = false;
    // Without the caster the same place must be exactly as bright as open ground, not merely
    // brighter than before.
    EXPECT_EQ(InWorld(Shot(), behindCube)[1], sunnyGround);
}

TEST_F(RendererTest, TheShadowOfWhatStandsStillIsKeptAndFollowsItWhenItMovesOrGoes) {
    AddMapCamera();
    Spawn(R"({"Light": {"direction": [1, -1, 0]}})");
    Spawn(
        R"({"position": [0, -0.5, 0], "scale": [40, 1, 40], "ModelView": {"model": "Cube", "color": "#808080", "castShadow": false}})");
    SceneObject& still = Spawn(R"({"position": [0, 1, 0], "scale": 2, "ModelView": {"model": "Cube"}})");
    SceneObject& moving = Spawn(R"({"position": [-4, 1, 0], "scale": 2, "ModelView": {"model": "Cube"}})");
    // Each cube is 2 high and throws its shadow 2 units towards +x: the still one from 1 to 3, the
    // moving one from -3 to -1. `sunny` lies in front of both and serves as the measure for
    // unshadowed ground.
    const Vec3 behindStill(2, 0, 0), behindMoving(-2, 0, 0), sunny(0, 0, -3);
    const int sunnyGround = InWorld(Shot(), sunny)[1];

    // Each frame the moving cube turns a little; the still one is drawn into the shadow map only while it settles.
    std::vector<size_t> triangles;
    for (int frame = 0; frame < 6; ++frame) {
        moving.GetTransform().SetRotation(glm::angleAxis(0.01f * float(frame), Vec3(0, 1, 0)));
        const Picture shot = Shot();
        triangles.push_back(Stats().triangles);
        EXPECT_LT(InWorld(shot, behindStill)[1], sunnyGround - 20) << frame;
        EXPECT_LT(InWorld(shot, behindMoving)[1], sunnyGround - 20) << frame;
    }
    // Fewer triangles at the end show that the still cube has left the per-frame shadow pass. The
    // equal counts of the last two frames show that the saving has settled.
    EXPECT_LT(triangles.back(), triangles.front());
    EXPECT_EQ(triangles.back(), triangles[4]);

    // Moving the cube must undo its kept shadow at once: the old place is sunny in the very next
    // shot, and the shadow has moved along by 6 in z.
    still.GetTransform().SetPosition({0, 1, 6});
    Picture shot = Shot();
    EXPECT_EQ(InWorld(shot, behindStill)[1], sunnyGround);
    EXPECT_LT(InWorld(shot, behindStill + Vec3(0, 0, 6))[1], sunnyGround - 20);
    // Gives the cube time to settle again, so that destroying it tests the removal of a kept
    // shadow and not of one drawn afresh.
    for (int frame = 0; frame < 6; ++frame) Shot();
    still.Destroy();
    Frames();
    shot = Shot();
    EXPECT_EQ(InWorld(shot, behindStill + Vec3(0, 0, 6))[1], sunnyGround);
    // The other cube must keep its shadow when the kept one is dropped.
    EXPECT_LT(InWorld(shot, behindMoving)[1], sunnyGround - 20);
}

TEST_F(RendererTest, WhileTheCameraPansTheShadowsOfWhatStandsStillAreDrawnAsTheyAreAndKeptOnlyOnceItStops) {
    SceneObject& camera = Spawn(R"({"position": [0, 12, -10], "rotation": [50, 0, 0], "Camera": {"main": true}})");
    Spawn(R"({"Light": {"direction": [1, -1, 0]}})");
    Spawn(
        R"({"position": [0, -0.5, 0], "scale": [40, 1, 40], "ModelView": {"model": "Cube", "color": "#808080", "castShadow": false}})");
    Spawn(R"({"position": [0, 1, 0], "scale": 2, "ModelView": {"model": "Cube"}})");
    const Vec3 behindStill(2, 0, 0), sunny(0, 0, -3);
    const int sunnyGround = InWorld(Shot(), sunny)[1];

    // The sun's map follows the view in whole texels, so a pan moves it in every frame: a map of still casters
    // would be made and copied again each time, for nothing.
    for (int frame = 0; frame < 8; ++frame) {
        // Counts from frame + 1, so that the first round already moves the camera away from where
        // the earlier shot was taken.
        camera.GetTransform().SetPosition({0.3f * float(frame + 1), 12, -10});
        const Picture shot = Shot();
        // No copies alone would prove little; the shadow must also be there in each frame of the
        // pan.
        EXPECT_LT(InWorld(shot, behindStill)[1], sunnyGround - 20) << frame;
        EXPECT_EQ(Stats().shadowCopies, 0) << frame;
    }
    std::vector<int> copies;
    for (int frame = 0; frame < 6; ++frame) {
        const Picture shot = Shot();
        EXPECT_LT(InWorld(shot, behindStill)[1], sunnyGround - 20) << frame;
        // Only the last count is checked, since the frames just after the stop may still be
        // settling.
        copies.push_back(Stats().shadowCopies);
    }
    EXPECT_EQ(copies.back(), 1); // once it has stood still, the cube's shadow is kept and copied
}

TEST_F(RendererTest, TheStairsAlongAModelsEdgesAreSmoothedAndWhatLiesBetweenThemIsNot) {
    AddFlatCamera();
    Spawn(R"({"Light": {"shadows": false}})");
    // Turned a little, so that its top edge climbs one pixel in about six.
    Spawn(R"({"rotation": [0, 0, 10], "scale": [6, 6, 1], "ModelView": {"model": "Cube"}})");
    const Picture shot = Shot();
    const int inside = InWorld(shot, {0, 0, 0})[1];
    // The limits below are fractions of this level, so they mean something only if the cube is
    // clearly brighter than the black behind it.
    ASSERT_GT(inside, 100);
    // Up each column from the middle to where the cube ends.
    const Vec2 middle(Camera::Main()->WorldToScreen({0, 0, 0}));
    int columns = 0, blended = 0;
    for (int x = int(middle.x) - 100; x <= int(middle.x) + 100; ++x, ++columns) {
        int y = int(middle.y);
        while (OnScreen(shot, {x, y})[1] > inside * 7 / 8) ++y;
        // The first pixel no brighter than 7/8 of the inside. If it is still above 1/8, it is a
        // blend of cube and background; a hard edge would drop straight to black. With an inside
        // of 160, levels from 21 to 140 count as blended.
        const int level = OnScreen(shot, {x, y})[1];
        blended += level > inside / 8;
    }
    EXPECT_GT(blended, columns / 2); // none without smoothing
    // The smoothing must touch edges only, so places well within the cube keep exactly the same
    // level.
    for (const Vec3& point : {Vec3(-1, -1, 0), Vec3(1.5f, 1, 0), Vec3(0, 2.5f, 0)})
        EXPECT_EQ(InWorld(shot, point)[1], inside) << point.x << " " << point.y;
    EXPECT_EQ(InWorld(shot, {0, 4, 0}), Black);
}

TEST_F(RendererTest, CopiesOfAModelShareTheirCallsAndUnseenOnesAreLeftOut) {
    AddMapCamera();
    const SceneObject& cube = Spawn(R"({"ModelView": {"model": "Cube"}})");
    for (int i = 0; i < 200; ++i) {
        SceneObject& copy = Instantiate(cube);
        // The first hundred copies stay in view, spread over five depths; the others go to x =
        // 500, far outside it. Each copy gets its own red, so different colours must not split a
        // call.
        copy.GetTransform().SetPosition({i < 100 ? 0 : 500, 0, i % 5});
        copy.Get<ModelView>().color.r = float(i) / 200;
    }
    Instantiate(cube).SetLayer(5);
    Camera::Main()->hiddenLayers = {5};
    Shot();
    // The first cube and the hundred near copies. The far copies are out of sight, and the one on
    // layer 5 is hidden from the camera.
    EXPECT_EQ(Stats().models, 101);
    EXPECT_EQ(Stats().drawCalls, 2);

    for (const char* shape : {"Box", "Cone", "Wedge"}) {
        WriteContent(Format("models/{0}.json", shape), Format(R"({{"shape": "{0}"}})", shape));
        // Three further models, one copy of each. With calls of their own they would bring the
        // count from 2 to at least 5.
        Instantiate(cube).Get<ModelView>().model = Model(shape);
    }
    Shot();
    EXPECT_EQ(Stats().drawCalls, 4); // the small models are merged
}

TEST_F(RendererTest, FlatThingsSortByLayerThenOrderAndShareOneCall) {
    AddFlatCamera();
    auto bar = [&](float y, const char* rest) {
        Spawn(Format(R"({{"LineView": {{"points": [[-1, {0}, 0], [1, {0}, 0]], "width": 0.5, {1}}}}})", y, rest));
    };
    // Bars at the same height overlap, and each pair tests one rule. At 1 the layer decides,
    // although the green bar has the higher order. At 2 the order decides, although green was
    // spawned later. At 3 the additive green joins the red into yellow.
    bar(1, R"("color": "#ff0000", "sortingLayer": "Player")");
    bar(1, R"("color": "#00ff00", "sortingLayer": "Enemy", "sortingOrder": 9)");
    bar(2, R"("color": "#0000ff", "sortingOrder": 1)");
    bar(2, R"("color": "#00ff00")");
    bar(3, R"("color": "#ff0000")");
    bar(3, R"("color": "#00ff00", "additive": true)");
    Spawn(R"({"position": [0, -2, 0], "SpriteView": {"sprite": "flag", "flipY": true}})");
    Spawn(R"({"position": [50, 0, 0], "SpriteView": {"sprite": "flag"}})");

    const Picture shot = Shot();
    EXPECT_EQ(InWorld(shot, {0, 1, 0}), Red);
    EXPECT_EQ(InWorld(shot, {0, 2, 0}), Blue);
    EXPECT_EQ(InWorld(shot, {0, 3, 0}), (Pixel{255, 255, 0, 255}));
    // Flipped, the sprite has its red fifth at the bottom, from -2.5 to -2.3.
    EXPECT_EQ(InWorld(shot, {0, -2.4f, 0}), Red);
    // Six bars and one sprite; the sprite at x = 50 is out of view and not counted.
    EXPECT_EQ(Stats().drawables, 7);
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(RendererTest, SlicesClipsAndTextShareOneCall) {
    const Overlay overlay([](DrawList& list) {
        // The slices keep the red strip at its own 20 pixels, from 480 to 500, however tall the
        // box is. So 485 is red and 475 blue.
        list.AddSliced(Sprite("flag"), {{0, 0}, {100, 500}}, Color::White());
        list.AddGlyph('l', {300, 600}, 200, Color::FromHex(0x00ff00));
        // Applies only to what is added afterwards: the glyph above lies outside this box and must
        // still show.
        list.SetClip(DrawBox{{200, 0}, {300, 490}});
        // Drawn without slices, the red fifth is stretched with the rest to 400..500, so 410 is
        // red and 390 blue. The clip cuts it off at x = 200 and y = 490, which leaves (195, 100)
        // and (250, 495) black.
        list.AddSprite(Sprite("flag"), {{150, 0}, {350, 500}}, Color::White());
    });
    const Picture shot = Shot();
    const std::pair<Vec2, Pixel> expected[] = {{{50, 485}, Red},    {{50, 475}, Blue},   {{250, 410}, Red},
                                               {{250, 390}, Blue},  {{250, 495}, Black}, {{195, 100}, Black},
                                               {{327, 670}, Green}, {{350, 670}, Black}};
    for (const auto& [point, pixel] : expected) EXPECT_EQ(OnScreen(shot, point), pixel) << point.x << " " << point.y;
    EXPECT_EQ(Stats().drawCalls, 1);
}

TEST_F(RendererTest, AFullAtlasSpillsOntoASecondPageAndIsLaterPackedAfresh) {
    int count = 40; // a page holds 36 of these
    for (int i = 0; i < count; ++i)
        WriteContent(Format("sprites/big{0}.svg", i),
                     Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600">
                        <rect width="600" height="600" fill="#{0:x2}00ff"/></svg>)",
                            i));
    // `count` is captured by reference, so changing it later changes what the same overlay draws
    // in the next frame.
    const Overlay overlay([&count](DrawList& list) {
        for (int i = 0; i < count; ++i) // each leaves a strip of the one before in view
            list.AddSprite(Sprite(Format("big{0}", i)), {{i * 10, 0}, {i * 10 + 600, 600}}, Color::White());
    });
    const auto expectStripsFromPages = [&](std::size_t pages) {
        const Picture shot = Shot();
        // Sprite i shows only from i * 10 to i * 10 + 10 before the next one covers it, and its
        // red level is i. A sprite taken from the wrong place on a page would therefore show the
        // wrong number.
        for (int i = 0; i < count; ++i) EXPECT_EQ(OnScreen(shot, {i * 10 + 5, 300}), (Pixel{uint8_t(i), 0, 255, 255}));
        EXPECT_EQ(Renderer::Get().LoadedAssets().size(), pages);
    };
    expectStripsFromPages(2);
    // With nothing drawn for 600 frames the sprites fall out of use. The three that come back must
    // then fit on one fresh page instead of reviving both old ones.
    count = 0;
    Device::Current().screenSize = {40, 40}; // so that waiting is cheap
    Frames(600);
    // The size has to be put back before the next check, whose sample points reach beyond a 40
    // pixel screen.
    Device::Current().screenSize = {540, 960};
    count = 3;
    expectStripsFromPages(1);
}

TEST_F(RendererTest, ASpriteIsDrawnOnlyWhereItShowsWithTheSamePixels) {
    WriteContent("sprites/ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
        <circle cx="100" cy="100" r="90" fill="none" stroke="#ffc040" stroke-width="12"/></svg>)");
    // The same ring twice, turned and faded alike: on the left as a whole rectangle, on the right as a sprite.
    const Overlay overlay([](DrawList& list) {
        const Sprite ring("ring");
        const auto turned = [](float x) {
            return glm::rotate(glm::translate(Mat4(1), Vec3(x, 480, 0)), 0.3f, Vec3(0, 0, 1));
        };
        const Color faded(1, 1, 1, 0.8f);
        std::array<DrawVertex, 4> whole;
        for (int i = 0; i < 4; ++i) {
            // Gives the corners (0, 0), (1, 0), (1, 1), (0, 1), going once around the square; the
            // position below spreads them over -110..110, the same box that AddSprite() gets.
            const Vec2 uv(i == 1 || i == 2, i >= 2);
            whole[i] = {{uv * 220.0f - 110.0f, 0}, uv, faded};
        }
        list.SetLocal(turned(135));
        list.AddTriangles(ring, whole, DrawList::QuadTriangles);
        list.SetLocal(turned(405));
        list.AddSprite(ring, {{-110, -110}, {110, 110}}, faded);
    });
    const Picture shot = Shot();
    EXPECT_EQ(Stats().triangles, 2u + 32u); // the clear middle and corners are left out, in sixteen sides
    int differing = 0, inked = 0;
    for (int y = 330; y < 630; ++y) {
        for (int x = 0; x < 270; ++x) {
            // The two centres, 135 and 405, are 270 pixels apart, so a shift by 270 finds the
            // matching pixel.
            const Pixel whole = OnScreen(shot, {x, y}), outlined = OnScreen(shot, {x + 270, y});
            inked += whole != Black;
            // A channel may differ by 2 levels, which allows for rounding between the two ways of
            // drawing.
            for (int channel = 0; channel < 3; ++channel) differing += std::abs(whole[channel] - outlined[channel]) > 2;
        }
    }
    // Guards against an empty success: two black halves would match as well.
    EXPECT_GT(inked, 5000);
    EXPECT_EQ(differing, 0);
}

TEST_F(RendererTest, ASpriteShownSmallIsDrawnAsItsRectangle) {
    WriteContent("sprites/ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
        <circle cx="100" cy="100" r="90" fill="none" stroke="#ffc040" stroke-width="12"/></svg>)");
    WriteContent("sprites/disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
        <circle cx="100" cy="100" r="96" fill="#ffc040"/></svg>)");
    // Each triangle costs the software driver as much as a few dozen pixels, whatever it covers.
    const struct {
        const char* sprite;
        float side; // on screen, in pixels
        // A full outline with n sides takes n - 2 triangles and one with a hole takes 2n, so the
        // disc needs 14 or 6 and the ring 32 or 16. The rectangle needs 2.
        size_t triangles;
    } cases[] = {
        {"ring", 220, 32}, // without its clear middle and corners, in sixteen sides
        {"ring", 100, 16}, // in eight
        {"ring", 24, 2},   // as its rectangle
        {"disc", 200, 14}, // without its clear corners, in sixteen sides
        {"disc", 100, 6},  // in eight
        {"disc", 24, 2},   // as its rectangle
    };
    for (const auto& each : cases) {
        // Lives only for one round, so the sprite of an earlier row is not counted with the next.
        const Overlay overlay([&each](DrawList& list) {
            list.AddSprite(Sprite(each.sprite), {Vec2(100), Vec2(100 + each.side)}, Color::White());
        });
        Shot();
        EXPECT_EQ(Stats().triangles, each.triangles) << each.sprite << " " << each.side;
    }
}

TEST_F(RendererTest, WhatIsOpaqueThroughoutIsDrawnWithoutBlendingAndTheRestBlends) {
    AddFlatCamera();
    SceneObject& ground = Spawn(R"({"SpriteView": {"sprite": "flag", "mode": "Tiled", "size": 600}})");
    // Lies at z = -1, nearer to the camera than the ground, with an alpha of 128 out of 255.
    Spawn(R"({"LineView": {"points": [[-1, 0.2, -1], [1, 0.2, -1]], "width": 0.5, "color": "#00ff0080"}})");
    // Over full blue, the half-clear green bar gives 128 green and leaves 127 blue. With the
    // ground at half alpha, blue over black is 128, and the bar halves that again to 64. The faded
    // ground can no longer go through the opaque call, so that count falls to 0.
    const struct {
        float groundAlpha;
        int opaqueCalls;
        Pixel bare, covered;
    } cases[] = {
        {1, 1, Blue, {0, 128, 127, 255}},
        {0.5f, 0, {0, 0, 128, 255}, {0, 128, 64, 255}}, // faded: the black of the camera shows through
    };
    for (const auto& each : cases) {
        ground.Get<SpriteView>().color = Color(1, 1, 1, each.groundAlpha);
        const Picture shot = Shot();
        EXPECT_EQ(Stats().opaqueCalls, each.opaqueCalls) << each.groundAlpha;
        for (const auto& [point, pixel] : {std::pair{Vec3(3, 0.2f, 0), each.bare}, {Vec3(0, 0.2f, 0), each.covered}}) {
            const Pixel shown = InWorld(shot, point);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(shown[channel], pixel[channel], 2) << each.groundAlpha << " " << point.x;
        }
    }
}

TEST_F(RendererTest, AVastTiledGroundRepeatsAndScrolls) {
    AddFlatCamera();
    // The ground runs from -300, so tiles begin at whole units and red would fill 0.8 to 1 of
    // each. The offset of half a tile brings it to 0.3..0.5, which makes 0.4 red and 0.9 blue.
    Spawn(R"({"SpriteView": {"sprite": "flag", "mode": "Tiled", "size": 600, "offset": [0, 0.5]}})");
    const Picture shot = Shot();
    // One tile on each side of zero, so that the repeat is also checked for negative places.
    for (float tile : {-3.0f, 2.0f}) {
        EXPECT_EQ(InWorld(shot, {1, tile + 0.4f, 0}), Red);
        EXPECT_EQ(InWorld(shot, {1, tile + 0.9f, 0}), Blue);
    }
}

TEST_F(RendererTest, DrawsAgainAfterAResizeAndARestart) {
    for (const Vec2Int& size : {Vec2Int(200, 300), Vec2Int(320, 240)}) {
        AddFlatCamera();
        Spawn(R"({"SpriteView": {"sprite": "flag"}})");
        Spawn(R"({"position": [2, 0, 0], "ModelView": {"model": "Cube", "color": "#00ff00"}})");
        // Draws once at the old size first, so that the change of size meets a renderer already
        // set up for another one.
        Shot();
        Device::Current().screenSize = size;
        const Picture shot = Shot();
        EXPECT_EQ(shot.width, size.x);
        EXPECT_EQ(InWorld(shot, {0, 0, 0}), Blue);
        EXPECT_GT(InWorld(shot, {2, 0, 0})[1], 100);
        // The second round has to spawn its scene again and draw it after this restart, at yet
        // another size.
        Restart();
    }
}

TEST_F(RendererTest, WithoutModelsAFrameAsLargeAsTheWindowIsDrawnStraightIntoIt) {
    AddFlatCamera();
    Spawn(R"({"SpriteView": {"sprite": "flag"}})");
    const struct {
        const char* what;
        Vec2Int screen;
        bool model;
        int copies;
    } cases[] = {
        {"flat things only", {540, 960}, false, 0},
        {"a screen smaller than the window", {200, 300}, false, 1},
        {"a model", {540, 960}, true, 1}, // the frame, into which its edges were smoothed
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Device::Current().screenSize = each.screen;
        SceneObject* cube =
            each.model ? &Spawn(R"({"position": [2, 0, 0], "ModelView": {"model": "Cube", "color": "#00ff00"}})")
                       : nullptr;
        const Picture shot = Shot();
        EXPECT_EQ(Stats().copies, each.copies);
        EXPECT_EQ(shot.width, each.screen.x);
        EXPECT_EQ(InWorld(shot, {0, 0, 0}), Blue);
        // Checks the red strip as well as the blue, so that a picture drawn straight into the
        // window cannot pass upside down.
        EXPECT_EQ(InWorld(shot, {0, 0.45f, 0}), Red);
        if (cube) {
            EXPECT_GT(InWorld(shot, {2, 0, 0})[1], 100);
            // Removed, with a frame run afterwards, so that a row added below would not find this
            // model still in the scene.
            cube->Destroy();
            Frames();
        }
    }
}

TEST_F(RendererTest, ParticlesCatchUpWhenDrawnAndLeaveTheGamesRandomnessAlone) {
    AddFlatCamera();
    auto& particles = Spawn(R"({"Particles": {"rate": 100, "loop": true, "life": 0.5}})").Get<Particles>();
    // A copy of the game's random stream, taken before the particles play. If they drew numbers
    // from the shared stream, its next value would no longer equal the copy's.
    RandomStream untouched = Random::Stream();
    Play(3);
    Shot();
    // 100 particles a second, each living 0.5 seconds, leave 50 alive at a time, with two
    // triangles each. The first shot comes only after 3 seconds of play and must still show the
    // full number.
    EXPECT_NEAR(Stats().triangles / 2, 50, 1);
    EXPECT_EQ(Random::Value(), untouched.Value());

    particles.Stop();
    Play(0.25);
    // Stopping ends the supply but not the living particles: after 0.25 of their 0.5 seconds half
    // of them are left.
    EXPECT_NEAR(Stats().triangles / 2, 25, 1);
    Play(0.3);
    // 0.25 + 0.3 seconds exceed the life of even the youngest particle, and only then does playing
    // end.
    EXPECT_FALSE(particles.IsPlaying());

    particles.rate = 0;
    particles.loop = false;
    particles.burst = 7;
    particles.Play();
    Frames(3);
    // With no rate and no loop only the burst is left, so the number is exact.
    EXPECT_EQ(Stats().triangles / 2, 7u);
}

TEST_F(RendererTest, SteppedMovementIsDrawnEvenlyButAJumpIsNot) {
    SceneObject& object = Spawn(R"({"SmoothMotion": {}, "children": [{"name": "Body"}]})");
    Walker& walker = object.Add<Walker>();
    // Reads the child, not the walker itself, so the smoothing has to carry down to what hangs
    // below it.
    auto drawnX = [&] { return SmoothMotion::DrawnWorld(object.GetTransform().Child(0))[3].x; };
    Renderer::Get().SetDrawing(true);
    // Lets a few steps pass, so that there is an earlier place to draw from.
    Frames(2);
    for (int frame = 0; frame < 7; ++frame) {
        const float before = drawnX();
        Frames();
        // The drawn place moves by the frame's share of a step, whether or not a step happened to
        // fall into that frame.
        EXPECT_NEAR(drawnX() - before, walker.step * FrameSeconds / Time::FixedStep, 1e-4);
    }

    object.SetActive(false);
    // Switching the object back on must forget the earlier steps; it is drawn exactly where it
    // stands and does not glide in from an older place.
    object.SetActive(true);
    Renderer::Get().DrawNow();
    EXPECT_EQ(drawnX(), object.GetTransform().Position().x);

    // Steps of 10 units count as jumps, so the object is drawn at its true place instead of
    // somewhere between.
    walker.step = 10;
    Frames(2);
    EXPECT_EQ(drawnX(), object.GetTransform().Position().x);
}

// Members leave a crowd in any order: one from the middle, then the one that took its place, and one comes back.
TEST_F(RendererTest, ACrowdIsDrawnEvenlyWhileMembersLeaveAndReturn) {
    std::vector<SceneObject*> crowd;
    float step = 0;
    for (int i = 0; i < 5; ++i) {
        crowd.push_back(&Spawn(R"({"SmoothMotion": {}})"));
        step = crowd.back()->Add<Walker>().step;
    }
    const auto lagOf = [](const SceneObject& member) {
        return member.GetTransform().Position().x - SmoothMotion::DrawnWorld(member.GetTransform())[3].x;
    };
    // The drawn place lies between the last two steps. With a step of 0.1 and a quarter of the
    // next one gone, a walker is drawn 0.075 behind its true place.
    const auto lag = [step] { return step * (1 - Time::StepFraction()); }; // how far behind a walker is drawn
    Renderer::Get().SetDrawing(true);
    crowd[1]->SetActive(false);
    // From here on crowd[4] points to a destroyed object and is not used again.
    crowd[4]->Destroy();
    Frames(3);
    for (const int staying : {0, 2, 3}) EXPECT_NEAR(lagOf(*crowd[staying]), lag(), 1e-4) << staying;
    // One that is switched off is drawn where it stands, without any lag.
    EXPECT_EQ(lagOf(*crowd[1]), 0);

    // Returning and leaving in the same frame checks that each member still finds its own earlier
    // place after the others have been rearranged.
    crowd[1]->SetActive(true);
    crowd[0]->SetActive(false);
    Frames(3);
    for (const int staying : {1, 2, 3}) EXPECT_NEAR(lagOf(*crowd[staying]), lag(), 1e-4) << staying;
    EXPECT_EQ(lagOf(*crowd[0]), 0);
}

} // namespace
} // namespace kelp
