/*
 * Ties the events of a story to the running job board. Startup fills a table from event names to
 * handlers, and these reach the game through the manager and the jobs book, looked up anew at each
 * call. Handlers that act later mostly take their delay from the event's value. The selected job
 * is shared state: one handler chooses it, and those that move it or switch its interaction do
 * nothing while it is empty. A card lifted into the story should come back through
 * MoveSelectedJobToSlot, which restores the sorting saved on the way up.
 */
#include "minigames/job_board/story_resolver.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/tutorial/tutorial_pointers.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "minigames/job_board/board_motions.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/level_events.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"

// Members are listed here by name, so one that is renamed or removed in the class has to be
// changed here as well.
LUM_DESCRIBE(Tullova::BabysitterHeroesEventResolver, Dudu::BrandStoryEventResolver,
             Fields(PointerDragAnimationTemplate, PointerPressAnimationTemplate,
                    BesideBoardMessageTemplate, topMessageDepth),
             Watched(selectedJobItem))

namespace Tullova {

using namespace Dudu::ComponentExtensions;
using Decisions::Story::StoryBackgroundFrame;
using Decisions::Story::StoryCharacterType;
using Decisions::Story::StoryManager;

namespace {

// The pause between two attempts in RunBookingsUntilOne.
constexpr float RetryTime = 0.1f;
constexpr float SpedUpWaitTime = 3;
constexpr float SpedUpTimeFactor = 1.5f;
// The height at which a lifted card comes to rest in the story's canvas; its x is kept from where
// it was on screen.
constexpr float StoryCardY = 250;
/// A card in the story is drawn over the story's figures, and its sparkles over the card.
constexpr int StoryCardSortingOrder = 110;
constexpr int StoryRendererSortingRaise = 108;
/// On its way back it stays over its neighbours until it has landed.
constexpr int SlotCardSortingOrder = 6;

Ref<BabysitterHeroesGameManager> ResolverManager() {
    return BabysitterHeroesGameManager::Instance();
}

Ref<JobsBook> ResolverBook() {
    return JobsBook::Current();
}

// Empty when there is no manager, so the help message handlers test the result before they search
// it.
Ref<BabysitterHeroesHud> Hud() {
    const auto manager = ResolverManager();
    return manager ? manager->hud : Ref<BabysitterHeroesHud>();
}

// Calling front() on an empty vector is undefined, so an empty list gives an empty reference
// instead.
template <class Item>
Ref<Item> FirstOf(const std::vector<Ref<Item>>& items) {
    return items.empty() ? Ref<Item>() : items.front();
}

}

void BabysitterHeroesEventResolver::Startup() {
    using Self = BabysitterHeroesEventResolver;
    // An event reaches its handler through this table, so a new handler needs an entry here to be
    // run by name. The prompts and waits take part in the same way as the board's own handlers.
    eventItems = {
        {WAIT_FOR_JOB_READY, {this, &Self::WaitForJobReady}},
        {PROMPT_ADD_RESOURCES_HOLVERS_FAMILY_JOB,
         {this, &Self::PromptAddResourcesHolversFamilyJob}},
        {PROMPT_TAP_FAMILY_JOB, {this, &Self::PromptTapFamilyJob}},
        {WAIT_FOR_JOB_COMPLETED, {this, &Self::WaitForJobCompleted}},
        {WAIT_FOR_CASH_ADDED, {this, &Self::WaitForCashAdded}},
        {WAIT_FOR_NEXT_JOB_READY, {this, &Self::WaitForNextJobReady}},
        {POINT_AT_RESOURCES_MARBLETONS_FAMILY_JOB,
         {this, &Self::PointAtResourcesMarbletonsFamilyJob}},
        {PROMPT_ADD_RESOURCES_MARBLETONS_FAMILY_JOB,
         {this, &Self::PromptAddResourcesMarbletonsFamilyJob}},
        {WAIT_FOR_MARBLETONS_JOB_PROGRESS_STARTED,
         {this, &Self::WaitForMarbletonsJobProgressStarted}},
        {REPLACE_DIALOGUE_FOR_JOB_NAME, {this, &Self::ReplaceDialogueForJobName}},
        {ANIMATE_IN_JOBS_BOOK, {this, &Self::AnimateInJobsBook}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUND_FRAME_SHOWN, {this, &Self::SetBackgroundFrameShown}},
        {SET_BACKGROUND_FRAME_BARS_HIDDEN, {this, &Self::SetBackgroundBarsHidden}},
        {ANIMATE_IN_CHARACTER_RESOURCES, {this, &Self::AnimateInCharacterResources}},
        {ADD_NEXT_JOB, {this, &Self::AddNextJob}},
        {PROMPT_TAP_WAITING_JOB_SLOT, {this, &Self::PromptTapWaitingJobSlot}},
        {POINT_AT_RESOURCES_DELAVINS_FAMILY_JOB, {this, &Self::PointAtResourcesDelavinsFamilyJob}},
        {PROMPT_ADD_RESOURCES_DELAVINS_FAMILY_JOB,
         {this, &Self::PromptAddResourcesDelavinsFamilyJob}},
        {FADE_OUT_BACKGROUND, {this, &Self::FadeOutBackground}},
        {FADE_IN_BACKGROUND, {this, &Self::FadeInBackground}},
        {SET_FADED_OUT_BACKGROUND, {this, &Self::SetFadedOutBackground}},
        {WAIT_FOR_EXPIRING_JOB_STATUS, {this, &Self::WaitForExpiringJobStatus}},
        {WAIT_FOR_JOB_PROGRESS_STARTED, {this, &Self::WaitForJobProgressStarted}},
        {WAIT_FOR_KID_KIT_JOB_PROGRESS_STARTED, {this, &Self::WaitForKidKitJobProgressStarted}},
        {SPEED_UP_NEXT_JOB_START_TIME, {this, &Self::SpeedUpNextJobStartTime}},
        {MOVE_SELECTED_JOB_TO_STORY, {this, &Self::MoveSelectedJobToStory}},
        {MOVE_SELECTED_JOB_TO_SLOT, {this, &Self::MoveSelectedJobToSlot}},
        {SELECT_LAST_BABYSITTING_JOB, {this, &Self::SelectedLastJobAsCurrent}},
        {POINT_AT_RESOURCES_QUANTRELLS_FAMILY_JOB,
         {this, &Self::PointAtResourcesQuantrellsFamilyJob}},
        {HIGHLIGHT_TAVINA_IN_CHARACTERS_LIST, {this, &Self::HighlightTavinaInCharactersList}},
        {PROMPT_ADD_RESOURCES_QUANTRELLS_FAMILY_JOB,
         {this, &Self::PromptAddResourcesQuantrellsFamilyJob}},
        {WAIT_FOR_PROMPTED_JOB_READY, {this, &Self::WaitForPromptedJobReady}},
        {JOBS_PAUSE, {this, &Self::JobsPause}},
        {JOBS_RESUME, {this, &Self::JobsResume}},
        {DISABLE_INTERACTION_SELECTED_JOB, {this, &Self::DisableInteractionSelectedJob}},
        {ENABLE_INTERACTION_SELECTED_JOB, {this, &Self::EnableInteractionSelectedJob}},
        {SHOW_HELP_MESSAGES, {this, &Self::ShowHelpMessages}},
        {HIDE_HELP_MESSAGES, {this, &Self::HideHelpMessages}},
        {MOVE_SELECTED_JOB_TO_BOOK, {this, &Self::MoveSelectedJobToBook}},
    };
    // Alignment is not an entry in the table; it is handed to the base class along with the
    // story's common events.
    AddStoryEvents({this, &Self::SetCharacterAlignment});
    // A wipe that the story's pause froze finishes while the story plays.
    storyManager->onStarted.Add(this, [] {
        if (const auto mask = FindComponent<Dudu::MaskTransition>(Search::WithInactive))
            mask->Resume();
    });
}

// Story and game.

void BabysitterHeroesEventResolver::SetCharacterAlignment(const EventData& eventData) {
    // Sets the speaking side first, then chooses how messages on the left are drawn. The choice is
    // made anew at each call, as the number of job slots may have changed since the last one.
    SetSpeakingSide(eventData,
                    {StoryCharacterType::JOVETTE_ARNDELL, StoryCharacterType::TAVINA_MERLOWE});
    // Has to come before HasRoomAboveCards, which uses the messages list without testing it.
    if (!storyManager->messagesList)
        return;
    // An empty template clears the override when there is room above the cards; otherwise the
    // message beside the board is used.
    if (const auto place =
            storyManager->messagesList->GetAnchor(Decisions::Story::StoryCharacterSpeakSide::LEFT))
        place->CharacterMessageTemplate =
            HasRoomAboveCards() ? Ref<Template>() : BesideBoardMessageTemplate;
}

// Compares on screen the top of the column of cards with the lowest point a message reaches. With
// no book, list or left anchor there is nothing to collide with, and the answer is yes.
bool BabysitterHeroesEventResolver::HasRoomAboveCards() const {
    const Ref<JobsBook> book = ResolverBook();
    const auto place =
        storyManager->messagesList->GetAnchor(Decisions::Story::StoryCharacterSpeakSide::LEFT);
    if (!book || !book->jobsList || !place)
        return true;
    // The column is centred on the list and grown with the board, as its layout places it; the
    // slots' own places may still be moving in.
    const Ref<JobItemList> list = book->jobsList;
    const Rect area = list->GetRect()->GetLocalRect();
    // At least one slot is counted, since with none the height below would come out as minus one
    // padding.
    const int slots = std::max(int(list->JobSlots().size()), 1);
    // There is one padding fewer than there are slots. With items of 100, a padding of 20 and
    // three slots the height is 340; at a column scale of 1.5 the top lies 255 above the list's
    // centre.
    const float height = (list->itemHeight + list->itemPadding) * float(slots) - list->itemPadding;
    const float top = area.Center().y + list->ColumnScale(area.Size(), slots) * height / 2;
    // A rectangle without height stands for the top edge of the column, and the next one is a
    // single point below the anchor. Both are taken to the screen because the list and the message
    // do not share a local space.
    const Rect column =
        ScreenPoints::GetScreenRect(list->GetObject(), {area.x, top, area.width, 0});
    const Rect lowest =
        ScreenPoints::GetScreenRect(place->GetObject(), {0, -topMessageDepth, 0, 0});
    // Screen y grows upwards here, so there is room when the message's lowest point is level with
    // the column's top or above it.
    return lowest.y >= column.y;
}

// The two directions are not mirror images: enabling also lifts the play lock and resumes the
// game, while disabling leaves pause and lock as they are.
void BabysitterHeroesEventResolver::SetGameInteractionEnabled(bool value) {
    const auto manager = ResolverManager();
    manager->SetInteractionEnabled(value);
    if (!value)
        return;
    manager->isPlayLocked = false;
    manager->Resume();
}

void BabysitterHeroesEventResolver::SetGamePaused(bool paused) {
    const auto manager = ResolverManager();
    // The lock is set after pausing and cleared before resuming, the same order as in
    // SetGameInteractionEnabled. Keep it, so that Pause and Resume both run with the lock off.
    if (paused) {
        manager->Pause();
        manager->isPlayLocked = true;
        manager->FadeMusicLayerVolume(0.5f, 1.5f, 0);
    } else {
        manager->isPlayLocked = false;
        manager->Resume();
        manager->FadeMusicLayerVolume(1, 2, 0);
    }
}

void BabysitterHeroesEventResolver::FadeOutBackground(const EventData& eventData) {
    // The search includes inactive objects, so a frame that is currently hidden is found too.
    if (const auto frame =
            storyManager->GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive))
        frame->SetAlpha(0, true, eventData.value);
    // Set outside the test, so the story stops taking input even when it has no background frame.
    storyManager->isInteractionEnabled = false;
}

