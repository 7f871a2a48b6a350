#pragma once

#include "engine/render/models/Mesh.h"

/// The white primitives that models are made of. A solid is centred on the origin and fills a box of `size`; round
/// ones stand on the y axis. `taper` is the width of the top as a share of the bottom's; `bevel` is in world units.
namespace kelp::shapes {

Mesh Box(Vec3 size, float bevel, float taper);
/// A ramp that rises towards +z. `ridge` is where its top edge lies: 1 at the far end, 0.5 a gabled roof.
Mesh Wedge(Vec3 size, float ridge);
Mesh Cylinder(Vec3 size, int sides, float bevel, float taper, bool smooth);
Mesh Sphere(Vec3 size, int sides, bool smooth);
/// The upper half of a sphere, closed below.
Mesh Dome(Vec3 size, int sides, bool smooth);
Mesh Capsule(Vec3 size, int sides, bool smooth);
/// A ring lying flat; size.y is the thickness of its tube. `arc` is in degrees, from +x over +z.
Mesh Torus(Vec3 size, int sides, float arc, bool smooth);

/// A simple polygon of x, z points facing up at y = `height`, with walls down to y = 0.
Mesh Polygon(std::span<const Vec2> outline, float height);
/// A flat band with round ends along x, z points, at y = 0.
Mesh Ribbon(std::span<const Vec2> path, float width);
/// Cuts every corner of a path `passes` times, which makes a curve of it.
std::vector<Vec2> RoundCorners(std::vector<Vec2> points, int passes, bool closed);

/// Pushes the corners about by up to `amount` world units, the same way every time, and facets the result.
void Roughen(Mesh& mesh, float amount);

} // namespace kelp::shapes
