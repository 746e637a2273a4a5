#pragma once

#include "engine/base/random.h"
#include "engine/engine.h"

namespace Engine {
class LineRenderer;
}

namespace Dudu {

/// A wavering line of lightning between two points, drawn by the line renderer beside it in its
/// object's space. A wave runs along it and tightens towards its end, every inner point trembles
/// afresh each frame, and it may bow into an arch; where it strikes, it can carry sparks. It runs
/// on the plain frame time, so it keeps its pace when a game slows its world down, and it has a
/// chance of its own, so that it never changes the course of a game.
class LightningLine : public Behaviour {
public:
    /// One spark, for `AddImpactPoint`.
    Ref<Template> ImpactTemplate;
    Ref<LineRenderer> lineRenderer;
    /// At least 2.
    int pointsCount = 12;
    /// How much the wave's phase grows along the line.
    float offsetDistance = 4;
    /// The trembling of each inner point, on each axis, either way.
    float xOffsetRange = 0.1f;
    float yOffsetRange = 0.1f;
    float zOffsetRange = 0;
    /// The wave's height.
    float yOffsetHeight = 1;
    /// The bow over the whole line.
    float archHeight = 0;
    /// The ends lie at `floorY`, the rest this much above it.
    float floorOffset = 0;
    float floorY = 0;
    /// The wave's phase, in radians, and what it gains in a second.
    float position = 0;
    float scrollSpeed = 2;
    /// The points at either end that the wave leaves alone.
    int indexStartOffset = 2;
    int indexEndOffset = 2;
    /// Builds the resting points from `startPoint` and `endPoint` when it starts, instead of
    /// taking those stored.
    bool clearPointsOnStart = false;
    /// Pins the two outer points at each end to the floor's heights.
    bool useFloorOffset = true;
    /// If not, nothing moves it but `NextFrame`.
    bool updatesItself = true;
    std::vector<Ref<SceneObject>> effectObjects;
    /// Where the points rest, in the object's space.
    std::vector<Vector3> originPoints;
    Vector3 startPoint;
    Vector3 endPoint;
    /// Multiplies every drawn point.
    Vector3 scaleFactor = Vector3::One;
    /// Multiplies the renderer's own width.
    float widthMultiplier = 1;
    /// How far the renderer's texture slides in a second.
    Vector2 textureScrollSpeed;
    /// With a colour pulse the line swings between the two colours, `colorPulseSpeed` radians of
    /// a cosine a second.
    bool pulsesColor = false;
    float colorPulsePosition = 0;
    float colorPulseSpeed = 5;
    Color startColor = Color::White;
    Color endColor = Color::White;

    void SetVisible(bool isVisible);
    /// A spark at a place and turn in the world.
    void AddImpactPoint(Vector3 worldPosition, Quaternion worldRotation);
    void ClearEffects();
    /// Lays the points in a straight row from `startPoint` to `endPoint` again.
    void UpdatePoints();
    /// Moves the wave on by a frame and draws it.
    void NextFrame();
    /// Draws the points where the wave has them now.
    void Invalidate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    float Tremble(float range);

    float m_Width = 0;
    RandomGenerator m_Chance{7};

    LUM_TYPE(LightningLine)
};

}
