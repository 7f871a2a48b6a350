/*
 * Wraps the OpenGL ES objects that drawing is built on: programs, targets and textures. Failed
 * compiling, linking or framebuffer checks become exceptions in the constructors, so a Program or
 * Target that exists has passed them. Functions that work on an object bind it and leave it bound,
 * and some of the code here depends on that.
 */
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kelp::gl {
namespace {

constexpr int LongestMessage = 2048;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version line must be the first thing in a shader, so the defines can only follow it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[LongestMessage] = "";
    glGetShaderInfoLog(shader, LongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when the program does. This comes before the
    // throw, so a failed compile leaves no shader without an owner.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message);
}

void Attach(const Renderbuffer& buffer, GLenum slot, GLenum format, Vec2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, slot, GL_RENDERBUFFER, buffer);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id(glCreateProgram()) {
    if (id == 0) throw std::runtime_error("drawing needs an OpenGL ES 3 context");
    Attach(id, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[LongestMessage] = "";
    glGetProgramInfoLog(id, LongestMessage, nullptr, message);
    throw std::runtime_error(std::string("a shader does not link: ") + message);
}

// A readable target keeps its colours in a texture that shaders can sample; any other uses a
// renderbuffer, which can only be drawn to, copied or read back.
Target::Target(Vec2Int pixels, bool readable) : size(pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (readable) {
        colorTexture.emplace(MakeTexture(size, GL_RGBA8, GL_CLAMP_TO_EDGE));
        // MakeTexture leaves its texture bound, so these two calls reach it and replace its linear
        // filters.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *colorTexture, 0);
    } else {
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGB8, size);
    }
    // The stencil marks the pixels that smoothing changes.
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    // A size of 0, or one above the driver's limits, also ends here, because the attachments then
    // have no usable image.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver refuses to draw a picture of this size");
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles are the same, so pixels are copied one to one, and those beyond the edge of
    // a smaller destination are dropped.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Reading and drawing were bound apart; this joins them again on the destination. The viewport
    // stays as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

Texture MakeTexture(Vec2Int size, GLenum format, GLint wrap) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed: its pixels can be replaced later, but another size or format takes a
    // new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

GLint Limit(GLenum name) {
    // An unknown name leaves the value untouched, so the answer is then 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    // Bytes are scaled to the range 0 to 1, so 51 reaches the shader as 0.2; other types keep
    // their value. The offset counts from the start of the buffer now bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
    // Set in both cases, since the divisor stays with the vertex array: 1 moves on once an
    // instance, 0 once a vertex.
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

} // namespace kelp::gl
