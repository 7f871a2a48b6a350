/*
 * Draws each arc in three steps: Roll gives a finished arc a new seed and life span, Trace turns
 * the seed into points, and BuildMesh turns the points into strips for the core and the glow.
 * Replaying the seed gives an arc the same basic shape each time, while its age bends it and the
 * shared `noise` stream makes it flicker. OnWake seeds that stream and sets up the drawing
 * component before the first Generate, which needs both.
 */
#include "ui/effects/LightningBolt2D.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/MeshView.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(LightningBolt2D);

namespace {

constexpr int SeedLimit = std::numeric_limits<int>::max();

/// How far along an arc of `count` points one lies, from 0 to 1.
float ShareAt(size_t point, size_t count) {
    return static_cast<float>(point) / static_cast<float>(count - 1);
}

/// 1 in the middle of an arc, and 0 at its ends.
float Swell(float t) {
    // The square root of the parabola fills out quickly near the ends: at 0.1 it is the root of 4
    // * 0.1 * 0.9 = 0.36, which is 0.6.
    return LightningBolt2D::Parabola(t, 0.5f);
}

/// From a point to the edge of a strip that reaches 1 to either side: along the miter, and longer at a bend.
Vec2 MiterAt(const std::vector<Vec2>& points, size_t i) {
    constexpr float LongestMiter = 2;
    const auto normalInto = [&](size_t point) {
        const Vec2 back = Normalized(points[point - 1] - points[point]);
        return Vec2(-back.y, back.x);
    };
    // The first point has no segment before it, so it borrows the normal of the segment after it.
    const Vec2 normal = normalInto(std::max<size_t>(i, 1));
    if (i == 0 || i + 1 == points.size()) return normal;
    const Vec2 miter = Normalized(normal + normalInto(i + 1));
    // The dot product is the cosine of half the bend, and dividing by it keeps the strip equally
    // wide. A right-angle bend gives 1 / 0.71 = 1.41; sharper ones stop at 2, or they would grow
    // into spikes.
    return miter / std::max(glm::dot(miter, normal), 1 / LongestMiter);
}

/// `pair` gives the two vertices at a point.
template <class Pair>
void AddStrip(UiMesh& mesh, size_t pointCount, Pair pair) {
    for (size_t i = 0; i < pointCount; ++i) {
        const auto a = static_cast<uint32_t>(mesh.vertices.size());
        // Joins the pair before, a - 2 and a - 1, to the pair added just below. With a = 2 the
        // triangles are 0, 1, 3 and 3, 2, 0. Counting from the mesh's size lets many strips share
        // one mesh.
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {a - 2, a - 1, a + 1, a + 1, a, a - 2});
        const auto [first, second] = pair(i);
        mesh.vertices.insert(mesh.vertices.end(), {first, second});
    }
}

} // namespace

float LightningBolt2D::Parabola(float x, float power) {
    return std::pow(Parabola(x), power);
}

float LightningBolt2D::EaseIn(float x, float power) {
    return std::pow(x, power);
}

float LightningBolt2D::Vector2Angle(Vec2 direction) {
    // atan2 gives -180 to 180, so a full turn is added before wrapping: straight down is -90 and
    // becomes 270.
    return std::fmod(glm::degrees(std::atan2(direction.y, direction.x)) + 360, 360.0f);
}

Vec2 LightningBolt2D::Angle2Vector(float angle, float length) {
    return Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))) * length;
}

std::optional<Vec2> LightningBolt2D::LineIntersectionPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    constexpr float ParallelSine = 1e-4f;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2 a = a2 - a1, b = b2 - b1;
    // The cross product is both lengths times the sine of the angle between them, so the test does
    // not depend on how far apart the points lie. Two equal points give 0 <= 0, and so no result.
    if (std::abs(cross(a, b)) <= ParallelSine * Length(a) * Length(b)) return std::nullopt;
    return a1 + a * (cross(b1 - a1, b) / cross(a, b));
}

