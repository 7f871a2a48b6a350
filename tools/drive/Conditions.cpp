/*
 * Answers the questions a script can ask about the game: what is visible, saved, written, opened
 * or played. Each condition takes its own words, looks at the current state once, and returns
 * whether it holds together with what was seen. The conditions that compare share TakeComparison,
 * which reads the sign and the wanted value. None of them plays a frame, so waiting is left to the
 * caller.
 */
#include <fstream>

#include "drive/Script.h"
#include "drive/Sight.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Scene.h"

namespace kelp {
namespace {

std::string TextOf(const SaveValue& value) {
    return std::visit([](const auto& held) { return ToText(held); }, value);
}

// Goes through the text, so a number saved as text counts too; a text that spells none gives
// nothing.
std::optional<double> NumberOf(const SaveValue& value) {
    return ParseDouble(TextOf(value));
}

/// A text is compared with a number as the number it spells.
std::partial_ordering Order(const SaveValue& actual, const SaveValue& wanted) {
    // The wanted value decides the kind of comparison: against a text, "10" comes before "9", but
    // against a number it comes after.
    if (std::holds_alternative<std::string>(wanted)) return TextOf(actual) <=> TextOf(wanted);
    const std::optional<double> left = NumberOf(actual), right = NumberOf(wanted);
    // Unordered makes every sign false except !=, which then holds.
    return left && right ? *left <=> *right : std::partial_ordering::unordered;
}

Finding FindVisible(const Target& target) {
    const std::vector<SceneObject*> objects = target.VisibleObjects();
    if (objects.empty()) return {false, target.DescribeAbsence()};
    return {true, objects.front()->Path() + " is visible"};
}

/// Compares a text that may be missing, in which case the condition does not hold.
Finding CompareText(Words& words, const std::optional<std::string>& text, const std::string& what) {
    // The comparison is taken even when the text is missing, so that its words are used up either
    // way.
    const bool holds = TakeComparison(words, text.value_or(""));
    return text ? Finding{holds, Format("{0} is \"{1}\"", what, *text)} : Finding{false, what + " is not there"};
}

} // namespace

// The word "remembered" has its special meaning only if the caller passes a remembered value;
// otherwise it is read like any other value.
bool TakeComparison(Words& words, const SaveValue& actual, const SaveValue* remembered) {
    const std::string sign = words.Take();
    const SaveValue wanted = remembered && words.TakeIf("remembered") ? *remembered : words.TakeSaveValue();
    // Works on the texts of both values, so the number 120 contains 2.
    if (sign == "contains") return TextOf(actual).find(TextOf(wanted)) != std::string::npos;
    const std::partial_ordering order = Order(actual, wanted);
    if (sign == "==") return order == 0;
    if (sign == "!=") return order != 0;
    if (sign == "<") return order < 0;
    if (sign == "<=") return order <= 0;
    if (sign == ">") return order > 0;
    if (sign == ">=") return order >= 0;
    throw std::invalid_argument(sign + " is none of == != < <= > >= contains");
}

KELP_CONDITION(visible) {
    return FindVisible(words.TakeTarget());
}

// Also holds when no such object exists, since nothing visible is found then.
KELP_CONDITION(hidden) {
    const Finding visible = FindVisible(words.TakeTarget());
    return {!visible.holds, visible.seen};
}

KELP_CONDITION(tappable) {
    const Aim aim = words.TakeTarget().TakeAim();
    return {aim.position.has_value(), aim.position ? "a touch reaches it" : aim.obstacle};
}

KELP_CONDITION(count) {
    const int count = static_cast<int>(words.TakeTarget().Objects().size());
    return {TakeComparison(words, count), Format("there are {0}", count)};
}

KELP_CONDITION(text) {
    const Target target = words.TakeTarget();
    std::optional<std::string> text;
    // Searches the first visible object and what is active below it; the first text found wins,
    // and later parts are passed over.
    if (const std::vector<SceneObject*> objects = target.VisibleObjects(); !objects.empty())
        for (const Component* part : objects.front()->ComponentsInTree(Search::ActiveOnly))
            if (!text) text = Sight::TextOf(part->Object());
    return CompareText(words, text, "the text of " + target.ToString());
}

KELP_CONDITION(saved) {
    const std::string key = words.TakeSaveKey();
    const std::optional<SaveValue> value = SaveStore::Current().Find(key);
    const SaveValue* remembered = script.remembered.contains(key) ? &script.remembered.at(key) : nullptr;
    // A key alone asks only whether it is saved. For a missing key the 0 merely lets the
    // comparison use up its words: the condition fails below whatever it gives, even for "== 0".
    const bool matches = words.IsEmpty() || TakeComparison(words, value.value_or(0), remembered);
    return {value && matches, value ? Format("{0} is {1}", key, TextOf(*value)) : key + " is not saved"};
}

KELP_CONDITION(scene) {
    const std::string& name = Scene::Current().Name();
    return {words.Take() == name, "the scene is " + name};
}

KELP_CONDITION(file) {
    const std::string name = words.Take();
    std::ifstream file(Engine::Current().Options().dataFolder / name);
    std::optional<std::string> text;
    // An empty file gives an empty text, which can still be compared; a file that does not open
    // gives none.
    if (file) text.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return CompareText(words, text, name);
}

KELP_CONDITION(opened) {
    const std::vector<std::string>& addresses = Desktop::Current().OpenedAddresses();
    // Only the latest address counts.
    return CompareText(words, addresses.empty() ? std::nullopt : std::optional(addresses.back()), "the opened address");
}

KELP_CONDITION(played) {
    const int times = Speaker::Current().TimesPlayed(words.Take());
    // With no comparison after the name, once is enough.
    return {words.IsEmpty() ? times > 0 : TakeComparison(words, times), Format("it was played {0} times", times)};
}

} // namespace kelp
