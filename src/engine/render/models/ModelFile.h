#pragma once

#include "engine/base/Fields.h"
#include "engine/render/models/Mesh.h"

namespace kelp {

KELP_ENUM(ModelShape, Box, Wedge, Cylinder, Cone, Sphere, Dome, Capsule, Torus, Polygon, Ribbon);
KELP_ENUM(ModelAxis, X, Y, Z);
KELP_ENUM(ModelMirror, None, X, Z, XZ);

using Palette = std::map<std::string, Color>;

/// A colour in a model: written out, or the name of one in a palette.
struct ModelColor {
    void Read(const DataReader& data);
    /// Throws if the palette lacks the name.
    Color In(const Palette& palette) const;

    Color value;
    std::string name, where;
};

/// Copies of a part, each `step` further.
struct ModelRow {
    KELP_FIELDS(count, step)

    int count = 1;
    Vec3 step{0};
};

/// Copies of a part, turned about an axis through the origin of what holds it. Data may give just the count.
struct ModelRing {
    KELP_FIELDS(count, axis, arc)
    void Read(const DataReader& data);

    int count = 1;
    ModelAxis axis = ModelAxis::Y;
    float arc = 360; // degrees; on less than a whole turn, both ends get a copy
};

/// Copies of a part, strewn over the ground and turned at random, the same way every time.
struct ModelScatter {
    KELP_FIELDS(count, area, scale, seed)

    int count = 1;
    Vec2 area{1};  // along x and z, around the part's place
    Vec2 scale{1}; // least and most
    int seed = 0;
};

/// A primitive, another model or a group, with its paint, its place and its copies. docs/drawing.md has the details.
struct ModelPart {
    KELP_FIELDS(shape, use, parts, size, bevel, taper, ridge, sides, arc, smooth, rough, points, round, width, height,
                color, topColor, glow, colors, scale, turn, at, row, ring, scatter, mirror)
    void AfterRead(const DataReader& data);

    std::optional<ModelShape> shape;
    std::string use;
    std::vector<ModelPart> parts;

    Vec3 size{1};
    float bevel = 0, taper = 1, ridge = 1;
    int sides = 12;
    float arc = 360;
    std::optional<bool> smooth;
    float rough = 0;
    std::vector<Vec2> points;
    int round = 0;
    float width = 1, height = 0;

    ModelColor color;
    std::optional<ModelColor> topColor;
    float glow = 0;
    Palette colors;

    Vec3 scale{1}, turn{0}, at{0};
    ModelRow row;
    ModelRing ring;
    std::optional<ModelScatter> scatter;
    ModelMirror mirror = ModelMirror::None;
};

/// The file under data/ that holds a model.
std::string ModelFileOf(std::string_view path);

/// Reads a model's file, which is one ModelPart, and makes its triangles. Throws DataError.
Mesh BuildModel(const std::string& path);

} // namespace kelp
