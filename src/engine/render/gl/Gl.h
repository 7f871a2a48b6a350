#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"

/// Owners of OpenGL ES 3 objects. Each is made in, and must end in, the context that is current.
namespace kelp::gl {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &id); }
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ~Object() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;

/// A linked pair of shaders. The setters act on the program in use.
class Program {
public:
    /// `defines` goes before both sources. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id;
};

/// A colour, a depth and a stencil buffer to draw into, with one sample a pixel.
class Target {
public:
    /// A readable target keeps its colours in a texture, for a later pass.
    explicit Target(Vec2Int pixels, bool readable = false);

    void Bind() const;
    /// Copies the colours. Framebuffer 0 is the window.
    void CopyTo(GLuint destination) const;
    GLuint Id() const { return framebuffer; }
    Vec2Int Size() const { return size; }
    /// The texture of a readable target, filtered to the nearest pixel; 0 for one that is not.
    GLuint Colors() const { return colorTexture ? GLuint(*colorTexture) : 0; }

private:
    Vec2Int size;
    Framebuffer framebuffer;
    Renderbuffer color, depth;
    std::optional<Texture> colorTexture;
};

/// An empty, smoothly filtered texture, left bound.
Texture MakeTexture(Vec2Int size, GLenum format, GLint wrap);
GLint Limit(GLenum name);

/// Points a shader input at the bound array buffer. Bytes are read as 0..1.
void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset, bool perInstance = false);

template <class Elements>
void Upload(GLenum slot, const Buffer& buffer, const Elements& elements, GLenum usage) {
    glBindBuffer(slot, buffer);
    glBufferData(slot, GLsizeiptr(std::span(elements).size_bytes()), elements.data(), usage);
}

/// The form in which GL takes a place in the bound buffer of 32-bit indices.
inline const void* IndexOffset(size_t firstIndex) {
    return reinterpret_cast<const void*>(firstIndex * sizeof(GLuint));
}

} // namespace kelp::gl
