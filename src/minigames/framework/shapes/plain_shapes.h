#pragma once

#include "engine/ui/graphics/graphic.h"
#include "minigames/framework/shapes/draw_utils.h"

// Shapes that content alone sets up, cut out of their picture. Angles are in radians.
namespace Dudu::UIShapes {

/// The base of the shapes: plain, or with a picture.
class UIShape : public Graphic {
public:
    Ref<Engine::Sprite> Sprite;

    const Gpu::Image* GetDeviceImage() const override {
        return Sprite ? &Sprite->GetImage() : nullptr;
    }

protected:
    DrawUtils::Arc GetArc(float from, float to, int steps) const;

    LUM_TYPE(UIShape)
};

/// A slice of the ellipse in its rectangle.
class UIArc : public UIShape {
public:
    int Sides = 10;
    float From = 0;
    float To = Math::Pi / 2;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIArc)
};

/// The rim of such a slice.
class UIArcBorder : public UIArc {
public:
    float Width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIArcBorder)
};

/// The ellipse in its rectangle.
class UICircle : public UIShape {
public:
    int Sides = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UICircle)
};

/// The rim of that ellipse.
class UICircleBorder : public UICircle {
public:
    float Width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UICircleBorder)
};

/// A thick line through points.
class UILine : public UIShape {
public:
    std::vector<Vector2> Positions;
    float Width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UILine)
};

/// A thick line that begins as one segment.
class UIEditableLine : public UIShape {
public:
    std::vector<Vector2> Positions = {{0, 0}, {100, 0}};
    float Width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIEditableLine)
};

/// A rounded rectangle. A new `GroupRadius` goes to all its corners.
class UIRoundRect : public UIShape {
public:
    float GroupRadius = 10;
    float GroupRadiusInternal = 10;
    float RadiusUpLeft = 10;
    float RadiusUpRight = 10;
    float RadiusBottomRight = 10;
    float RadiusBottomLeft = 10;
    int Steps = 10;

    DrawUtils::CornerRadii GetRadii() const {
        return {RadiusUpRight, RadiusUpLeft, RadiusBottomLeft, RadiusBottomRight};
    }

protected:
    void OnFrame() override;
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIRoundRect)
};

/// The rim of a rounded rectangle.
class UIRoundRectBorder : public UIRoundRect {
public:
    float Width = 10;

protected:
    void BuildMesh(UiMesh& mesh) override;

    LUM_TYPE(UIRoundRectBorder)
};

}
