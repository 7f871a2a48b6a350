/*
 * Replaces a character's quad with a ladder of vertex pairs, one pair for each gradient key, so
 * that the plain blending between vertices follows the gradient. ModifyQuad takes the corners out,
 * cuts across both sides at each key, and joins neighbouring pairs with two triangles.
 */
#include "ui/effects/TextGradientColor.h"

namespace kelp {

KELP_COMPONENT(TextGradientColor);

namespace {

// The order of the quad's vertices, used as indices into them.
enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

/// In 8-bit channels, divided by 256.
Color Multiplied(Color a, Color b) {
    // White times white gives 255 * 255 / 256, rounded down to 254.
    const auto bytes = [](Color color) { return glm::round(ChannelsOf(color) * 255.0f); };
    return ColorOf(glm::floor(bytes(a) * bytes(b) / 256.0f) / 255.0f);
}

} // namespace

void TextGradientColor::ModifyQuad(UiMesh& quad) const {
    const std::vector<DrawVertex> corners = std::exchange(quad, {}).vertices;
    // The two sides of the character along which the gradient runs.
    const std::pair<Corner, Corner> sides[] = {{TopLeft, isVertical ? BottomLeft : TopRight},
                                               {isVertical ? TopRight : BottomLeft, BottomRight}};
    const auto cutAcross = [&](float t, Color color) {
        for (const auto& [start, end] : sides) {
            // Position and uv are cut at the same share, so the glyph is not distorted.
            DrawVertex vertex = Between(corners[start], corners[end], t);
            vertex.color = isMultiplyTextColor ? Multiplied(color, vertex.color) : color;
            quad.vertices.push_back(vertex);
        }
    };

    // There must be at least one key. A single one colours both edges.
    const std::vector<Key>& keys = gradientColor.Keys();
    cutAcross(0, ColorOf(keys.front().value));
    for (size_t k = 1; k + 1 < keys.size(); ++k) cutAcross(keys[k].time, gradientColor.Evaluate(keys[k].time));
    cutAcross(1, ColorOf(keys.back().value));
    // Three keys make six vertices, joined from a = 0 and a = 2.
    for (uint32_t a = 0; a + 2 < quad.vertices.size(); a += 2)
        quad.indices.insert(quad.indices.end(), {a, a + 1, a + 3, a + 3, a + 2, a});
}

} // namespace kelp
