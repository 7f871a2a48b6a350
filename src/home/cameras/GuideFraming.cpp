#include "home/cameras/GuideFraming.h"

#include <algorithm>

#include "engine/canvas/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/UiRect.h"
#include "home/buildings/BuildingBase.h"
#include "home/display/DisplayRoom.h"
#include "home/guide/BuildGuideSystem.h"
#include "meta/newplayer/NewPlayerTaskSystem.h"

namespace kelp {
namespace {

// In shares of the screen's width.
constexpr float ClearMargin = 0.02f;   // between what is framed and the display
constexpr float SubjectMargin = 0.07f; // round the subject's own point: a rover or a pad

/// The pads and cards of some focus records, as the camera would see them from elsewhere.
class Sight {
public:
    Sight(const Camera& camera, Vec3 move) : camera(camera), move(move) {}

    void AddPoint(Vec3 point, float margin = 0) {
        const Vec3 seen = camera.WorldToScreen(point - move);
        if (!box) depth = seen.z;
        Add(Rect::FromCorners(Vec2(seen) - margin, Vec2(seen) + margin));
    }

    /// What is shown of the record: its pad and its card.
    void AddRecord(const BuildingBase& building, const BeFocusedData& record) {
        const Transform& pad = record.beFocusedTran ? *record.beFocusedTran : building.GetTransform();
        if (!pad.Object().IsActiveInScene()) return;
        AddPoint(pad.Position());
        AddCard(record.beFocusedShowAnimTran.Get(), pad.Position());
    }

    /// A card is taken to move on the screen with the point it floats over. It counts at its resting size, so that
    /// its pulse does not shake the view.
    void AddCard(Transform* card, Vec3 under) {
        if (!card || !card->Object().IsActiveInScene() || !card->AsRect()) return;
        const Rect now = ScreenRectOf(*card->AsRect());
        const Vec2 pivot = LocalToScreen(*card);
        const Vec2 scale = Vec2(card->LocalScale());
        const Vec2 drift = SeenThere(under) - Vec2(camera.WorldToScreen(under));
        Add(Rect::FromCorners(pivot + (now.Min() - pivot) / scale + drift,
                              pivot + (now.Max() - pivot) / scale + drift));
    }

    bool IsEmpty() const { return !box; }
    const Rect& Box() const { return *box; }
    /// Of the first point, from the camera: the depth at which a move of the camera is a move on the screen.
    float Depth() const { return depth; }

private:
    // The same as seen from the camera moved by `move`, since it only moves.
    Vec2 SeenThere(Vec3 point) const { return camera.WorldToScreen(point - move); }

    void Add(const Rect& part) {
        box = box ? Rect::FromCorners(glm::min(box->Min(), part.Min()), glm::max(box->Max(), part.Max())) : part;
    }

    const Camera& camera;
    Vec3 move;
    std::optional<Rect> box;
    float depth = 0;
};

Rect Moved(const Rect& box, Vec2 shift) {
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

/// The shortest move on the screen that leaves both boxes clear of the display, if there is one. It is looked for among
/// the moves that bring an edge of the wanted box to an edge of the room, along either axis or both.
std::optional<Vec2> LeastClearingShift(const DisplayRoom& display, const Rect& wanted, const Rect& kept, float margin) {
    std::vector<float> across{0}, along{0};
    const auto addEdges = [&](const Rect& room) {
        across.insert(across.end(), {room.x - margin - wanted.Max().x, room.Max().x + margin - wanted.x});
        along.insert(along.end(), {room.y - margin - wanted.Max().y, room.Max().y + margin - wanted.y});
    };
    const Rect band = display.Band();
    across.insert(across.end(), {band.x + margin - wanted.x, band.Max().x - margin - wanted.Max().x});
    along.insert(along.end(), {band.y + margin - wanted.y, band.Max().y - margin - wanted.Max().y});
    const std::vector<Rect> buttons = display.ShownButtons(); // measured once: every try below is checked against them
    for (const Rect& button : buttons) addEdges(button);
    std::optional<Vec2> best;
    for (const float x : across)
        for (const float y : along) {
            const Vec2 shift(x, y);
            if (best && Length(shift) >= Length(*best)) continue;
            if (DisplayRoom::IsClear(band, buttons, Moved(wanted, shift), margin) &&
                DisplayRoom::IsClear(band, buttons, Moved(kept, shift), 0))
                best = shift;
        }
    return best;
}

/// What the player is asked to do next: the building that the goal line's goal names, else the one that the guide
/// pointed at last. A goal that is done, and waits for its claim, leaves nothing to show.
const BuildingBase* FavouredTarget(BeFocusedType& reason) {
    const NewPlayerTaskSystem& line = GetSystem<NewPlayerTaskSystem>();
    const NewPlayerTaskData* goal = line.GetNowTaskData();
    if (goal && line.GetTaskStatus(*goal) == NewPlayerTaskStatus::Finish) return nullptr;
    if (const std::optional<BuildingType> place = goal ? NewPlayerTaskSystem::FindPlaceToDo(*goal) : std::nullopt)
        return BuildGuideSystem::TargetToPointAt(*place, reason);
    return GetSystem<BuildGuideSystem>().GetShownTarget(reason);
}

} // namespace

GuideFraming::Subject GuideFraming::SubjectOf(const Transform& lookedAt) {
    Subject subject{lookedAt.Position(), {}};
    const BuildingBase* building = lookedAt.Object().FindInParents<BuildingBase>();
    if (!building) return subject;
    for (const BeFocusedType reason : EnumValues<BeFocusedType>())
        for (const BeFocusedData* record : building->GetBeFocusedDatas(reason))
            if (record->beFocusedTran.Get() == &lookedAt && record->beFocusedShowAnimTran) {
                subject.card = record->beFocusedShowAnimTran;
                return subject;
            }
    return subject;
}

Vec3 GuideFraming::OffsetFrom(const Camera& camera, Vec3 place, const Subject& subject) {
    const DisplayRoom* display = DisplayRoom::Existing();
    if (!display) return Vec3(0);
    BeFocusedType reason{};
    const BuildingBase* target = FavouredTarget(reason);
    if (!target) return Vec3(0);
    const Vec3 move = place - camera.GetTransform().Position();
    Sight wanted(camera, move);
    for (const BeFocusedData* record : target->GetBeFocusedDatas(reason)) wanted.AddRecord(*target, *record);
    const Vec2 screen = camera.ScreenSize();
    if (wanted.IsEmpty() || wanted.Box().Intersection({0, 0, screen.x, screen.y}).IsEmpty()) return Vec3(0);

    Sight kept(camera, move);
    kept.AddPoint(subject.point, SubjectMargin * screen.x);
    kept.AddCard(subject.card.Get(), subject.point);

    const std::optional<Vec2> shift = LeastClearingShift(*display, wanted.Box(), kept.Box(), ClearMargin * screen.x);
    if (!shift) return Vec3(0);
    // What lies at that depth moves on the screen as the camera moves across the view, the other way.
    const float unitsPerPixel = 2 * camera.HalfExtents(wanted.Depth()).y / screen.y;
    const Transform& view = camera.GetTransform();
    return -(view.Right() * shift->x + view.Up() * shift->y) * unitsPerPixel;
}

} // namespace kelp
