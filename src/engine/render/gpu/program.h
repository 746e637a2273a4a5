#pragma once

#include "engine/base/math/color.h"
#include "engine/base/math/matrix.h"
#include "engine/base/math/vector.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Gpu {

class Image;

/// A vertex and a fragment shader in GLSL ES 3.00, without the version and precision lines.
/// Inputs name their `layout(location = N)`. It is compiled when first used; a fault throws.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use();
    /// The program that the last `Use` chose, if it is still there.
    static Program* GetInUse();
    /// Whether it was compiled, by a first `Use`.
    bool IsLinked() const { return m_Name != 0; }

    /// These set a uniform of the program in use. A name that the shaders lack is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, const Vector2& value);
    void Set(std::string_view name, const Vector3& value);
    void Set(std::string_view name, const Vector4& value);
    void Set(std::string_view name, const Color& value);
    void Set(std::string_view name, const Matrix4& value);
    void Set(std::string_view name, std::span<const Vector4> values);
    void Set(std::string_view name, const Image& image, int textureUnit);

private:
    void Link();
    /// The program from the cache, or 0 when there is none that the driver takes.
    unsigned LoadKept(const std::string& key);
    /// From the sources; keeps the binary for `key` unless that is empty.
    unsigned Compile(const std::string& key);
    void ReadLocations(unsigned name);
    int Locate(std::string_view name) const;

    std::string m_VertexSource;
    std::string m_FragmentSource;
    std::map<std::string, int, std::less<>> m_Locations;
    unsigned m_Name = 0;
};

}
