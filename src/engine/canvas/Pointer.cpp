/*
 * Turns the touches and the wheel of each input phase into calls on the handlers of canvas
 * components. A touch that begins is hit-tested against the canvases from front to back, and the
 * handlers found then are kept in a Press until the finger ends, whatever lies under it later.
 * Moves turn a press into a drag once they pass a threshold, and the end decides whether it was a
 * click. Hit tests and the conversions at the bottom share MeetPlane, which treats world units as
 * pixels where there is no camera.
 */
#include "engine/canvas/Pointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Layout.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace kelp {
namespace {

// How far a finger moves before it drags, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.015f;
// The smallest dot product of sight line and plane normal that MeetPlane divides by; nearer to
// zero the distance would blow up.
constexpr float EdgeOn = 1e-6f;

using Handlers = std::vector<Ref<Component>>;

// Null both for an object outside any canvas and for a canvas without a camera; callers then take
// world positions as screen pixels.
const Camera* CameraOf(const Transform& transform) {
    const Canvas* canvas = transform.Object().FindInParents<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

/// Where the line of sight through a screen point meets an object's plane, in the world.
std::optional<Vec3> MeetPlane(const Transform& transform, const Camera* camera, Vec2 screenPoint) {
    // The object's own z puts the point in its plane, as the line of sight runs straight along z
    // here.
    if (!camera) return Vec3(screenPoint, transform.Position().z);
    const Vec3 origin = camera->ScreenToWorld({screenPoint, 0});
    // A long step, because a short one far from the world's origin is mostly rounding.
    const Vec3 direction = Normalized(camera->ScreenToWorld({screenPoint, camera->farClip}) - origin);
    const float approach = glm::dot(direction, transform.Forward());
    if (std::abs(approach) < EdgeOn) return {};
    // The distance to the plane along its normal, stretched by the slant of the sight line: a
    // plane 10 away met at a dot product of 0.5 is 20 along the line. A negative result lies
    // behind the viewer and counts as a miss.
    const float distance = glm::dot(transform.Position() - origin, transform.Forward()) / approach;
    return distance >= 0 ? std::optional(origin + direction * distance) : std::nullopt;
}

// Only a CanvasPart can be passive. A passive one is passed over, so the search goes on to the
// objects above it.
template <class Handler>
bool Handles(Component& component) {
    const auto* part = dynamic_cast<CanvasPart*>(&component);
    return component.IsActive() && dynamic_cast<Handler*>(&component) && !(part && part->IsPassive());
}

/// The handlers on the nearest object, from this one upwards, that has any.
template <class Handler>
Handlers NearestHandlers(const SceneObject* object) {
    // The climb stops after the first object that yields a handler, but takes all of that
    // object's. Presses and drags are looked up separately, so one touch can press a button and
    // drag the list around it.
    Handlers found;
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at && found.empty(); at = at->Parent())
        for (const auto& component : at->Object().Components())
            if (Handles<Handler>(*component)) found.emplace_back(component.get());
    return found;
}

// NearestHandlers takes handlers from a single object, so the first one stands for the list.
SceneObject* ObjectOf(const Handlers& handlers) {
    return handlers.empty() ? nullptr : &handlers.front()->Object();
}

// False for an empty list too; ReleaseInactive then goes on to tell nobody, which does no harm.
bool AnyActive(const Handlers& handlers) {
    return std::ranges::any_of(handlers, [](const Ref<Component>& handler) { return handler && handler->IsActive(); });
}

// Downs, clicks and drags go to active handlers only. Ups and ends also reach inactive ones, which
// keeps each down and begin paired.
enum class Reach { ActiveOnly, AlsoInactive };

template <class Handler>
void Tell(const Handlers& handlers, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::ActiveOnly) {
    // Each handler is checked just before its call, because an earlier one may have switched it
    // off. The list must have been gathered for the same Handler type, or the reference cast
    // throws.
    for (const Ref<Component>& handler : handlers)
        if (handler && (handler->IsActive() || reach == Reach::AlsoInactive))
            Guarded("touching " + handler->Object().Path(), [&] { (dynamic_cast<Handler&>(*handler).*hook)(event); });
}

SceneObject* HitTestCanvas(const Canvas& canvas, Vec2 screenPoint) {
    const std::optional<Vec3> world = MeetPlane(canvas.GetTransform(), canvas.GetCamera(), screenPoint);
    if (!world) return nullptr;
    // Each match replaces the one before, so the last component visited wins.
    SceneObject* top = nullptr;
    const auto test = [&](Component& component, const CanvasPart* part, const CanvasState& state) {
        // What a clip hides takes no touch, even where its rectangle reaches under the point.
        if (state.clip && !state.clip->Contains(state.worldToSpace * Vec4(*world, 1))) return;
        const Vec2 point = component.GetTransform().PointToLocal(*world);
        const bool isHandler = Handles<PointerHandler>(component) || Handles<DragHandler>(component);
        if ((part && part->Catches(point)) || (isHandler && component.GetRect().LocalRect().Contains(point)))
            top = &component.Object();
    };
    CanvasWalk::Run(canvas, CanvasWalk::Purpose::Touching, test);
    return top;
}

/// The canvases that can be seen, in the order they are drawn.
std::vector<const Canvas*> CanvasesFromBackToFront() {
    using Place = std::tuple<float, decltype(Canvas::sortingLayer), int, float>;
    // The key sorts by camera depth, then layer, then order, then distance. A multimap keeps
    // canvases with equal keys in the order they were added.
    std::multimap<Place, const Canvas*> sorted;
    PerRun<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        const Canvas& root = canvas.Root();
        const Camera* camera = root.GetCamera();
        if (!root.IsActive() || (camera ? !camera->IsActive() : canvas.IsInWorld())) return;
        const float distance = !camera            ? 0
                               : root.IsInWorld() ? camera->WorldToViewport(root.GetTransform().Position()).z
                                                  : root.planeDistance;
        // Canvases without a camera get an infinite depth and so come last, in front of the
        // others. The distance is negated to put the farther canvas first: 10 and 5 away become
        // -10 and -5.
        sorted.emplace(Place(camera ? camera->depth : INFINITY, canvas.sortingLayer, canvas.sortingOrder, -distance),
                       &canvas);
    });
    std::vector<const Canvas*> canvases;
    for (const auto& [place, canvas] : sorted) canvases.push_back(canvas);
    return canvases;
}

} // namespace

