/*
 * Brings the game to the state that one picture needs, and looks for faults in the interface as it
 * then stands. Stage prepares the save and the language, starts the game, clears away what the
 * home base opened, runs the entry's own body and lets the result settle. FindBlemishes walks the
 * current scene, first its texts and then its controls, and returns one line with the object's
 * path for each problem.
 */
#include "gallery/Gallery.h"

#include "app/Installation.h"
#include "drive/Sight.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/localization/LocalizationManager.h"

namespace kelp {
namespace {

// Half a unit below 30 lets a size such as 29.6 pass, which the message would round to 30 anyway.
constexpr float SmallestText = 29.5f; // canvas units
constexpr float EdgeTolerance = 2;    // pixels
// Played after the entry's body, on top of what the body plays itself: the 0.42 of WarningDialog
// becomes 1.42 seconds.
constexpr double SettleSeconds = 1;

// One edge too far out is enough. On a screen 1080 pixels wide, a right edge at 1081 passes and
// one at 1083 does not.
bool IsOffScreen(const UiRect& rect) {
    const Rect box = ScreenRectOf(rect);
    const Vec2 screen = Device::Current().screenSize;
    return glm::any(glm::lessThan(box.Min(), Vec2(-EdgeTolerance))) ||
           glm::any(glm::greaterThan(box.Max(), screen + EdgeTolerance));
}

// Gives only the first problem found, so a text with an unset tag is not also reported for its
// glyphs or size. An empty result means that none was found.
std::string BlemishOf(const Text& text) {
    if (text.GetText().find("(unset tag)") != std::string::npos) return "has no text for its tag";
    if (!text.MissingGlyphs().empty()) return "has a character that the font lacks";
    if (text.Overflows()) return "overflows its box";
    if (text.DrawnSize() < SmallestText) return Format("is too small to read ({0:0})", text.DrawnSize());
    return {};
}

// An object without a canvas, or on a canvas that stands in the world, is left out of the edge
// check, since the screen's edges are no limit for it.
bool IsOnScreenCanvas(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    return canvas && !canvas->IsInWorld();
}

/// Plays until the home base has settled, and closes whatever it opened by itself.
void ReachHome(Script& script, Driver& driver) {
    script.Run("start\nwait until scene Game\nwait 2", "reaching the home base");
    CloseDialogs();
    driver.Step();
}

} // namespace

void CloseDialogs() {
    // Takes the last dialog of the list and asks the list anew each time, because closing one may
    // change it. OnClose is cleared first so that its callback cannot run. The loop ends only if
    // DeactivateDirectly takes the dialog off the list.
    while (!DialogManager::Instance().ListActiveDialog.empty()) {
        Dialog& dialog = *DialogManager::Instance().ListActiveDialog.back();
        dialog.OnClose = nullptr;
        dialog.DeactivateDirectly();
    }
}

void GalleryEntry::Stage(Driver& driver, const std::string& language) const {
    Script script(driver);
    const std::filesystem::path saves = Installation::ContentFolder().parent_path() / "tests/scenarios/saves";
    // An entry without a save skips this step. The save and the language both come before
    // ReachHome, so that the game starts with them in place.
    if (*save) script.RunFile(saves / Format("{0}.play", save));
    script.Run(Format("preset {0} \"{1}\"", LocalizationModel::CurrentLangSaveKey, language));
    ReachHome(script, driver);
    show(script, driver);
    driver.Play(SettleSeconds);
}

std::vector<std::string> FindBlemishes() {
    std::vector<std::string> blemishes;
    for (const Text* text : Scene::Current().FindAll<Text>()) {
        if (!text->IsActive() || text->GetText().empty()) continue;
        if (const std::string blemish = BlemishOf(*text); !blemish.empty())
            blemishes.push_back(Format("{0} {1}: \"{2}\"", text->Object().Path(), blemish, text->PlainText()));
    }
    for (const Control* control : Scene::Current().FindAll<Control>()) {
        const SceneObject& object = control->Object();
        // A list's rows are meant to lie outside it.
        if (IsOnScreenCanvas(object) && !object.FindInParents<RectMask>() && IsOffScreen(object.GetRect()))
            blemishes.push_back(object.Path() + " is off the screen");
    }
    return blemishes;
}

} // namespace kelp
