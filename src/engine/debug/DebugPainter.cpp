/*
 * Draws ImGui's output with OpenGL, using one shader for text, shapes and pictures. SetFont must
 * run before the first Paint that uses the font, because TextureOf falls back on that texture when
 * a command names no sprite. Paint sets the state shared by the whole frame and uploads each list,
 * and Draw then clips and draws a single command.
 */
#include "engine/debug/DebugPainter.h"

#include <imgui/imgui.h>

#include "engine/debug/DebugWindows.h"
#include "engine/render/pictures/Picture.h"

namespace kelp {
namespace {

constexpr int SpritePixels = 64; // they are only the icons of buttons

constexpr const char* VertexShader = R"(
uniform mat4 unitsToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texturePoint;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = unitsToClip * vec4(position, 0, 1);
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

gl::Texture Upload(const Picture& picture) {
    gl::Texture texture = gl::MakeTexture({picture.width, picture.height}, GL_RGBA8, GL_CLAMP_TO_EDGE);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
    return texture;
}

} // namespace

DebugPainter::DebugPainter() : program(VertexShader, FragmentShader) {}

void DebugPainter::SetFont(ImFontAtlas& atlas) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    Picture picture(width, height);
    // Coverage goes into all four channels, as premultiplied white: 128 becomes (128, 128, 128,
    // 128), which the shader multiplies by the tint.
    for (Picture::Pixel& pixel : picture.pixels) pixel.fill(*coverage++);
    font.emplace(Upload(picture));
}

void DebugPainter::Paint(const ImDrawData& data) {
    program.Use();
    // Bottom and top are swapped because ImGui's y grows downwards.
    program.Set("unitsToClip", glm::ortho(0.0f, data.DisplaySize.x, data.DisplaySize.y, 0.0f));
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The vertex shader has already multiplied the colour by its alpha, so the source factor is
    // one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // Bound before the uploads, since a vertex array keeps its own index buffer binding.
    glBindVertexArray(layout);
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        gl::Upload(GL_ARRAY_BUFFER, vertices, std::span(list->VtxBuffer), GL_STREAM_DRAW);
        gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(list->IdxBuffer), GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) Draw(command);
    }
    // Left on, it would clip whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

void DebugPainter::Draw(const ImDrawCmd& command) {
    const ImVec4& clip = command.ClipRect;
    // OpenGL's scissor counts from the lower left, so the clip's bottom edge, w, goes with the
    // minimum.
    const Vec2Int min(glm::round(DebugWindows::ToScreen({clip.x, clip.w})));
    const Vec2Int max(glm::round(DebugWindows::ToScreen({clip.z, clip.y})));
    // glScissor fails on a negative size, and an empty area shows nothing.
    if (max.x <= min.x || max.y <= min.y) return;
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glBindTexture(GL_TEXTURE_2D, TextureOf(static_cast<const Sprite::Source*>(command.TextureId)));

    constexpr size_t Stride = sizeof(ImDrawVert);
    // glDrawElements takes no base vertex, so the attributes are moved instead: with vertices of
    // 20 bytes, an offset of 100 starts at byte 2000.
    const size_t first = command.VtxOffset * Stride;
    gl::SetAttribute(0, 2, GL_FLOAT, Stride, first + offsetof(ImDrawVert, pos));
    gl::SetAttribute(1, 2, GL_FLOAT, Stride, first + offsetof(ImDrawVert, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, Stride, first + offsetof(ImDrawVert, col));
    glDrawElements(GL_TRIANGLES, GLsizei(command.ElemCount),
                   sizeof(ImDrawIdx) == sizeof(GLushort) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
}

GLuint DebugPainter::TextureOf(const Sprite::Source* sprite) {
    if (!sprite) return font.value();
    // Each SVG is drawn once and kept under its source's address, so that address must go on
    // meaning the same sprite.
    if (!sprites.contains(sprite))
        sprites.emplace(sprite, Upload(Picture::FromSvg(sprite->svg, SpritePixels, SpritePixels)));
    return sprites.at(sprite);
}

} // namespace kelp
