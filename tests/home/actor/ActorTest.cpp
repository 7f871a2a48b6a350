#include "core/app/App.h"
#include "core/save/SavedText.h"
#include "drive/Script.h"
#include "engine/device/Device.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Plane.h"
#include "engine/render/Camera.h"
#include "fight/lives/JiJiaLifeSystem.h"
#include "home/actor/ActorBagController.h"
#include "home/actor/ActorShoot.h"
#include "home/actor/BagSystem.h"
#include "home/actor/BuildActorManager.h"
#include "home/actor/BuildActorSystem.h"
#include "home/actor/GameActor.h"
#include "home/buildings/BuildingSite.h"
#include "home/cameras/OrbitCamera.h"
#include "home/research/TechSystem.h"
#include "home/zones/BuildingDeliveryArea.h"
#include "home/zones/BuildingStoreArea.h"
#include "home/zones/BuildingStoreNotPutArea.h"
#include "pilots/RoverPilot.h"
#include "support/HomeSceneTest.h"
#include "ui/dialogs/DialogManager.h"

namespace kelp {
namespace {

using enum GoodIDs;

class ActorTest : public HomeSceneTest {
protected:
    static void PresetBag(std::initializer_list<std::pair<GoodIDs, int>> runs) {
        std::vector<GameResourceData> entries;
        for (const auto& [good, count] : runs) entries.insert(entries.end(), count, {good});
        SavedText::Cell cell("BagSystem_BagResourceDataStr");
        SavedText::WriteList(cell, entries);
    }
    static void PresetPlace(float x, float z) {
        PersistenceData<int>("MapAreaModel_MapAreaNextUnlockID").SetValue(5);
        SavedText::Cell("BuildActorSystem_ActorDataStr").SetValue(ToJsonText(BuildActorData{{x, 0, z}}));
    }

    void DriveTo(const std::string& path) { RoverPilot(driver).DriveTo(Target::Of(Place(path))); }
    /// Pushes the stick all the way, and leaves the finger down.
    void Push(Vec2 direction) {
        ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
        const Vec2 middle = Target::Point({0.5f, 0.4f}).Position();
        driver.Press(middle);
        driver.MoveTo(middle + direction * 200.0f);
    }

    static GameActor& Actor() { return *BuildActorManager::Instance().GetActiveActor(); }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }
    /// Whether the front of the vehicle, its middle or either corner, lies in the shape.
    static bool NoseTouches(const Outline& shape) {
        const Transform& vehicle = Actor().GetTransform();
        return std::ranges::any_of(std::array{-0.5f, 0.0f, 0.5f}, [&](float side) {
            const Vec3 point = vehicle.Position() + vehicle.Forward() * 1.1f + vehicle.Right() * side;
            Outline nose{.points = {Flatten(point, PhysicsPlane::XZ)}, .radius = 0.01f};
            nose.UpdateBounds();
            return nose.Overlaps(shape);
        });
    }
    static BlockList& Bag() { return GetSystem<BagSystem>().BagResources; }
    static int Carried(GoodIDs good) { return static_cast<int>(Bag().AllOf(good).size()); }
};

TEST_F(ActorTest, TheBagHoldsSixtyInColumnsOfTenAndComesBackInOrder) {
    PresetBag({{GangCai, 1}, {Money, 1}, {YeKe, 56}, {TaiKuai, 1}}); // coins are no blocks: a damaged entry
    PresetPlace(3.2f, -4); // on the free crystal, which must not be picked before the bag is back
    Start();
    driver.Play(2);
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(Bag().Count(), 60);
        EXPECT_EQ(Bag()[0].data.itemID, GangCai);
        EXPECT_EQ(Bag()[57].data.itemID, TaiKuai);
        const Vec3 first = Bag()[0].GetTransform().LocalPosition();
        EXPECT_LT(Distance(Bag()[10].GetTransform().LocalPosition() - first, Vec3(0, 0, -0.25f)), 1e-4f);
        EXPECT_LT(Distance(Bag()[59].GetTransform().LocalPosition() - first, Vec3(0, 2.25f, -1.25f)), 1e-4f);
        EXPECT_EQ(GetSystem<BuildActorSystem>().PickResourceSumDatas.at(static_cast<int>(YeKe)).Value(), 2);
        ComeBackAfter(1);
        driver.Play(1);
    }
}

