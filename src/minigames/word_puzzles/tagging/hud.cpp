/*
 * Drives the game's display: points, countdown and pause menu, a figure whose arms reach for
 * slots, and objects that drift about an area. SetTarget picks an arm, OnFrame stretches it
 * towards the slot, and OnLateFrame turns it, holds it and finally resets both arms. `target` and
 * `stretched` decide which of these phases runs, and `time` is shared by reach and hold. A
 * drifting object moves in legs, each drawn by RandomMove and carried out by MoveRoutine, which
 * then asks for the next.
 */
#include "minigames/word_puzzles/tagging/hud.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/tagging/dialogs.h"
#include "minigames/word_puzzles/tagging/game_master.h"
#include "minigames/word_puzzles/tagging/mini_game_controller.h"

LUM_DESCRIBE(WordPuzzles::Tagging::GUI, Engine::Behaviour,
             Fields(lillNubbinHead, idleLillNubbin, sadLillNubbin, happyLillNubbin, pointsText,
                    countDowwnText, frenzyMeterRect, targetDisplay, targetNameText),
             Watched(points), Methods(Pause, Resume, Quit, NewGame))
LUM_DESCRIBE(WordPuzzles::Tagging::Nubbin, Engine::Behaviour,
             Fields(leftArm, rightArm, hitArmDisplayTime), Watched(stretched, useLeft, time))
LUM_DESCRIBE(WordPuzzles::Tagging::CanvasMove, Engine::Behaviour, Fields(canvas, curve),
             Watched(speed, newX, newY))

