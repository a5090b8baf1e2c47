/*
 * Builds one OpenGL program from the "pixels" vertex shader and a named fragment shader: each
 * source is read, compiled and attached, then the two are linked. Failures to read, compile or
 * link are thrown with the shader's name, the latter two with the driver's log. Uniform only looks
 * a location up; setting the value with glUniform needs Use first, since that acts on the program
 * in use.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/platform/Resources.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view name, std::string_view extension) {
    std::ifstream file(Resources::Find("shaders", name, extension).value_or(""));
    if (!file) {
        throw std::runtime_error(fmt::format("Missing shader {}{} in {}", name, extension, Resources::Root().string()));
    }
    const std::string source(std::istreambuf_iterator<char>(file), {});
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    // The null array of lengths tells OpenGL that the text ends at its zero byte.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program holds it.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A log longer than the array is cut to fit, with its terminating zero.
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader {}{}: {}", name, extension, log.data()));
    }
}

} // namespace

Program::Program(std::string_view fragmentShader) : m_id(glCreateProgram()) {
    Attach(m_id, GL_VERTEX_SHADER, "pixels", ".vert");
    Attach(m_id, GL_FRAGMENT_SHADER, fragmentShader, ".frag");
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    // Shaders that compile separately can still fail here, for example when their in and out
    // variables disagree.
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(m_id, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("Shader {}: {}", fragmentShader, log.data()));
    }
}

Program::~Program() {
    glDeleteProgram(m_id);
}

void Program::Use() const {
    glUseProgram(m_id);
}

// Gives -1 for a name that is not active in the linked program; glUniform calls ignore that
// location.
int Program::Uniform(const char* name) const {
    return glGetUniformLocation(m_id, name);
}

} // namespace engine