TEST_F(ActorTest, EachCarLevelBringsItsVehicleAndSpeedAndKeepsPlaceAndBag) {
    PresetBag({{YeKe, 12}});
    PresetPlace(0, 1);
    Start();
    for (const auto& [level, name, speed] : {std::tuple(0, "Rover", 5.0f), {1, "Hauler", 6.5f}, {2, "Racer", 8.0f}}) {
        const Vec2 parked = RoverPilot::Place();
        GetSystem<BuildActorSystem>().SetActorCarLevel(level);
        driver.Play(0.3);
        EXPECT_EQ(Actor().Object().Name(), name);
        EXPECT_EQ(RoverPilot::Place(), parked);
        EXPECT_EQ(Actor().Object().FindAllInChildren<GameResourceItem>().size(), 12u);

        Push({0, 1});
        driver.Play(1);
        driver.Release();
        driver.Play(0.2);
        EXPECT_NEAR(RoverPilot::Place().y - parked.y, speed, 0.3f);
    }
    driver.Play(10);
    EXPECT_THAT(Scene::Current().FindAll<ActorBullet>().size(), testing::AllOf(testing::Ge(30u), testing::Le(42u)));
}

TEST_F(ActorTest, BuildingsRubbleAndTheBorderStopTheVehicle) {
    Preset(BuildingType::MuBao, 1);
    Start();
    const auto driveBlindly = [&](Vec2 from, Vec2 direction) {
        RoverPilot(driver).DriveTo(from);
        Push(direction);
        driver.Play(1.5);
        driver.Release();
        return RoverPilot::Place();
    };
    EXPECT_GT(driveBlindly({0, -5}, {0, -1}).y, -8);
    EXPECT_LT(driveBlindly({0, 14}, {0, 1}).y, 17.6f);
    EXPECT_GT(Distance(driveBlindly({-4.8f, -1}, {0, 1}), Vec2(-4.8f, 3)), 2.7f);
    RoverPilot(driver).DriveTo(Vec2(-4.8f, 7)); // round the hub
    EXPECT_TRUE(RoverPilot::FindWay({0, 22}).empty());
}

// A player lets go when the rover is seen on the pad: it must stop there, and stay where it was on the screen.
TEST_F(ActorTest, LetGoAtFullSpeedOverAPadItStopsOnItAndStaysPutOnTheScreen) {
    PresetBag({{YeKe, 2}}); // less than the Command Hub costs, so that no camera shot follows
    PresetPlace(-3.6f, -5);
    Start();
    const SceneObject& pad = Place("CommandHub/BuildZone");
    const Vec3 padMiddle = pad.GetTransform().Position();
    Push({0, 1});
    ASSERT_TRUE(driver.PlayUntil([&] { return RoverPilot::Place().y >= padMiddle.z; }, 3));
    EXPECT_NEAR(Length(Actor().Object().Get<Body>().Velocity()), 5, 0.01f);
    const Vec2 letGo = RoverPilot::Place();
    const Vec2 seen = OnScreen(Actor().GetTransform().Position());
    driver.Release();
    driver.Play(1.5);

    EXPECT_LT(Distance(RoverPilot::Place(), letGo), 0.15f);
    EXPECT_TRUE(Actor().Object().Get<Collider>().GetOutline().Overlaps(pad.Get<Collider>().GetOutline()));
    EXPECT_EQ(Bag().Count(), 0);
    const float padWidth = OnScreen(padMiddle + Vec3(1.1f, 0, 0)).x - OnScreen(padMiddle - Vec3(1.1f, 0, 0)).x;
    EXPECT_LT(Distance(OnScreen(Actor().GetTransform().Position()), seen), padWidth / 4)
        << "the view has slid on after the rover stopped";
}

