#include "engine/render/gpu/device.h"

#include "engine/base/cores.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <pthread.h>

#include <algorithm>

namespace Engine::Gpu {

namespace {

/// Each part of a frame that the rasteriser is handed wakes every drawing thread and is done only
/// when the slowest is. Past this many, one more costs more in waking than it saves in pixels: on
/// 15 cores a 1280 x 720 island frame drew a tenth faster with 10 to 12 threads than with 15, and a
/// 2560 x 1080 one as fast with 12; on 4 cores a thread on each drew fastest, and on 8 within the
/// spread of the fastest.
constexpr int MostSoftwareDrawingThreads = 12;

bool hasContext = false;
std::optional<State> appliedState;
PixelRect appliedViewport;

void MakeContextWithoutDisplay() {
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        throw std::runtime_error("Cannot draw: EGL offers no device that works without a display");

    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("Cannot draw: OpenGL ES 3 is not available");
}

void SetUpContext() {
    hasContext = true;
    appliedState.reset();
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    // Static objects may outlive the driver, which shuts down in an exit handler of its own.
    std::atexit(ForgetContext);
    // A forked child has no context current, though its copy of the objects that it holds names
    // theirs: they go without a word to a driver that would end the child for it.
    static const bool isForgottenInForks = pthread_atfork(nullptr, nullptr, ForgetContext) == 0;
    (void)isForgottenInForks;
}

void Switch(GLenum feature, bool isOn) {
    isOn ? glEnable(feature) : glDisable(feature);
}

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Add)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blend == Blend::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyDepth(DepthTest test, bool writes) {
    constexpr GLenum Comparisons[] = {GL_ALWAYS, GL_LEQUAL, GL_GREATER};
    Switch(GL_DEPTH_TEST, test != DepthTest::Off || writes);
    glDepthFunc(Comparisons[static_cast<int>(test)]);
    glDepthMask(writes);
}

void ApplyStencil(const State& state) {
    constexpr GLenum Comparisons[] = {GL_ALWAYS, GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
    constexpr GLenum Writes[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
    Switch(GL_STENCIL_TEST, state.stencilTest != StencilTest::Off);
    glStencilFunc(Comparisons[static_cast<int>(state.stencilTest)], state.stencilValue, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, Writes[static_cast<int>(state.stencilWrite)]);
}

void ApplyScissor(const std::optional<PixelRect>& scissor) {
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor)
        glScissor(scissor->x, scissor->y, std::max(scissor->width, 0),
                  std::max(scissor->height, 0));
}

void ClearViewport(GLbitfield buffers) {
    SetState({.writeDepth = true, .scissor = appliedViewport});
    glClear(buffers);
}

}

int SoftwareDrawingThreads(int cores) {
    // One core draws on the calling thread, as the rasteriser itself would choose there.
    return cores <= 1 ? 0 : std::min(cores, MostSoftwareDrawingThreads);
}

void PrepareDriver() {
    // A count already there, the player's own or a harness's, stays.
    setenv("LP_NUM_THREADS", std::to_string(SoftwareDrawingThreads(Cores::Usable())).c_str(), 0);
}

namespace {

/// Set as the program starts, before its `main` and so before any device is made, by any program,
/// and before any thread is there to read the environment while it changes.
[[maybe_unused]] const bool isDriverPrepared = (PrepareDriver(), true);

}

void AdoptWindowContext() {
    SetUpContext();
}

void ForgetContext() {
    hasContext = false;
}

void EnsureContext() {
    if (hasContext)
        return;
    MakeContextWithoutDisplay();
    SetUpContext();
}

bool HasContext() {
    return hasContext;
}

bool ClearErrors() {
    constexpr int MostErrors = 16;
    bool ranOut = false;
    for (int error = 0; error < MostErrors; ++error) {
        const GLenum found = glGetError();
        if (found == GL_NO_ERROR)
            break;
        ranOut |= found == GL_OUT_OF_MEMORY;
    }
    return ranOut;
}

std::string DeviceName() {
    EnsureContext();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool IsSoftwareDevice() {
    static const bool isSoftware = DeviceName().find("llvmpipe") != std::string::npos ||
                                   DeviceName().find("softpipe") != std::string::npos;
    return isSoftware;
}

int MaxTextureSize() {
    EnsureContext();
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void SetState(const State& state) {
    EnsureContext();
    if (appliedState == state)
        return;
    const auto differs = [&](auto... fields) {
        return !appliedState || ((*appliedState.*fields != state.*fields) || ...);
    };
    if (differs(&State::blend))
        ApplyBlend(state.blend);
    if (differs(&State::cull)) {
        Switch(GL_CULL_FACE, state.cull != Cull::None);
        glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (differs(&State::depthTest, &State::writeDepth))
        ApplyDepth(state.depthTest, state.writeDepth);
    if (differs(&State::writeColor))
        glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);
    if (differs(&State::stencilTest, &State::stencilWrite, &State::stencilValue))
        ApplyStencil(state);
    if (differs(&State::scissor))
        ApplyScissor(state.scissor);
    appliedState = state;
}

State GetState() {
    return appliedState.value_or(State{});
}

void SetViewport(const PixelRect& viewport) {
    EnsureContext();
    appliedViewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

PixelRect GetViewport() {
    return appliedViewport;
}

void ClearColor(const Color& color) {
    EnsureContext();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    ClearViewport(GL_COLOR_BUFFER_BIT);
}

void ClearDepthAndStencil() {
    ClearViewport(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ClearStencil() {
    ClearViewport(GL_STENCIL_BUFFER_BIT);
}

void Finish() {
    if (hasContext)
        glFinish();
}

Statistics& GetStatistics() {
    static Statistics statistics;
    return statistics;
}

}
