/*
 * Moves Grimbo along his patrol and stages his comments, with flags marking how far a comment has
 * come. OnPhysicsStep walks him and, for a zoomed comment or the intro, brings him to the middle
 * and starts it there. Say picks the line and its animation, PlayAnimationAudio starts the sound,
 * and AnimationFinishedPlaying chooses what follows from the flags. HoldForCameraZoomOut bridges
 * the camera's moves until a method such as ZoomArrived or ReturnToPatrol lowers it.
 * GrimboSideBubble puts his speech bubble on the side with more room towards the middle.
 */
#include "minigames/arcade_runners/haunted_house/grimbo.h"

#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/body3d.h"
#include "minigames/arcade_runners/haunted_house/cameras.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"

// Members are listed here by name, so renaming one means changing this list too.
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::GrimboCharacterScript, Engine::Behaviour,
             Fields(cameraController, GrimboIntroLines, GrimboIntroAnimations, GrimboShortLines,
                    GrimboShortAnimations, GrimboPenaltyLines, GrimboPenaltyAnimations,
                    GrimboPenaltyObjectAnimations, GrimboPenaltyComebackLines,
                    GrimboPenaltyComebackAnimations, GrimboGameOverAudio, GrimboGameOverAnimation,
                    speed, animSpeed, slowMoSpeed, slowMoAnimSpeed, LeftMaxPosX, LeftMinPosX,
                    RightMaxPosX, RightMinPosX, CenterPosX, snarkyCommentFrequency),
             Watched(Direction, MoveToPosX, SnarkyCommentAction, ZoomedCommentAction,
                     CheckZoomedAction, HoldForCameraZoomOut, CameraShouldZoom, ZoomedIntroAction,
                     ZoomedIntroStep, WaitingForIntroToStart, snarkyCommentCounter,
                     CurrentRunningAction, CurrentSnakyComment, CurrentPenaltyComment,
                     CurrentLevelComment, waitForGhostEndAnimation),
             Methods(PlayAnimationAudio, AnimationChangeTriggerPoint, AnimationFinishedPlaying,
                     TransitionEnded, ThrowItemAnimation, StartIntroSequence))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::GrimboSideBubble, Engine::Behaviour,
             Fields(m_Speech, m_Tail, m_Offset))

