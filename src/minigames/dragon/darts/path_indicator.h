#pragma once

#include "engine/engine.h"

namespace Engine {
class SpriteRenderer;
}

namespace VenomTargets {

using namespace Lumtree;

/// The dotted line of where an aimed dart will fly, worked out by the dart's own flight steps up
/// to the first target, obstacle or ground, and no longer than a share of the way to the target.
class ShootPathIndicator : public Behaviour {
public:
    static constexpr int PointCapacity = 250;

    float distanceScale = 0.6f;
    float fadeStartAlpha = 0.7f;
    int dotSpacing = 5;
    float fadeOffset = 0;
    float offset = 0.9f;
    float scale = 0.1f;
    Ref<Template> spriteTemplate;
    /// How many dots the pool holds.
    int poolSize = 60;
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Vector3> positions;
    Color currentColor{1, 0.92f, 0.016f, 1};
    float maxDistance = 0;

    /// Simulated from `startPosition` at `currentAngle` degrees with `currentPower`.
    void DrawPath(Vector3 startPosition, float currentAngle, float currentPower);
    /// Hides every dot.
    void DrawPath();
    void SetColor(Color color);
    /// Destroys every hidden dot.
    void RemoveInActiveObjects();

    /// The points of a flight from `start`, up to `maxDistance` along the path or the first
    /// point that touches a target, an obstacle or the ground.
    static std::vector<Vector3> GetPointsArray(Vector2 velocity, float dt, Vector3 start,
                                               float maxDistance);
    /// Places the dots on `points`: where each lies, pushed forward, and its alpha; the rest of
    /// the pool is hidden.
    void PlaceDots(const std::vector<Vector3>& points);

private:
    void OnStart() override;
    void OnDestroy() override;

    LUM_TYPE(ShootPathIndicator)
};

/// For developers: the same dotted flight from the world's origin at a fixed angle and power,
/// with the dots marching along it.
class LineTest : public Behaviour {
public:
    float maxDistance = 40;
    /// Degrees.
    float currentAngleOverride = 45;
    float currentPowerOverride = 20;
    /// Of the spacing, per second.
    float lineSpeed = 5;
    int dotSpacing = 10;
    /// In (0, 1].
    float offset = 1;
    int numVisibleSprites = 0;
    Ref<Template> spriteTemplate;
    int poolSize = 30;
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Vector3> positions;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    LUM_TYPE(LineTest)
};

}
