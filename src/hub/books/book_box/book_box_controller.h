#pragma once

#include "core/singletons/component_singleton.h"

namespace Dudu::Paths {
class BezierSpline;
}

namespace Engine {
class Animator;
class Sprite;
class TimelinePlayer;
class Viewpoint;
}

namespace Ui {
class vyxEvent;
}

namespace World {
class MapGame_ScreenAnnouncement;
class NPCDialogue;
class PlayerInteractable;
}

namespace Hub {

class BookBoxTimerScreen;

/// The talking book box of one island. It roams a looping path; asked to, it plays hide and seek,
/// pays for being found, and opens the podium screen on the books of a grade group. It lives and
/// ends with its island.
class BookBoxController : public Core::ComponentSingleton<BookBoxController> {
public:
    enum class BookBoxState { Idling, Moving, Chatting, IntroSequence, Hiding, PostGame };
    enum class BookBoxGrade { SecondGrade, ForthGrade, SixthGrade };

    static constexpr float PostGameSeconds = 2;
    static constexpr float RespawnSeconds = 1.5f;
    /// A box found sooner than this counts for the trophy.
    static constexpr float TrophySeconds = 60;
    static constexpr Vector2 AnnouncementPlace{0.5f, 0.25f};

    void SetState(BookBoxState state);
    void StartGame();
    void SetGrade(BookBoxGrade grade);
    void ShowBookBoxUI();
    void ShowBookPodiumForGrade(BookBoxGrade grade);
    /// Throws for a grade that has no list.
    static std::string GetBookPodiumCodeForGrade(BookBoxGrade grade);
    void ShowRewardScreen();
    void OnPlayerFoundBox();
    void EndGame(bool found);

    BookBoxState CurrentState() const { return m_currentState; }
    float StateTimer() const { return m_stateTimer; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void EnterState(BookBoxState state);
    void SetHidingSpot();
    void PlaceBoxOnPath();
    void FollowWithCamera();
    void RunPostGame();
    void GiveHunterRewards();
    void OnHatIconLoaded(Ref<Sprite> icon);
    void OpenResultDialogue(Ref<World::NPCDialogue> dialogue);
    void HoldLocalPlayer(bool hold);
    void IsolateTaps(bool isolate);
    Routine Respawn();
    static std::string GradeText(BookBoxGrade grade);

    Ref<Dudu::Paths::BezierSpline> m_BookBoxPath;
    Ref<SceneObject> m_BookBoxTransform;
    Ref<World::PlayerInteractable> m_BookBoxInteractable;
    Ref<Animator> m_BookBoxAnimator;
    Ref<SceneObject> m_BookBoxCameraTransform;
    Ref<BookBoxTimerScreen> m_BookBoxTimer;
    Ref<World::MapGame_ScreenAnnouncement> m_ScreenAnnouncement;
    Ref<World::NPCDialogue> m_WinGameFirstTimeDialogue;
    Ref<World::NPCDialogue> m_WinGameDialogue;
    Ref<World::NPCDialogue> m_LoseGameDialogue;
    int m_TokensGiven = 25;
    int m_XPGiven = 10;
    std::string m_ItemToGiveOut;
    std::string m_ItemDisplayName = "Book Box Hat";
    Ref<Ui::vyxEvent> m_ShowRewardScreenEvent;
    Ref<Ui::vyxEvent> m_OpenBookPodiumUIEvent;
    Ref<TimelinePlayer> m_IntroDirector;
    Ref<Viewpoint> m_ZoomoutCamera;
    float m_HidingTime = 60;
    std::vector<Ref<SceneObject>> m_HidingSpots;
    std::string m_FoundText;
    std::string m_NotFoundText;
    float m_BookBoxMoveSpeed = 5;
    float m_MinTimeIdling = 1;
    float m_MaxTimeIdling = 5;
    float m_MinTimeMoving = 3;
    float m_MaxTimeMoving = 7;

    float m_stateTimer = 0;
    BookBoxState m_currentState = BookBoxState::Idling;
    BookBoxGrade m_currentGrade = BookBoxGrade::ForthGrade;
    float m_pathDistance = 0;
    Vector3 m_CameraOffset;
    bool m_foundByPlayer = false;
    /// Whether the rewards of the last found hunt have been given; a grade choice gives none.
    bool m_hasPaidLastHunt = true;
    Quaternion m_talkingRotation;
    Event<> m_prevBookInteractableAction;

    LUM_TYPE(BookBoxController)
};

}
