#pragma once

#include "engine/input/input.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Camera;
}

namespace Dudu {

/// The keys of a player's drive, and the headings that keys and swipes ask for. Screen up is
/// heading 0, right 90, down 180 and left 270.
struct DriveKeys {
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
    static bool IsActionKeyUp() { return IsAnyKeyUp(actionKeyCodes); }
    static bool IsDashKeyDown() { return IsAnyKeyDown(dashKeyCodes); }
    /// The heading that the held direction keys ask for, left winning over right and up over
    /// down; none while none is held.
    static std::optional<float> HeldKeysHeading();
    static float ScreenAngleOf(Vector2 direction);
    /// Whether the screen point lies inside one of the rectangles, seen through `camera`.
    static bool IsWithinRects(Vector2 point, const std::vector<Ref<SceneObject>>& rects,
                              const Ref<Camera>& camera);
};

/// What a player steered by `KeyTouchDrive` keeps: the tuning that content sets and the speeds
/// and turn rate that the drive works out each frame.
struct KeyTouchDriveTuning {
    float moveTargetSpeed = 0;
    float moveTargetAccel = 0;
    float moveAccelSpeed = 4;
    float moveBrakeSpeed = 8;
    float minTurnMoveSpeed = 1;
    /// Screen distances are in pixels.
    float minTurnDistance = 8;
    float minMoveDistance = 8;
    float touchTurnSpeed = 0.5f;
    float maxTouchTurnSpeed = 20;
    /// Degrees.
    float moveWithAngleRange = 60;
    float startMoveDistance = 12;
    float touchAccelSpeed = 10;
    float touchBrakeSpeed = 10;
    float moveAccelSpeedRange = 60;
    float moveBrakeSpeedRange = 60;
    float maxTouchAccelSpeed = 10;
    bool isMovementKeyDown = false;
    float keyTurnSpeed = 0;
    float keyTurnSpeedFactor = 1;
    float keyMovingTurnSpeed = 8;
    float keyStationaryTurnSpeed = 16;
};

/// The walking state of a player steered by keys and the touch screen: arrows or W A S D steer in
/// eight directions and the action keys run the player's current action; a swipe starts, steers,
/// speeds up and slows the body, and touches on the on-screen buttons do not steer.
///
/// `Game` is the state that derives from it, with `player` (its controller, holding the
/// `KeyTouchDriveTuning`, the interaction switch and the action queue) and `character` (the body).
/// A game adds what is its own through the hooks: what a move's start tells, a dash, letting go of
/// the action key, and a step after each frame's drive.
template <class Game, class StateBase>
class KeyTouchDrive : public StateBase, public IPauseable, public DriveKeys {
public:
    /// The finger's travel between two points of the screen.
    struct MovementInfo {
        float moveDistance = 0;
        Vector2 moveDirection;
        /// From the body's target heading to the travel's, -180 to 180 degrees.
        float deltaAngle = 0;
    };

    /// How much a swipe against the way the body goes slows it.
    static constexpr float BrakeDecay = 2;

    int lastTouchFingerId = -1;
    Vector2 lastTouchSpeedPosition;
    Vector2 lastTouchTurnPosition;
    bool isTouchEnabled = false;
    bool isTouching = false;
    /// The on-screen buttons; touches on them do not steer.
    std::vector<Ref<SceneObject>> uiTransforms;
    Ref<Camera> uiCamera;

    bool ScreenPointWithinTransformRects(Vector2 point) const {
        return IsWithinRects(point, uiTransforms, uiCamera);
    }

    /// The travel from `last` to `current`.
    MovementInfo GetMovementInfo(Vector2 current, Vector2 last) {
        const Vector2 travel = current - last;
        MovementInfo info;
        info.moveDistance = travel.Length();
        info.moveDirection = travel.Normalized();
        info.deltaAngle = Math::DeltaAngle(Body().targetAngle, ScreenAngleOf(info.moveDirection));
        return info;
    }

