/*
 * Runs the tutorial steps that the story asks for, and moves the pointer arrow and help message
 * shown with them. Startup ties story event ids to handlers. A handler that must wait for the
 * player calls Hold, which locks the story and hides its line, then listens for something in the
 * game; ReleaseAfter and Release then let the story go on. The counter, shelf and till steps share
 * RunMarkedStep, which marks the place and follows the actions the player selects and fires.
 * WaitForCustomerEnterStore stores the `customer` that MoveToCashRegisterArea needs, so it has to
 * run first.
 */
#include "minigames/runafair/story_resolver.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/runafair/book_counters.h"
#include "minigames/runafair/customer_places.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/customer_spawner.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/game_states.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/hud_controls.h"
#include "minigames/runafair/local_player.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/ui_motions.h"

LUM_DESCRIBE(RunAFair::TutorialPointerArrow, Engine::Behaviour,
             Fields(bouncePosition, bounceSpeed, bounceHeight, contentTransform),
             Watched(originPosition))
LUM_DESCRIBE(RunAFair::RunAFairHelpMessage, Engine::Behaviour,
             Fields(contentTransform, labelTextField, canvasGroup, audioPlayer,
                    isInteractionEnabled),
             Watched(contentOriginPosition))
LUM_DESCRIBE(RunAFair::RunAFairStoryEventResolver, Decisions::Story::StoryEventResolver,
             Fields(TutorialArrowTemplate, TutorialBookStandAreaHighlightTemplate,
                    TutorialPickupAreaHighlightTemplate, TutorialPaymentAreaHighlightTemplate),
             Watched(customer))

namespace RunAFair {

using namespace Dudu;
using namespace UiMotions;
using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryCharacterType;
using Decisions::Story::StoryNodeEventData;
using Self = RunAFairStoryEventResolver;

namespace {

// Used as a local position, so the marker's offset is relative to the thing it marks.
constexpr Vector3 MarkerPlace{0, 0, 0.77f};
constexpr float ArrowRise = 1.5f;
constexpr float HelpTime = 5;
constexpr float TouchHelpDelay = 0.5f;
constexpr float PausedMusicShare = 0.5f;
constexpr float PauseFadeTime = 3;
constexpr float ResumeFadeTime = 1;

// The texts that start with "Press" are shown while the matching action is selected; the others
// tell the player where to go while it is not.
constexpr char OrderText[] = "Order a 'Vornash' book from the marked order area";
constexpr char PressOrderText[] = "Press the action button to order a 'Vornash' book";
constexpr char PressPickupText[] = "Press the action button to pickup a 'Vornash' book";
constexpr char MoveToBookText[] = "Move near the 'Vornash' book to pick it up";
constexpr char ShelveText[] = "Put the 'Vornash' book into the marked case";
constexpr char PressShelveText[] = "Press the action button now to place the book into the case";
constexpr char TillText[] = "Move to the cash register area";
constexpr char PressServeText[] = "Press the action button to complete the customer\u2019s order";

Ref<RunAFairGameManager> Manager() {
    return RunAFairGameManager::Instance();
}

Ref<SceneEnvironment> Shop() {
    const Ref<RunAFairGameManager> manager = Manager();
    return manager ? manager->sceneEnvironment : Ref<SceneEnvironment>();
}

// An empty list gives an empty Ref, since front() on an empty vector is undefined.
template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& list) {
    return list.empty() ? Ref<T>() : list.front();
}

// True picks the action button's frame, false the dash button's. A missing manager, HUD, set of
// controls or button gives an empty Ref, on which ShowFrame does nothing.
Ref<RunAFairUIHighlightArea> FrameOf(bool action) {
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager || !manager->hud || !manager->hud->playerControls)
        return {};
    const Ref<RunAFairPlayerControlButton> button = action
                                                        ? manager->hud->playerControls->actionButton
                                                        : manager->hud->playerControls->dashButton;
    return button ? button->highlightArea : Ref<RunAFairUIHighlightArea>();
}

void ShowFrame(bool action, bool visible) {
    if (const Ref<RunAFairUIHighlightArea> frame = FrameOf(action))
        frame->SetVisible(visible);
}

}

// Reads the resting place once. OnFrame works out each position from it rather than from the last
// one, so the bounce cannot drift.
void TutorialPointerArrow::OnCreate() {
    if (contentTransform)
        originPosition = contentTransform->GetPosition();
}