Pointer::Pointer() {
    Engine::Current().On(Phase::Input).Subscribe(Owner(), [this] { HandleInput(); });
}

SceneObject* Pointer::HitTest(Vec2 screenPoint) {
    // Pending layout changes must be applied first, or the test would use outdated rectangles.
    Layout::Flush();
    const std::vector<const Canvas*> canvases = CanvasesFromBackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (SceneObject* hit = HitTestCanvas(**canvas, screenPoint)) return hit;
    return nullptr;
}

SceneObject* Pointer::PressTargetAt(Vec2 screenPoint) {
    return ObjectOf(NearestHandlers<PointerHandler>(HitTest(screenPoint)));
}

bool Pointer::IsOverInterface() {
    const Vec2 point = Input::Current().LastPosition();
    return (Current().swallows && Current().swallows(point)) || HitTest(point);
}

void Pointer::HandleWheel() const {
    const Input& input = Input::Current();
    if (input.WheelNotches() == 0 || (swallows && swallows(input.HoverPosition()))) return;
    const SceneObject* hit = HitTest(input.HoverPosition());
    // Unlike a touch, the wheel is offered to every drag handler up the tree until one accepts it,
    // so a list that refuses it leaves it to an outer one.
    for (const Transform* at = hit ? &hit->GetTransform() : nullptr; at; at = at->Parent())
        for (const auto& component : at->Object().Components())
            if (Handles<DragHandler>(*component) &&
                dynamic_cast<DragHandler&>(*component).OnWheel(input.WheelNotches()))
                return;
}

void Pointer::HandleInput() {
    HandleWheel();
    // Comes before the events, so that a handler switched off since the last frame gets a
    // cancelled up and not a click.
    for (Press& press : presses) ReleaseInactive(press);
    for (const TouchEvent& touch : Input::Current().Events()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto press =
            std::ranges::find(presses, touch.finger, [](const Press& held) { return held.event.finger; });
        // A touch that was swallowed as it began has no press, so the rest of its events are
        // dropped here.
        if (press == presses.end()) continue;
        press->event.cancelled = touch.phase == TouchPhase::Cancelled;
        // A lifted finger is moved to its last position first, so a quick swipe can still become a
        // drag instead of a click. A cancelled one keeps its earlier position.
        if (!press->event.cancelled) Move(*press, touch.position);
        if (touch.phase == TouchPhase::Moved) continue;
        End(*press);
        presses.erase(press);
    }
}

