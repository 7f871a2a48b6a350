/*
 * Draws a sprite or plain colour, whole or partly filled. AddTo finds the box, cuts it by the fill
 * amount, and picks one way of drawing: a round fill comes before slices, slices before tiles, and
 * a plain sprite is what remains. The sprite's shape also feeds the layout through PreferredSize,
 * so changing the sprite marks the layout dirty.
 */
#include "engine/canvas/Image.h"

#include "engine/scene/SceneObject.h"

namespace kelp {

KELP_COMPONENT(Image);

namespace {

/// The part of a unit square that a straight fill shows.
Rect FilledShare(ImageFill fill, float amount) {
    switch (fill) {
        case ImageFill::FromLeft: return {0, 0, amount, 1};
        case ImageFill::FromRight: return {1 - amount, 0, amount, 1};
        case ImageFill::FromBottom: return {0, 0, 1, amount};
        case ImageFill::FromTop: return {0, 1 - amount, 1, amount};
        // Round fills and no fill keep the whole square; Sector does the cutting for the round
        // ones.
        default: return {0, 0, 1, 1};
    }
}

/// A fan from the middle of the box, in eighths of a turn so that it takes in the corners.
UiMesh Sector(const Rect& box, Color color, float turns, bool clockwise) {
    constexpr int Steps = 8;
    UiMesh fan;
    const auto add = [&](Vec2 uv) { fan.vertices.push_back({Vec3(box.Min() + box.Size() * uv, 0), uv, color}); };
    add(Vec2(0.5f));
    // The last step is cut to the exact amount: 0.3 turns take steps 0 to 3, at 0, 0.125, 0.25 and
    // 0.3 turns.
    for (uint32_t step = 0; step <= static_cast<uint32_t>(CeilToInt(turns * Steps)); ++step) {
        const float angle = std::min(static_cast<float>(step) / Steps, turns) * 2 * Pi;
        const Vec2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point from the circle to the square's edge:
        // at an eighth of a turn clockwise it lands on the corner (1, 1).
        add(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
        // Vertex 0 is the middle and each step adds vertex step + 1, so the triangle joins the
        // middle, the previous point and this one.
        if (step > 0) fan.indices.insert(fan.indices.end(), {0, step, step + 1});
    }
    return fan;
}

} // namespace

void Image::SetSprite(Sprite newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    Layout::MarkDirty(GetTransform());
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite.Size());
}

// Sprites are vector drawings, so their own size says little: an image asks only to keep its shape.
float Image::PreferredSize(Axis axis) const {
    // Only a width is wished for, worked out from the present height: at 100 high, a 200 by 50
    // sprite asks for 400.
    if (!sprite || !keepAspect || axis == AxisY) return -1;
    return GetRect().Size().y * sprite.Size().x / sprite.Size().y;
}

bool Image::IsSliced() const {
    return sprite.Slices().Any() && (mode == ImageMode::Sliced || (mode == ImageMode::Auto && !keepAspect));
}

Rect Image::DrawnBox() const {
    const Rect box = GetRect().LocalRect();
    if (!keepAspect || !sprite || IsSliced()) return box;
    const Vec2 ratio = box.Size() / sprite.Size();
    // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 box has ratios 4
    // and 2, and is drawn 100 by 100.
    const Vec2 half = sprite.Size() * std::min(ratio.x, ratio.y) / 2.0f;
    return Rect::FromCorners(box.Center() - half, box.Center() + half);
}

void Image::AddTo(DrawList& list, const Coat& coat) {
    const Rect box = DrawnBox();
    const float amount = fill == ImageFill::None ? 1 : Clamp01(fillAmount);
    if (box.IsEmpty() || amount <= 0) return;
    const Rect share = FilledShare(fill, amount);
    const DrawBox shown{box.Min() + box.Size() * share.Min(), box.Min() + box.Size() * share.Max()};
    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        const UiMesh fan = Sector(box, coat.tint, amount, fill == ImageFill::Clockwise);
        list.AddTriangles(sprite, fan.vertices, fan.indices);
    } else if (IsSliced()) {
        list.AddSliced(sprite, shown, coat.tint, spriteScale); // a bar keeps both its round ends
    } else if (mode == ImageMode::Tiled && sprite) {
        list.AddTiled(sprite, shown, coat.tint, sprite.Size() * spriteScale);
    } else if (amount == 1) {
        list.AddSprite(sprite, shown, coat.tint);
    } else {
        // The same share cuts the box and the uvs, so the picture is uncovered rather than
        // squeezed.
        const UiMesh quad = UiMesh::Quad(Rect::FromCorners(shown.min, shown.max), coat.tint, share);
        list.AddTriangles(sprite, quad.vertices, quad.indices);
    }
}

} // namespace kelp