    void Startup() override {
        if (!HasBody())
            return;
        Body().SetActiveState();
        this->player->keyTurnSpeed = this->player->keyStationaryTurnSpeed;
        this->player->onInteractionStateChanged.Add(this, &KeyTouchDrive::OnInteractionChanged);
        if (this->player->isInteractionEnabled && IsMovementKeyPressed())
            StartKeyMovement();
    }

    void Shutdown() override {
        this->player->onInteractionStateChanged.Remove(this, &KeyTouchDrive::OnInteractionChanged);
        this->player->isMovementKeyDown = false;
        if (!HasBody())
            return;
        Body().MovementEnded();
        Body().moveSpeed = 0;
    }

    void Pause() override { m_IsPaused = true; }
    /// Catches the keys pressed or let go meanwhile.
    void Resume() override {
        m_IsPaused = false;
        CheckMovementKeys();
    }

    void OnActionPressed() {
        if (this->player->isInteractionEnabled && this->player->ExecuteCurrentAction())
            this->player->ValidateCurrentAction();
    }

    void OnDashPressed() {
        if (this->player->isInteractionEnabled)
            Dash();
    }

protected:
    /// Its rectangle stops touches from steering, and a press on it acts.
    template <class Button>
    void ListenToButton(const Ref<Button>& button, void (KeyTouchDrive::*onPressed)()) {
        if (!button)
            return;
        uiTransforms.push_back(button->GetObject());
        button->onPressDown.Add(this, onPressed);
    }
    template <class Button>
    void StopListeningToButton(const Ref<Button>& button, void (KeyTouchDrive::*onPressed)()) {
        if (button)
            button->onPressDown.Remove(this, onPressed);
    }

    /// The body has started to move by key or touch; the movement help goes.
    virtual void MoveStarted() = 0;
    virtual void Dash() {}
    virtual void ActionKeyReleased() {}
    /// The last step of each frame that drives the body.
    virtual void AfterDrive() {}

    void OnFrame() override {
        if (m_IsPaused || !HasBody() || !this->player->isInteractionEnabled)
            return;
        auto& player = *this->player;
        const float step = Time::Delta();
        player.actionPassedTime += step;
        player.ValidateCurrentAction();
        if (isTouchEnabled)
            ReadTouches();
        ReadKeys();
        if (player.isMovementKeyDown) {
            if (const std::optional<float> heading = HeldKeysHeading())
                Body().MoveTargetTowardsAngle(*heading, player.keyTurnSpeed *
                                                            player.keyTurnSpeedFactor * step);
        }
        if (IsActionKeyDown()) {
            if (player.ExecuteCurrentAction())
                player.ValidateCurrentAction();
        } else if (IsActionKeyUp()) {
            ActionKeyReleased();
        }
        if (IsDashKeyDown())
            Dash();
        Body().moveSpeed = Math::Lerp(Body().moveSpeed, player.moveTargetSpeed,
                                      Math::Clamp01(player.moveTargetAccel * step));
        AfterDrive();
    }

private:
    auto& Body() { return *static_cast<Game&>(*this).character; }
    bool HasBody() { return bool(static_cast<Game&>(*this).character); }

    void ReadTouches() {
        std::vector<Touch> steering;
        std::ranges::copy_if(
            Input::GetTouches(), std::back_inserter(steering), [&](const Touch& touch) {
                // A lifted finger stays listed for its last frame; the screen is empty already.
                return !touch.IsOver() && !ScreenPointWithinTransformRects(touch.position);
            });
        if (steering.empty())
            EndTouching();
        else
            HandleTouches(steering);
    }

    void HandleTouches(const std::vector<Touch>& touches) {
        isTouching = true;
        if (lastTouchFingerId != -1) {
            const auto followed = std::ranges::find(touches, lastTouchFingerId, &Touch::fingerId);
            if (followed != touches.end()) {
                FollowTouch(followed->position);
                return;
            }
        }
        lastTouchFingerId = touches.front().fingerId;
        lastTouchSpeedPosition = lastTouchTurnPosition = touches.front().position;
    }

