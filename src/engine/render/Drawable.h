#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/Roster.h"

namespace kelp {

class Camera;
class DataReader;
class DrawList;
class SceneObject;

/// One of the layers listed in data/settings/Rendering.json. Later layers cover earlier ones.
class SortingLayer {
public:
    /// The first layer, "Default".
    SortingLayer() = default;
    /// Throws if there is no such layer.
    explicit SortingLayer(std::string_view name);

    /// In data a layer is its name.
    void Read(const DataReader& data);
    const std::string& Name() const;

    auto operator<=>(const SortingLayer&) const = default;

private:
    int index = 0;
};

/// What one camera sees in the frame being drawn.
struct Viewpoint {
    /// Null for the overlay, which comes after all cameras; its world is the screen, in pixels from the bottom left.
    const Camera* camera = nullptr;
    Mat4 worldToClip{1};
    Vec2 pixels{1};
    Vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Vec4 planes[6] = {}; // the sides of the view, facing inward

    void SetWorldToClip(const Mat4& matrix);
    /// Whether this is a camera that shows the object's layer.
    bool Shows(const SceneObject& object) const;
    bool Sees(Vec3 centre, float radius) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
};

/// By how much a matrix lengthens its most stretched axis.
float LargestScale(const Mat4& matrix);

/// Flat things are drawn by layer, then by order, then from far to near, then in the order they were enabled.
struct DrawOrder {
    SortingLayer layer{};
    int order = 0;
    float depth = 0;
    /// Whether nearer models of the same camera hide it.
    bool behindModels = true;
};

/// Something made of flat triangles: a sprite, a line, particles, a canvas. A component inherits this as well and
/// calls StartDrawing and StopDrawing when it is enabled and disabled. Neither operation may change the scene.
class Drawable {
public:
    /// Asked for each camera and for the overlay. Nothing means that it is not drawn there.
    virtual std::optional<DrawOrder> OrderIn(const Viewpoint& view) const = 0;
    /// The list starts in world space, with no clip and normal blending.
    virtual void Draw(DrawList& list) = 0;

protected:
    ~Drawable() = default;

    void StartDrawing();
    void StopDrawing() { seat.Leave(); }

private:
    Roster<Drawable>::Seat seat;
};

} // namespace kelp
