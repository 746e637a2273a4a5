#pragma once

// A hand that shows a tutorial's player where to press, or what to drag where, along a curved
// line drawn on a canvas.

#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Camera;
}

namespace Dudu {

class UILine;

namespace Paths {
class BezierSpline;
}

/// The hand. Its animator has the states "None", "Press", "Pressed", "Release" and "Released"
/// behind the triggers of those names; the ends of the press and the release call
/// `OnAnimEventPressComplete` and `OnAnimEventReleaseComplete`.
class PointerIcon : public Behaviour, public IPauseable {
public:
    Event<> onPressComplete;
    Event<> onReleaseComplete;
    Ref<Animator> currentAnimator;
    /// While set, the hand's animations end without a word to its listeners.
    bool isLocked = false;

    void Press();
    void Release();
    void Pressed();
    void Released();
    /// Back to no pose at once.
    void Stop();
    /// Its anchored position.
    void SetPosition(Vector2 position);
    void OnAnimEventPressComplete();
    void OnAnimEventReleaseComplete();
    void Pause() override;
    void Resume() override;

private:
    void SetTrigger(const std::string& name);

    LUM_TYPE(PointerIcon)
};

/// Presses on one spot, over and over or `loopTotal` times. The icon's press and release events
/// are wired to `OnEventPointerPressed` and `OnEventPointerReleased`.
class PointerPressAnimation : public Behaviour, public IPauseable {
public:
    /// After every press played.
    Action<> onPlayedComplete;
    Ref<PointerIcon> pointerIcon;
    Ref<CanvasGroup> canvasGroup;
    bool isPlaying = false;
    /// Seconds that the hand holds down, and waits up before it presses again.
    float pressedWaitTime = 0.2f;
    float releasedWaitTime = 0.3f;
    bool isLooped = true;
    int loopCount = 0;
    int loopTotal = 0;

    void Play();
    void OnEventPointerPressed();
    void OnEventPointerReleased();
    /// Squashes the hand and lets it spring back, to answer the player's own press; the hand's
    /// events stay quiet meanwhile.
    void PlayBounce(float startDelay = 0, Action<> onComplete = {});
    /// In the world.
    void SetPosition(Vector3 position);
    void SetVisible(bool value);
    void SetChildrenToLayer(std::string_view layerName);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;

    LUM_TYPE(PointerPressAnimation)
};

/// A dashed ring drawn round something that a tutorial points out, by the `UILine` on its object:
/// a closed chain of curves through points round a circle, whose dashes run round it.
class HighlightCircleLine : public Behaviour {
public:
    Ref<UILine> line;
    float radius = 100;
    /// Of each point's handles, along the circle.
    float tangentLength = 40;
    int pointCount = 10;
    /// Dash patterns a second.
    float scrollSpeed = 10;
    /// Straight pieces drawn for each curve between two points.
    int stepsPerSegment = 6;

    /// Lays the ring's points again from the radius, the handles and the count.
    void Invalidate();
    /// Each point with its two handles, as positions round the middle.
    struct Point {
        Vector3 position;
        Vector3 leftTangent;
        Vector3 rightTangent;
    };
    const std::vector<Point>& GetPoints() const { return m_Points; }
    void SetPosition(Vector3 position) { GetObject()->SetPosition(position); }
    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }

private:
    void OnStart() override { Invalidate(); }
    void OnFrame() override;

    std::vector<Point> m_Points;

    LUM_TYPE(HighlightCircleLine)
};

/// The line that a drag is to follow: a chain of points with handles, drawn as a smooth curve by
/// the `UILine` on its object, in that object's space.
class DragPathLine : public Behaviour, public IPauseable {
public:
    struct Point {
        Vector3 position;
        Vector3 leftTangent;
        Vector3 rightTangent;
        /// Broken handles need not line up; the ends of the line have them.
        bool isBroken = false;

        LUM_RECORD(Point)
    };

    Ref<UILine> line;
    /// Straight pieces drawn for each stretch between two points.
    int stepsPerSegment = 4;

    void ClearPoints();
    void AddStartPoint(Vector3 position, Vector3 tangent);
    void AddPoint(Vector3 position, Vector3 leftTangent, Vector3 rightTangent);
    void AddEndPoint(Vector3 position, Vector3 tangent);
    const std::vector<Point>& GetPoints() const { return m_Points; }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void Redraw();

    std::vector<Point> m_Points;

    LUM_TYPE(DragPathLine)
};

/// Drags the hand along a curve from one object to another, and draws the curve's middle as a
/// `DragPathLine`. The curve lives in this object's rectangle and follows the two objects when
/// they move. The icon's press and release events are wired to `OnEventPointerPressed` and
/// `OnEventPointerReleased`.
class PointerDragAnimation : public Behaviour, public IPauseable {
public:
    /// Which camera sees the two objects in the world: the canvas's own, or the main one while
    /// the canvas has a camera of its own.
    enum class WorldCamera { CANVAS, MAIN };

    /// After every drag shown.
    Action<> onPlayedComplete;
    /// A name that the creator may give.
    std::string id;
    /// Handles, as offsets in the world from each end.
    Vector3 fromTangent = {1, 0, 0};
    Vector3 toTangent = {-1, 0, 0};
    Ref<SceneObject> fromTransform;
    Ref<SceneObject> toTransform;
    Vector3 fromOffset;
    Vector3 toOffset;
    Ref<PointerIcon> pointerIcon;
    Ref<Paths::BezierSpline> bezierSpline;
    Ref<DragPathLine> dragPathLine;
    Ref<CanvasGroup> canvasGroup;
    /// Stretches of the curve left free of the line at its end and its start.
    float toPathOffset = 60;
    float fromPathOffset = 60;
    /// How far the line reaches back before its start and on beyond its end.
    float startOffset = 0;
    float endOffset = 0;
    /// The hand keeps this far to the right of the way it goes.
    float pointerOffset = 10;
    float moveDistance = 0;
    float pathDistance = 0;
    /// Along the curve, per second.
    float moveSpeed = 5;
    float repeatWaitTime = 0.5f;
    bool isMoving = false;
    bool isPlaying = false;
    bool isLooped = false;
    int loopCount = 0;
    int loopTotal = 0;
    Vector3 fromPosition;
    Vector3 toPosition;
    WorldCamera worldCamera = WorldCamera::CANVAS;

    void Play();
    void Stop();
    /// Builds the curve and its line anew from where the two objects stand.
    void Invalidate();
    void OnEventPointerPressed();
    void OnEventPointerReleased();
    void SetVisible(bool value);
    void SetChildrenToLayer(std::string_view layerName);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    /// Seconds from the hand's press, and its release, to the drag that follows.
    static constexpr float PressedWaitTime = 0.3f;
    static constexpr float ReleasedWaitTime = 0.3f;
    /// Seconds that the hand rests at the end before it lets go.
    static constexpr float EndWaitTime = 0.5f;
    /// Points of the line between its two ends.
    static constexpr int LineSteps = 20;

private:
    void OnStart() override;
    void OnFrame() override;
    void PlaceHand(float distance);
    void PressAgain();
    std::pair<Ref<Camera>, Ref<Camera>> GetCameras() const;

    bool m_IsBuilt = false;

    LUM_TYPE(PointerDragAnimation)
};

}
