#pragma once

#include "engine/engine.h"
#include "engine/physics3d/collider.h"
#include "engine/runtime/stopwatch.h"

namespace Engine {
class Animator;
class AudioSource;
class Body3D;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class CameraControllerScript;

/// Grimbo, who walks to and fro on the room's upper level between random turning points and throws
/// the items down. After a number of misses he stops to mock the player; at the end of every round
/// he walks to the middle to comment, with the camera zoomed in when he presents a new penalty
/// item; he also plays the optional intro and the game-over comment. His lines are audio sources
/// and his gestures animator triggers, and much of the flow goes on from his clips' events.
class GrimboCharacterScript : public Behaviour, public TriggerListener {
public:
    void StartGrimbo();
    void ResetGrimbo();
    void PauseGrimbo();
    void ResumeGrimbo();
    void LevelRestart();
    void ThrowItemAnimation();
    void CheckForSnarkyComment();
    void ZoomedCommentActiontime(const std::string& action);
    void PlayGrimboLevelComments();
    void PlayGrimboZoomedInComments();
    void PlayGrimboIntroComment();
    void PlayGrimboGameOverComment();
    void StartIntroSequence();
    void PlayPenaltyMockingComment(const std::string& action);
    void StartSlowMoGrimbo();
    void EndSlowMoGrimbo();
    void ChangeDirection() { Direction = -Direction; }
    static float GetNewPosx(float min, float max) { return Random::Range(min, max); }

    // Called by his clips.
    void PlayAnimationAudio();
    void AnimationChangeTriggerPoint();
    void AnimationFinishedPlaying();
    void TransitionEnded() { inTransition = false; }

    // The cameras' part in his comments.
    /// The intro camera has reached him: he speaks his intro line.
    void IntroCameraArrived();
    /// The intro camera has gone back: the intro is over, and the flags that it left set are
    /// cleared so that a mocking comment after it ends as every other one does.
    void EndIntro();
    /// The intro camera has shown the coffin: his intro goes on.
    void IntroCoffinShown();
    /// The zoom camera has reached him: he presents the next penalty item.
    void ZoomArrived();
    /// A comment's camera work is done and the next round begins: back to walking.
    void ReturnToPatrol();

    /// Commenting, so that nothing is thrown.
    bool IsCommenting() const { return SnarkyCommentAction || ZoomedCommentAction; }
    int GetDirection() const { return Direction; }
    int GetCurrentPenaltyComment() const { return CurrentPenaltyComment; }
    /// Where the middle of the room stands, along his walk.
    float GetCenterX() const { return CenterPosX; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    bool HeadForTheMiddle(float x);
    void Say(Ref<AudioSource> line, const std::string& trigger);

    Ref<Animator> anim;
    Vector3 movement;
    Ref<CameraControllerScript> cameraController;
    std::vector<Ref<AudioSource>> GrimboIntroLines;
    std::vector<std::string> GrimboIntroAnimations;
    std::vector<Ref<AudioSource>> GrimboShortLines;
    std::vector<std::string> GrimboShortAnimations;
    std::vector<Ref<AudioSource>> GrimboPenaltyLines;
    std::vector<std::string> GrimboPenaltyAnimations;
    std::vector<Ref<SceneObject>> GrimboPenaltyObjectAnimations;
    std::vector<Ref<AudioSource>> GrimboPenaltyComebackLines;
    std::vector<std::string> GrimboPenaltyComebackAnimations;
    Ref<AudioSource> GrimboGameOverAudio;
    std::string GrimboGameOverAnimation;
    int Direction = 0;
    int currentDirection = 0;
    int previsouDirection = 0;
    float speed = 0.1f;
    float animSpeed = 1;
    float slowMoSpeed = 0.05f;
    float slowMoAnimSpeed = 0.5f;
    float realSpeed = 0.1f;
    float realAnimationSpeed = 1;
    Ref<Body3D> playerRigidbody;
    bool inTransition = false;
    float LeftMaxPosX = -4;
    float LeftMinPosX = -1;
    float RightMaxPosX = 4;
    float RightMinPosX = 1;
    float CenterPosX = 0;
    float MoveToPosX = 0;
    bool SnarkyCommentAction = false;
    bool ZoomedCommentAction = false;
    bool CheckZoomedAction = false;
    bool HoldForCameraZoomOut = false;
    bool CameraShouldZoom = false;
    bool ZoomedIntroAction = false;
    int ZoomedIntroStep = 0;
    bool WaitingForIntroToStart = false;
    Stopwatch snarkyWatch;
    int snarkyCommentFrequency = 2;
    int snarkyCommentCounter = 0;
    std::string CurrentRunningAction;
    int CurrentSnakyComment = 0;
    int CurrentPenaltyComment = 0;
    int CurrentLevelComment = 0;
    Ref<AudioSource> grimboLine;
    bool waitForGhostEndAnimation = false;
    /// His game-over line has begun: only its end, not that of a comment cut short by the game's
    /// end, ends the game.
    bool m_SaysGameOver = false;

    LUM_TYPE(GrimboCharacterScript)
};

/// Grimbo's bubble for what he says in the room's own view, with the heads-up display up: it
/// stands beside his head, on the side of the room's middle where there is room for it, with its
/// tail on the edge toward him. Above his head it would stand under the display's panels.
class GrimboSideBubble : public Behaviour {
private:
    void OnEnable() override;

    /// The bubble, whose pivot is on the edge that its tail stands on.
    Ref<RectTransform> m_Speech;
    Ref<RectTransform> m_Tail;
    /// How far out from the middle of him it stands, in metres.
    float m_Offset = 0.8f;

    LUM_TYPE(GrimboSideBubble)
};

}