// Nothing of the vehicle goes into a building: not its nose head on, nor its corners at a slant, and a slanting push
// slides it along the wall.
TEST_F(ActorTest, ABuildingHoldsOffTheWholeVehicleWhichSlidesAlongIt) {
    Preset(BuildingType::MuBao, 1);
    Preset(BuildingType::KuangJing, 1);
    PresetPlace(0, 20);
    Start();
    struct Case {
        const char* building;
        Vec2 from, push;
        float slide; // eastwards, at least
    };
    for (const auto& [building, from, push, slide] : {Case{"SteelMine", {6.3f, 21}, {0, 1}, 0},
                                                      {"SteelMine", {5, 20.5f}, {1, 1}, 2.5f},
                                                      {"CommandHub", {-4.8f, -1.5f}, {0, 1}, 0},
                                                      {"CommandHub", {-4.2f, -1.5f}, {0.3f, 1}, 1.5f}}) {
        SCOPED_TRACE(Format("{0} from {1:0.0}, {2:0.0}", building, from.x, from.y));
        const Outline& footprint = Place(std::string(building) + "/Look").Get<Collider>().GetOutline();
        RoverPilot(driver).DriveTo(from);
        Push(Normalized(push));
        int framesInside = 0;
        for (int frame = 0; frame < 90; ++frame) {
            driver.Step();
            framesInside += NoseTouches(footprint);
        }
        driver.Release();
        EXPECT_EQ(framesInside, 0) << "the front of the vehicle went into the building";
        if (slide > 0) {
            EXPECT_GE(RoverPilot::Place().x - from.x, slide) << "it did not slide along the wall";
        }
    }
}

// There is a way to each zone of a finished base, shown or not, and the vehicle itself, driven along it, gets its
// middle onto the zone: stores, drop and sell zones, and the gates' entries.
TEST_F(ActorTest, EveryZoneOfTheWholeBaseCanBeReached) {
    constexpr int ZoneLayer = 8;
    for (const BuildingType type : EnumValues<BuildingType>())
        if (type >= BuildingType::MuBao && type != BuildingType::DiDong) Preset(type, 1);
    for (int panel = 1; panel < 8; ++panel) Preset(BuildingType::TYNBan, 1, panel);
    Preset(BuildingType::JBFYD, 1, 1);
    PresetPlace(0, 30);
    App::Instance().Model.IsAdRemoved.SetValue(true);
    Start();
    driver.Play(1);
    const auto zones = Scene::Current().Find("Buildings")->FindAllInChildren<BuildingBase>(Search::IncludeInactive);
    EXPECT_GT(zones.size(), 50u);
    for (const BuildingBase* zone : zones) {
        if (zone->GetBuildingType() >= BuildingType::MuBao) continue;
        const Vec2 place = Flatten(zone->GetTransform().Position(), PhysicsPlane::XZ);
        EXPECT_FALSE(RoverPilot::FindWay(place).empty()) << zone->Object().Path();
    }

    const auto shapes = Scene::Current().Find("Buildings")->FindAllInChildren<Collider>(Search::IncludeInactive);
    int driven = 0;
    for (const Collider* shape : shapes) {
        if (!shape->IsTrigger() || shape->Object().Layer() != ZoneLayer) continue;
        ++driven;
        SCOPED_TRACE(shape->Object().Path());
        const Vec2 middle = Flatten(shape->GetTransform().Position(), PhysicsPlane::XZ) + shape->Offset();
        for (const Ref<Dialog>& screen : std::vector(DialogManager::Instance().ListActiveDialog))
            if (screen) screen->DeactivateDirectly(); // what a gate asks
        try {
            RoverPilot(driver).DriveTo(middle);
        } catch (const std::exception& problem) {
            ADD_FAILURE() << problem.what();
            continue;
        }
        const Vec2 gap = glm::abs(RoverPilot::Place() - middle);
        if (const auto* box = dynamic_cast<const BoxCollider*>(shape)) {
            EXPECT_TRUE(gap.x < box->Size().x / 2 && gap.y < box->Size().y / 2) << gap.x << ", " << gap.y;
        } else {
            EXPECT_LT(Length(gap), dynamic_cast<const CircleCollider&>(*shape).Radius());
        }
    }
    EXPECT_GT(driven, 50);
}

