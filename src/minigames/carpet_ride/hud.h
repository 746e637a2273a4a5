#pragma once

#include "minigames/carpet_ride/session_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
}

namespace Dudu {
class DamageBorder;
class GameStartMessage;
}

namespace Tellmoor::MagicCarpetRide {

class MagicCarpetRideClock;
class MagicCarpetRideGameManager;
class MagicCarpetRideCollectableMarkerManager;
class MagicCarpetRideGemStreakMessage;
class MagicCarpetRideMaskTransition;
class MagicCarpetRidePlayerControls;
class MagicCarpetRideScoreComboInfo;
class MagicCarpetRideScoreInfo;
class MagicCarpetRideScoreStreakInfo;
class MagicCarpetRideScreenFlash;
class MagicCarpetRideWishStatusBar;

/// The screen overlay of the carpet ride: three groups of widgets that slide in and out, the
/// rider's touch controls, a container of game messages, and the flashes, borders, markers and
/// iris that play over the cave. It makes each from its template and gives each its timing.
class MagicCarpetRideHud : public Behaviour, public Dudu::IPauseable {
public:
    enum class ContentOption { Top = 0, Right = 1, Bottom = 2 };

    Ref<Template> TitleScreenTemplate;
    Ref<Template> MaskTransitionTemplate;
    Ref<Template> LevelSelectMenuTemplate;
    Ref<Template> ObjectivesInfoMessageTemplate;
    Ref<Template> HowToPlayInfoMessageTemplate;
    Ref<Template> ScreenFlashTemplate;
    Ref<Template> RoomCompleteMessageTemplate;
    /// Shown between the rooms of a level of several.
    Ref<Template> RoomProgressMessageTemplate;
    Ref<Template> GameStartMessageTemplate;
    Ref<Template> HurryTimeMessageTemplate;
    Ref<Template> OutOfTimeMessageTemplate;
    Ref<Template> LevelAlmostDoneMessageTemplate;
    Ref<Template> OffScreenCollectableLocationsTemplate;
    Ref<Template> GemStreakMessageTemplate;
    Ref<Template> DamageBorderTemplate;
    Ref<CanvasGroup> canvasGroup;
    Ref<MagicCarpetRideScoreInfo> scoreInfo;
    Ref<MagicCarpetRideScoreStreakInfo> scoreStreakInfo;
    Ref<MagicCarpetRideScoreComboInfo> scoreComboInfo;
    Ref<MagicCarpetRideWishStatusBar> wishStatusBar;
    Ref<MagicCarpetRideClock> clock;
    Ref<MagicCarpetRidePlayerControls> playerControls;
    Ref<RectTransform> topContentsTransform;
    Ref<RectTransform> bottomContentsTransform;
    Ref<RectTransform> rightContentsTransform;
    Ref<CanvasGroup> topContentsCanvasGroup;
    Ref<CanvasGroup> bottomContentsCanvasGroup;
    Ref<CanvasGroup> rightContentsCanvasGroup;
    Ref<RectTransform> messagesTransform;
    Ref<RectTransform> contentsTransform;
    Ref<MagicCarpetRideCollectableMarkerManager> collectableLocationManager;
    /// The ride that the messages report on; set by the game.
    const MagicCarpetRideSessionData* sessionData = nullptr;

    void SetVisible(bool value);
    void SetAnimatedIn();
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateIn(ContentOption option, float startDelay);
    void AnimateOut(float startDelay);
    /// Drops its motions, effects, markers, menus and messages and resets its widgets; where the
    /// groups stand and how the HUD shows are left as they are.
    void ResetToStart();
    void Pause() override;
    void Resume() override;

    void ShowTitleScreen(float startDelay, Action<> onStartPressed);
    /// The enabled levels, open up to the one after the highest passed; the choice becomes the
    /// game's level and the player's selection.
    void ShowLevelSelectMenu(float startDelay, Action<int> onNext, Action<> onBack);
    void ShowObjectivesInfoMessage(float startDelay);
    /// With the keyboard's controls before the first ride of the visit.
    void ShowHowToPlayMessage(float startDelay, Action<> onAnimateOutCompleted);
    /// Pauses the game for the instructions, and resumes it after.
    void OnEventHelpPress();
    void OnEventOptionsPress();
    void ClearContents();
    void ClearMessages();
    Ref<Dudu::GameStartMessage> ShowGameStartMessage(float startDelay,
                                                     Action<> onAnimateOutCompleted);
    void ShowHurryTimeMessage(float startDelay, Action<> onAnimateOutCompleted = {});
    void ShowOutOfTimeMessage(float startDelay, Action<> onAnimateOutCompleted = {});
    void ShowLevelAlmostDoneMessage(float startDelay, Action<> onAnimateOutCompleted = {});
    void ShowRoomCompleteMessage(int timeBonusScore, int perfectRunBonusScore, int totalScore,
                                 float startDelay, Action<> onAnimateOutCompleted);
    /// The way through the level's rooms, `current` of `rooms` about to be flown, for a while;
    /// `onGone` once it has gone.
    void ShowRoomProgressMessage(int current, int rooms, CharacterType rider, Action<> onGone);
    void ShowGemStreakMessage(float startDelay, Action<> onAnimateOutCompleted = {});
    void HideGemStreakMessage();
    /// The hurry, out-of-time or almost-done message, at once, without its animation.
    void RemoveGameMessage();
    /// The rider took a gem: the messages that count gems hear of it.
    void OnGemCollected();

    Ref<MagicCarpetRideScreenFlash> ShowScreenFlash(Color fillColor, float startDelay,
                                                    float duration);
    Ref<Dudu::DamageBorder> ShowDamageBorder(float startDelay);
    void RemoveDamageBorders();
    /// The one iris of the game, under the canvas that holds the HUD; made when there is none.
    Ref<MagicCarpetRideMaskTransition> CreateMaskTransition();
    Ref<MagicCarpetRideMaskTransition> AnimateInMaskTransition(Action<> onComplete = {});
    Ref<MagicCarpetRideMaskTransition> AnimateOutMaskTransition(Action<> onComplete = {});
    Ref<MagicCarpetRideCollectableMarkerManager> ShowCollectableMarkers();
    void RemoveCollectableMarkers();

private:
    struct Group {
        Ref<RectTransform> rect;
        Ref<CanvasGroup> canvasGroup;
        Vector2 origin;
        Vector2 away;
    };

    void OnCreate() override;
    std::array<Group, 3> Groups() const;
    template <class T>
    Ref<T> MakeMessage(Ref<Template> from, float startDelay, Action<> onAnimateOutCompleted,
                       float holdTime);

    Vector2 m_TopOrigin;
    Vector2 m_BottomOrigin;
    Vector2 m_RightOrigin;

    LUM_TYPE(MagicCarpetRideHud)
};

}