void Pointer::ReleaseInactive(Press& press) {
    // A copy, because the press may go on for its other handlers: a button that is switched off is
    // let go while the list around it keeps dragging.
    PointerEvent event = press.event;
    event.cancelled = true;
    if (!AnyActive(press.pressHandlers))
        Tell(std::exchange(press.pressHandlers, {}), &PointerHandler::OnPointerUp, event, Reach::AlsoInactive);
    if (AnyActive(press.dragHandlers)) return;
    // The list is emptied before the calls, so End cannot tell these handlers a second time.
    const Handlers dropped = std::exchange(press.dragHandlers, {});
    if (press.dragging) Tell(dropped, &DragHandler::OnEndDrag, event, Reach::AlsoInactive);
}

bool Pointer::IsHeld(const SceneObject* object) const {
    // Null is never held; otherwise a press that hit nothing would match every other empty one.
    return object && std::ranges::any_of(presses, [&](const Press& press) {
               return press.pressed == object || press.dragged == object;
           });
}

void Pointer::Begin(const TouchEvent& touch) {
    if (swallows && swallows(touch.position)) return;
    const SceneObject* hit = HitTest(touch.position);
    Press press;
    press.event = {touch.finger, touch.position, touch.position};
    press.pressHandlers = NearestHandlers<PointerHandler>(hit);
    press.dragHandlers = NearestHandlers<DragHandler>(hit);
    // This must run before the new press is stored, or it would find itself. Each kind is cleared
    // on its own: a second finger may press another button in a list that the first one is
    // dragging.
    for (Handlers* handlers : {&press.pressHandlers, &press.dragHandlers})
        if (IsHeld(ObjectOf(*handlers))) handlers->clear();
    // The objects are kept apart from the lists, because the lists may be emptied early while the
    // object stays held until the finger ends.
    press.pressed = ObjectOf(press.pressHandlers);
    press.dragged = ObjectOf(press.dragHandlers);
    presses.push_back(press);
    Tell(press.pressHandlers, &PointerHandler::OnPointerDown, press.event);
    Tell(press.dragHandlers, &DragHandler::OnDragPossible, press.event);
}

void Pointer::Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0) || press.dragHandlers.empty()) return;
    if (!press.dragging) {
        const Vec2 screen = Device::Current().screenSize;
        // On a screen of 1080 by 1920 the finger must get 16.2 pixels away from where it was
        // pressed.
        if (Distance(position, event.pressPosition) < DragThreshold * std::min(screen.x, screen.y)) return;
        press.dragging = true;
        // Nothing was reported below the threshold, so the first delta makes up for the whole way
        // since the press.
        event.delta = position - event.pressPosition;
        // A drag of another object takes the press away: the pressed one gets its up now and no
        // click later. An object that handles both, such as a slider, keeps its press until the
        // finger ends.
        if (press.pressed != press.dragged)
            Tell(std::exchange(press.pressHandlers, {}), &PointerHandler::OnPointerUp, event, Reach::AlsoInactive);
        Tell(press.dragHandlers, &DragHandler::OnBeginDrag, event);
    }
    Tell(press.dragHandlers, &DragHandler::OnDrag, event);
}

void Pointer::End(const Press& press) {
    const PointerEvent& event = press.event;
    // Decided before the up is told, because that handler may move or switch off what lies under
    // the finger.
    const bool isClick =
        !event.cancelled && !press.dragging && press.pressed && press.pressed == PressTargetAt(event.position);
    Tell(press.pressHandlers, &PointerHandler::OnPointerUp, event, Reach::AlsoInactive);
    if (isClick) Tell(press.pressHandlers, &PointerHandler::OnPointerClick, event);
    if (press.dragging) Tell(press.dragHandlers, &DragHandler::OnEndDrag, event, Reach::AlsoInactive);
}

Rect ScreenRectOf(const UiRect& rect) {
    // All corners are converted, because rotation or perspective can make any of them the
    // outermost.
    return BoxAround(rect.LocalRect(), [&](Vec2 corner) { return LocalToScreen(rect, corner); });
}

Vec2 LocalToScreen(const Transform& transform, Vec2 localPoint) {
    const Vec3 world = transform.PointToWorld(Vec3(localPoint, 0));
    const Camera* camera = CameraOf(transform);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint) {
    const std::optional<Vec3> world = MeetPlane(transform, CameraOf(transform), screenPoint);
    // A plane behind the viewer gives the origin too.
    return world ? Vec2(transform.PointToLocal(*world)) : Vec2(0);
}

} // namespace kelp
