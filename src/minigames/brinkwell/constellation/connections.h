#pragma once

#include "minigames/brinkwell/constellation/sky.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class BoxCollider2D;
class LineRenderer;
}

namespace Dudu {
class Motion;
}

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationConnection;

/// A step in a line's life: drawn, snapped, placed, removed.
class ConnectionState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;

    Ref<ConstellationNavigationConnection> connection;

    LUM_TYPE(ConnectionState)
};

/// Follows the finger, drawn above the placed lines.
class ConnectionDrawingState : public ConnectionState {
public:
    static constexpr int DrawingSortingOrder = 10;

    void Startup() override;

    LUM_TYPE(ConnectionDrawingState)
};

/// The preview to the star that a line would snap to.
class ConnectionSnappedState : public ConnectionState {
public:
    void Startup() override;

    LUM_TYPE(ConnectionSnappedState)
};

/// Joined: it takes a collider for taps and its placed colour.
class ConnectionPlacedState : public ConnectionState {
public:
    /// A line's collider is this much shorter than the line and this wide.
    static constexpr float ColliderInset = 0.2f;
    static constexpr float ColliderWidth = 0.6f;

    Ref<BoxCollider2D> boxCollider;
    Ref<LineRenderer> lineRenderer;
    float animationDuration = 0.5f;

    void Startup() override;
    void Shutdown() override;

private:
    void Colour(Color color);
    void OnColoured();

    std::shared_ptr<Dudu::Motion> m_Colour;
    bool m_TwinklesHeld = false;

    LUM_TYPE(ConnectionPlacedState)
};

/// Broken: it fades and goes.
class ConnectionRemovedState : public ConnectionState {
public:
    float fadeTime = 0.5f;
    float passedTime = 0;
    Ref<LineRenderer> lineRenderer;
    Color lineColor;

    void Startup() override;
    /// The line's alpha after `passedTime`: it starts at `fadeTime` and is gone at half of it.
    static float FadeAlpha(float fadeTime, float passedTime);

protected:
    void OnFrame() override;

    LUM_TYPE(ConnectionRemovedState)
};

/// A line between two stars: the one being drawn, its snapped preview, or a placed one, which
/// exists once in each copy of the sky with one id.
class ConstellationNavigationConnection : public Behaviour {
public:
    /// -1 while drawing.
    int id = -1;
    Color placedLineColor = Color::White;
    Color drawingLineColor = Color::White;
    Ref<LineRenderer> lineRenderer;
    /// Carries the line's box collider while it is placed.
    Ref<SceneObject> colliderTransform;
    std::array<Ref<ConstellationNavigationStarObject>, 2> stars;
    /// Part of a completed constellation.
    bool isLocked = false;
    /// Off once removed.
    bool isAvailable = true;

    template <std::derived_from<ConnectionState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<ConnectionState> GetState() const { return m_State.Get(); }

    void SetLineColor(Color color);
    Color GetLineColor() const;
    void SetLineRenderSortingOrder(int value);
    void SetIsLineWorldSpace(bool value);
    Vector3 GetStartPosition() const;
    void SetStartPosition(Vector3 position);
    Vector3 GetEndPosition() const;
    void SetEndPosition(Vector3 position);
    void SetIsVisible(bool value);
    /// The length between its two points.
    float Length() const { return Vector3::Distance(GetStartPosition(), GetEndPosition()); }

protected:
    void OnCreate() override;

private:
    Dudu::StateSlot<ConnectionState> m_State;

    LUM_TYPE(ConstellationNavigationConnection)
};

/// The sky three times side by side, kept centred under the view so that it pans without end;
/// the stars numbered alike in each copy, and the placed lines at each star.
class ConstellationNavigationEnvironmentScene : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> BackgroundTemplate;
    std::vector<Ref<ConstellationNavigationConstellation>> currentConstellations;
    /// Left to right.
    std::vector<Ref<SceneObject>> environmentObjects;
    float environmentWidth = 0;
    std::unordered_map<Ref<SceneObject>, std::vector<Ref<ConstellationNavigationStarObject>>>
        environmentStarDictionary;
    std::unordered_map<Ref<ConstellationNavigationStarObject>,
                       std::vector<Ref<ConstellationNavigationConnection>>>
        starConnectionsDictionary;
    /// The sky view's moving content.
    Ref<SceneObject> scrollableContentTransform;
    /// The next line's id.
    int connectionCount = 0;

    void SetupContents(const Ref<SceneObject>& environment);
    void ClearContents();
    /// Places the line in every copy, from star `starA` to star `starB` by their numbers.
    void AddConnection(int starA, int starB, Vector3 localPosition, Vector3 startPosition,
                       Vector3 endPosition);
    void RemoveConnection(int id);
    void LockConnectionsForConstellation(const Ref<ConstellationNavigationConstellation>& figure);
    /// One a copy, left to right.
    std::vector<Ref<ConstellationNavigationConstellation>> GetConstellations(int id) const;
    /// Where copy `index` stands for the content at `contentX`.
    static float CopyX(float contentX, float width, int index);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(ConstellationNavigationEnvironmentScene)
};

}
