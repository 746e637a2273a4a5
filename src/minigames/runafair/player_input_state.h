#pragma once

#include "minigames/runafair/local_player.h"

namespace Engine {
class Camera;
}

namespace RunAFair {

class RunAFairPlayerControls;
class RunAFairPlayerInteractionHelpMessage;

/// The player walks the shop and acts: arrows or W A S D steer in eight directions, Space or
/// Return acts and Shift, F or V dash; on a touch screen a swipe starts, steers, speeds up and
/// slows the body, and two buttons on the screen act and dash. Screen up is heading 0.
class LocalPlayerActiveState : public LocalPlayerState, public Dudu::IPauseable {
public:
    /// The finger's travel between two points of the screen.
    struct MovementInfo {
        float moveDistance = 0;
        Vector2 moveDirection;
        /// From the body's target heading to the travel's, -180 to 180 degrees.
        float deltaAngle = 0;
    };

    static constexpr float StandingSpeed = 0.5f;
    static constexpr float BrakeDecay = 2;

    int lastTouchFingerId = -1;
    Vector2 lastTouchSpeedPosition;
    Vector2 lastTouchTurnPosition;
    bool isTouchEnabled = false;
    bool isTouching = false;
    /// The buttons on the screen; touches on them do not steer.
    std::vector<Ref<SceneObject>> uiTransforms;
    Ref<Camera> uiCamera;
    Ref<RunAFairPlayerInteractionHelpMessage> movementInputHelpMessage;
    Ref<RunAFairPlayerControls> playerControls;

    static const std::vector<Key> movementKeyCodes;
    static const std::vector<Key> upKeyCodes;
    static const std::vector<Key> downKeyCodes;
    static const std::vector<Key> leftKeyCodes;
    static const std::vector<Key> rightKeyCodes;
    static const std::vector<Key> actionKeyCodes;
    static const std::vector<Key> dashKeyCodes;

    static bool IsAnyKeyPressed(const std::vector<Key>& keys);
    static bool IsAnyKeyDown(const std::vector<Key>& keys);
    static bool IsAnyKeyUp(const std::vector<Key>& keys);
    static bool IsMovementKeyPressed() { return IsAnyKeyPressed(movementKeyCodes); }
    static bool IsMovementKeyDown() { return IsAnyKeyDown(movementKeyCodes); }
    static bool IsActionKeyDown() { return IsAnyKeyDown(actionKeyCodes); }
    static bool IsDashKeyDown() { return IsAnyKeyDown(dashKeyCodes); }
    /// The heading that the held direction keys ask for; none while none is held.
    static std::optional<float> HeldKeysHeading();
    /// The screen heading of a travel: up 0, right 90, down 180, left 270.
    static float ScreenAngleOf(Vector2 direction);

    bool ScreenPointWithinTransformRects(Vector2 point) const;
    MovementInfo GetMovementInfo(Vector2 current, Vector2 last) const;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { m_IsPaused = true; }
    void Resume() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ReadTouches();
    void HandleTouches(const std::vector<Touch>& touches);
    void FollowTouch(Vector2 position);
    void EndTouching();
    void ReadKeys();
    void StartKeyMovement();
    void EndKeyMovement();
    void CheckMovementKeys();
    void HideMovementHelp();
    void OnInteractionStateChanged();
    void OnDashPressed();
    void OnActionPressed();

    bool m_IsPaused = false;

    LUM_TYPE(LocalPlayerActiveState)
};

}