Vec2 LightningBolt2D::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

void LightningBolt2D::OnWake() {
    noise = RandomStream(Random::Range(1, SeedLimit));
    if (lineColor.a == 0) {
        constexpr float CoreWhiteness = 0.8f;
        glowColor = RandomColor();
        // The same colour without alpha, so that the glow fades out rather than turning into
        // another colour.
        glowEdgeColor = glowColor.WithAlpha(0);
        lineColor = Lerp(glowColor, Color::White(), CoreWhiteness);
    }
    TakeCareOfComponenets();
    Generate();
}

Color LightningBolt2D::RandomColor() {
    constexpr float DarkBlueFrom = 236 / 360.0f, DarkBlueTo = 246 / 360.0f;
    float hue = noise.Value();
    while (hue >= DarkBlueFrom && hue <= DarkBlueTo) hue = noise.Value();
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and both draws advance `noise`.
    const float saturation = noise.Range(0.2f, 0.7f);
    return Color::FromHsv(hue, saturation, noise.Range(0.8f, 1.0f));
}

void LightningBolt2D::TakeCareOfComponenets() {
    // Decided once, as the object wakes. BuildMesh relies on this flag to pick the component that
    // was kept or added here.
    isCanvas = Object().FindInParents<Canvas>() != nullptr;
    MeshView* view = Object().Find<MeshView>();
    MeshGraphic* graphic = Object().Find<MeshGraphic>();
    if (isCanvas) {
        if (view) Object().Remove(*view);
        if (!graphic) Object().Add<MeshGraphic>();
    } else {
        if (graphic) Object().Remove(*graphic);
        if (!view) Object().Add<MeshView>();
    }
}

void LightningBolt2D::OnFrame() {
    constexpr double Slack = 0.001; // seconds, so that a limit equal to the frame rate skips no frames
    // The limit counts real seconds, while the arcs' lives run on Time::Now.
    if (FPSLimit > 0 && Time::RealNow() - lastTime + Slack < 1 / FPSLimit) return;
    lastTime = Time::RealNow();
    Generate();
}

void LightningBolt2D::FireOnce() {
    // Playing for the length of one Generate lets finished arcs be rolled. They then live out
    // their time through OnFrame, although the bolt is no longer playing.
    if (std::exchange(isPlaying, true)) return;
    Generate();
    isPlaying = false;
}

void LightningBolt2D::Generate() {
    // The new arcs have seed 0, so they are rolled below even when the bolt is not playing.
    if (std::exchange(regenerate, false) || (isPlaying && std::ssize(arcs) != arcCount))
        arcs.assign(std::max(arcCount, 0), {});
    // The rolls all come before the first trace, because Roll moves the object and the points are
    // in the object's own space.
    for (arc& bolt : arcs)
        if (bolt.seed == 0 || (isPlaying && bolt.timeEnd <= Time::Now())) Roll(bolt);
    for (arc& bolt : arcs) bolt.points = Time::Now() < bolt.timeEnd ? Trace(bolt) : std::vector<Vec2>();
    BuildMesh();
}

void LightningBolt2D::Roll(arc& bolt) {
    // Starts at 1, since 0 marks an arc that was never rolled.
    bolt.seed = noise.Range(1, SeedLimit);
    bolt.timeStart = Time::Now();
    bolt.timeEnd = bolt.timeStart + noise.Range(arcLifetimeMin, arcLifetimeMax);
    GetTransform().SetPosition(Vec3((startPoint + endPoint) / 2.0f, 0));
}