    void FollowTouch(Vector2 position) {
        auto& brain = *this->player;
        auto& body = Body();
        const float heading = body.targetAngle;
        const MovementInfo speed = GetMovementInfo(position, lastTouchSpeedPosition);
        const MovementInfo turn = GetMovementInfo(position, lastTouchTurnPosition);
        if (!body.IsMoving()) {
            if (speed.moveDistance <= brain.startMoveDistance)
                return;
            body.MovementStarted();
            brain.moveTargetSpeed = body.minMoveSpeed;
            body.SetAngle(heading + speed.deltaAngle);
            lastTouchSpeedPosition = lastTouchTurnPosition = position;
            MoveStarted();
            return;
        }
        if (turn.moveDistance > brain.minTurnDistance &&
            (body.moveSpeed <= brain.minTurnMoveSpeed ||
             std::abs(turn.deltaAngle) < brain.moveWithAngleRange)) {
            const float rate =
                std::min(turn.moveDistance * brain.touchTurnSpeed, brain.maxTouchTurnSpeed);
            body.MoveTargetTowardsAngle(heading + turn.deltaAngle, rate * Time::Delta());
            lastTouchTurnPosition = position;
        }
        if (speed.moveDistance <= brain.minMoveDistance)
            return;
        if (std::abs(speed.deltaAngle) < brain.moveWithAngleRange) {
            const float gain =
                std::min(brain.touchAccelSpeed * speed.moveDistance / brain.moveAccelSpeedRange,
                         brain.maxTouchAccelSpeed);
            brain.moveTargetSpeed = std::min(brain.moveTargetSpeed + gain, body.maxSpeed);
        } else {
            const float loss =
                std::min(brain.touchBrakeSpeed * speed.moveDistance / brain.moveBrakeSpeedRange,
                         brain.maxTouchAccelSpeed);
            brain.moveTargetSpeed = std::max(brain.moveTargetSpeed - loss, body.minMoveSpeed);
            body.DecayVelocity(BrakeDecay);
        }
        lastTouchSpeedPosition = position;
    }

    void EndTouching() {
        if (!isTouching)
            return;
        Body().MovementEnded();
        Body().targetAngle = Body().FacingAngle();
        this->player->moveTargetSpeed = Body().minSpeed;
        this->player->moveTargetAccel = this->player->moveBrakeSpeed;
        lastTouchFingerId = -1;
        isTouching = false;
    }

    void ReadKeys() {
        if (IsMovementKeyDown()) {
            StartKeyMovement();
            MoveStarted();
        } else if (this->player->isMovementKeyDown && !IsMovementKeyPressed()) {
            EndKeyMovement();
        }
    }

    void StartKeyMovement() {
        if (Body().IsMoving())
            return;
        Body().MovementStarted();
        auto& player = *this->player;
        player.isMovementKeyDown = true;
        player.keyTurnSpeed = player.keyMovingTurnSpeed;
        player.moveTargetSpeed = Body().maxSpeed;
        player.moveTargetAccel = player.moveAccelSpeed;
    }

    void EndKeyMovement() {
        if (!Body().IsMoving())
            return;
        Body().MovementEnded();
        auto& player = *this->player;
        player.isMovementKeyDown = false;
        player.keyTurnSpeed = player.keyStationaryTurnSpeed;
        player.moveTargetSpeed = Body().minSpeed;
        player.moveTargetAccel = player.moveBrakeSpeed;
    }

    // Keys pressed or let go while the input was off or paused; a followed finger keeps the
    // body.
    void CheckMovementKeys() {
        if (lastTouchFingerId != -1 || !HasBody())
            return;
        if (IsMovementKeyPressed())
            StartKeyMovement();
        else if (this->player->isMovementKeyDown)
            EndKeyMovement();
    }

    // While the input is off no frame reads the screen, so a finger lifted meanwhile would never
    // be seen to lift: the drag ends as the input goes off.
    void OnInteractionChanged() {
        if (this->player->isInteractionEnabled)
            CheckMovementKeys();
        else if (HasBody())
            EndTouching();
    }

    bool m_IsPaused = false;
};

}
