#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"

#include <epoxy/gl.h>

namespace Engine::Gpu {

namespace {

/// The unit on which a level is read, apart from those bound for a draw.
constexpr int ReadingUnit = 15;
/// GL's own default for the last level that may be sampled.
constexpr int DefaultMaxLevel = 1000;

/// Each smaller copy is the larger one sampled once, smoothly, at the middle of each of its pixels:
/// the average of two by two pixels where the size halves evenly. It is drawn by a program of the
/// game's own rather than made by `glGenerateMipmap`, for which a software rasteriser compiles a
/// shader that it cannot keep, every time a program starts. The drawing matches that shader's
/// arithmetic to the bit: the same corners in the same order, one fan over the whole level.
Program& HalvingProgram() {
    static Program program(
        "layout(location = 0) in vec2 a_Corner; out vec2 v_Uv;"
        "void main() { v_Uv = a_Corner * 0.5 + 0.5; gl_Position = vec4(a_Corner, 0.0, 1.0); }",
        "uniform highp sampler2D u_Larger; in vec2 v_Uv; out vec4 o_Color;"
        "void main() { o_Color = texture(u_Larger, v_Uv); }");
    return program;
}

/// The corners of the level, counterclockwise from the bottom left, and what reads the larger one.
struct HalvingParts {
    GLuint array = 0;
    GLuint corners = 0;
    GLuint frame = 0;
    GLuint sampler = 0;

    HalvingParts() {
        constexpr float Corners[] = {-1, -1, 1, -1, 1, 1, -1, 1};
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        glGenBuffers(1, &corners);
        glBindBuffer(GL_ARRAY_BUFFER, corners);
        glBufferData(GL_ARRAY_BUFFER, sizeof(Corners), Corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glGenFramebuffers(1, &frame);
        glGenSamplers(1, &sampler);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(sampler, filter, GL_LINEAR);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(sampler, wrap, GL_CLAMP_TO_EDGE);
    }
};

HalvingParts& Parts() {
    // Made once for the context; the driver frees them with it.
    static HalvingParts parts;
    return parts;
}

/// Puts back what the halving changes, for a draw that uploads its textures as it goes.
class KeptBindings {
public:
    KeptBindings() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_Frame);
        glGetIntegerv(GL_VIEWPORT, m_Viewport);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_Array);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_Buffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &m_ActiveUnit);
    }
    ~KeptBindings() {
        if (m_Program)
            m_Program->Use();
        SetState(m_State);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Frame);
        glViewport(m_Viewport[0], m_Viewport[1], m_Viewport[2], m_Viewport[3]);
        glBindVertexArray(m_Array);
        glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
        glBindSampler(ReadingUnit, 0);
        glActiveTexture(m_ActiveUnit);
    }
    KeptBindings(const KeptBindings&) = delete;
    KeptBindings& operator=(const KeptBindings&) = delete;

private:
    Program* m_Program = Program::GetInUse();
    State m_State = GetState();
    GLint m_Frame = 0;
    GLint m_Viewport[4] = {};
    GLint m_Array = 0;
    GLint m_Buffer = 0;
    GLint m_ActiveUnit = 0;
};

}

void Image::MakeMipmaps() const {
    if (!m_Name || m_Format == Format::Depth)
        return;
    const KeptBindings kept;
    HalvingParts& parts = Parts();
    Program& program = HalvingProgram();
    program.Use();
    program.Set("u_Larger", ReadingUnit);
    SetState({.blend = Blend::Opaque});
    glBindVertexArray(parts.array);
    glBindFramebuffer(GL_FRAMEBUFFER, parts.frame);
    glActiveTexture(GL_TEXTURE0 + ReadingUnit);
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glBindSampler(ReadingUnit, parts.sampler);

    const int levels = std::bit_width(static_cast<unsigned>(std::max(m_Width, m_Height)));
    for (int level = 1; level < levels; ++level) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, level);
        glViewport(0, 0, std::max(m_Width >> level, 1), std::max(m_Height >> level, 1));
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DefaultMaxLevel);
}

}
