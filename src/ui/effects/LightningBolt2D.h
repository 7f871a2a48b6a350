#pragma once

#include "engine/base/Random.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace kelp {

struct UiMesh;

/// Flickering electric arcs between two points of the world, with a bright core and a soft glow. An arc keeps its
/// basic shape for its short life, and is then rolled anew. It draws through a MeshView, or in a canvas a
/// MeshGraphic, which it adds to its object if there is none; it keeps the object midway between the points.
class LightningBolt2D : public Component {
public:
    KELP_FIELDS(startPoint, endPoint, arcLifetimeMin, arcLifetimeMax, arcCount, pointCount, lineWidth, glowWidth,
                lineColor, glowColor, glowEdgeColor, distort, jitter, bend, bendSpeed, FPSLimit, isPlaying,
                sortingLayer, orderInLayer)

    struct arc {
        int seed = 0; // 0 before the first roll
        double timeStart = 0, timeEnd = 0;
        std::vector<Vec2> points; // in the object's own space; none once its life is over
    };

    const std::vector<arc>& Arcs() const { return arcs; }
    /// Rolls the finished arcs once more, for a bolt that is not playing.
    void FireOnce();
    /// The next regeneration starts with fresh arcs.
    void ScheduleRegenerate() { regenerate = true; }

    // Shapes over 0 to 1.
    static float Parabola(float x) { return 4 * x * (1 - x); }
    static float Parabola(float x, float power);
    static float EaseIn(float x, float power);
    static float EaseOut(float x, float power) { return 1 - EaseIn(1 - x, power); }

    // Angles are degrees, counter-clockwise from the right: from 0 up to 360.
    static float Vector2Angle(Vec2 direction);
    static Vec2 Angle2Vector(float angle, float length = 1);
    /// Where the line through `a1` and `a2` meets that through `b1` and `b2`; nothing when they are about parallel.
    static std::optional<Vec2> LineIntersectionPoint(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
    static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

    Vec2 startPoint{-3, 0}, endPoint{3, 0};
    float arcLifetimeMin = 0.1f, arcLifetimeMax = 1; // seconds
    int arcCount = 1;
    int pointCount = 20; // of an arc, with its ends
    float lineWidth = 0.15f, glowWidth = 0.1f;
    Color lineColor = Color::Clear(); // while this is clear, all three are picked at random
    Color glowColor = Color::Clear(), glowEdgeColor = Color::Clear();
    float distort = 0.03f;   // lasting zigzag, as a share of the length
    float jitter = 0.1f;     // flicker from frame to frame, in units
    float bend = 0.2f;       // how far the curve strays, as a share of the length
    float bendSpeed = 0.05f; // how fast it drifts, in lengths a second
    float FPSLimit = 60;     // regenerations a second; 0 for every frame
    bool isPlaying = true;   // whether arcs are rolled anew
    // When unset, the view keeps its own.
    std::optional<SortingLayer> sortingLayer;
    std::optional<int> orderInLayer;

private:
    void OnWake() override;
    void OnFrame() override;

    Color RandomColor();
    void TakeCareOfComponenets();
    void Generate();
    void Roll(arc& bolt);
    std::vector<Vec2> Trace(const arc& bolt);
    void BuildMesh();
    void AddStrips(UiMesh& mesh, const arc& bolt) const;

    std::vector<arc> arcs;
    RandomStream noise;
    double lastTime = 0; // real seconds
    bool isCanvas = false;
    bool regenerate = false;
};

} // namespace kelp
