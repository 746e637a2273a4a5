#pragma once

#include "minigames/framework/brand/brand_story_resolver.h"
#include "minigames/host/story/story_event_resolver.h"
#include "minigames/job_board/game_data.h"

namespace Dudu {
class PointerDragAnimation;
class PointerPressAnimation;
}

namespace Tullova {

class BabysitterHeroesHelpMessage;
class JobItem;
class ResourceItem;
class ResourceSlot;

/// Gives the job board's story events their meaning: it pauses and holds the game, frames and
/// fades the story, lifts a job card into the story and back, books the tutorial's jobs, and
/// teaches the player with hands, pulses and help, waiting until each step is done.
class BabysitterHeroesEventResolver : public Dudu::BrandStoryEventResolver {
public:
    /// The game's own events, after the story's own six.
    enum EventId {
        WAIT_FOR_JOB_READY = 6,
        PROMPT_ADD_RESOURCES_HOLVERS_FAMILY_JOB = 7,
        PROMPT_TAP_FAMILY_JOB = 8,
        WAIT_FOR_JOB_COMPLETED = 9,
        WAIT_FOR_CASH_ADDED = 10,
        WAIT_FOR_NEXT_JOB_READY = 11,
        POINT_AT_RESOURCES_MARBLETONS_FAMILY_JOB = 12,
        PROMPT_ADD_RESOURCES_MARBLETONS_FAMILY_JOB = 13,
        WAIT_FOR_MARBLETONS_JOB_PROGRESS_STARTED = 14,
        REPLACE_DIALOGUE_FOR_JOB_NAME = 17,
        ANIMATE_IN_JOBS_BOOK = 18,
        SET_BACKGROUND_FRAME_HIDDEN = 19,
        SET_BACKGROUND_FRAME_SHOWN = 20,
        SET_BACKGROUND_FRAME_BARS_HIDDEN = 21,
        ANIMATE_IN_CHARACTER_RESOURCES = 22,
        ADD_NEXT_JOB = 23,
        PROMPT_TAP_WAITING_JOB_SLOT = 24,
        POINT_AT_RESOURCES_DELAVINS_FAMILY_JOB = 26,
        PROMPT_ADD_RESOURCES_DELAVINS_FAMILY_JOB = 27,
        FADE_OUT_BACKGROUND = 29,
        FADE_IN_BACKGROUND = 30,
        SET_FADED_OUT_BACKGROUND = 31,
        WAIT_FOR_EXPIRING_JOB_STATUS = 32,
        WAIT_FOR_JOB_PROGRESS_STARTED = 33,
        WAIT_FOR_KID_KIT_JOB_PROGRESS_STARTED = 34,
        SPEED_UP_NEXT_JOB_START_TIME = 35,
        MOVE_SELECTED_JOB_TO_STORY = 36,
        MOVE_SELECTED_JOB_TO_SLOT = 37,
        SELECT_LAST_BABYSITTING_JOB = 38,
        POINT_AT_RESOURCES_QUANTRELLS_FAMILY_JOB = 39,
        HIGHLIGHT_TAVINA_IN_CHARACTERS_LIST = 40,
        PROMPT_ADD_RESOURCES_QUANTRELLS_FAMILY_JOB = 41,
        WAIT_FOR_PROMPTED_JOB_READY = 42,
        NEW_FAMILY_JOB_STORY_STARTED = 43,
        JOBS_PAUSE = 44,
        JOBS_RESUME = 45,
        DISABLE_INTERACTION_SELECTED_JOB = 46,
        ENABLE_INTERACTION_SELECTED_JOB = 47,
        SHOW_HELP_MESSAGES = 48,
        HIDE_HELP_MESSAGES = 49,
        MOVE_SELECTED_JOB_TO_BOOK = 50,
    };
    enum CharacterSpeakAlignmentId { ALL_LEFT = 0, ALL_RIGHT = 1 };
    /// The story condition of the job-expiring story.
    static constexpr int JOB_STATUS = 1;

    Ref<Template> PointerDragAnimationTemplate;
    Ref<Template> PointerPressAnimationTemplate;
    /// The speakers' messages stand over the board's top band, where the job cards leave it room
    /// for a bubble that reaches `topMessageDepth` below the speakers' place; on a board whose
    /// cards have grown to fill its height they take this template, which stands the bubble under
    /// the speaker, beside the cards.
    Ref<Template> BesideBoardMessageTemplate;
    float topMessageDepth = 170;
    Ref<JobItem> selectedJobItem;

