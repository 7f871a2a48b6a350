/*
 * Defines the verbs that drive the app, the player's finger and the checks. KELP_VERB adds each to
 * the table during static initialisation, and RunLine later calls it with the rest of its line.
 * The bodies take their arguments from the words and act through the driver or on the current
 * save, device, clock and input. A misused argument throws std::invalid_argument, which earns the
 * usage text, and a failed check throws std::runtime_error. Words left over fail the line
 * afterwards.
 */
#include <fstream>

#include "drive/Script.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/device/Window.h"

namespace kelp {
namespace {

constexpr double LongestWaitSeconds = 30;

bool TakeSwitch(Words& words) {
    if (words.TakeIf("on")) return true;
    if (words.TakeIf("off")) return false;
    throw std::invalid_argument("expected on or off");
}

} // namespace

// Setting the stage.

KELP_VERB(include, "SCRIPT") {
    // The path is resolved before the new file is opened, so it is relative to the script that
    // includes it.
    script.RunFile(script.Locate(words.Take()));
}

KELP_VERB(content, "FOLDER") {
    driver.AddContent(script.Locate(words.Take()));
}

KELP_VERB(preset, "KEY VALUE") {
    const std::string key = words.TakeSaveKey();
    SaveValue value = words.TakeSaveValue();
    // The value is parsed without knowing its key, so "preset float:speed 3" arrives with an int.
    // The cell is a float one, and 3 is stored as 3.0.
    if (const int* whole = std::get_if<int>(&value); whole && key.starts_with("PersistenceData_System.Single_"))
        value = static_cast<float>(*whole);
    SaveStore::Current().Set(key, value);
}

KELP_VERB(device, "network on|off, language NAME, screen WxH or insets TOP BOTTOM") {
    Device& device = Device::Current();
    if (words.TakeIf("network")) {
        device.hasNetwork = TakeSwitch(words);
    } else if (words.TakeIf("language")) {
        device.language = words.Take();
    } else if (words.TakeIf("screen")) {
        device.screenSize = Window::ParseSize(words.Take());
    } else if (words.TakeIf("insets")) {
        device.topInset = static_cast<float>(words.TakeNumber());
        device.bottomInset = static_cast<float>(words.TakeNumber());
    } else {
        throw std::invalid_argument("unknown fact");
    }
}

KELP_VERB(write, "FILE 'TEXT'") {
    // Normalising first folds inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const std::filesystem::path name = std::filesystem::path(words.Take()).lexically_normal();
    if (name.empty() || name.is_absolute() || *name.begin() == "..")
        throw std::invalid_argument("the file must be in the data folder");
    const std::filesystem::path file = driver.DataFolder() / name;
    create_directories(file.parent_path());
    // The flush makes a failed write show in the stream's state before it is tested.
    if (!(std::ofstream(file) << words.Take() << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

KELP_VERB(clock, "+DURATION, -DURATION or to \"2026-03-09 14:05:00\"") {
    if (!words.TakeIf("to")) return Clock::Jump(TimeSpan::FromSeconds(words.TakeSeconds()));
    const std::optional<DateTime> time = DateTime::Parse(words.Take());
    if (!time) throw std::invalid_argument("that is no date");
    // Jump takes a difference, so the date is first turned into the time left until it.
    Clock::Jump(Clock::Until(*time));
}

// The app.

KELP_VERB(start, "[SCENE]") {
    driver.Start(words.IsEmpty() ? StartScene : words.Take());
}

KELP_VERB(quit, "") {
    driver.Quit();
}

KELP_VERB(restart, "") {
    driver.Restart();
}

KELP_VERB(pause, "") {
    Engine::Current().SetPaused(true);
}

KELP_VERB(resume, "") {
    Engine::Current().SetPaused(false);
    // Gives the app one running frame before the next line.
    driver.Step();
}

// The player.

KELP_VERB(tap, "TARGET") {
    driver.Tap(words.TakeTarget());
}

KELP_VERB(hold, "TARGET DURATION") {
    // Taken in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the duration might otherwise be taken first.
    const Target target = words.TakeTarget();
    driver.Hold(target, words.TakeSeconds());
}

KELP_VERB(drag, "FROM TO [over DURATION]") {
    // The optional ending comes off first, which leaves just the two targets.
    const double seconds = words.TakeTrailingSeconds("over").value_or(Driver::DragSeconds);
    const Target from = words.TakeTarget();
    driver.Drag(from, words.TakeTarget(), seconds);
}

KELP_VERB(press, "TARGET") {
    driver.Press(driver.Reach(words.TakeTarget()));
}

KELP_VERB(move, "TARGET [over DURATION]") {
    const double seconds = words.TakeTrailingSeconds("over").value_or(0);
    // Uses Position, not Reach: it neither waits nor asks whether a touch would get through, so
    // the finger may pass over covered objects.
    driver.MoveTo(words.TakeTarget().Position(), seconds);
}

KELP_VERB(release, "") {
    driver.Release();
}

KELP_VERB(scroll, "to TARGET") {
    words.TakeIf("to");
    driver.ScrollTo(words.TakeTarget());
}

KELP_VERB(key, "NAME") {
    Input::Current().QueueKey(words.Take());
    driver.Step();
}

// Watching.

KELP_VERB(wait, "DURATION, or until CONDITION [within DURATION]") {
    if (!words.TakeIf("until")) return driver.Play(words.TakeSeconds());
    const double seconds = words.TakeTrailingSeconds("within").value_or(LongestWaitSeconds);
    // Moves the words out, so that RunLine finds none left over. Observe takes its words by value,
    // so every frame checks a fresh copy. The "within" part is already gone by now and cannot be
    // mistaken for part of the condition.
    const Words condition = std::exchange(words, Words(""));
    // On a timeout the condition is observed once more, for the message.
    if (!driver.PlayUntil([&] { return script.Observe(condition).holds; }, seconds))
        throw std::runtime_error(Format("after {0} s: {1}", seconds, script.Observe(condition).seen));
}

KELP_VERB(expect, "CONDITION") {
    const Finding finding = script.Observe(std::exchange(words, Words("")));
    if (!finding.holds) throw std::runtime_error(finding.seen);
}

KELP_VERB(remember, "KEY") {
    const std::string key = words.TakeSaveKey();
    // A key that is not in the save is remembered as 0.
    script.remembered[key] = SaveStore::Current().Find(key).value_or(0);
}

KELP_VERB(screenshot, "NAME") {
    driver.Screenshot(words.Take());
}

} // namespace kelp