void TutorialPointerArrow::OnFrame() {
    // The phase stands still during a pause, so the arrow goes on from the height at which it
    // stopped.
    if (m_IsPaused || !contentTransform)
        return;
    bouncePosition += bounceSpeed * Time::Delta();
    // The absolute value keeps the arrow at or above its origin and makes one bounce of every pi
    // of phase: at phase 0 it is bounceHeight up, at pi/2 on the origin, at pi up again. A
    // bounceSpeed of 3.14 thus gives about one bounce a second.
    contentTransform->SetPosition(originPosition +
                                  Vector3::Up * std::abs(std::cos(bouncePosition)) * bounceHeight);
}

// Has to be read before AnimateIn shifts the content, as both animations reckon their ends from
// it.
void RunAFairHelpMessage::OnCreate() {
    contentOriginPosition = OriginOf(contentTransform);
}

// Adds the manager on first use, so Pause and Resume also work on a message that has not been
// animated yet.
Ref<MotionManager> RunAFairHelpMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void RunAFairHelpMessage::SetLabelText(std::string text) {
    if (labelTextField)
        labelTextField->SetText(std::move(text));
}

// The message is made transparent and moved off by Drop at once, not when the group starts, so
// that it does not show in place during startDelay. The fade and the slide then take 0.15 seconds
// each.
void RunAFairHelpMessage::AnimateIn(float startDelay) {
    IfPresent::SetAlpha(canvasGroup, 0);
    const Vector2 origin = contentOriginPosition.XY();
    PlaceAnchored(contentTransform, origin - Vector2(0, Drop));
    const auto group = MakeGroup({FadeTo(canvasGroup, 1, {0.15f}),
                                  SlideTo(contentTransform, origin, {0.15f, Back::easeOut})});
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          if (audioPlayer)
                              audioPlayer->PlayAudio("show", 0.4f, AudioLayerType::SFX, 1);
                      }};
    group->onComplete = {this, [this] { onAnimateInComplete(); }};
    Motions()->Add(group);
}

void RunAFairHelpMessage::AnimateOut(float startDelay) {
    // A click and the end of a tutorial step may both ask for this. Only the first call counts; a
    // second group would destroy the object and report completion again. The flag stays set
    // because the message does not outlive the animation.
    if (m_IsAnimatingOut)
        return;
    m_IsAnimatingOut = true;
    // The fade waits 0.1 seconds and lasts 0.2, so it ends together with the 0.3 second slide.
    const auto group =
        MakeGroup({FadeTo(canvasGroup, 0, {.duration = 0.2f, .startDelay = 0.1f}),
                   SlideTo(contentTransform, contentOriginPosition.XY() - Vector2(0, Drop),
                           {0.3f, Back::easeIn})});
    group->startDelay = startDelay;
    // Input is cut off when the group starts, not when it is asked for. A click during startDelay
    // still reaches AnimateOut, where the flag turns it away.
    group->onStart = {this, [this] {
                          isInteractionEnabled = false;
                          if (canvasGroup) {
                              canvasGroup->SetInteractable(false);
                              canvasGroup->SetTakesPointer(false);
                          }
                      }};
    group->onComplete = {this, [this] {
                             // The callback is a member of the object about to be destroyed, so it
                             // is copied first, and no member is touched after Destroy.
                             const Action<> completed = onAnimateOutComplete;
                             Destroy(GetObject());
                             completed();
                         }};
    Motions()->Add(group);
}

void RunAFairHelpMessage::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        AnimateOut(0);
}

// Switching off the motion manager halts a running fade or slide where it is, and Resume lets it
// carry on.
void RunAFairHelpMessage::Pause() {
    Motions()->SetEnabled(false);
}

void RunAFairHelpMessage::Resume() {
    Motions()->SetEnabled(true);
}

