/*
 * Lets a script reach the debug windows by the text they show, and send keys, typed text and
 * several fingers at once. The verbs queue input and then step the driver, since input takes
 * effect only as frames are played. Most go to the input queue directly and so leave the driver's
 * own single finger out of it.
 */
#include "drive/Script.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/debug/DebugWindows.h"

// The words that work the diagnostics: their gestures, the keyboard and the debug windows.
namespace kelp {
namespace {

// A window answers a touch or a key in one frame, and shows the result in the next.
constexpr int SettlingFrames = 3;

/// One that reads exactly so, or else the last that contains it.
const DebugItem* FindItem(const std::string& text) {
    const DebugItem* found = nullptr;
    for (const DebugItem& item : DebugWindows::Current().Items()) {
        // An exact match ends the search at once, so "Gold" finds the item Gold even if "Gold x10"
        // comes later.
        if (Trim(item.text) == text) return &item;
        if (item.text.find(text) != std::string::npos) found = &item;
    }
    return found;
}

std::string DescribeItems() {
    std::vector<std::string> texts;
    for (const DebugItem& item : DebugWindows::Current().Items()) texts.push_back(Format("\"{0}\"", item.text));
    return texts.empty() ? "no debug window is shown" : "the debug windows show " + Join(texts, ", ");
}

} // namespace

KELP_VERB(debug, "tap \"TEXT\", or wheel \"TEXT\" NOTCHES") {
    const bool isWheel = words.TakeIf("wheel");
    if (!isWheel && !words.TakeIf("tap")) throw std::invalid_argument("expected tap or wheel");
    const std::string text = words.Take();
    // Waits for the item to appear; if it does not, the error lists what is shown instead, which
    // helps to correct the script.
    if (!driver.PlayUntil([&] { return FindItem(text) != nullptr; }, Driver::PatienceSeconds))
        throw std::runtime_error(DescribeItems());
    const Vec2 point = FindItem(text)->screenPoint;
    if (isWheel) {
        // The wheel event carries no position, so a move to the item is queued ahead of it.
        Input::Current().Queue({.phase = TouchPhase::Moved, .position = point});
        Input::Current().QueueWheel(static_cast<float>(words.TakeNumber()));
    } else {
        driver.Press(point);
        driver.Release();
    }
    driver.Step(SettlingFrames);
}

KELP_CONDITION(debug) {
    return {FindItem(words.Take()) != nullptr, DescribeItems()};
}

KELP_VERB(type, "\"TEXT\"") {
    Input::Current().QueueText(words.Take());
    driver.Step(SettlingFrames);
}

// The key stays as it was set after the verb ends, so a script that puts it down also has to let
// it up.
KELP_VERB(keep, "KEY down|up") {
    const std::string key = words.Take();
    const bool isHeld = words.TakeIf("down");
    if (!isHeld && !words.TakeIf("up")) throw std::invalid_argument("expected down or up");
    Input::Current().SetKeyHeld(key, isHeld);
    driver.Step();
}

KELP_VERB(taps, "COUNT TARGET") {
    const int count = RoundToInt(words.TakeNumber());
    const Target target = words.TakeTarget();
    // The target is read once, but each tap is a separate call of the driver.
    for (int tap = 0; tap < count; ++tap) driver.Tap(target);
}

// The fingers share one position and differ only in their number, counted from 0. Where they touch
// is settled before the duration is read and before the first of them goes down.
KELP_VERB(fingers, "COUNT TARGET DURATION") {
    const int count = RoundToInt(words.TakeNumber());
    const Vec2 position = driver.Reach(words.TakeTarget());
    const auto moveAll = [&](TouchPhase phase) {
        // All are queued before the single step, so that they go down, or up, in the same frame.
        for (int finger = 0; finger < count; ++finger) Input::Current().Queue({phase, finger, position});
        driver.Step();
    };
    const double seconds = words.TakeSeconds();
    moveAll(TouchPhase::Began);
    driver.Play(seconds);
    moveAll(TouchPhase::Ended);
}

} // namespace kelp
