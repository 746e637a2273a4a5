#pragma once

#include "engine/ui/graphics/graphic.h"
#include "minigames/framework/shapes/draw_utils.h"

// Graphics that are drawn from numbers. After changing a field, call `MarkMeshDirty`.
namespace Dudu {

/// The base of the shapes: plain, or with a picture.
class UIShape : public Graphic {
public:
    Ref<Sprite> sprite;

    const Gpu::Image* GetDeviceImage() const override {
        return sprite ? &sprite->GetImage() : nullptr;
    }

protected:
    DrawUtils::Arc GetArc(float fromDegrees, float toDegrees, int steps) const;

    LUM_TYPE(UIShape)
};

/// A ring or a stretch of one, as for a timer. Angles are in degrees.
class UICircleBorder : public UIShape {
public:
    float angleOffset = 0;
    float startAngle = 0;
    float endAngle = 360;
    int sides = 10;
    float width = 10;
    float borderStartSize = 0;
    float borderEndSize = 0;
    bool isStretchToFill = false;
    bool isBordersUsed = true;
    bool isCenterAligned = false;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UICircleBorder)
};

/// A filled outline. Local points count from the middle; fitted ones span the rectangle in -1..1.
class UIPolygonShape : public UIShape {
public:
    bool isLocal = true;
    bool isScaleFit = true;
    std::vector<Vector2> points = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

    int GetPointsCount() const { return int(points.size()); }
    /// Both take the points as local and fitted.
    Vector3 GetWorldPoint(int index) const;
    Vector3 GetLocalPosition(Vector3 worldPosition) const;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIPolygonShape)
};

/// A disc or a slice of one. Angles are in degrees.
class UICircleShape : public UIPolygonShape {
public:
    float angleOffset = 0;
    float startAngle = 0;
    float endAngle = 360;
    int steps = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UICircleShape)
};

/// A thick line through points.
class UILine : public UIShape {
public:
    std::vector<Vector2> points = {{-1, 0}, {1, 0}};
    float width = 10;
    /// Multiplies the width along the line, from 0 at its start to 1 at its end; without keys
    /// the width is even.
    Curve widthCurve;
    /// It goes on from its last point back to its first.
    bool isClosed = false;
    /// With a dash length above 0 it is drawn in dashes and gaps, starting `dashOffset` along
    /// the pattern, so that a growing offset runs the dashes along the line.
    float dashLength = 0;
    float gapLength = 0;
    float dashOffset = 0;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UILine)
};

/// A thick line that begins as one segment.
class UISegmentLine : public UIShape {
public:
    std::vector<Vector2> positions = {{0, 0}, {100, 0}};
    float width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UISegmentLine)
};

/// A rounded rectangle. With `isMatched` all its corners have `radius`.
class UIRoundRect : public UIShape {
public:
    float radius = 10;
    bool isMatched = false;
    float radiusUpLeft = 10;
    float radiusUpRight = 10;
    float radiusBottomRight = 10;
    float radiusBottomLeft = 10;
    int steps = 10;

    DrawUtils::CornerRadii GetRadii() const;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIRoundRect)
};

/// The rim of a rounded rectangle.
class UIRoundRectBorder : public UIRoundRect {
public:
    float width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIRoundRectBorder)
};

}
