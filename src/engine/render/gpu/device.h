#pragma once

#include "engine/base/math/color.h"

#include <cstdint>
#include <optional>
#include <string>

/// A thin layer over OpenGL ES 3, for the main thread. Pixel positions count from the bottom left.
/// Colours in textures and render targets are premultiplied by their alpha, and so is what every
/// fragment shader writes.
namespace Engine::Gpu {

/// Called once as every program that can draw starts, before its `main`: a software rasteriser
/// left to itself starts a drawing thread for every core it may use and wakes them all for each
/// part of a frame that it is handed; where the environment names no count (LP_NUM_THREADS), this
/// sets that of `SoftwareDrawingThreads`. A driver for a graphics card reads no such setting.
void PrepareDriver();
/// For that many cores, those of `Cores::Usable`.
int SoftwareDrawingThreads(int cores);

/// The window calls this once its own context is current, and `ForgetContext` before it goes.
void AdoptWindowContext();
void ForgetContext();

/// Makes a context without a display if there is none yet; throws if that is impossible.
/// Every operation of this layer calls it, so a program that never draws never pays for one.
void EnsureContext();
bool HasContext();

/// Reads off the errors that the calls before left, and gives whether the device ran out of memory
/// among them, as when a buffer found no room. It reads a bounded number, as a device that is lost
/// may tell its loss every time it is asked.
bool ClearErrors();

/// The name of the graphics card or of the software rasteriser.
std::string DeviceName();
bool IsSoftwareDevice();
int MaxTextureSize();

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class Blend { Opaque, Alpha, Add, Multiply };
enum class Cull { None, Back, Front };
enum class DepthTest { Off, Nearer, Farther };
enum class StencilTest { Off, Always, Equal, NotEqual };
enum class StencilWrite { Keep, Replace, Increment, Decrement };

/// Everything about a draw besides its program, textures and geometry. The defaults suit flat art.
struct State {
    Blend blend = Blend::Alpha;
    /// Front faces are clockwise on the screen.
    Cull cull = Cull::None;
    DepthTest depthTest = DepthTest::Off;
    bool writeDepth = false;
    bool writeColor = true;
    StencilTest stencilTest = StencilTest::Off;
    StencilWrite stencilWrite = StencilWrite::Keep;
    uint8_t stencilValue = 0;
    std::optional<PixelRect> scissor;

    bool operator==(const State&) const = default;
};

/// Cheap when little differs from the previous state.
void SetState(const State& state);
/// The state last set, or the default one before any.
State GetState();

void SetViewport(const PixelRect& viewport);
PixelRect GetViewport();

/// These clear the viewport only. `color` is not premultiplied.
void ClearColor(const Color& color);
void ClearDepthAndStencil();
void ClearStencil();

/// Waits until everything asked for has been drawn.
void Finish();

struct Statistics {
    int64_t draws = 0;
    int64_t triangles = 0;
    /// Switches from one program to another, after each of which a software rasteriser stores its
    /// whole state anew.
    int64_t programChanges = 0;
    /// Programs compiled and linked; a software rasteriser takes tens of milliseconds for each.
    int64_t links = 0;
    /// Programs loaded from the cache of linked programs instead.
    int64_t loadedLinks = 0;
};

/// Running totals; assign `{}` to count afresh.
Statistics& GetStatistics();

}
