#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/framework/pauseable.h"
#include "minigames/host/story/story_event_resolver.h"
#include "minigames/runafair/player_actions.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace RunAFair {

class BookPickupArea;
class BookStand;
class CustomerPlayer;
class PaymentArea;

/// An arrow that bounces over what the tutorial marks in the shop.
class TutorialPointerArrow : public Behaviour {
public:
    float bouncePosition = 0;
    float bounceSpeed = 4;
    float bounceHeight = 0.3f;
    Ref<SceneObject> contentTransform;
    Vector3 originPosition;

    void Pause() { m_IsPaused = true; }
    void Resume() { m_IsPaused = false; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_IsPaused = false;

    LUM_TYPE(TutorialPointerArrow)
};

/// The tutorial's balloon on the HUD, which rises in and sinks away; a click sends it off when
/// it takes clicks.
class RunAFairHelpMessage : public Behaviour, public ClickHandler {
public:
    static constexpr float Drop = 50;

    Action<> onAnimateInComplete;
    Action<> onAnimateOutComplete;
    Ref<SceneObject> contentTransform;
    Ref<Text> labelTextField;
    Ref<CanvasGroup> canvasGroup;
    Ref<Dudu::AudioPlayer> audioPlayer;
    bool isInteractionEnabled = true;
    Vector3 contentOriginPosition;

    void SetLabelText(std::string text);
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void Pause();
    void Resume();

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    Ref<Dudu::MotionManager> Motions();

    bool m_IsAnimatingOut = false;

    LUM_TYPE(RunAFairHelpMessage)
};

/// What the fair game's story events mean: the tutorial's steps that wait for the player to
/// move, order, pick up, shelve and serve, the game's pause around a story, and the level that
/// follows the tutorial.
class RunAFairStoryEventResolver : public Decisions::Story::StoryEventResolver {
public:
    /// The story's own events, numbered as every brand's chapters number them; the handlers are
    /// the game's own.
    using enum Dudu::BrandStoryEventResolver::StoryEventId;
    /// The game's own events, after the story's own six.
    enum EventId : int {
        WAIT_FOR_CUSTOMER_ENTER_STORE = 6,
        HIGHLIGHT_BOOK_PICKUP_AREA = 7,
        HIGHLIGHT_BOOK_STAND_AREA = 9,
        WAIT_FOR_NEXT_BOOK_DELAY = 10,
        COLLECT_ANOTHER_BOOK = 11,
        MOVE_TO_CASH_REGISTER_AREA = 12,
        SHOW_HELP_MOVE_INFO = 13,
        HIGHLIGHT_DASH_BUTTON = 14,
        HIGHLIGHT_ACTION_BUTTON = 15,
        WAIT_FOR_PLAYER_TOUCH_MOVED_CHARACTER = 16,
        PLAY_LEVEL = 17,
        START_TUTORIAL = 18,
    };
    enum ConditionId : int {
        GOLD_LEVELS_PROMPT = 1,
        SILVER_LEVELS_PROMPT = 2,
        BRONZE_LEVELS_PROMPT = 3,
        CUSTOMER_WAS_CARRYING_BOOKS = 5,
        TOUCH_CONTROLS = 6,
    };
    enum CharacterSpeakAlignmentId : int { ALL_LEFT = 0, ALL_RIGHT = 1 };

    static constexpr float ReleaseDelay = 1;
    static constexpr float StepDelay = 0.2f;
    static constexpr float SaleDelay = 2;

    Ref<Template> TutorialArrowTemplate;
    Ref<Template> TutorialBookStandAreaHighlightTemplate;
    Ref<Template> TutorialPickupAreaHighlightTemplate;
    Ref<Template> TutorialPaymentAreaHighlightTemplate;
    Ref<CustomerPlayer> customer;

    void Startup() override;

    void SetCharacterAlignment(const Decisions::Story::StoryNodeEventData& eventData);
    void StoryPlay(const Decisions::Story::StoryNodeEventData&) {}
    void StoryStop(const Decisions::Story::StoryNodeEventData&) {}
    void StoryCompleted(const Decisions::Story::StoryNodeEventData& eventData);
    void PauseGame(const Decisions::Story::StoryNodeEventData& eventData);
    void ResumeGame(const Decisions::Story::StoryNodeEventData& eventData);
    void StartTutorial(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForPlayerTouchMovedCharacter(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForCustomerEnterStore(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightBookPickupArea(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightBookStandArea(const Decisions::Story::StoryNodeEventData& eventData);
    void CollectAnotherBook(const Decisions::Story::StoryNodeEventData& eventData);
    void MoveToCashRegisterArea(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForNextBookDelay(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightDashButton(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightActionButton(const Decisions::Story::StoryNodeEventData& eventData);
    void PlayLevel(const Decisions::Story::StoryNodeEventData& eventData);

    /// The three steps at a marked place; each ends when the player runs the step's action.
    void HighlightBookPickupArea(Ref<BookPickupArea> pickupArea, Action<> onComplete);
    void HighlightBookStandArea(Ref<BookStand> bookStand, Action<> onComplete);
    void HighlightPaymentArea(Ref<PaymentArea> paymentArea, Action<> onComplete);

private:
    struct Texts {
        const char* away;
        const char* selected;
        /// What the pickup says when its action comes and goes; only the counter has it.
        const char* pickupSelected = nullptr;
        const char* pickupAway = nullptr;
    };

    void Hold();
    /// The story goes on after `delay` seconds.
    void ReleaseAfter(float delay);
    /// Ends one hold, and shows the story again once none is left.
    void Release();
    void RunMarkedStep(Ref<Component> target, const Ref<Template>& marker,
                       PlayerActionType completing, const Texts& texts, bool usesFrames,
                       Action<> onComplete);

    LUM_TYPE(RunAFairStoryEventResolver)
};

}
