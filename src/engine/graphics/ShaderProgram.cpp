/*
 * Compiles a vertex and a fragment shader and links them into one program, throwing when a step
 * fails. Both must be attached before the link, and the lookups by name ask the linked program.
 */
#include "engine/graphics/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

#include "engine/core/Error.h"

namespace Engine {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.

    GLint isCompiled = GL_FALSE;
    std::array<char, 1024> complaint{};
    // An attached shader is only marked for deletion, so it can still be queried, and throwing
    // below leaves no shader to clean up.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    if (!isCompiled) throw Error("a shader does not compile: {}", complaint.data());
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    AttachShader(_program.Get(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(_program.Get(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program.Get());
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Get(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw Error("a pair of shaders does not link");
}

void ShaderProgram::Use() {
    glUseProgram(_program.Get());
}

int ShaderProgram::FindUniform(const char* name) {
    // Gives -1 for a name the linked program does not use.
    return glGetUniformLocation(_program.Get(), name);
}

unsigned ShaderProgram::FindUniformBlock(const char* name) {
    // Gives GL_INVALID_INDEX for an unknown block.
    return glGetUniformBlockIndex(_program.Get(), name);
}

}  // namespace Engine