// The vehicle counts as on a pad when its body is, whichever way it faces; touching two pads side by side, only the
// one that its middle is over, or nearest, takes. Here the well's output stack and, 0.5 to its east, its level-up pad.
TEST_F(ActorTest, ItIsOnThePadThatItsBodyCoversAndBetweenTwoOnTheOneNearerItsMiddle) {
    enum Taker { Neither, Stack, LevelUp };
    struct Case {
        Vec2 middle;
        float heading; // degrees from north, clockwise
        Taker takes;
    };
    const Case cases[] = {
        {{3.2f, -0.6f}, 0, Stack},   // in the middle of the stack
        {{6, -0.6f}, 0, LevelUp},    // in the middle of the level-up pad
        {{6, -2.5f}, 0, LevelUp},    // short of the pad, pointing at it: its front half is on it
        {{6, -2.5f}, 90, Neither},   // the same place, across: it stays off
        {{6, -2.5f}, 180, LevelUp},  // backed onto it
        {{4.1f, -0.6f}, 90, Stack},  // lengthwise over both, its middle over the stack
        {{5, -0.6f}, 90, LevelUp},   // lengthwise over both, its middle over the pad
        {{4.45f, -0.6f}, 0, Stack},  // across the gap, nearer the stack
        {{4.7f, -0.6f}, 0, LevelUp}, // across the gap, nearer the pad
    };
    for (const auto& [middle, heading, takes] : cases) {
        SCOPED_TRACE(Format("at {0:0.00}, {1:0.00} heading {2}", middle.x, middle.y, heading));
        BuildingData& well = Preset(BuildingType::KeJing, 1);
        well.levelMax = 2;
        well.outPutStoreRemainCount = 10;
        PresetBag({{YeKe, 5}});
        PresetPlace(middle.x, middle.y);
        Start();
        Actor().GetTransform().SetEuler({0, heading, 0});
        const auto& pad = Place("CrystalWell/LevelUpZone").Get<BuildingDeliveryArea>();
        ASSERT_TRUE(Shows("CrystalWell/LevelUpZone"));
        const auto owed = [&] { return pad.NeedResources().empty() ? 0 : pad.NeedResources().front().count; };
        const int owedBefore = owed();
        ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
        const Vec2 thumb = Target::Point({0.5f, 0.4f}).Position();
        driver.Press(thumb); // and let go, which sets it to work
        driver.Release();
        driver.Play(1);
        EXPECT_LT(Distance(RoverPilot::Place(), middle), 0.1f);
        EXPECT_EQ(Carried(YeKe) > 5, takes == Stack) << "picked from the stack";
        EXPECT_EQ(owed() < owedBefore, takes == LevelUp) << "paid into the level-up pad";
        driver.Quit();
    }
}

// A pad that appears under the standing vehicle takes from it at once, also after a camera shot, and with no touch;
// only a pad it stands on when it first appears waits for the stick to be released.
TEST_F(ActorTest, APadThatAppearsUnderTheStandingVehicleTakesWithoutATouch) {
    Preset(BuildingType::MuBao, 1);
    Preset(BuildingType::KeJing, 1);
    PresetBag({{YeKe, 30}});  // 12 for the lab, 8 for its first research
    PresetPlace(-3.6f, 8.4f); // on the lab's building pad, where its research pad will be
    Start();
    driver.Play(1);
    EXPECT_EQ(Carried(YeKe), 30) << "it takes before the first touch";
    ASSERT_TRUE(driver.PlayUntil(RoverPilot::CanSteer, 5));
    driver.Press(Target::Point({0.5f, 0.4f}).Position());
    driver.Release();
    ASSERT_TRUE(driver.PlayUntil([] { return Shows("ResearchLab/ResearchZone"); }, 10));
    EXPECT_EQ(Carried(YeKe), 18);
    OrbitCamera::Instance().TurnToTargetAndBack(Place("CommandHub").GetTransform(), {}, 0.5f, 0.5f);

    EXPECT_TRUE(driver.PlayUntil([] { return Carried(YeKe) == 10; }, 10)) << Carried(YeKe) << " crystals are left";
    EXPECT_EQ(GetSystem<TechSystem>().NeedUnlockID.Value(), 2);
    EXPECT_EQ(RoverPilot::Place(), Vec2(-3.6f, 8.4f));
}