    void Startup() override;
    /// Whether the board's top band, above its column of job cards, holds the speakers' messages.
    bool HasRoomAboveCards() const;

    /// A started drag hand from one object to another; the angles are in degrees.
    Ref<Dudu::PointerDragAnimation> CreateDragAnimation(Ref<SceneObject> from, Ref<SceneObject> to,
                                                        float fromAngle = 180, float toAngle = 20,
                                                        Vector3 fromOffset = {},
                                                        Vector3 toOffset = {});
    /// A started press hand at that place in the container.
    Ref<Dudu::PointerPressAnimation> CreatePressAnimation(Ref<SceneObject> container,
                                                          Vector2 localPosition);

private:
    void SetCharacterAlignment(const EventData& eventData);
    /// Handing the input back also unlocks play and lets the game run on.
    void SetGameInteractionEnabled(bool value) override;
    /// A pause also locks play and turns the music down.
    void SetGamePaused(bool paused) override;
    void FadeOutBackground(const EventData& eventData);
    void FadeInBackground(const EventData& eventData);
    void SetFadedOutBackground(const EventData& eventData);
    void ShowHelpMessages(const EventData& eventData);
    void HideHelpMessages(const EventData& eventData);
    void JobsPause(const EventData& eventData);
    void JobsResume(const EventData& eventData);
    void AnimateInJobsBook(const EventData& eventData);
    void AnimateInCharacterResources(const EventData& eventData);
    void AddNextJob(const EventData& eventData);
    void SpeedUpNextJobStartTime(const EventData& eventData);
    void ReplaceDialogueForJobName(const EventData& eventData);
    void SelectedLastJobAsCurrent(const EventData& eventData);
    void MoveSelectedJobToStory(const EventData& eventData);
    void MoveSelectedJobToSlot(const EventData& eventData);
    void MoveSelectedJobToBook(const EventData& eventData);
    void DisableInteractionSelectedJob(const EventData& eventData);
    void EnableInteractionSelectedJob(const EventData& eventData);

    // The tutorial's prompts and waits.
    void PromptAddResourcesHolversFamilyJob(const EventData& eventData);
    void PromptAddResourcesQuantrellsFamilyJob(const EventData& eventData);
    void PromptAddResourcesMarbletonsFamilyJob(const EventData& eventData);
    void PromptAddResourcesDelavinsFamilyJob(const EventData& eventData);
    void HighlightTavinaInCharactersList(const EventData& eventData);
    void PromptTapFamilyJob(const EventData& eventData);
    void PromptTapWaitingJobSlot(const EventData& eventData);
    void PointAtResourcesQuantrellsFamilyJob(const EventData& eventData);
    void PointAtResourcesMarbletonsFamilyJob(const EventData& eventData);
    void PointAtResourcesDelavinsFamilyJob(const EventData& eventData);
    void WaitForJobReady(const EventData& eventData);
    void WaitForNextJobReady(const EventData& eventData);
    void WaitForJobCompleted(const EventData& eventData);
    void WaitForCashAdded(const EventData& eventData);
    void WaitForJobProgressStarted(const EventData& eventData);
    void WaitForKidKitJobProgressStarted(const EventData& eventData);
    void WaitForMarbletonsJobProgressStarted(const EventData& eventData);
    void WaitForPromptedJobReady(const EventData& eventData);
    void WaitForExpiringJobStatus(const EventData& eventData);

    /// The story steps aside for the player: locked, its canvas hidden.
    void BeginWait();
    /// It comes back and goes on, after `delay` on the resolver.
    void EndWait(float delay = 0.3f);
    /// The first card of a family on the board; none when it has none.
    Ref<JobItem> FirstJobOf(FamilyType family) const;
    /// Pulses the item until it is pressed.
    void PulseUntilPressed(const Ref<ResourceItem>& item);
    /// A drag hand from the side panel's stack to the job's place of that type, with its help.
    void PromptDrag(const Ref<JobItem>& job, const Ref<ResourceItem>& item, std::string help,
                    float toAngle);
    void PointAtSlots(const Ref<JobItem>& job, const std::vector<Ref<ResourceSlot>>& slots,
                      bool isDelavins);
    /// The hand and the help on a running job; they live with the job, not with the story.
    void PromptTap(const Ref<JobItem>& job, std::string familyName);
    void RunBookingsUntilOne();

    LUM_TYPE(BabysitterHeroesEventResolver)
};

}