std::vector<Vec2> LightningBolt2D::Trace(const arc& bolt) {
    // Restarted from the seed on every call. The number and order of draws from `shape` must not
    // depend on the arc's age, or its form would jump between frames.
    RandomStream shape(bolt.seed);
    const Vec2 point1 = GetTransform().PointToLocal(Vec3(startPoint, 0));
    const Vec2 point2 = GetTransform().PointToLocal(Vec3(endPoint, 0));
    const float length = Distance(point1, point2);
    const auto age = static_cast<float>(Time::Now() - bolt.timeStart);
    const auto handleAt = [&](float share) {
        const float stray = bend * shape.Value();
        const Vec2 atBirth = Lerp(point1, point2, share) + shape.InsideUnitCircle() * length * stray;
        // The direction is the same on each call, so the handle drifts along a straight line. For
        // a length of 6 and the default speed, it has moved at most 6 * 0.05 * 0.5 = 0.15 after
        // half a second.
        return atBirth + shape.InsideUnitCircle() * age * length * bendSpeed;
    };
    const Vec2 handle1 = handleAt(1 / 3.0f);
    const Vec2 handle2 = handleAt(2 / 3.0f);

    // With fewer than two points ShareAt would divide by zero and MiterAt would have no segment to
    // measure.
    std::vector<Vec2> points(std::max(pointCount, 2));
    for (size_t i = 0; i < points.size(); ++i) {
        const float t = ShareAt(i, points.size());
        const Vec2 offset = shape.InsideUnitCircle() * length * distort + noise.InsideUnitCircle() * jitter;
        // The offset is scaled to 0 at both ends, which keeps the arc tied to its two points.
        points[i] = CalculateBezierPoint(t, point1, handle1, handle2, point2) + offset * Swell(t);
    }
    return points;
}

void LightningBolt2D::BuildMesh() {
    UiMesh mesh;
    for (const arc& bolt : arcs)
        if (!bolt.points.empty()) AddStrips(mesh, bolt);
    // The mesh is set even when no arc is alive; being empty, it clears the last picture.
    if (isCanvas) return Object().Get<MeshGraphic>().SetMesh(std::move(mesh.vertices), std::move(mesh.indices));
    MeshView& view = Object().Get<MeshView>();
    view.SetMesh(std::move(mesh.vertices), std::move(mesh.indices));
    view.sortingLayer = sortingLayer.value_or(view.sortingLayer);
    view.sortingOrder = orderInLayer.value_or(view.sortingOrder);
}

void LightningBolt2D::AddStrips(UiMesh& mesh, const arc& bolt) const {
    const size_t count = bolt.points.size();
    // Only living arcs have points, so the divisor is above 0 and the ratio stays below 1. Halfway
    // through, the width is 0.5^0.1 = 0.93 times 1 - 0.5^5 = 0.97, about 90% of the full one.
    const auto timeRatio = static_cast<float>((Time::Now() - bolt.timeStart) / (bolt.timeEnd - bolt.timeStart));
    // It swells fast at birth, and fades late in life.
    const float halfWidth = lineWidth / 2 * EaseIn(timeRatio, 0.1f) * EaseOut(1 - timeRatio, 5);
    const auto vertex = [&](size_t i, float side, float beyondCore, Color color) {
        const float t = ShareAt(i, count);
        const Vec2 point = bolt.points[i] + MiterAt(bolt.points, i) * side * (halfWidth * Swell(t) + beyondCore);
        return DrawVertex{Vec3(point, 0), {t, (side + 1) / 2}, color};
    };

    if (glowWidth > 0) {
        for (const float side : {-1.0f, 1.0f})
            AddStrip(mesh, count, [&](size_t i) {
                // The glow keeps its width where the core narrows to nothing, so its inner
                // vertices are made clear at the ends too.
                const bool isEnd = i == 0 || i + 1 == count;
                return std::pair(vertex(i, side, 0, isEnd ? glowEdgeColor : glowColor),
                                 vertex(i, side, glowWidth, glowEdgeColor));
            });
    }
    // Added last, so that the core is drawn over the glow of its own arc.
    AddStrip(mesh, count, [&](size_t i) { return std::pair(vertex(i, -1, 0, lineColor), vertex(i, 1, 0, lineColor)); });
}

} // namespace kelp