namespace ArcadeRunners::HauntedHouse {
namespace {

/// How near the middle counts as there.
constexpr float MiddleWindow = 0.15f;
constexpr float IntroPause = 1;

// Steps through a list and starts over at its end: with three lines, 0, 1, 2, then 0. An empty
// list also gives 0, so callers check for that before they index.
template <class List>
int Next(int index, const List& list) {
    return index + 1 >= int(list.size()) ? 0 : index + 1;
}

}

void GrimboCharacterScript::OnStart() {
    anim = GetComponentInChildren<Animator>();
    playerRigidbody = GetComponent<Body3D>();
    ZoomedIntroStep = 0;
    waitForGhostEndAnimation = m_SaysGameOver = false;
    // The normal speeds are kept because slow motion overwrites speed and animSpeed;
    // EndSlowMoGrimbo restores them from here.
    realSpeed = speed;
    realAnimationSpeed = animSpeed;
}

// Sends him off to the right. His first target may lie anywhere from the middle outwards, while
// LevelRestart keeps to the right-hand range.
void GrimboCharacterScript::StartGrimbo() {
    Direction = currentDirection = 1;
    MoveToPosX = GetNewPosx(CenterPosX, RightMaxPosX);
    snarkyWatch.Start();
}

void GrimboCharacterScript::LevelRestart() {
    Direction = 1;
    MoveToPosX = GetNewPosx(RightMinPosX, RightMaxPosX);
}

// Starts the comments from their first lines again and drops any that was pending. Speed and
// direction are left alone.
void GrimboCharacterScript::ResetGrimbo() {
    snarkyWatch.Reset();
    waitForGhostEndAnimation = m_SaysGameOver = false;
    CurrentSnakyComment = CurrentPenaltyComment = CurrentLevelComment = 0;
    ZoomedCommentAction = CheckZoomedAction = HoldForCameraZoomOut = CameraShouldZoom = false;
}

// Sound and animation stop together, so that they are still in step when ResumeGrimbo continues
// both. Without a current line the animator is left running.
void GrimboCharacterScript::PauseGrimbo() {
    if (grimboLine) {
        grimboLine->Pause();
        if (anim)
            anim->SetEnabled(false);
    }
    snarkyWatch.Stop();
}

void GrimboCharacterScript::ResumeGrimbo() {
    if (grimboLine) {
        grimboLine->Continue();
        if (anim)
            anim->SetEnabled(true);
    }
    snarkyWatch.Start();
}

// Takes effect at the next physics step, which reads both values afresh.
void GrimboCharacterScript::StartSlowMoGrimbo() {
    speed = slowMoSpeed;
    animSpeed = slowMoAnimSpeed;
}

void GrimboCharacterScript::EndSlowMoGrimbo() {
    speed = realSpeed;
    animSpeed = realAnimationSpeed;
}

void GrimboCharacterScript::ThrowItemAnimation() {
    if (anim)
        anim->SetTrigger("ThrowItem");
}

// Turns him round if he is walking away from the middle and tells whether he is within 0.15 of it.
// With the middle at 0, he turns left at x = 2 if he was heading right, and has arrived at 0.1. A
// direction of 0 stays 0, so a standing Grimbo isn't set walking.
bool GrimboCharacterScript::HeadForTheMiddle(float x) {
    if ((x < CenterPosX && Direction < 0) || (x > CenterPosX && Direction > 0))
        Direction = -Direction;
    MoveToPosX = CenterPosX;
    return CenterPosX - MiddleWindow < x && x < CenterPosX + MiddleWindow;
}

// First settles the direction, then moves him, then tells the animator. A zoomed comment goes
// before the intro, and both steer him to the middle in place of his patrol target.
void GrimboCharacterScript::OnPhysicsStep() {
    const float x = GetObject()->GetLocalPosition().x;
    if (ZoomedCommentAction) {
        if (HeadForTheMiddle(x)) {
            // He stays in the window for many steps, so CheckZoomedAction marks the comment as
            // begun and keeps it from starting again.
            if (!CheckZoomedAction && !HoldForCameraZoomOut && !waitForGhostEndAnimation &&
                CameraShouldZoom) {
                Direction = 0;
                if (cameraController)
                    cameraController->ZoomIntoScene();
                // The line is not spoken yet: ZoomArrived lowers the hold and starts it when the
                // camera is there.
                CheckZoomedAction = HoldForCameraZoomOut = true;
            } else if (!CheckZoomedAction && !HoldForCameraZoomOut && !waitForGhostEndAnimation &&
                       !CameraShouldZoom) {
                // Kept so that AnimationFinishedPlaying can send him on the way he was going.
                previsouDirection = Direction;
                Direction = 0;
                CheckZoomedAction = true;
                HoldForCameraZoomOut = false;
                PlayGrimboLevelComments();
            } else if (waitForGhostEndAnimation) {
                // At the game's end he just stands here; no comment starts from this step.
                Direction = 0;
            }
        }
    } else if (ZoomedIntroAction) {
        if (HeadForTheMiddle(x) && !CheckZoomedAction && !HoldForCameraZoomOut &&
            WaitingForIntroToStart) {
            Direction = 0;
            CallLater(IntroPause, {this, &GrimboCharacterScript::StartIntroSequence});
            // Lowered at once, so that the sequence is scheduled a single time.
            WaitingForIntroToStart = false;
        }
    }
    // On passing his target he turns and gets a new one on the other side. A target of 0 counts as
    // none, and a standing Grimbo keeps his.
    if (MoveToPosX != 0 && Direction != 0) {
        if (Direction == -1 && x < MoveToPosX) {
            Direction = 1;
            MoveToPosX = GetNewPosx(RightMinPosX, RightMaxPosX);
        } else if (Direction == 1 && x > MoveToPosX) {
            Direction = -1;
            MoveToPosX = GetNewPosx(LeftMaxPosX, LeftMinPosX);
        }
    }

    inTransition = false;
    movement = {float(Direction), 0, 0};
    // These are the values set at the end of the previous step, so he starts and stops moving one
    // step after his direction changes.
    if (anim && (anim->GetBool("moveLeft") || anim->GetBool("moveRight"))) {
        const Vector3 step = movement * speed * Time::Delta();
        if (playerRigidbody)
            playerRigidbody->MoveTo(GetObject()->GetPosition() + step);
        else
            GetObject()->MoveBy(step);
    }
    if (anim) {
        anim->SetSpeed(animSpeed);
        // Direction 0 clears both, which brings him to a stand.
        anim->SetBool("moveLeft", Direction < 0);
        anim->SetBool("moveRight", Direction > 0);
    }
}

// Turns him at whatever he runs into, except for dropped items: they start out right above him and
// would turn him at each throw.
void GrimboCharacterScript::OnOverlapBegin(Ref<Collider> other) {
    if (other->GetObject()->GetTag() != "DropItem")
        ChangeDirection();
}

// Makes the line current without playing it; PlayAnimationAudio does that, so the sound can start
// at the right moment of the animation.
void GrimboCharacterScript::Say(Ref<AudioSource> line, const std::string& trigger) {
    grimboLine = line;
    if (anim && !trigger.empty())
        anim->SetTrigger(trigger);
}

// Counts misses and speaks once the count passes the frequency: with 3, the fourth miss brings a
// comment and the count starts over.
void GrimboCharacterScript::CheckForSnarkyComment() {
    if (++snarkyCommentCounter <= snarkyCommentFrequency || GrimboShortLines.empty())
        return;
    snarkyCommentCounter = 0;
    if (const Ref<GameController> game = GameController::Current()) {
        // The timers stay stopped until AnimationFinishedPlaying resumes them.
        game->PauseLevelTimers();
        game->ShowDebugText(DebugLine::Comment, "Grimbo is mocking Player");
    }
    snarkyWatch.Restart();
    SnarkyCommentAction = true;
    previsouDirection = Direction;
    Direction = 0;
    // The two lists must match in length: a line without its animation makes at() throw.
    Say(GrimboShortLines[CurrentSnakyComment], GrimboShortAnimations.at(CurrentSnakyComment));
    CurrentSnakyComment = Next(CurrentSnakyComment, GrimboShortLines);
}

// Mostly sets flags for OnPhysicsStep to act on once he reaches the middle; a "mocking_" action
// speaks right away, where he stands.
void GrimboCharacterScript::ZoomedCommentActiontime(const std::string& action) {
    CurrentRunningAction = action;
    ZoomedCommentAction = true;
    if (action == "introZoomed") {
        ZoomedIntroStep = 0;
        // The intro has its own flag, and OnPhysicsStep would take the comment's branch first if
        // this one stayed up.
        ZoomedCommentAction = false;
        CameraShouldZoom = ZoomedIntroAction = WaitingForIntroToStart = true;
    } else if (action == "level") {
        CameraShouldZoom = CheckZoomedAction = HoldForCameraZoomOut = false;
    } else if (action == "levelZoomed") {
        CameraShouldZoom = true;
        CheckZoomedAction = HoldForCameraZoomOut = false;
    } else if (action == "gameover_waiting") {
        waitForGhostEndAnimation = CameraShouldZoom = true;
    } else if (action == "penalty") {
        CameraShouldZoom = true;
    } else if (action.starts_with("mocking_")) {
        PlayPenaltyMockingComment(action);
    }
}

// Finds the comeback line by the action's name. An unknown name, or a list too short for the line,
// leaves him walking.
void GrimboCharacterScript::PlayPenaltyMockingComment(const std::string& action) {
    const std::map<std::string, std::pair<int, const char*>, std::less<>> comebacks = {
        {"mocking_mask", {0, "Grimbo mocking Player for catching the Drabbock"}},
        {"mocking_gnome", {1, "Grimbo mocking Player for catching the Lawn Gnome"}},
        {"mocking_glorp", {2, "Grimbo mocking Player for catching the Glorp"}}};
    const auto found = comebacks.find(action);
    if (found == comebacks.end())
        return;
    const auto [index, debugText] = found->second;
    if (index >= int(GrimboPenaltyComebackLines.size()))
        return;
    previsouDirection = Direction;
    Direction = 0;
    SnarkyCommentAction = true;
    Say(GrimboPenaltyComebackLines[index], GrimboPenaltyComebackAnimations.at(index));
    if (const Ref<GameController> game = GameController::Current()) {
        game->PauseLevelTimers();
        game->ShowDebugText(DebugLine::Comment, debugText);
    }
}

// Takes the comeback lines in turn, the same ones PlayPenaltyMockingComment picks from by index.
void GrimboCharacterScript::PlayGrimboLevelComments() {
    if (GrimboPenaltyComebackLines.empty())
        return;
    Say(GrimboPenaltyComebackLines[CurrentLevelComment],
        GrimboPenaltyComebackAnimations.at(CurrentLevelComment));
    CurrentLevelComment = Next(CurrentLevelComment, GrimboPenaltyComebackLines);
}

void GrimboCharacterScript::PlayGrimboZoomedInComments() {
    if (GrimboPenaltyLines.empty())
        return;
    Say(GrimboPenaltyLines[CurrentPenaltyComment],
        GrimboPenaltyAnimations.at(CurrentPenaltyComment));
    // The extra object is optional: the list may be shorter than the lines, and an entry may be
    // unset.
    if (CurrentPenaltyComment < int(GrimboPenaltyObjectAnimations.size()) &&
        GrimboPenaltyObjectAnimations[CurrentPenaltyComment])
        GrimboPenaltyObjectAnimations[CurrentPenaltyComment]->SetActive(true);
    CurrentPenaltyComment = Next(CurrentPenaltyComment, GrimboPenaltyLines);
}

// Goes on by one line per call and doesn't start over; after the last line it does nothing.
void GrimboCharacterScript::PlayGrimboIntroComment() {
    if (ZoomedIntroStep >= int(GrimboIntroLines.size()))
        return;
    Say(GrimboIntroLines[ZoomedIntroStep], GrimboIntroAnimations.at(ZoomedIntroStep));
    ++ZoomedIntroStep;
}

void GrimboCharacterScript::PlayGrimboGameOverComment() {
    // Tells AnimationFinishedPlaying that the animation now ending is the game-over line and not
    // an earlier comment.
    m_SaysGameOver = true;
    Say(GrimboGameOverAudio, GrimboGameOverAnimation);
}

void GrimboCharacterScript::StartIntroSequence() {
    if (ZoomedIntroStep == 0) {
        if (cameraController)
            cameraController->IntroCamZoomToGrimbo();
    }
    // Raised for the time the camera is on its way; IntroCameraArrived lowers the hold and speaks
    // the line.
    CheckZoomedAction = HoldForCameraZoomOut = true;
}

void GrimboCharacterScript::PlayAnimationAudio() {
    if (grimboLine)
        grimboLine->Play();
}

// Partway through an intro line, sends the camera to the coffin. Ignored outside the intro and
// while the camera is moving; lowering CheckZoomedAction stops a second call until
// IntroCoffinShown raises it again.
void GrimboCharacterScript::AnimationChangeTriggerPoint() {
    if (!ZoomedIntroAction || !CheckZoomedAction || HoldForCameraZoomOut)
        return;
    ZoomedCommentAction = CheckZoomedAction = false;
    HoldForCameraZoomOut = true;
    if (cameraController)
        cameraController->IntroCamZooomToCoffin();
}

// Picks the next step from the flags, and the order of the cases matters: the game's end comes
// first, as flags of an interrupted comment may still be up, then the intro, then ordinary
// comments.
void GrimboCharacterScript::AnimationFinishedPlaying() {
    if (waitForGhostEndAnimation && !m_SaysGameOver) {
        // A comment that the game's end cut short: he stands and waits for the end camera.
        SnarkyCommentAction = false;
        grimboLine = nullptr;
    } else if (waitForGhostEndAnimation) {
        // The round's actual end: it waits until the game-over line has been heard.
        if (const Ref<GameController> game = GameController::Current())
            game->GameIsOver();
        waitForGhostEndAnimation = ZoomedCommentAction = CheckZoomedAction = m_SaysGameOver = false;
    } else if (ZoomedIntroAction) {
        if (cameraController)
            cameraController->IntroCamZoomToBase();
        grimboLine = nullptr;
    } else if (!CheckZoomedAction) {
        // Snarky and mocking comments end here. They were spoken on the spot without the camera,
        // so he walks on and the timers resume at once.
        if (SnarkyCommentAction) {
            grimboLine = nullptr;
            SnarkyCommentAction = false;
            Direction = previsouDirection;
            if (const Ref<GameController> game = GameController::Current()) {
                game->ResumeLevelTimers();
                game->HideDebugText(DebugLine::Comment);
            }
        }
    } else if (CameraShouldZoom) {
        // The camera still has to travel back, so he isn't sent walking here; ReturnToPatrol does
        // that and lowers the hold.
        ZoomedCommentAction = CheckZoomedAction = false;
        if (cameraController)
            cameraController->ZoomOutOfScene();
        HoldForCameraZoomOut = true;
        grimboLine = nullptr;
    } else {
        // A level comment without a zoom: there is no camera move to wait for, so the game
        // restarts directly.
        Direction = previsouDirection;
        ZoomedCommentAction = CheckZoomedAction = false;
        if (cameraController)
            cameraController->RestartGame(cameraController->GetZoomCamera());
        grimboLine = nullptr;
    }
}

void GrimboCharacterScript::IntroCameraArrived() {
    HoldForCameraZoomOut = false;
    PlayGrimboIntroComment();
}

void GrimboCharacterScript::EndIntro() {
    ZoomedIntroAction = false;
    CheckZoomedAction = CameraShouldZoom = false;
}

// The line goes on while the coffin is shown, so this marks the comment as running again and
// starts no new one.
void GrimboCharacterScript::IntroCoffinShown() {
    HoldForCameraZoomOut = false;
    CheckZoomedAction = true;
}

void GrimboCharacterScript::ZoomArrived() {
    HoldForCameraZoomOut = false;
    PlayGrimboZoomedInComments();
}

// Sends him off to the right with a new target, whichever way he was going before the zoom.
void GrimboCharacterScript::ReturnToPatrol() {
    ZoomedCommentAction = HoldForCameraZoomOut = false;
    LevelRestart();
}

// The side is chosen when the bubble appears and stays the same until it is enabled again. Without
// a speaker it opens to the right.
void GrimboSideBubble::OnEnable() {
    const Ref<SceneObject> speaker = GetObject()->GetParent();
    const Ref<GrimboCharacterScript> grimbo =
        speaker ? speaker->GetComponent<GrimboCharacterScript>() : nullptr;
    // Standing right of the middle, he speaks to his left; anywhere else, to his right.
    const bool toTheLeft =
        grimbo && speaker->GetLocalPosition().x > grimbo->GetCenterX() + MiddleWindow;
    Vector3 at = GetObject()->GetLocalPosition();
    at.x = toTheLeft ? -m_Offset : m_Offset;
    GetObject()->SetLocalPosition(at);
    // 1 is the right edge and 0 the left. On his left the bubble is pinned by its right edge, so
    // longer text grows away from him, and the tail sits on that same edge.
    const float edge = toTheLeft ? 1 : 0;
    if (m_Speech)
        m_Speech->SetPivot({edge, 0.5f});
    if (m_Tail)
        m_Tail->SetAnchors({edge, 0.5f}, {edge, 0.5f});
}

}
