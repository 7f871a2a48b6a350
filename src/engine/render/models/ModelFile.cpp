/*
 * Turns a JSON description of nested parts into one mesh. Reading fills a tree of ModelPart, and
 * AfterRead checks each part so that the shapes can rely on its values. ModelBuilder then walks
 * the tree: it makes a part's body from a primitive, another file or its inner parts, roughens and
 * paints it, and appends one copy for each matrix from Places. Palettes pass down the tree by
 * value, while finished meshes come back up.
 */
#include "engine/render/models/ModelFile.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/models/Shapes.h"

namespace kelp {
namespace {

constexpr int LeastSmoothSides = 10;
// Each pass doubles the points of a closed outline, so 5 passes make 128 of 4.
constexpr int MostRoundings = 5;

// The part must have a shape, which Build checks first. Without an explicit `smooth`, 10 sides or
// more are shaded smooth, and so is the default of 12.
Mesh Primitive(const ModelPart& part) {
    const bool smooth = part.smooth.value_or(part.sides >= LeastSmoothSides);
    switch (*part.shape) {
        case ModelShape::Box: return shapes::Box(part.size, part.bevel, part.taper);
        case ModelShape::Wedge: return shapes::Wedge(part.size, part.ridge);
        case ModelShape::Cylinder: return shapes::Cylinder(part.size, part.sides, part.bevel, part.taper, smooth);
        case ModelShape::Cone: return shapes::Cylinder(part.size, part.sides, 0, 0, smooth);
        case ModelShape::Sphere: return shapes::Sphere(part.size, part.sides, smooth);
        case ModelShape::Dome: return shapes::Dome(part.size, part.sides, smooth);
        case ModelShape::Capsule: return shapes::Capsule(part.size, part.sides, smooth);
        case ModelShape::Torus: return shapes::Torus(part.size, part.sides, part.arc, smooth);
        case ModelShape::Polygon:
            return shapes::Polygon(shapes::RoundCorners(part.points, part.round, true), part.height);
        case ModelShape::Ribbon:
            return shapes::Ribbon(shapes::RoundCorners(part.points, part.round, false), part.width);
    }
    return {};
}

// Runs on the body before it is placed, so the blend from low to high follows the part's own y
// axis even if the part is turned. Colours multiply, so a group tints what its inner parts have
// painted, and the larger glow wins, so a group can raise a glow but not lower it.
void Paint(Mesh& mesh, const ModelPart& part, const Palette& palette) {
    const Color low = part.color.In(palette), high = part.topColor.value_or(part.color).In(palette);
    const float bottom = mesh.Min().y, height = mesh.Max().y - bottom;
    for (MeshVertex& vertex : mesh.vertices) {
        // A flat body has no height to divide by and takes the low colour throughout.
        const Color color = Lerp(low, high, height > 0 ? (vertex.position.y - bottom) / height : 0);
        vertex.color *= Vec4(color.r, color.g, color.b, color.a);
        vertex.glow = std::max(vertex.glow, part.glow);
    }
}

Mat4 Placement(Vec3 at, const Quat& rotation, Vec3 scale) {
    // Read from the right: scale first, then turn, then move, so `at` is neither scaled nor
    // turned.
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(rotation), scale);
}

std::vector<Mat4> Scattered(const ModelPart& part) {
    if (!part.scatter) return {Placement(part.at, FromEuler(part.turn), part.scale)};
    RandomStream random(part.scatter->seed);
    std::vector<Mat4> places;
    for (int i = 0; i < part.scatter->count; ++i) {
        // The braces fix the order in which the two numbers are drawn; as plain function arguments
        // they could come in either order, and the same seed could give another layout.
        const Vec2 aside = part.scatter->area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
        // The random turn comes after the part's own, about the upright axis, so a tilt given in
        // `turn` keeps its angle to the ground.
        const Quat rotation = AngleAxis(random.Range(0.0f, 360.0f), AxisUp) * FromEuler(part.turn);
        const float scale = random.Range(part.scatter->scale.x, part.scatter->scale.y);
        places.push_back(Placement(part.at + Vec3(aside.x, 0, aside.y), rotation, part.scale * scale));
    }
    return places;
}

/// Replaces each place by `count` of them, the i-th moved by `move(i)`.
void Repeat(std::vector<Mat4>& places, int count, const std::function<Mat4(float)>& move) {
    // A count of 0 leaves no places, and the part vanishes. The move multiplies from the left, so
    // it acts on copies that are already placed.
    std::vector<Mat4> repeated;
    for (int i = 0; i < count; ++i) {
        for (const Mat4& place : places) repeated.push_back(move(float(i)) * place);
    }
    places = std::move(repeated);
}

// The order matters: the ring turns the whole row, and the mirror reflects the whole ring. The
// counts multiply, so a row of 3 in a ring of 4 with one mirror gives 24 places for each scattered
// copy.
std::vector<Mat4> Places(const ModelPart& part) {
    std::vector<Mat4> places = Scattered(part);
    Repeat(places, part.row.count, [&](float i) { return glm::translate(Mat4(1), part.row.step * i); });

    const ModelRing& ring = part.ring;
    // A whole turn of 4 has 4 gaps and stops at 270 degrees, since a copy at 360 would cover the
    // first. An arc of 180 with 3 copies has 2 gaps and gives 0, 90 and 180. The lower limit of 1
    // avoids dividing by zero for a single copy.
    const int gaps = ring.arc < 360 ? std::max(ring.count - 1, 1) : ring.count;
    // Takes a column of the identity matrix, so ModelAxis must stay in the order X, Y, Z.
    const Vec3 axis = glm::mat3(1)[int(ring.axis)];
    Repeat(places, ring.count, [&](float i) { return glm::mat4_cast(AngleAxis(ring.arc * i / float(gaps), axis)); });

    for (const auto& [mirror, across] :
         {std::pair(ModelMirror::X, AxisRight), std::pair(ModelMirror::Z, AxisForward)}) {
        if (part.mirror != mirror && part.mirror != ModelMirror::XZ) continue;
        // With i at 0 the scale is 1 and keeps the original. With i at 1 and an axis of (1, 0, 0)
        // it is (-1, 1, 1), whose winding Mesh::Append puts right.
        Repeat(places, 2, [across = across](float i) { return glm::scale(Mat4(1), 1.0f - 2 * i * across); });
    }
    return places;
}

/// Builds one model and those that it uses.
class ModelBuilder {
public:
    /// Colours named further out hold over those named further in, so that a user can repaint a model.
    Mesh BuildFile(const std::string& path, const Palette& outer) {
        // `open` holds the files being built, outermost first. A path leaves it when done, so a
        // model may be used twice side by side but not within itself.
        if (std::ranges::count(open, path) > 0)
            throw DataError(ModelFileOf(open.back()) + ": use: " + path + " uses itself");
        ModelPart root;
        Resources::Load(ModelFileOf(path), root);
        open.push_back(path);
        Mesh mesh = Build(root, outer);
        open.pop_back();
        return mesh;
    }

private:
    Mesh Build(const ModelPart& part, Palette palette) {
        // Inserting skips names that are already there, which is what lets the outer colours win.
        // The palette is a copy, so a part's colours reach its inner parts but not its siblings.
        palette.insert(part.colors.begin(), part.colors.end());
        Mesh body = part.shape ? Primitive(part) : part.use.empty() ? Mesh() : BuildFile(part.use, palette);
        for (const ModelPart& inner : part.parts) body.Append(Build(inner, palette), Mat4(1));
        // Roughening goes before painting, so that the colour blend spans the final height, and
        // before placing, so that all copies are alike.
        if (part.rough > 0) shapes::Roughen(body, part.rough);
        Paint(body, part, palette);

        Mesh mesh;
        for (const Mat4& place : Places(part)) mesh.Append(body, place);
        return mesh;
    }