// The handlers are registered before the manager is looked up, so they are in place even without
// one; only the story conditions below need it. The two casts choose the event handlers among
// overloads that share their names with the helpers taking a place and a callback.
void Self::Startup() {
    eventItems = {
        {CHARACTER_SPEAK_ALIGNMENTS, {this, &Self::SetCharacterAlignment}},
        {STORY_PLAY, {this, &Self::StoryPlay}},
        {STORY_STOP, {this, &Self::StoryStop}},
        {STORY_COMPLETED, {this, &Self::StoryCompleted}},
        {PAUSE_GAME, {this, &Self::PauseGame}},
        {RESUME_GAME, {this, &Self::ResumeGame}},
        {WAIT_FOR_CUSTOMER_ENTER_STORE, {this, &Self::WaitForCustomerEnterStore}},
        {HIGHLIGHT_BOOK_PICKUP_AREA,
         {this,
          static_cast<void (Self::*)(const StoryNodeEventData&)>(&Self::HighlightBookPickupArea)}},
        {HIGHLIGHT_BOOK_STAND_AREA,
         {this,
          static_cast<void (Self::*)(const StoryNodeEventData&)>(&Self::HighlightBookStandArea)}},
        {WAIT_FOR_NEXT_BOOK_DELAY, {this, &Self::WaitForNextBookDelay}},
        {COLLECT_ANOTHER_BOOK, {this, &Self::CollectAnotherBook}},
        {MOVE_TO_CASH_REGISTER_AREA, {this, &Self::MoveToCashRegisterArea}},
        {HIGHLIGHT_DASH_BUTTON, {this, &Self::HighlightDashButton}},
        {HIGHLIGHT_ACTION_BUTTON, {this, &Self::HighlightActionButton}},
        {WAIT_FOR_PLAYER_TOUCH_MOVED_CHARACTER, {this, &Self::WaitForPlayerTouchMovedCharacter}},
        {PLAY_LEVEL, {this, &Self::PlayLevel}},
        {START_TUTORIAL, {this, &Self::StartTutorial}},
    };
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager)
        return;
    storyManager->AddCondition(TOUCH_CONTROLS, manager->isTouchEnabled ? 1 : 0);
    const RunAFairPlayerData player = RunAFairUtils::GetPlayer();
    const std::pair<DifficultyOption, int> prompts[] = {
        {DifficultyOption::EASY, BRONZE_LEVELS_PROMPT},
        {DifficultyOption::MEDIUM, SILVER_LEVELS_PROMPT},
        {DifficultyOption::HARD, GOLD_LEVELS_PROMPT},
    };
    // A prompt condition is added only while the completed count differs from the enabled count: 9
    // of 10 adds it, 10 of 10 leaves it out. TOUCH_CONTROLS differs in that it is added either
    // way, as 1 or 0.
    for (const auto& [difficulty, prompt] : prompts) {
        if (player.GetLevelCompleteCount(0, difficulty) !=
            manager->gameData->GetEnabledLevelsCount(difficulty))
            storyManager->AddCondition(prompt, 1);
    }
}

// Every call needs one matching Release, or the story stays locked. A handler that runs several
// marked steps in a row therefore holds once and releases after the last.
void Self::Hold() {
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
}

void Self::ReleaseAfter(float delay) {
    ComponentExtensions::DelayCallback(this, delay, {this, &Self::Release});
}

// The count is read before unlocking, while this step's own hold is still in it: 1 means that no
// other step holds the story, 2 that one does.
void Self::Release() {
    // Another step may still hold the story: its line stays away until that one ends too.
    if (storyManager->lockCount <= 1)
        storyManager->SetCanvasVisible(true);
    storyManager->UnlockAndPlayNextDialogue();
}

// Any id but the two known ones returns early, which also keeps `side` from being used without a
// value.
void Self::SetCharacterAlignment(const StoryNodeEventData& eventData) {
    StoryCharacterSpeakSide side;
    if (eventData.id == ALL_LEFT)
        side = StoryCharacterSpeakSide::LEFT;
    else if (eventData.id == ALL_RIGHT)
        side = StoryCharacterSpeakSide::RIGHT;
    else
        return;
    storyManager->SetCharacterSpeakingSide(int(StoryCharacterType::TAMSEN), false, side);
}

// Unlocks directly rather than through Release, which would show the canvas and ask for another
// line.
void Self::StoryCompleted(const StoryNodeEventData&) {
    storyManager->SetIsLocked(false);
    storyManager->SetCanvasVisible(false);
}

