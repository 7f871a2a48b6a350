/*
 * Finds the objects that a target means by walking the active scene at each call, and turns them
 * into positions, aims and strokes. Objects searches by identity, text or path; VisibleObjects
 * keeps what Sight calls shown, and the other methods build on these two. The searches throw for a
 * point, so only Position answers for one, and a caller has to ask IsPoint before the rest.
 */
#include "drive/Target.h"

#include "drive/Sight.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace kelp {
namespace {

/// Counts from 1, among the active objects of the same name and parent.
int PlaceAmongNamesakes(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    int place = 1;
    for (const Transform* sibling : parent ? parent->Children() : Scene::Current().Roots()) {
        if (&sibling->Object() == &object) break;
        // Inactive namesakes do not count: of three siblings named Row with the second inactive,
        // the last is Row[2]. The object's own flag is enough, since siblings share their
        // ancestors.
        place += sibling->Object().IsActiveSelf() && sibling->Object().Name() == object.Name();
    }
    return place;
}

bool HasName(const SceneObject& object, std::string_view name) {
    if (name == object.Name()) return true;
    // The two cheap tests come first, so that siblings are counted only for a name that may fit.
    return name.ends_with(']') && name.starts_with(object.Name()) &&
           name == Format("{0}[{1}]", object.Name(), PlaceAmongNamesakes(object));
}

// The last name must be the object's own; the others are matched walking upwards, skipping levels
// that do not fit. For "Shop/Close" and an object at Shop/Panel/Close, Close matches, Panel is
// passed over and Shop brings unmatched to 0. Taking the nearest match is enough, as it leaves the
// most ancestors for the remaining names.
bool HasPath(const SceneObject& object, std::span<const std::string_view> names) {
    if (!HasName(object, names.back())) return false;
    std::size_t unmatched = names.size() - 1;
    for (const Transform* above = object.GetTransform().Parent(); above && unmatched > 0; above = above->Parent())
        if (HasName(above->Object(), names[unmatched - 1])) --unmatched;
    return unmatched == 0;
}

template <class Test>
void CollectActive(const std::vector<Transform*>& places, const Test& test, std::vector<SceneObject*>& found) {
    for (const Transform* place : places) {
        // Skips the whole branch, as nothing below an inactive object is active in the scene.
        // Parents are added before their children, which gives the order of the hierarchy.
        if (!place->Object().IsActiveInScene()) continue;
        if (test(place->Object())) found.push_back(&place->Object());
        CollectActive(place->Children(), test, found);
    }
}

template <class Test>
std::vector<SceneObject*> FindActive(const Test& test) {
    std::vector<SceneObject*> found;
    CollectActive(Scene::Current().Roots(), test, found);
    return found;
}

} // namespace

Target Target::Of(SceneObject& object) {
    Target target(Kind::Object, object.Path());
    target.object = &object;
    return target;
}

Target Target::Point(Vec2 fractions) {
    Target target(Kind::Point, Format("{0},{1}", fractions.x, fractions.y));
    target.point = fractions;
    return target;
}

std::string Target::ToString() const {
    return kind == Kind::Label ? '"' + text + '"' : text;
}

std::vector<SceneObject*> Target::Objects() const {
    if (IsPoint()) throw std::invalid_argument(text + " is a point, not an object");
    if (kind == Kind::Object) return FindActive([&](const SceneObject& each) { return object && &each == &*object; });
    // An object without active text yields an empty optional, which never equals a string, not
    // even an empty one.
    if (kind == Kind::Label) return FindActive([&](const SceneObject& each) { return Sight::TextOf(each) == text; });
    const std::vector<std::string_view> names = Split(text, '/');
    return FindActive([&](const SceneObject& each) { return HasPath(each, names); });
}

std::vector<SceneObject*> Target::VisibleObjects() const {
    std::vector<SceneObject*> objects = Objects();
    std::erase_if(objects, [](const SceneObject* each) { return !Sight::IsShown(*each); });
    return objects;
}

Vec2 Target::Position() const {
    // On a screen of 1000 by 2000, the fractions 0.5,0.25 become 500,500.
    if (IsPoint()) return point * Vec2(Device::Current().screenSize);
    const std::vector<SceneObject*> objects = VisibleObjects();
    if (objects.empty()) throw std::runtime_error(DescribeAbsence());
    return Sight::MiddleOf(*objects.front());
}

Aim Target::TakeAim() const {
    const std::vector<SceneObject*> objects = VisibleObjects();
    if (objects.empty()) return {std::nullopt, DescribeAbsence()};
    Aim best;
    std::vector<std::string> reached;
    for (const SceneObject* each : objects) {
        const Aim aim = Sight::AimAt(*each);
        if (aim.position) reached.push_back(each->Path());
        // Ends as the first aim that succeeded or, if none did, as the last failure, whose
        // obstacle is then reported. The loop goes on after a success to find out whether the
        // target is ambiguous.
        if (!best.position) best = aim;
    }
    if (reached.size() > 1) return {std::nullopt, Format("{0} could be any of {1}", *this, Join(reached, ", "))};
    return best;
}

std::optional<Stroke> Target::StrokeIntoView() const {
    // Takes all active objects, not just the visible ones: a row that still has to be scrolled in
    // is hidden by its list's mask.
    const std::vector<SceneObject*> objects = Objects();
    if (objects.empty()) throw std::runtime_error(DescribeAbsence());
    return Sight::StrokeIntoView(*objects.front());
}

std::string Target::DescribeAbsence() const {
    // Expects that the caller found nothing visible, so an object found here must be a hidden one.
    if (const auto objects = Objects(); !objects.empty())
        return objects.front()->Path() + " is active but out of sight";
    std::vector<std::string> texts;
    const auto showsText = [](const SceneObject& each) { return Sight::TextOf(each) && Sight::IsShown(each); };
    for (const SceneObject* each : FindActive(showsText)) texts.push_back('"' + *Sight::TextOf(*each) + '"');
    return Format("there is no active {0} in the scene {1}, which shows: {2}", *this, Scene::Current().Name(),
                  Join(texts, " "));
}

} // namespace kelp