void BabysitterHeroesEventResolver::FadeInBackground(const EventData& eventData) {
    if (const auto frame =
            storyManager->GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive))
        frame->SetAlpha(1, true, eventData.value);
    storyManager->isInteractionEnabled = true;
}

// Puts the frame at zero alpha without the fade, and leaves the story's interaction flag alone,
// unlike FadeOutBackground.
void BabysitterHeroesEventResolver::SetFadedOutBackground(const EventData&) {
    if (const auto frame =
            storyManager->GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive))
        frame->SetAlpha(0, false);
}

// The messages are collected when the delay ends, so those created in the meantime are included.
void BabysitterHeroesEventResolver::ShowHelpMessages(const EventData& eventData) {
    DelayCallback(this, eventData.value,
                  {this, [] {
                       if (const auto hud = Hud()) {
                           for (const auto& message :
                                hud->GetComponentsInChildren<BabysitterHeroesHelpMessage>())
                               message->SetVisible(true);
                       }
                   }});
}

// Messages are only made invisible, not removed; the prompt that created one still holds it and
// puts it away later.
void BabysitterHeroesEventResolver::HideHelpMessages(const EventData& eventData) {
    DelayCallback(this, eventData.value,
                  {this, [] {
                       if (const auto hud = Hud()) {
                           for (const auto& message :
                                hud->GetComponentsInChildren<BabysitterHeroesHelpMessage>())
                               message->SetVisible(false);
                       }
                   }});
}

