/*
 * Holds what flat drawing needs to order and cull: sorting layers looked up by name, the planes of
 * a view, and the roster that drawables join. SetWorldToClip must run before Sees, which tests
 * against the planes it derives.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace kelp {

SortingLayer::SortingLayer(std::string_view name) {
    const std::vector<std::string>& names = RenderSettings::Get().sortingLayers;
    // The place in the settings list is what layers are compared by; a missing name yields the
    // list's size.
    index = int(std::ranges::find(names, name) - names.begin());
    if (index == std::ssize(names)) throw DataError("there is no sorting layer " + std::string(name));
}

void SortingLayer::Read(const DataReader& data) {
    const std::string& name = data.String();
    // Checked ahead of the constructor, so that the failure is reported through the data reader.
    if (std::ranges::count(RenderSettings::Get().sortingLayers, name) == 0)
        data.Fail("there is no sorting layer " + name);
    *this = SortingLayer(name);
}

const std::string& SortingLayer::Name() const {
    return RenderSettings::Get().sortingLayers.at(index);
}

void Viewpoint::SetWorldToClip(const Mat4& matrix) {
    worldToClip = matrix;
    const Mat4 rows = glm::transpose(matrix);
    for (int i = 0; i < std::ssize(planes); ++i) {
        // Even planes are the lower side of an axis, odd ones the upper: w + x and w - x are both
        // positive inside.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        // Unit normals make the distances in Sees world units, comparable with a radius.
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool Viewpoint::Shows(const SceneObject& object) const {
    return camera && camera->Shows(object.Layer());
}

bool Viewpoint::Sees(Vec3 centre, float radius) const {
    // A sphere just outside a corner of the view may still pass.
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(Vec3(plane), centre) + plane.w >= -radius; });
}

float LargestScale(const Mat4& matrix) {
    auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

void Drawable::StartDrawing() {
    PerRun<Roster<Drawable>>().Join(seat, *this);
}

} // namespace kelp
