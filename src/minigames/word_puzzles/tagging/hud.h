#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace WordPuzzles::Tagging {

using namespace Lumtree;

/// The points, the countdown, the chosen target and the frenzy bar, with the pause menu.
class GUI : public Behaviour, public Dudu::SceneCurrent<GUI> {
public:
    /// "1:30.50" for 90.5 seconds.
    static std::string FormatCountdown(float seconds);

    Ref<Image> lillNubbinHead;
    Ref<Sprite> idleLillNubbin;
    Ref<Sprite> sadLillNubbin;
    Ref<Sprite> happyLillNubbin;
    Ref<Text> pointsText;
    Ref<Text> countDowwnText;
    Ref<RectTransform> frenzyMeterRect;
    Ref<Image> targetDisplay;
    Ref<Text> targetNameText;
    int points = 0;

    int Points() const { return points; }
    /// Adds `change`, never going below 0, and shows the sum.
    void ChangePoints(int change);
    Ref<RectTransform> FrenzyGUI() const { return frenzyMeterRect; }
    void SetTargetDisplay(Ref<Sprite> picture, const std::string& targetName);
    void CountDownText(float countdown);
    void ShowHead(Ref<Sprite> picture);

    void Pause();
    void Resume();
    void Quit();
    void NewGame();

private:
    void OnCreate() override { MakeCurrent(this); }
    void OnStart() override { ChangePoints(0); }

    LUM_TYPE(GUI)
};

/// The character in the middle of the ring, who reaches out to each slot that is tapped.
class Nubbin : public Behaviour, public Dudu::SceneCurrent<Nubbin> {
public:
    /// The direction in which a part points at rest, in degrees.
    enum class FacingDirection { UP = 270, DOWN = 90, LEFT = 180, RIGHT = 0 };
    /// How much faster an arm reaches out than it holds.
    static constexpr float ReachSpeed = 4;

    static Quaternion FaceObject(FacingDirection facing, Vector2 startingPosition,
                                 Vector2 targetPosition);

    Ref<RectTransform> leftArm;
    Ref<RectTransform> rightArm;
    Ref<RectTransform> target;
    Ref<RectTransform> arm;
    Vector2 leftArmStartSize;
    Vector2 rightArmStartSize;
    float armStartSizeY = 0;
    /// Seconds for which an arm holds the slot it reached.
    float hitArmDisplayTime = 0;
    float time = 0;
    bool stretched = false;
    bool useLeft = false;

    void SetTarget(Ref<RectTransform> slot);
    void ResetNubbin();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void ResetArm(Ref<RectTransform> which, Vector2 size);
    float DistanceToTarget() const;

    LUM_TYPE(Nubbin)
};

/// Something that drifts about the play area from one spot to the next.
class CanvasMove : public Behaviour, public PressHandler {
public:
    /// Offsets of a leg, and its speed in units a second; the tops are excluded.
    static constexpr int MinOffset = 50;
    static constexpr int MaxOffset = 300;
    static constexpr int MinSpeed = 30;
    static constexpr int MaxSpeed = 300;
    /// Kept clear at the area's edges.
    static constexpr float Margin = 20;

    Ref<RectTransform> canvas;
    Ref<RectTransform> me;
    Curve curve;
    float speed = 0;
    float newX = 0;
    float newY = 0;
    RoutineHandle routine;

    void RandomMove();
    void OnPointerDown(const PointerEvent& pointer) override;

private:
    void OnStart() override;
    Routine MoveRoutine();
    static int DrawOffset();

    LUM_TYPE(CanvasMove)
};

}