// Stops the cards through their own time factor and does not pause the manager. Only cards in the
// book when the delay ends are affected; one added afterwards keeps its factor.
void BabysitterHeroesEventResolver::JobsPause(const EventData& eventData) {
    DelayCallback(this, eventData.value, {this, [] {
                                              if (const auto book = ResolverBook()) {
                                                  for (const Ref<JobItem>& job : book->JobItems())
                                                      job->timeFactor = 0;
                                              }
                                          }});
}

// Sets the factor to 1 whatever it was before, so a different speed on a card is lost.
void BabysitterHeroesEventResolver::JobsResume(const EventData& eventData) {
    DelayCallback(this, eventData.value, {this, [] {
                                              if (const auto book = ResolverBook()) {
                                                  for (const Ref<JobItem>& job : book->JobItems())
                                                      job->timeFactor = 1;
                                              }
                                          }});
}

// The board.

void BabysitterHeroesEventResolver::AnimateInJobsBook(const EventData&) {
    const Ref<JobsBook> book = ResolverBook();
    if (!book)
        return;
    if (const auto panel = book->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>())
        panel->AnimateIn(0);
    // The list follows 0.2 after the side panel, and comes in even if the panel is not found.
    book->jobsList->AnimateIn(0.2f);
}

// Brings in only the sitters that are not yet shown, so the event can be repeated when new ones
// have been added.
void BabysitterHeroesEventResolver::AnimateInCharacterResources(const EventData& eventData) {
    DelayCallback(this, eventData.value,
                  {this, [] {
                       const Ref<JobsBook> book = ResolverBook();
                       if (!book)
                           return;
                       const auto sitters = book->GetComponentInChildren<ResourceCharacterSlotList>(
                           Search::WithInactive);
                       // Counts only the slots that are animated, so skipped ones leave no gap:
                       // with one visible slot and two hidden ones, the hidden ones start at 0 and
                       // 0.05.
                       int index = 0;
                       for (const Ref<ResourceCharacterSlot>& slot : sitters->slots) {
                           if (slot->isVisible)
                               continue;
                           slot->AnimateIn(0.05f * float(index++));
                           // Marked at once, not at the end of the animation, so that a second
                           // call skips the slot. The layout is updated after the loop, when all
                           // the flags are set.
                           slot->isVisible = true;
                       }
                       sitters->UpdateLayout();
                   }});
}