// A building that rises on its pad while the vehicle stands there, with the vehicle's nose or half its length over
// the footprint, leaves it outside every wall and free to drive off each way that no wall bars: on every pad of the
// finished base, on each of the three shapes of screen.
TEST_F(ActorTest, ABuildingThatRisesOverTheStandingVehicleLeavesItOutsideAndFreeToDriveOff) {
    // All built but the one given, which can be built.
    const auto finishedBase = [&](BuildingType unbuilt = {}, int unbuiltIndex = 0) {
        for (const BuildingType type : EnumValues<BuildingType>()) {
            if (type < BuildingType::MuBao || type == BuildingType::DiDong) continue;
            for (int index = 0; index < (type == BuildingType::TYNBan  ? 8
                                         : type == BuildingType::JBFYD ? 2
                                                                       : 1);
                 ++index)
                Preset(type,
                       type == unbuilt && index == unbuiltIndex ? 0
                       : type == BuildingType::KeJing           ? 5
                                                                : 1,
                       index)
                    .levelMax = type == BuildingType::KeJing ? 5 : 1; // the well's level allows the panels
        }
    };
    const auto walls = [] {
        std::vector<const Outline*> found;
        for (const Collider* shape : Scene::Current().FindAll<Collider>())
            if (!shape->IsTrigger() && !shape->GetTransform().IsUnder(Actor().GetTransform()) &&
                !shape->GetOutline().points.empty())
                found.push_back(&shape->GetOutline());
        return found;
    };
    // Points spread over the vehicle's body, 0.1 in from its sides, shifted as given.
    const auto bodyPoints = [](Vec2 shift) {
        const Transform& vehicle = Actor().GetTransform();
        std::vector<Vec2> points;
        for (const float across : {-0.5f, 0.0f, 0.5f})
            for (const float along : {-1.1f, -0.55f, 0.0f, 0.55f, 1.1f})
                points.push_back(Flatten(vehicle.Position() + vehicle.Right() * across + vehicle.Forward() * along,
                                         PhysicsPlane::XZ) +
                                 shift);
        return points;
    };
    const auto inAWall = [&](Vec2 shift) {
        const auto all = walls();
        return std::ranges::any_of(bodyPoints(shift), [&](Vec2 point) {
            return std::ranges::any_of(all, [&](const Outline* wall) { return wall->DistanceTo(point) == 0; });
        });
    };

    const auto steerable = [] {
        for (const Ref<Dialog>& screen : std::vector(DialogManager::Instance().ListActiveDialog))
            if (screen) screen->DeactivateDirectly(); // a level's reward, or a gate's
        return RoverPilot::CanSteer();
    };

    struct Pad {
        BuildingType type;
        int index;
        std::string building;
        Vec2 middle, towards; // of the pad, and of the nearest part of the building's footprint
    };
    std::vector<Pad> pads;
    finishedBase();
    PresetPlace(0, 30);
    Start();
    driver.Play(0.5);
    for (const BuildingSite* site : Scene::Current().Find("Buildings")->FindAllInChildren<BuildingSite>()) {
        const Transform* zone = site->GetTransform().Find("BuildZone");
        if (!zone) continue;
        Pad pad{site->GetBuildingType(),
                site->GetBuildingIndex(),
                site->Object().Name(),
                Flatten(zone->Position(), PhysicsPlane::XZ),
                {}};
        float nearest = INFINITY;
        for (const Collider* shape : site->Object().FindAllInChildren<Collider>()) {
            const Outline& outline = shape->GetOutline();
            if (shape->IsTrigger() || outline.points.empty() || outline.DistanceTo(pad.middle) >= nearest) continue;
            nearest = outline.DistanceTo(pad.middle);
            pad.towards = (outline.min + outline.max) / 2.0f;
        }
        if (nearest < INFINITY) pads.push_back(pad);
    }
    driver.Quit();
    EXPECT_EQ(pads.size(), 20u);

    for (const Vec2Int& screen : {Vec2Int(540, 960), Vec2Int(450, 1000), Vec2Int(720, 960)}) {
        Device::Current().screenSize = screen;
        for (const Pad& pad : pads) {
            const Vec2 heading = Normalized(pad.towards - pad.middle);
            for (const float deep : {1.2f, 2.2f}) { // the middle that far from the pad's, its tail still on the pad
                const Vec2 stand = pad.middle + heading * std::min(deep, Distance(pad.towards, pad.middle));
                SCOPED_TRACE(Format("{0} on {1}x{2}, standing at {3:0.0}, {4:0.0}", pad.building, screen.x, screen.y,
                                    stand.x, stand.y));
                finishedBase(pad.type, pad.index);
                PresetPlace(stand.x, stand.y);
                Start();
                Actor().GetTransform().SetEuler({0, std::atan2(heading.x, heading.y) * RadiansToDegrees, 0});
                driver.Play(0.5);
                ASSERT_TRUE(Shows(pad.building + "/BuildZone"));
                Pay(Place(pad.building + "/BuildZone").Get<BuildingDeliveryArea>());
                ASSERT_TRUE(driver.PlayUntil(steerable, 10));
                driver.Play(1);
                ASSERT_TRUE(Shows(pad.building + "/Look"));
                EXPECT_FALSE(inAWall({0, 0}))
                    << "it stands inside the walls, at " << RoverPilot::Place().x << ", " << RoverPilot::Place().y;

                const Vec3 stood = Actor().GetTransform().Position();
                const Quat facing = Actor().GetTransform().Rotation();
                for (const Vec2& way : {Vec2(0, 1), Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0)}) {
                    Actor().GetTransform().SetPosition(stood);
                    Actor().GetTransform().SetRotation(facing);
                    ASSERT_TRUE(driver.PlayUntil(steerable, 5));
                    float room = 0; // up to 1, as far as the first wall that way; turning near one costs some
                    while (room < 1 && !inAWall(way * (room + 0.1f))) room += 0.1f;
                    if (room < 0.3f) continue;
                    Push(way);
                    driver.Play(0.6);
                    driver.Release();
                    EXPECT_GT(Distance(RoverPilot::Place(), Flatten(stood, PhysicsPlane::XZ)), room / 2)
                        << "it is held, driving " << way.x << ", " << way.y;
                }
                driver.Quit();
            }
        }
    }
    Device::Current().screenSize = {540, 960};
}

