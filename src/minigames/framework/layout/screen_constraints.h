#pragma once

// Components that place their object by the window's safe area or shape.

#include "minigames/framework/layout/window_resize_manager.h"

namespace Dudu {

namespace SafeAreaUtil {
/// The safe area on a rectangle of that size that covers the screen.
Rect GetAreaRect(Vector2 canvasSize);
inline Rect GetAreaRect() {
    return Screen::GetSafeArea();
}
}

/// Lays a UI object out when it is created and after each change of the window's size.
class SafeAreaConstraint : public Behaviour, public IWindowRelayoutable {
public:
    int priority = 0;

    int GetScreenDimensionChangePriority() const override {
        return WindowLayoutPriority::normal + priority;
    }

protected:
    /// What the safe area leaves free on each side of a canvas, when it is centred on it.
    static Vector2 GetMargins(const RectTransform& canvas);

private:
    void OnCreate() override;
    void OnDestroy() override { WindowResizeManager::Deregister(this); }

    LUM_TYPE(SafeAreaConstraint)
};

enum class AlignmentOption { Top = 1, Left = 2, Right = 4, Bottom = 8 };

/// Moves chosen edges of its rectangle to those of the safe area.
class SafeAreaBoundsConstraint : public SafeAreaConstraint {
public:
    /// `right` moves its edge to the right, which is outwards; the others move theirs inwards.
    struct Offsets {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;

        LUM_RECORD(Offsets)
    };

    AlignmentOption alignmentOption{};
    Offsets areaOffset;
    bool isSnapped = false;
    bool isSizeFixed = false;

    void ScreenDimensionsChanged() override;

    LUM_TYPE(SafeAreaBoundsConstraint)
};

/// Stands at one of two places in its parent by how wide its canvas is: at `widePosition` where
/// the canvas is at least `wideFrom` of its units across, as a panel that rises into a top row that
/// only a wide screen has room for, and at `narrowPosition` elsewhere.
class CanvasWidthPlacement : public SafeAreaConstraint {
public:
    float wideFrom = 0;
    Vector2 widePosition;
    Vector2 narrowPosition;

    void ScreenDimensionsChanged() override;

    LUM_TYPE(CanvasWidthPlacement)
};

enum class OffsetOption { None, Min, Max };

/// A bar along an edge of its parent, which grows by what a notch takes there. `Min` is the top or
/// the left edge.
class SafeAreaOffsetConstraint : public SafeAreaConstraint {
public:
    OffsetOption vFitOption = OffsetOption::None;
    OffsetOption hFitOption = OffsetOption::None;
    Vector2 offset;
    Vector2 size;

    void ScreenDimensionsChanged() override;

private:
    /// `edge` is 0 for the left or the bottom, and 1 for the other.
    void PlaceAlongEdge(int axis, float edge, float length);

    LUM_TYPE(SafeAreaOffsetConstraint)
};

/// Places a scene object when it starts and after each change of the window's size.
class ScreenPlacement : public Behaviour {
public:
    /// How far the depth follows the window's shape.
    float screenScaleZRatio = 0;

protected:
    virtual void Place() = 0;

private:
    void OnStart() override;

    LUM_TYPE(ScreenPlacement)
};

/// Pins its object to a point of the main camera's view, inside margins in reference pixels.
class AlignScreenViewport : public ScreenPlacement {
public:
    float maxZ = 0;
    float screenLeft = 0;
    float screenRight = 0;
    float screenTop = 0;
    float screenBottom = 0;
    float screenZ = 0;
    Vector2 anchorViewportPosition;

private:
    void Place() override;

    LUM_TYPE(AlignScreenViewport)
};

/// Moves its object along z as the window gets longer.
class DepthScreenAspectRatioFitter : public ScreenPlacement {
public:
    float zOffset = 0;

private:
    void Place() override;

    LUM_TYPE(DepthScreenAspectRatioFitter)
};

}
