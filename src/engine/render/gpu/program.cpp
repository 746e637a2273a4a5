/*
 * Builds shader programs on first use and sets their uniforms. Use links a program if it has no
 * name yet, taking its binary from the cache when there is one and compiling the sources
 * otherwise, then reads the uniform locations into a map. The setters look names up in that map
 * and write to the program GL has in use, so Use must come before Set. A file-wide pointer
 * remembers that program and spares repeated switches.
 */
#include "engine/render/gpu/program.h"

#include "engine/render/gpu/device.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program_cache.h"

#include <epoxy/gl.h>

namespace Engine::Gpu {

namespace {

// Goes ahead of both sources. GLSL wants the version line first, so a source must not bring its
// own.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";
constexpr int MessageCapacity = 2048;

// Mirrors what glUseProgram was last given here. A direct call to it elsewhere would leave the two
// out of step.
Program* programInUse = nullptr;

void CompileInto(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {Preamble, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char message[MessageCapacity] = "";
    glGetShaderInfoLog(shader, MessageCapacity, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only marked by this and goes away with its program. The log has to be
    // read before.
    glDeleteShader(shader);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message));
}

/// Hands the linked program's binary to the cache, when the driver gives one out.
void KeepBinary(GLuint program, const std::string& key) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    ProgramCache::Binary binary{.bytes = std::vector<uint8_t>(static_cast<size_t>(length))};
    GLenum format = 0;
    // The call overwrites length with the bytes really written, and the vector is then cut to
    // that.
    glGetProgramBinary(program, length, &length, &format, binary.bytes.data());
    binary.bytes.resize(static_cast<size_t>(std::max(length, 0)));
    binary.format = format;
    if (!binary.bytes.empty())
        ProgramCache::Keep(key, binary);
}

}

// Only stores the sources and makes no GL call, so a program can be constructed before there is a
// context.
Program::Program(std::string vertexSource, std::string fragmentSource)
    : m_VertexSource(std::move(vertexSource)), m_FragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
    // Otherwise a new program at the same address would pass for the one in use, and Use would
    // skip it.
    if (programInUse == this)
        programInUse = nullptr;
    if (m_Name && HasContext())
        glDeleteProgram(m_Name);
}

void Program::Link() {
    EnsureContext();
    // An empty key means that there is no cache folder: nothing is then looked up or kept. The
    // preamble is part of the key, so changing it makes earlier binaries miss.
    const std::string key = ProgramCache::GetFolder().empty()
                                ? std::string()
                                : ProgramCache::KeyOf(std::string(Preamble) + m_VertexSource,
                                                      std::string(Preamble) + m_FragmentSource);
    GLuint name = key.empty() ? 0 : LoadKept(key);
    if (!name)
        name = Compile(key);
    ReadLocations(name);
    // Set last, so a failed compile or link leaves it 0 and the next Use tries again.
    m_Name = name;
}

// Returns 0 both when nothing is kept and when the driver refuses the binary. A refused one is
// forgotten, so that Compile can keep a fresh one under the same key.
unsigned Program::LoadKept(const std::string& key) {
    const std::optional<ProgramCache::Binary> binary = ProgramCache::Find(key);
    if (!binary)
        return 0;
    const GLuint name = glCreateProgram();
    glProgramBinary(name, binary->format, binary->bytes.data(),
                    static_cast<GLsizei>(binary->bytes.size()));
    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        ++GetStatistics().loadedLinks;
        return name;
    }
    // A format that the driver no longer takes leaves an error behind.
    ClearErrors();
    glDeleteProgram(name);
    Log::Info("The driver refused a kept shader program, which is made again");
    ProgramCache::Forget(key);
    return 0;
}

unsigned Program::Compile(const std::string& key) {
    // Counts programs built from source; those taken from the cache go into loadedLinks.
    ++GetStatistics().links;
    const GLuint name = glCreateProgram();
    // The hint takes effect at the next link, so it has to be given before glLinkProgram.
    if (!key.empty())
        glProgramParameteri(name, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    CompileInto(name, GL_VERTEX_SHADER, m_VertexSource);
    CompileInto(name, GL_FRAGMENT_SHADER, m_FragmentSource);
    glLinkProgram(name);
    GLint isLinked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char text[MessageCapacity] = "";
        glGetProgramInfoLog(name, MessageCapacity, nullptr, text);
        throw std::runtime_error(fmt::format("Two shaders do not link: {}", text));
    }
    if (!key.empty())
        KeepBinary(name, key);
    return name;
}

void Program::ReadLocations(unsigned name) {
    char text[MessageCapacity] = "";
    GLint uniformCount = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (int i = 0; i < uniformCount; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, MessageCapacity, nullptr, &size, &type, text);
        // GL reports an array by its first element, such as "u_Points[0]". It is stored as
        // "u_Points" with the location of element 0, and a name without a bracket stays whole.
        m_Locations.emplace(std::string(text, std::strcspn(text, "[")),
                            glGetUniformLocation(name, text));
    }
}

void Program::Use() {
    if (programInUse == this)
        return;
    if (!m_Name)
        Link();
    glUseProgram(m_Name);
    programInUse = this;
    ++GetStatistics().programChanges;
}

Program* Program::GetInUse() {
    return programInUse;
}

// Gives -1 for a name that the linked program does not use, and also before the first link. GL
// ignores writes to -1, so setting a uniform that the driver dropped does nothing.
int Program::Locate(std::string_view name) const {
    const auto found = m_Locations.find(name);
    return found == m_Locations.end() ? -1 : found->second;
}

void Program::Set(std::string_view name, int value) {
    glUniform1i(Locate(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Locate(name), value);
}

void Program::Set(std::string_view name, const Vector2& value) {
    glUniform2f(Locate(name), value.x, value.y);
}

void Program::Set(std::string_view name, const Vector3& value) {
    glUniform3f(Locate(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, const Vector4& value) {
    glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, const Color& value) {
    glUniform4f(Locate(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Matrix4& value) {
    static_assert(sizeof(Matrix4) == 16 * sizeof(float));
    // The sixteen floats go out as they lie in memory, and GL reads each four as a column.
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, reinterpret_cast<const float*>(&value));
}

void Program::Set(std::string_view name, std::span<const Vector4> values) {
    // An empty span has no front to point at. Otherwise the values fill the array from element 0,
    // so three of them set elements 0 to 2 and leave the rest.
    if (!values.empty())
        glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view name, const Image& image, int textureUnit) {
    const int location = Locate(name);
    // A program without this sampler leaves the unit's texture as it was.
    if (location < 0)
        return;
    image.Bind(textureUnit);
    // A sampler uniform holds the number of the unit, not the name of the texture.
    glUniform1i(location, textureUnit);
}

}
