#pragma once

// The lines that breathe around a sitter or kid kit at work, and a portrait that can pulse.

#include "minigames/framework/pauseable.h"

namespace Dudu {
class UILine;
}

namespace Tullova {

using namespace Lumtree;

/// A wavy line through points around its rectangle, whose points move in and out along their
/// direction from the middle while bulges of width travel along it. The points are in canvas
/// units, relative to the middle of the rectangle.
class ResourceLineRenderer : public Behaviour, public Dudu::IPauseable {
public:
    /// A closed line of the kit's shapes, drawn on the canvas.
    Ref<Dudu::UILine> lineRenderer;
    std::vector<Vector3> localPoints;
    float waveHeight = 5;
    /// Half waves along the points.
    float pointsRepeat = 4;
    float position = 0;
    float speed = 5;
    float speedFactor = 1;
    float widthPosition = 0;
    /// Width bulges along the line.
    int widthRepeat = 4;
    float widthSpeedFactor = 1;
    float widthSizeFactor = 1;
    float widthMin = 0;
    float widthRange = 0;
    float widthSpeed = 0;
    /// Pieces of the width curve.
    int widthPointCount = 10;
    float smoothTangentsAmount = 0.5f;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// The line's width curve at the phase it has now.
    Curve BuildWidthCurve() const;
    /// The base points moved by the wave at the phase it has now.
    std::vector<Vector3> BuildWavePoints() const;

protected:
    void OnFrame() override;

    LUM_TYPE(ResourceLineRenderer)
};

/// A ring around a sitter's round picture.
class ResourceCharacterLineRenderer : public ResourceLineRenderer {
public:
    int points = 15;
    float radiusOffset = 0;

    /// Evenly round a circle of half the rectangle's width and the offset.
    static std::vector<Vector3> CirclePoints(float width, float radiusOffset, int points);

protected:
    void OnCreate() override;

    LUM_TYPE(ResourceCharacterLineRenderer)
};

/// A frame around a kid kit's square picture: its points run along each edge, from just after
/// the corner where the edge starts to short of the one where it ends.
class ResourceKidKitLineRenderer : public ResourceLineRenderer {
public:
    int points = 15;
    float sizeOffset = 0;
    float edgeOffset = 0;

    static std::vector<Vector3> FramePoints(Rect rect, float sizeOffset, float edgeOffset,
                                            int points);

protected:
    void OnCreate() override;

    LUM_TYPE(ResourceKidKitLineRenderer)
};

/// A character's portrait whose picture can pulse, for events wired in content.
class CharacterIcon : public Behaviour {
public:
    Ref<SceneObject> contentTransform;

    void PlayScalePulse();

    LUM_TYPE(CharacterIcon)
};

}
