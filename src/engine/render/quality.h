#pragma once

#include "engine/base/math/vector.h"

#include <optional>
#include <string_view>

/// How much drawing effort is spent. There are four levels: Low, Medium, High and Ultra.
namespace Engine::Quality {

inline constexpr int LevelCount = 4;

enum class ShadowEdge { Hard, Soft, Blurred };

/// What a level stands for.
struct Settings {
    std::string_view name;
    int pointLights = 0;
    /// In pixels; 0 for no shadows.
    int shadowMapSize = 0;
    /// How much of the view, from its nearest thing, gets shadows.
    float shadowDistance = 0;
    ShadowEdge shadowEdge = ShadowEdge::Soft;
    bool isMultisampled = false;
    /// Below 1, meshes made from recipes are drawn with fewer sides to their round shapes.
    float meshDetail = 1;

    bool operator==(const Settings&) const = default;
};

int GetLevel();
/// Clamps the level, and replaces the settings in force by its own.
void SetLevel(int level);
/// The settings in force. A game may change them, and put a copy back when it is done.
Settings& GetSettings();

/// The settings that frames are drawn with: those in force, or for the few frames in which the
/// window readies what a change of them needs, such as shaders to compile, the ones before, so
/// that the game goes on moving meanwhile.
const Settings& GetDrawnSettings();
/// For the window: the settings that it drew its last frame with, which it keeps to until it is
/// ready for those in force; none to follow those in force.
void KeepDrawnSettings(std::optional<Settings> settings);

/// Shaders leave out what is dearer than this limit: still water below `RipplingWaterDetail`.
void SetShaderDetailLimit(int limit);
int GetShaderDetailLimit();
inline constexpr int RipplingWaterDetail = 200;

/// The share of the screen's width and height at which the world is drawn; the overlay canvases
/// stay sharp.
void SetRenderScale(Vector2 scale);
Vector2 GetRenderScale();

/// How long the latest frame took to draw, in milliseconds; none before one was shown. It leaves
/// out the time spent on readying new settings.
std::optional<float> GetFrameDrawTime();
void ReportFrameDrawTime(float milliseconds);
/// Whether the latest frame shown also readied new settings, which makes it tell little of how
/// fast the game runs.
bool WasFrameWarmingUp();
void ReportFrameWarmingUp(bool isWarmingUp);

}