// Tries again every 0.1 until one level event has been processed, then stops. A missing events
// manager counts as a failed attempt, so the call may come before it exists.
void BabysitterHeroesEventResolver::RunBookingsUntilOne() {
    const Ref<LevelEventsManager> events = LevelEventsManager::Instance();
    if (events && events->ProcessNextEvent())
        return;
    DelayCallback(this, RetryTime, {this, &BabysitterHeroesEventResolver::RunBookingsUntilOne});
}

void BabysitterHeroesEventResolver::AddNextJob(const EventData& eventData) {
    DelayCallback(this, eventData.value,
                  {this, &BabysitterHeroesEventResolver::RunBookingsUntilOne});
}

void BabysitterHeroesEventResolver::SpeedUpNextJobStartTime(const EventData&) {
    const auto manager = ResolverManager();
    // The listener lives as long as this story scene, and goes with its first slot.
    manager->onJobSlotWaitingStarted.Add(this, [this](Ref<JobSlot> slot) {
        // Removing the listener first limits the speed-up to a single slot; later slots wait their
        // normal time.
        ResolverManager()->onJobSlotWaitingStarted.RemoveAllOf(this);
        const Ref<JobSlotStatusInfo> info = slot->statusInfo;
        info->waitTime = SpedUpWaitTime;
        info->timeFactor = SpedUpTimeFactor;
        // Keyed to the slot's own status, so the normal values come back even if the story has
        // ended by then. The wait time is reset from the game's constant, not from the value it
        // had before.
        info->onWaitDone.Add(info, [info] {
            info->waitTime = GameConstants::jobStartWaitTime;
            info->timeFactor = 1;
            info->onWaitDone.RemoveAllOf(info);
        });
    });
}

// Uses the family of the first card in the book. Without a card or a current dialogue the text is
// left as it is.
void BabysitterHeroesEventResolver::ReplaceDialogueForJobName(const EventData&) {
    const Ref<JobsBook> book = ResolverBook();
    const Ref<JobItem> job = book ? FirstOf(book->JobItems()) : Ref<JobItem>();
    if (!job || !storyManager->currentDialogueNode)
        return;
    // Braces would read as an event of the story, so the place of the name is in brackets.
    ReplaceInDialogue("[name]", job->familyData.name);
}

