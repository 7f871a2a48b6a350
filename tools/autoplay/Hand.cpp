/*
 * Turns wishes for a control into touches through the driver, and finds a way out of open screens.
 * The tap by path looks for a control within reach and hands it to the other tap, which scrolls,
 * waits and presses. ReturnToBase repeats AnswerScreen, whose tap counts last as long as the Hand
 * does.
 */
#include "autoplay/Hand.h"

#include "drive/Sight.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Scene.h"
#include "pilots/RoverPilot.h"

namespace kelp {
namespace {

constexpr double GlanceSeconds = 0.5; // after each tap
constexpr double PatienceSeconds = 1.5;
constexpr int MostStrokes = 20;
constexpr int MostAnswersInARow = 40;

/// The names of the buttons that neither spend nor show an ad, the best first.
constexpr std::array FreeAnswers{"Claim", "Continue", "GiveUp", "Resume", "No", "Cancel", "Close", "Ok", "Outside"};

bool IsReached(const SceneObject& control) {
    return control.IsActiveInScene() && Sight::IsShown(control) && Sight::AimAt(control).position;
}

} // namespace

bool Hand::Tap(SceneObject& control) {
    const Ref<SceneObject> object = &control;
    if (control.FindInParents<ScrollView>() && !driver.TryScrollTo(Target::Of(control), MostStrokes)) return false;
    // Frames pass during this wait and the control may go away in them, so the reference is tested
    // before each look. Success also means that there is a position to press below.
    if (!driver.PlayUntil([&] { return object && IsReached(*object); }, PatienceSeconds)) return false;
    driver.Press(*Sight::AimAt(control).position);
    driver.Release();
    driver.Play(GlanceSeconds);
    return true;
}

bool Hand::Tap(const std::string& path) {
    SceneObject* reached = nullptr;
    const auto isFound = [&] {
        // The path is looked up again on each check, so a control that appears late is still
        // found.
        for (SceneObject* each : Target::Path(path).Objects())
            if (!reached && IsReached(*each)) reached = each;
        return reached != nullptr;
    };
    return driver.PlayUntil(isFound, PatienceSeconds) && Tap(*reached);
}

void Hand::AnswerScreen() {
    const std::vector<Button*> buttons = Scene::Current().FindAll<Button>();
    std::vector<SceneObject*> answers;
    for (const char* name : FreeAnswers)
        for (const Button* button : buttons)
            if (button->Object().Name() == name && IsReached(button->Object())) answers.push_back(&button->Object());
    if (answers.empty()) return driver.Play(GlanceSeconds);

    const auto taps = [&](const SceneObject* answer) -> int& { return tapsByAnswer[answer->Path()]; };
    // Among equal counts the first, and so the best, answer wins. With Claim and Close on the
    // screen, Claim is tapped and counts 1, then Close is chosen.
    SceneObject* answer = std::ranges::min(answers, {}, taps);
    // Once the turn has come to the last answer all counts restart at zero, so Claim is next
    // again.
    if (answer == answers.back())
        for (const SceneObject* each : answers) taps(each) = 0;
    else
        ++taps(answer);
    Tap(*answer);
}

bool Hand::ReturnToBase() {
    for (int answers = 0; answers < MostAnswersInARow && !RoverPilot::CanSteer(); ++answers) AnswerScreen();
    return RoverPilot::CanSteer();
}

} // namespace kelp