    std::vector<std::string> open;
};

} // namespace

void ModelColor::Read(const DataReader& data) {
    if (data.String().starts_with('#')) {
        value = data.Colour();
    } else {
        // The name is looked up only when the model is built, so the place in the data is kept for
        // the error message.
        name = data.String();
        where = data.Where();
    }
}

Color ModelColor::In(const Palette& palette) const {
    if (name.empty()) return value;
    for (const Palette* colors : {&palette, &RenderSettings::Get().colors}) {
        if (const auto found = colors->find(name); found != colors->end()) return found->second;
    }
    throw DataError(where + ": there is no colour " + name);
}

void ModelRing::Read(const DataReader& data) {
    if (data.Value().IsNumber()) {
        count = data.Int();
    } else {
        ReadFields(data, *this);
    }
}

// A part that fails a check is reset. It then has no shape, use or parts, and Build makes an empty
// mesh of it.
void ModelPart::AfterRead(const DataReader& data) {
    auto require = [&](bool holds, const char* field, const std::string& problem) {
        if (holds) return;
        *this = ModelPart(); // the rest of the model is still built
        data.Member(field).Fail(problem);
    };
    // Worked out before a failed check can reset `shape`. RoundCorners and Ribbon need two points
    // for an open path.
    const size_t leastPoints = shape == ModelShape::Polygon ? 3 : shape == ModelShape::Ribbon ? 2 : 0;
    require(shape.has_value() + !use.empty() + !parts.empty() == 1, "shape", "give one of shape, use and parts");
    require(use.empty() || Resources::Exists(ModelFileOf(use)), "use", "there is no model " + use);
    // The shapes divide by sizes, for instance by size.x to stretch round ones along z.
    require(std::min({size.x, size.y, size.z}) > 0, "size", "must be above 0");
    // A zero would leave the placement without an inverse, which Mesh::Append needs for normals.
    // Negative values pass and mirror the part.
    require(scale.x * scale.y * scale.z != 0, "scale", "must not be 0");
    require(sides >= 3, "sides", "must be at least 3");
    require(points.size() >= leastPoints, "points", "too few points");
    require(round <= MostRoundings, "round", "must be at most " + std::to_string(MostRoundings));
}

std::string ModelFileOf(std::string_view path) {
    return "models/" + std::string(path) + ".json";
}

Mesh BuildModel(const std::string& path) {
    return ModelBuilder().BuildFile(path, {});
}

} // namespace kelp