namespace WordPuzzles::Tagging {

std::string GUI::FormatCountdown(float seconds) {
    const int minutes = int(seconds) / 60;
    return fmt::format("{}:{:05.2f}", minutes, std::fmod(seconds, 60.f));
}

// With 3 points, a change of -5 leaves 0, not -2. A change of 0 just writes the text, which
// OnStart uses for the first display.
void GUI::ChangePoints(int change) {
    points = std::max(0, points + change);
    pointsText->SetText(std::to_string(points));
}

void GUI::SetTargetDisplay(Ref<Sprite> picture, const std::string& targetName) {
    targetDisplay->SetSprite(picture);
    targetNameText->SetText(targetName);
}

void GUI::CountDownText(float countdown) {
    countDowwnText->SetText(FormatCountdown(countdown));
}

void GUI::ShowHead(Ref<Sprite> picture) {
    lillNubbinHead->SetSprite(picture);
}

void GUI::Pause() {
    Log::Info("Pause Button Popped");
    QuitGameDialog::Current()->ShowDialog(
        {0, 1, 3}, {{this, &GUI::Quit}, {this, &GUI::Resume}, {this, &GUI::NewGame}}, false);
    GameMaster::Current()->HideGame();
}

void GUI::Resume() {
    QuitGameDialog::Current()->ClosePanel();
}

void GUI::Quit() {
    GameMaster::Current()->miniGameController->QuitGame();
}

void GUI::NewGame() {
    GameMaster::Current()->LeaveGame();
    GameMaster::Current()->miniGameController->StartGame();
}

// Takes the angle from start to target and subtracts the resting direction. For UP, a target at
// (0, -10) from the start gives -90 - 270 = -360, a full turn, so the part keeps its resting
// rotation.
Quaternion Nubbin::FaceObject(FacingDirection facing, Vector2 startingPosition,
                              Vector2 targetPosition) {
    const Vector2 way = targetPosition - startingPosition;
    const float degrees = std::atan2(way.y, way.x) * Math::RadToDeg - float(facing);
    return Quaternion::AngleAxis(degrees, {0, 0, 1});
}

void Nubbin::OnCreate() {
    MakeCurrent(this);
    // Must be read before any reach changes the arms, as every reset returns to these sizes.
    leftArmStartSize = leftArm->GetSize();
    rightArmStartSize = rightArm->GetSize();
}

void Nubbin::ResetArm(Ref<RectTransform> which, Vector2 size) {
    which->SetSize(size);
    which->GetObject()->SetLocalRotation(Quaternion::Identity);
}

void Nubbin::ResetNubbin() {
    Log::Info("RESET Game");
    ResetArm(leftArm, leftArmStartSize);
    ResetArm(rightArm, rightArmStartSize);
    target = {};
    stretched = false;
}

// A slot at x = 0 counts as left. The other arm is reset because a new target can arrive while it
// is still reaching or holding.
void Nubbin::SetTarget(Ref<RectTransform> slot) {
    target = {};
    stretched = false;
    const float x = slot->GetObject()->GetLocalPosition().x;
    useLeft = x <= 0;
    if (useLeft) {
        arm = leftArm;
        ResetArm(rightArm, rightArmStartSize);
        armStartSizeY = leftArmStartSize.y;
    } else {
        arm = rightArm;
        ResetArm(leftArm, leftArmStartSize);
        armStartSizeY = rightArmStartSize.y;
    }
    time = 0;
    target = slot;
}

// Needs both `arm` and `target` set. Depth is left out, and the local positions compare properly
// only within the same parent space.
float Nubbin::DistanceToTarget() const {
    const Vector3 from = arm->GetObject()->GetLocalPosition();
    const Vector3 to = target->GetObject()->GetLocalPosition();
    return Vector2(to.x - from.x, to.y - from.y).Length();
}

void Nubbin::OnFrame() {
    if (!target || stretched)
        return;
    time += Time::Delta() * ReachSpeed;
    arm->SetSize(
        {leftArmStartSize.x, Math::Lerp(armStartSizeY, DistanceToTarget(), Math::Clamp01(time))});
    // Time runs ReachSpeed times faster here, so a `hitArmDisplayTime` of 0.4 means 0.1 seconds of
    // reaching and 0.4 of holding. The arm may be short of the slot at that point; OnLateFrame
    // then gives it the full distance.
    if (time >= hitArmDisplayTime) {
        stretched = true;
        time = 0;
    }
}

void Nubbin::OnLateFrame() {
    if (!target)
        return;
    // Worked out anew each frame, so the arm keeps pointing at a slot that moves.
    arm->GetObject()->SetLocalRotation(
        FaceObject(FacingDirection::UP, arm->GetAnchoredPosition(), target->GetAnchoredPosition()));
    if (!stretched)
        return;
    arm->SetSize({leftArmStartSize.x, DistanceToTarget()});
    time += Time::Delta();
    if (time > hitArmDisplayTime) {
        stretched = false;
        ResetNubbin();
    }
}

// The size is 50 to 299 and the sign is drawn apart from it, so no offset is smaller than 50
// either way.
int CanvasMove::DrawOffset() {
    const int size = Random::Range(MinOffset, MaxOffset);
    return Random::Range(0, 2) == 0 ? size : -size;
}

void CanvasMove::OnStart() {
    me = GetRect();
    me->SetAnchoredPosition(canvas->GetAnchoredPosition());
    RandomMove();
}

void CanvasMove::RandomMove() {
    const float offsetX = float(DrawOffset());
    const float offsetY = float(DrawOffset());
    speed = float(Random::Range(MinSpeed, MaxSpeed));
    const Vector2 position = me->GetAnchoredPosition();
    const Vector2 half = me->GetSize() / 2.f;
    // A width of 100 on a canvas of 800 keeps x within 70 to 730. On a canvas too narrow for that,
    // the inner max lifts the upper bound to the lower one, since std::clamp needs them in order.
    newX = std::clamp(position.x + offsetX, half.x + Margin,
                      std::max(half.x + Margin, canvas->GetWidth() - Margin - half.x));
    newY = std::clamp(position.y + offsetY, half.y + Margin,
                      std::max(half.y + Margin, canvas->GetHeight() - Margin - half.y));
    routine.Stop();
    routine = StartRoutine(MoveRoutine());
}

Routine CanvasMove::MoveRoutine() {
    const Vector2 start = me->GetAnchoredPosition();
    const Vector2 destination{newX, newY};
    const float distance = (destination - start).Length();
    float t = 0;
    while (t < 1) {
        // A leg of 150 units at speed 30 takes 5 seconds. Clamping can put the destination on the
        // start, and the fixed step of 1 then ends the leg without dividing by zero.
        t += distance > 0 ? Time::Delta() / distance * speed : 1;
        const float eased = Math::Clamp01(curve.Evaluate(Math::Clamp01(t)));
        me->SetAnchoredPosition(start + (destination - start) * eased);
        co_await EndOfFrame();
    }
    // This stops the very routine that calls it, so no further work belongs after it.
    RandomMove();
    co_await NextFrame();
}

void CanvasMove::OnPointerDown(const PointerEvent&) {
    Log::Info("pointer");
}

}
