#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/render/DrawList.h"

namespace kelp {

/// Triangles in an object's own space: each three indices name one.
struct UiMesh {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    /// Its corners run bottom left, top left, top right, bottom right.
    static UiMesh Quad(const Rect& box, Color color, const Rect& uv = {0, 0, 1, 1});
};

/// Recolours or cuts up each character of the Text on its object.
class MeshEffect : public Component {
public:
    /// `quad` comes as from UiMesh::Quad, and may be replaced by any triangles.
    virtual void ModifyQuad(UiMesh& quad) const = 0;
};

/// Draws the graphic on its object once more, beneath it and shifted.
class Shadow : public Component {
public:
    KELP_FIELDS(color, distance)

    Color color{0, 0, 0, 0.5f};
    Vec2 distance{0, -4};
};

/// Something that is drawn in a rectangle of a canvas.
class Graphic : public CanvasPart, public Tintable {
public:
    KELP_FIELDS(color, blocksTaps, additive)

    Color GetColor() const override { return color; }
    void SetColor(Color tint) override { color = tint; }

    void Paint(DrawList& list, const CanvasState& state) final;
    bool Catches(Vec2 point) const override;

    Color color;
    bool blocksTaps = true;
    bool additive = false; // adds light to what lies below

protected:
    /// One drawing of the graphic: itself, or its shadow.
    struct Coat {
        Color tint; // the graphic's colour, faded by its groups; or the shadow's
        bool isShadow = false;
    };
    virtual void AddTo(DrawList& list, const Coat& coat) = 0;
};

/// Shows triangles that code generates.
class MeshGraphic : public Graphic {
public:
    KELP_FIELDS_FROM(Graphic, sprite)

    MeshGraphic() { blocksTaps = false; }

    /// Each three indices are a triangle. Throws if one names no vertex.
    void SetMesh(std::vector<DrawVertex> vertices, std::vector<uint32_t> indices);
    void Clear() { mesh = {}; }
    const UiMesh& GetMesh() const { return mesh; }

    Sprite sprite; // what the uvs point into; without one the colours are plain

private:
    void AddTo(DrawList& list, const Coat& coat) override;

    UiMesh mesh;
};

} // namespace kelp
