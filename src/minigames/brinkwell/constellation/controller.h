#pragma once

#include "minigames/brinkwell/constellation/connections.h"
#include "minigames/framework/util/input_handler.h"

namespace Brinkwell::ConstellationNavigation {

class ConstellationNavigationConstellationController;
class ConstellationNavigationGameManager;
class ConstellationNavigationSceneScrollableView;

/// What a press does for the drawing controller: nothing yet, pan, or draw.
class ControllerState : public Behaviour, public Dudu::IPauseable {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    bool IsInteracting() const;

    Ref<ConstellationNavigationConstellationController> navigationController;
    Ref<ConstellationNavigationSceneScrollableView> scrollableView;
    Ref<ConstellationNavigationEnvironmentScene> environmentScene;

    LUM_TYPE(ControllerState)
};

/// Waits for a press and tells a tap on a line, a pan and a line drawn from a star apart.
class ControllerActiveState : public ControllerState {
public:
    static constexpr float PressSeconds = 0.05f;
    /// Screen pixels at a width of 2048.
    static constexpr float FlickStep = 25;
    static constexpr float DragDistance = 45;
    static constexpr float DrawDistance = 20;

    void Startup() override;

protected:
    void OnFrame() override;

    LUM_TYPE(ControllerActiveState)
};

/// The sky follows the press until it ends.
class ControllerDraggingState : public ControllerState {
public:
    void Startup() override;
    void Shutdown() override;

protected:
    void OnFrame() override;

    LUM_TYPE(ControllerDraggingState)
};

/// A line from the start star follows the finger and snaps to a star ahead of it; reaching or
/// releasing on that star places the line, and drawing goes on from there.
class ControllerDrawingState : public ControllerState {
public:
    static constexpr float StartDistance = 30;

    Ref<ConstellationNavigationStarObject> startStar;
    Ref<ConstellationNavigationStarObject> endStar;
    Ref<ConstellationNavigationConnection> connection;
    Ref<ConstellationNavigationConnection> snapConnection;
    Ref<Camera> mainCamera;
    bool isDrawingStarted = false;
    float overlapDistance = 0.3f;

    void Startup() override;
    void Shutdown() override;

protected:
    void OnFrame() override;

private:
    void OnDrawingBegin();
    void OnDrawingEnd();
    void OnConnectionCreated();
    void Snap(const Ref<ConstellationNavigationStarObject>& star);
    void Unsnap();
    Ref<ConstellationNavigationConnection> MakeLine(const std::string& suffix);
    Vector3 InView(Vector3 world) const;

    LUM_TYPE(ControllerDrawingState)
};

/// Takes no input.
class ControllerInactiveState : public ControllerState {
    LUM_TYPE(ControllerInactiveState)
};

/// What lies under the press.
struct ControllerInteractionInfo {
    std::vector<Ref<ConstellationNavigationStarObject>> stars;
    std::vector<Ref<ConstellationNavigationConnection>> connections;
    Ref<ConstellationNavigationStarObject> closestStar;
    Ref<ConstellationNavigationConnection> closestConnection;
};

/// Turns presses into panning the sky, drawing lines from star to star, or taking a line away
/// with a tap.
class ConstellationNavigationConstellationController : public Behaviour, public Dudu::IPauseable {
public:
    float nearStarDistance = 0.6f;
    float nearConnectionDistance = 2;
    float connectStarDistance = 1;
    Dudu::InputHandler inputHandler;
    bool isInteractionEnabled = true;
    float screenScaleFactor = 1;
    Ref<ConstellationNavigationGameManager> gameManager;

    template <std::derived_from<ControllerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<ControllerState> GetState() const { return m_State.Get(); }
    void SetActiveState() { SetState<ControllerActiveState>(); }
    void SetInteractionEnabled(bool value);
    ControllerInteractionInfo GetInteractionInfo() const;
    /// The stars to snap a line from `fromStar` to, nearest the press first.
    std::vector<Ref<ConstellationNavigationStarObject>>
    GetNearestStars(const Ref<ConstellationNavigationStarObject>& fromStar,
                    float withinDistance) const;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnScreenChanged();

    Dudu::StateSlot<ControllerState> m_State;

    LUM_TYPE(ConstellationNavigationConstellationController)
};

}