// Shows the story canvas while the game stands still; ResumeGame hides it again.
void Self::PauseGame(const StoryNodeEventData&) {
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager)
        return;
    manager->Pause();
    storyManager->SetCanvasVisible(true);
    // The target is a share of musicVolume: at 0.8 the music sinks to 0.4 over three seconds.
    // ResumeGame fades to the full musicVolume in one.
    manager->FadeMusicTo(manager->musicVolume * PausedMusicShare, PauseFadeTime, 0, {});
}

void Self::ResumeGame(const StoryNodeEventData&) {
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager)
        return;
    manager->Resume();
    storyManager->SetCanvasVisible(false);
    manager->FadeMusicTo(manager->musicVolume, ResumeFadeTime, 0, {});
}

// Closes all counters and the tills' drop areas at the start. The pickup steps later open the
// first counter, and only for as long as they need it.
void Self::StartTutorial(const StoryNodeEventData&) {
    const Ref<RunAFairGameManager> manager = Manager();
    if (manager && manager->hud && manager->hud->clock)
        manager->hud->clock->SetVisible(false);
    const Ref<SceneEnvironment> shop = Shop();
    if (!shop)
        return;
    for (const Ref<BookPickupArea>& counter : shop->pickupAreas)
        counter->isAvailable = false;
    for (const Ref<PaymentArea>& till : shop->paymentAreas) {
        if (till->dropArea)
            till->dropArea->isAvailable = false;
    }
}

void Self::WaitForPlayerTouchMovedCharacter(const StoryNodeEventData&) {
    Hold();
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager || !manager->hud || !manager->localPlayer)
        return;
    const Ref<RunAFairTouchControlsHelpMessage> help =
        manager->hud->ShowTouchControlsHelpMessage(TouchHelpDelay);
    if (help && help->highlightArea)
        help->highlightArea->SetVisible(true);
    const Ref<LocalPlayer> player = manager->localPlayer;
    player->onMoved.Add(this, [this, player, help] {
        // Only the first move counts. Without the removal each further move would release the
        // story again and could undo the hold of a later step.
        player->onMoved.RemoveAllOf(this);
        if (help)
            help->AnimateOut(0, {});
        ReleaseAfter(ReleaseDelay);
    });
}

void Self::WaitForCustomerEnterStore(const StoryNodeEventData&) {
    Hold();
    const Ref<SceneEnvironment> shop = Shop();
    const Ref<CustomerSpawner> spawner =
        shop ? shop->GetObject()->GetComponentInChildren<CustomerSpawner>()
             : Ref<CustomerSpawner>();
    if (!spawner)
        throw std::runtime_error("The tutorial's shop has no customer spawner");
    // Kept in the member because the cash register step later waits for this same customer's
    // order.
    customer = spawner->AddCustomer(CustomerType::TYPE_1);
    customer->isTimerEnabled = false;
    customer->isAttackable = false;
    // The listener holds its own reference, so it unhooks itself from this customer even if the
    // member has changed by then.
    const Ref<CustomerPlayer> coming = customer;
    coming->onStoreEntered.Add(this, [this, coming] {
        coming->onStoreEntered.RemoveAllOf(this);
        ReleaseAfter(ReleaseDelay);
    });
}