// In the guide the Command Hub rises while the camera shows it, and the solver pushes the vehicle out of its walls
// before the check for a building over it: the place where it now stands is the one saved, for the next start.
TEST_F(ActorTest, TheHubRisingOverTheVehicleInTheGuideSavesWhereItIsPushedTo) {
    PersistenceData<int>("BuildGuideSystem_GuideID").SetValue(1);
    Script(driver).Run(R"(start
wait until tappable BuildGuideDialog/Ok
tap BuildGuideDialog/Ok
wait until visible "Command Hub"
tap BuildGuideSimpleDialog/Ok
drive to FreeCrystal
wait until count Rover/Crystal == 20 within 3
drive at -3.58 -3
drive at -3.58 0.6
wait until visible "Crystal Well")");
    const Vec3 saved = GetSystem<BuildActorSystem>().GetActorPos();
    EXPECT_LT(Distance(Flatten(saved, PhysicsPlane::XZ), RoverPilot::Place()), 0.05f)
        << "saved at " << saved.x << ", " << saved.z << ", standing at " << RoverPilot::Place().x << ", "
        << RoverPilot::Place().y;
    EXPECT_FALSE(NoseTouches(Place("CommandHub/Look").Get<Collider>().GetOutline()));
}

TEST_F(ActorTest, AtRestItPaysOneOfEachNeedPerTurnAndSkipsWhatItLacks) {
    PresetBag({{YeKe, 4}, {GangCai, 1}});
    PresetPlace(-3.6f, -0.6f);
    Start();
    driver.Play(1);
    AppCurrencyModel& wallet = App::Instance().CurrencyModel;
    wallet.Coin.SetValue(5);
    auto& zone = Place("CommandHub/BuildZone").Get<BuildingDeliveryArea>();
    int completions = 0;
    zone.InitArea({{YeKe, 3}, {Money, 2}, {Gem, 1}}, [&] { ++completions; });
    Push({0, 0.05f});
    driver.Play(0.3);
    EXPECT_EQ(Carried(YeKe), 4) << "nothing is handed over while the stick is held";

    driver.Release();
    ASSERT_TRUE(driver.PlayUntil([] { return Carried(YeKe) == 3; }, 0.2));
    EXPECT_EQ(wallet.Coin.Value(), 4);
    driver.Play(1);
    EXPECT_THAT(zone.NeedResources(), testing::ElementsAre(ResourceInfoData(Gem, 1)));
    EXPECT_EQ(wallet.Gem.Value(), 0);
    EXPECT_NEAR(Bag()[1].GetTransform().LocalPosition().y - Bag()[0].GetTransform().LocalPosition().y, 0.25f, 1e-4f);

    wallet.Gem.SetValue(2);
    driver.Play(0.3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Actor().ActorState, ActorAnimState::Pause);
    EXPECT_EQ(std::tuple(Carried(YeKe), wallet.Coin.Value(), wallet.Gem.Value()), std::tuple(1, 3, 1));
}

