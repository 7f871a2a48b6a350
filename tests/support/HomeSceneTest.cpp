/*
 * Writes preset buildings straight into the save, then drives the real game until its home scene
 * is up; the other helpers reach into that scene by path or hand goods to a zone. Presets gather
 * in memory until Start, which groups them by type, saves them and only then starts the driver, so
 * the game finds them in its save as it loads.
 */
#include "support/HomeSceneTest.h"

#include "core/save/SavedText.h"
#include "engine/canvas/Text.h"
#include "home/zones/BuildingDeliveryArea.h"

namespace kelp {

HomeSceneTest::HomeSceneTest() {
    PersistenceData<int>("BuildGuideSystem_GuideID").SetValue(99);
}

BuildingData& HomeSceneTest::Preset(BuildingType type, int level, int index) {
    // The record has its own allocation, so the reference survives later presets that make the
    // list grow. Fill it in before Start, which empties the list.
    BuildingData& record = *presets.emplace_back(std::make_shared<BuildingData>());
    record.type = type;
    record.index = index;
    record.level = record.levelMax = level;
    return record;
}

void HomeSceneTest::Start() {
    std::map<BuildingType, BuildingModel::Records> byKind;
    // The exchange leaves the list empty, so the second Start in ComeBackAfter does not write the
    // presets over what the game has saved since.
    for (const auto& record : std::exchange(presets, {})) byKind[record->type].push_back(record);
    for (const auto& [type, records] : byKind) {
        SavedText::Cell cell(Format("BuildingModel_{0}", type));
        SavedText::WriteList(cell, records);
    }
    driver.Start();
    if (!driver.PlayUntil([] { return Scene::Current().Name() == "Game"; }, 30))
        throw std::runtime_error("the home scene did not load");
}

void HomeSceneTest::ComeBackAfter(double seconds) {
    driver.Quit();
    Clock::Jump(TimeSpan::FromSeconds(seconds));
    Start();
}

SceneObject& HomeSceneTest::Place(const std::string& path) {
    SceneObject* object = Scene::Current().Find("Buildings/" + path);
    if (!object) throw std::runtime_error("there is no " + path);
    return *object;
}

std::string HomeSceneTest::TextOf(const std::string& path) {
    const Text* text = Place(path).FindInChildren<Text>();
    return text ? text->GetText() : "no text is shown";
}

void HomeSceneTest::Pay(BuildingDeliveryArea& zone) {
    // Loops over a copy, so the loop holds even if a delivery changes the list it reads from.
    for (const ResourceInfoData& need : std::vector(zone.NeedResources()))
        zone.DeliveryResource(need.itemID, need.count);
}

} // namespace kelp
