#pragma once

#include <map>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"

struct ImDrawCmd;
struct ImDrawData;
struct ImFontAtlas;

namespace kelp {

/// Draws the debug windows' triangles into the bound target. A command's texture is a Sprite::Source, or null for
/// the font.
class DebugPainter {
public:
    DebugPainter();

    void SetFont(ImFontAtlas& atlas);
    void Paint(const ImDrawData& data);

private:
    void Draw(const ImDrawCmd& command);
    GLuint TextureOf(const Sprite::Source* sprite);

    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    std::optional<gl::Texture> font;
    std::map<const Sprite::Source*, gl::Texture> sprites;
};

} // namespace kelp
