/*
 * Keeps the drawing settings and frame reports as state shared by the whole program. Choosing a
 * level copies its table row into the settings in force, which callers can then edit without
 * touching the table. Drawing reads a kept copy instead for as long as one is set.
 */
#include "engine/render/quality.h"

namespace Engine::Quality {

namespace {

// Fields left out take the defaults of Settings, so Medium has a shadow map size of 0 and draws no
// shadows.
constexpr Settings Levels[LevelCount] = {
    {"Low", 1, 0, 0, ShadowEdge::Soft, false, 0.7f},
    {"Medium", 4},
    {"High", 4, 1024, 32},
    {"Ultra", 4, 2048, 44, ShadowEdge::Blurred, true},
};
constexpr int StartLevel = 2;
constexpr float SmallestRenderScale = 0.1f;

int currentLevel = StartLevel;
Settings currentSettings = Levels[StartLevel];
std::optional<Settings> keptSettings;
int shaderDetailLimit = std::numeric_limits<int>::max();
Vector2 renderScale = Vector2::One;
std::optional<float> frameDrawTime;
bool isFrameWarmingUp = false;

}

int GetLevel() {
    return currentLevel;
}

void SetLevel(int level) {
    // With four levels, 7 becomes 3 and -1 becomes 0.
    currentLevel = Math::Clamp(level, 0, LevelCount - 1);
    // Discards edits made through GetSettings, even when the level stays the same.
    currentSettings = Levels[currentLevel];
}

Settings& GetSettings() {
    return currentSettings;
}

const Settings& GetDrawnSettings() {
    return keptSettings ? *keptSettings : currentSettings;
}

void KeepDrawnSettings(std::optional<Settings> settings) {
    keptSettings = std::move(settings);
}

void SetShaderDetailLimit(int limit) {
    shaderDetailLimit = limit;
}

int GetShaderDetailLimit() {
    return shaderDetailLimit;
}

void SetRenderScale(Vector2 scale) {
    // Each axis is limited by itself: (0, 1.5) becomes (0.1, 1).
    renderScale = {Math::Clamp(scale.x, SmallestRenderScale, 1),
                   Math::Clamp(scale.y, SmallestRenderScale, 1)};
}

Vector2 GetRenderScale() {
    return renderScale;
}

std::optional<float> GetFrameDrawTime() {
    return frameDrawTime;
}

void ReportFrameDrawTime(float milliseconds) {
    frameDrawTime = milliseconds;
}

bool WasFrameWarmingUp() {
    return isFrameWarmingUp;
}

void ReportFrameWarmingUp(bool isWarmingUp) {
    isFrameWarmingUp = isWarmingUp;
}

}