// Marks `target`, shows `texts` and waits until the player fires the `completing` action, then
// clears everything up and calls `onComplete`. It returns at once; the rest happens in the three
// listeners, which capture by value because they outlive this call.
void Self::RunMarkedStep(Ref<Component> target, const Ref<Template>& marker,
                         PlayerActionType completing, const Texts& texts, bool usesFrames,
                         Action<> onComplete) {
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager || !manager->localPlayer || !manager->hud)
        throw std::runtime_error("The tutorial needs the game's player and HUD");
    const Ref<SceneObject> place = target->GetObject();
    const Ref<SceneObject> markerObject = marker ? Instantiate(marker, place) : Ref<SceneObject>();
    if (markerObject)
        markerObject->SetLocalPosition(MarkerPlace);
    Ref<SceneObject> arrow;
    if (TutorialArrowTemplate) {
        arrow = Instantiate(TutorialArrowTemplate, place);
        // The arrow hangs 1.5 above the marker, or above the target itself when there is no marker
        // template. Its rotation is reset so that it does not take on the target's turn.
        arrow->SetPosition((markerObject ? markerObject->GetPosition() : place->GetPosition()) +
                           Vector3::Up * ArrowRise);
        arrow->SetRotation(Quaternion::Identity);
    }
    const Ref<RunAFairHelpMessage> help =
        manager->hud->ShowHelpMessage(texts.away, 0, HelpTime, false, false, {}, {});
    // Only the counter step passes the pickup texts; with two texts given, the other pointers are
    // null. That makes it a step in two stages, ordering a book and then picking it up.
    const bool isCounter = texts.pickupSelected != nullptr;
    // At a counter the action button is framed from the start. Elsewhere both frames begin hidden,
    // and the action frame appears once the action is selected.
    if (usesFrames) {
        ShowFrame(true, isCounter);
        if (!isCounter)
            ShowFrame(false, false);
    }
    const Ref<LocalPlayer> player = manager->localPlayer;
    // At a counter the step first asks for REQUEST_BOOKS but ends on PICKUP_BOOKS. In the other
    // steps the action asked for is also the one that completes.
    const PlayerActionType asked = isCounter ? PlayerActionType::REQUEST_BOOKS : completing;
    // The player may already stand in the area with the action selected. The listener added below
    // would miss that selection, so the text and frame are set here.
    if (player->executeAction && player->executeAction->ActionType() == asked) {
        help->SetLabelText(texts.selected);
        if (usesFrames)
            ShowFrame(true, true);
    }
    // The message may be gone before the step ends, as AnimateOut destroys it, so it is tested at
    // each use.
    const auto setText = [help](const char* text) {
        if (help && text)
            help->SetLabelText(text);
    };
    // At a counter the text goes from OrderText to PressOrderText when ordering is selected, and
    // to PressPickupText when a pickup is. Other actions return before the frame is touched.
    player->onSetSelectedExecuteAction.Add(this, [=](PlayerActionPtr action) {
        if (action->ActionType() == asked) {
            setText(texts.selected);
        } else if (isCounter && action->ActionType() == PlayerActionType::PICKUP_BOOKS) {
            setText(texts.pickupSelected);
        } else {
            return;
        }
        if (usesFrames)
            ShowFrame(true, true);
    });
    // Mirrors the listener above: losing the order action brings back OrderText, losing the pickup
    // brings MoveToBookText. Losing an unrelated action must not hide the frame.
    player->onRemoveSelectedExecuteAction.Add(this, [=](PlayerActionPtr action) {
        if (action->ActionType() == asked) {
            setText(texts.away);
        } else if (isCounter && action->ActionType() == PlayerActionType::PICKUP_BOOKS) {
            setText(texts.pickupAway);
        } else {
            return;
        }
        if (usesFrames)
            ShowFrame(true, false);
    });
    player->onExecuteActionFired.Add(this, [=, this](PlayerActionPtr action) {
        // Firing the order at a counter does not end the step; it goes on until a pickup is fired.
        if (action->ActionType() != completing)
            return;
        if (help)
            help->AnimateOut(0);
        if (usesFrames)
            ShowFrame(true, false);
        if (markerObject)
            Destroy(markerObject);
        if (arrow)
            Destroy(arrow);
        // RemoveAllOf drops listeners by owner, and each step registers with this same owner. The
        // removal must therefore come before onComplete, which in CollectAnotherBook starts the
        // shelf step; in the other order that step's new listeners would be lost.
        player->onSetSelectedExecuteAction.RemoveAllOf(this);
        player->onRemoveSelectedExecuteAction.RemoveAllOf(this);
        player->onExecuteActionFired.RemoveAllOf(this);
        if (onComplete)
            onComplete();
    });
}

void Self::HighlightBookPickupArea(Ref<BookPickupArea> pickupArea, Action<> onComplete) {
    RunMarkedStep(pickupArea, TutorialPickupAreaHighlightTemplate, PlayerActionType::PICKUP_BOOKS,
                  {OrderText, PressOrderText, PressPickupText, MoveToBookText}, true,
                  std::move(onComplete));
}

void Self::HighlightBookStandArea(Ref<BookStand> bookStand, Action<> onComplete) {
    RunMarkedStep(bookStand, TutorialBookStandAreaHighlightTemplate,
                  PlayerActionType::DROP_BOOKS_TO_SHELF, {ShelveText, PressShelveText}, true,
                  std::move(onComplete));
}