void BabysitterHeroesEventResolver::SelectedLastJobAsCurrent(const EventData&) {
    const Ref<JobsBook> book = ResolverBook();
    if (!book)
        return;
    Ref<JobItem> newest;
    // Among the cards waiting for resources, the one with the least time passed is the latest: of
    // 8 and 3, the one at 3. If none is waiting, the earlier selection stays.
    for (const Ref<JobItem>& job : book->JobItems()) {
        if (job->IsStatusWaitingResources() && (!newest || job->passedTime < newest->passedTime))
            newest = job;
    }
    if (newest)
        selectedJobItem = newest;
}

void BabysitterHeroesEventResolver::MoveSelectedJobToStory(const EventData&) {
    if (!selectedJobItem)
        return;
    const Ref<JobItem> job = selectedJobItem;
    const Ref<SceneObject> story = storyManager->canvasTransform;
    // Both the canvas and the screen position are read before the card changes layer or parent, as
    // they describe where it still is on the board.
    const Ref<Canvas> canvas =
        job->rootCanvas ? job->rootCanvas : job->GetComponentInParent<Canvas>();
    const std::optional<Vector2> local = ScreenPoints::ToLocal(
        story, job->ScreenPosition().XY(), canvas ? canvas->GetViewCamera() : Ref<Camera>());
    // The card is lifted into the story as it sets off, so that the story's canvas draws it in
    // front of all its figures but the front-most one.
    job->SetChildrenToLayer(Dudu::LayerName::UI);
    job->SetRenderingSortingOverride(Dudu::SortingLayerName::FOREGROUND, StoryCardSortingOrder);
    // Must come before the loop, which reads the saved orders, and MoveSelectedJobToSlot later
    // restores the renderers from them.
    job->SaveRenderingSortingValues();
    for (const auto& [renderer, sorting] : job->renderingSortingDictionary) {
        renderer->SetSortingLayer(Dudu::SortingLayerName::FOREGROUND);
        // Raising from the saved order keeps the renderers' order among themselves: saved orders
        // of 3 and 5 become 111 and 113, both above the card's 110.
        renderer->SetSortingOrder(sorting.sortingOrder + StoryRendererSortingRaise);
    }
    job->rootCanvas = story->GetComponentInParent<Canvas>();
    job->SetParentToTransform(story);
    job->SetSiblingFromFront(1);
    // Starts from the place the card had on screen and keeps its x, so it travels straight up or
    // down; if the conversion failed, x is 0.
    job->MoveTo({local.value_or(Vector2()).x, StoryCardY, 0}, Dudu::Back::easeOut, 0, 1);
}

// Undoes MoveSelectedJobToStory: layer, sorting and canvas go back first, then the card returns to
// its slot and glides home.
void BabysitterHeroesEventResolver::MoveSelectedJobToSlot(const EventData&) {
    if (!selectedJobItem)
        return;
    const Ref<JobItem> job = selectedJobItem;
    job->SetChildrenToLayer(Dudu::LayerName::DEFAULT);
    job->SetRenderingSortingOverride(Dudu::SortingLayerName::DEFAULT, SlotCardSortingOrder);
    job->RestoreRenderingSortingValues();
    if (const Ref<JobsBook> book = ResolverBook())
        job->rootCanvas = book->currentCanvas;
    job->SetParentToSlot();
    // The card is the slot's child by now, so the empty target is the slot's own origin. The
    // raised sorting and the saved values are cleared only on landing, as the card passes over its
    // neighbours until then.
    job->MoveTo({}, Dudu::Back::easeOut, 0, 0.5f, {}, {job, [job] {
                                                           job->ClearRenderingSortingValues();
                                                           job->ClearRenderingSortingOverride();
                                                       }});
}

// Hands the card to the book without moving it to a slot; unlike MoveSelectedJobToSlot it starts
// no motion and leaves the sorting untouched.
void BabysitterHeroesEventResolver::MoveSelectedJobToBook(const EventData&) {
    if (!selectedJobItem)
        return;
    selectedJobItem->SetChildrenToLayer(Dudu::LayerName::DEFAULT);
    selectedJobItem->SetParentToJobsBook();
    if (const Ref<JobsBook> book = ResolverBook())
        selectedJobItem->rootCanvas = book->currentCanvas;
}

void BabysitterHeroesEventResolver::DisableInteractionSelectedJob(const EventData&) {
    if (selectedJobItem)
        selectedJobItem->SetInteractionEnabled(false);
}

void BabysitterHeroesEventResolver::EnableInteractionSelectedJob(const EventData&) {
    if (selectedJobItem)
        selectedJobItem->SetInteractionEnabled(true);
}

}