TEST_F(ActorTest, ACountedStoreTakesItsOwnGoodsUpToItsRoom) {
    Preset(BuildingType::NLFSQ, 1);
    PresetBag({{YeKe, 5}, {GangCai, 5}, {TaiKuai, 5}});
    PresetPlace(0, 62);
    Start();
    auto& store = *Place("EnergyCell").FindInChildren<BuildingStoreNotPutArea>();
    store.SetMaxStoreCount(3);
    RoverPilot(driver).DriveTo(Target::Of(store.Object()));
    driver.Play(0.8);
    for (const GoodIDs good : {YeKe, GangCai, TaiKuai})
        EXPECT_EQ(Carried(good), std::ranges::count(store.GetStoreIDs(), good) ? 2 : 5) << EnumName(good);
}

TEST_F(ActorTest, BatteriesAndGearsPassAFullBagAndAreCreditedEvenInFlight) {
    Preset(BuildingType::NLFSQ, 1).outPutStoreRemainCount = 5;
    Preset(BuildingType::ZBGC, 1).outPutStoreRemainCount = 3;
    PresetBag({{YeKe, 60}});
    PresetPlace(-7, 61);
    PersistenceData<int>("JiJiaLifeSystem_LifeCount").SetValue(147);
    Start();
    DriveTo("EnergyCell/Output");
    driver.Play(3);
    EXPECT_EQ(GetSystem<JiJiaLifeSystem>().LifeCount.Value(), 149);
    EXPECT_EQ(Place("EnergyCell/Output").Get<BuildingStoreArea>().Data.storedCount, 3);
    EXPECT_TRUE(driver.PlayUntil([] { return !Target::Label("Your batteries are full.").Objects().empty(); }, 6));

    DriveTo("GearFactory/Output");
    const auto& gears = Place("GearFactory/Output").Get<BuildingStoreArea>();
    ASSERT_TRUE(driver.PlayUntil([&] { return !gears.HasStoredResource(); }, 1));
    EXPECT_LT(App::Instance().CurrencyModel.ZhuangBeiMoney.Value(), 3);
    ComeBackAfter(0);
    driver.Play(0.5);
    EXPECT_EQ(App::Instance().CurrencyModel.ZhuangBeiMoney.Value(), 3);
    EXPECT_EQ(Carried(YeKe), 60);
}

TEST_F(ActorTest, DrivingOffEndsASaleAndPaysForAllThatHasLeftTheBag) {
    Preset(BuildingType::JiLiShangDian, 1);
    PresetBag({{GangCai, 20}});
    PresetPlace(-2, 22);
    Start();
    driver.Play(1);
    DriveTo("TradingPost/SellZone");
    ASSERT_TRUE(driver.PlayUntil([] { return Carried(GangCai) == 15; }, 1));
    Push({1, 0});
    driver.Play(0.5);
    driver.Release();
    driver.Play(3);
    EXPECT_EQ(Carried(GangCai), 15);
    EXPECT_EQ(App::Instance().CurrencyModel.Coin.Value(), 30);
}

} // namespace
} // namespace kelp