// Leaves the button frames alone, unlike the counter and shelf steps.
void Self::HighlightPaymentArea(Ref<PaymentArea> paymentArea, Action<> onComplete) {
    RunMarkedStep(paymentArea, TutorialPaymentAreaHighlightTemplate,
                  PlayerActionType::PROCESS_BOOK_ORDER, {TillText, PressServeText}, false,
                  std::move(onComplete));
}

void Self::HighlightBookPickupArea(const StoryNodeEventData&) {
    Hold();
    const Ref<BookPickupArea> counter = FirstOf(Shop()->pickupAreas);
    // The counter is open only during this step; the callback closes it as soon as the book is
    // picked up, so that no further order is made there before the next step.
    counter->isAvailable = true;
    HighlightBookPickupArea(counter, {this, [this, counter] {
                                          counter->isAvailable = false;
                                          ReleaseAfter(StepDelay);
                                      }});
}

void Self::HighlightBookStandArea(const StoryNodeEventData&) {
    Hold();
    HighlightBookStandArea(FirstOf(Shop()->bookStands),
                           {this, [this] { ReleaseAfter(StepDelay); }});
}

// Chains two marked steps under one hold: the pickup's callback starts the shelf step, and only
// the shelf step's callback releases the story.
void Self::CollectAnotherBook(const StoryNodeEventData&) {
    Hold();
    const Ref<BookPickupArea> counter = FirstOf(Shop()->pickupAreas);
    const Ref<BookStand> stand = FirstOf(Shop()->bookStands);
    counter->isAvailable = true;
    HighlightBookPickupArea(counter, {this, [this, counter, stand] {
                                          counter->isAvailable = false;
                                          HighlightBookStandArea(stand,
                                                                 {this, [this, counter] {
                                                                      counter->isAvailable = false;
                                                                      ReleaseAfter(StepDelay);
                                                                  }});
                                      }});
}

void Self::MoveToCashRegisterArea(const StoryNodeEventData&) {
    Hold();
    // The callback is empty because firing the action does not end this step. The story waits for
    // the customer's onOrderCompleted below.
    HighlightPaymentArea(FirstOf(Shop()->paymentAreas), {});
    if (!customer)
        throw std::runtime_error("The tutorial has no customer to serve");
    const Ref<CustomerPlayer> served = customer;
    served->onOrderCompleted.Add(this, [this, served] {
        served->onOrderCompleted.RemoveAllOf(this);
        ReleaseAfter(SaleDelay);
    });
}

// The event's own value is the delay, so a value of 3 keeps the line away for 3 before the story
// goes on.
void Self::WaitForNextBookDelay(const StoryNodeEventData& eventData) {
    Hold();
    ReleaseAfter(eventData.value);
}

// Does not hold the story, which can run on while the frame is lit. Pressing the button puts the
// frame out.
void Self::HighlightDashButton(const StoryNodeEventData&) {
    ShowFrame(false, true);
    const Ref<RunAFairGameManager> manager = Manager();
    if (manager && manager->hud && manager->hud->playerControls &&
        manager->hud->playerControls->dashButton)
        manager->hud->playerControls->dashButton->onPressDown.Add(this,
                                                                  [] { ShowFrame(false, false); });
}

// Works as HighlightDashButton does, for the action button.
void Self::HighlightActionButton(const StoryNodeEventData&) {
    ShowFrame(true, true);
    const Ref<RunAFairGameManager> manager = Manager();
    if (manager && manager->hud && manager->hud->playerControls &&
        manager->hud->playerControls->actionButton)
        manager->hud->playerControls->actionButton->onPressDown.Add(this,
                                                                    [] { ShowFrame(true, false); });
}

// The level is chosen now, but the session is reset and the game loaded only when the story
// completes.
void Self::PlayLevel(const StoryNodeEventData&) {
    const Ref<RunAFairGameManager> manager = Manager();
    if (!manager)
        return;
    manager->levelData = manager->gameData->GetLevel(manager->currentLevel);
    // Registered with the manager as owner, not this resolver, since the manager is all that the
    // callback works on.
    storyManager->onCompleted.Add(manager, [manager] {
        manager->sessionData.ResetToStart();
        // The cast gives an empty Ref in any other game state; the session is then reset but no
        // game is loaded.
        if (const Ref<RunAFairActiveGameState> play =
                manager->GetCurrentState().As<RunAFairActiveGameState>())
            play->LoadGame();
    });
}

}
