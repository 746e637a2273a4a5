/*
 * Carries out the story events of a ride: Startup ties event ids to handlers, which either hold
 * the story until something happens on the track or show a prompt that goes once the player acts.
 * Holding handlers go through Hold and later Release, called by a track trigger or after a Vorpuff
 * is knocked off. Prompts keep what they show in a Step, whose listeners take themselves off the
 * events they wait for. Spots on the track start story scenes, and a content check compares the
 * node names of those spots with the chapters that the ride managers tell.
 */
#include "minigames/escape_ride/story_resolver.h"

#include "engine/content/content_check.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/hud.h"
#include "minigames/escape_ride/lasers.h"
#include "minigames/escape_ride/player.h"
#include "minigames/escape_ride/player_controls.h"
#include "minigames/escape_ride/scene_environment.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/escape_ride/vorpuff.h"
#include "minigames/escape_ride/vorpuff_prompt.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/story_node_check.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontStoryEventResolver,
             Dudu::BrandStoryEventResolver,
             Fields(TutorialMessageTemplate, TutorialUIArrowTemplate))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::PlayStoryEventTrigger, Engine::Behaviour,
             Fields(storyNodeName), Watched(isTriggered), Methods(InitialiseReset, ResetToStart))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryCharacterType;
using Self = EscapeQuelmontStoryEventResolver;

/// The track spots that the tutorial waits for.
namespace SceneEventTriggerId {
// These ids have to match those of the SceneEventTriggers in the track; HoldUntilTrigger throws
// when it finds no match.
constexpr char trackEntered[] = "trackEntered";
constexpr char tutorialJump[] = "tutorialJump";
constexpr char tutorialLasers[] = "tutorialLasers";
}

constexpr char AccelerationKeysText[] =
    "Press the <b><color=\"red\">UP arrow key</color></b> to accelerate, <b><color=\"red\">DOWN "
    "arrow key</color></b> to brake!";
constexpr char SpinKeysText[] =
    "When in the air press the <b><color=\"red\">LEFT arrow key</color></b> to backflip and the "
    "<b><color=\"red\">RIGHT arrow key</color></b> to front flip";
// Only x and y count, since ShowTutorialMessage drops z when it sets the anchored position.
const Vector3 KeysMessagePosition{0, -670, 0};
/// The captions stay this long after the keys they name are first pressed.
constexpr float KeysMessageStay = 2;
/// From the Vorpuff knocked off to the story going on.
constexpr float VorpuffRemovedWait = 1;

Ref<EscapeQuelmontGameManager> RideManager() {
    return EscapeQuelmontGameManager::Instance();
}

Ref<EscapeQuelmontHud> Hud() {
    // Null both without a manager and with a manager that has no HUD, so callers need a single
    // test.
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    return manager ? manager->hud : Ref<EscapeQuelmontHud>();
}

Ref<Character> Rider() {
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    if (manager && manager->localPlayer && manager->localPlayer->character)
        return manager->localPlayer->character;
    // Without a local player's character any Character found will do, and the result can still be
    // null.
    return FindComponent<Character>();
}

}

void Self::Startup() {
    eventItems = {
        {WAIT_FOR_GAME_STARTED, {this, &Self::WaitForGameStarted}},
        {SHOW_VORPUFF_HERE_MESSAGE, {this, &Self::ShowVorpuffHereMessage}},
        {WAIT_FOR_VORPUFF_REMOVED, {this, &Self::WaitForVorpuffRemoved}},
        {HIDE_HUD, {this, &Self::HideHud}},
        {SHOW_HUD, {this, &Self::ShowHud}},
        {WAIT_FOR_JUMP, {this, &Self::WaitForJump}},
        {WAIT_FOR_LASER, {this, &Self::WaitForLaser}},
        {HIGHLIGHT_ACCELERATION_BUTTONS, {this, &Self::HighlightAccelerationButtons}},
        {HIGHLIGHT_SPIN_BUTTONS, {this, &Self::HighlightSpinButtons}},
        {SHOW_LASER_HERE_MESSAGE, {this, &Self::ShowLaserHereMessage}},
        {ADD_ACCELERATION_KEYS_PRESS_MESSAGE, {this, &Self::AddAccelerationKeysPressMessage}},
        {ADD_SPIN_KEYS_PRESS_MESSAGE, {this, &Self::AddSpinKeysPressMessage}},
        {HIGHLIGHT_TAP_VORPUFF_MESSAGE, {this, &Self::HighlightTapVorpuffsMessage}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUND_FRAME_SHOWN, {this, &Self::SetBackgroundFrameShown}},
        {SET_BACKGROUND_BARS_HIDDEN, {this, &Self::SetBackgroundBarsHidden}},
    };
    AddStoryEvents({this, &Self::SetCharacterAlignment});
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    // Read once, at startup: 1 for touch controls, 0 for keys or when there is no manager. A later
    // change of `isTouchEnabled` does not reach the condition from here.
    storyManager->AddCondition(IS_TOUCH_CONTROLS, manager && manager->isTouchEnabled ? 1 : 0);
}

void Self::OnDestroy() {
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    if (!manager)
        return;
    // No prompt of the tutorial outlives its story, on the game's canvas or on the HUD's, where
    // the captions and the Vorpuff prompt's arrow stand.
    for (const Ref<SceneObject>& root : std::initializer_list<Ref<SceneObject>>{
             manager->canvasTransform, manager->hud ? manager->hud->GetObject() : nullptr}) {
        // Either root can be missing: the canvas may be unset and the manager may have no HUD.
        if (!root)
            continue;
        // Prompts are found by type under the roots, not through the steps, and inactive ones are
        // included, so a prompt hidden at this moment goes too.
        for (const Ref<TutorialUIArrow>& arrow :
             root->GetComponentsInChildren<TutorialUIArrow>(Search::WithInactive))
            Destroy(arrow->GetObject());
        for (const Ref<TutorialMessage>& message :
             root->GetComponentsInChildren<TutorialMessage>(Search::WithInactive))
            Destroy(message->GetObject());
    }
}

void Self::SetGameInteractionEnabled(bool value) {
    if (const Ref<EscapeQuelmontGameManager> manager = RideManager())
        manager->SetInteractionEnabled(value);
}

void Self::SetGamePaused(bool paused) {
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    if (!manager)
        return;
    paused ? manager->Pause() : manager->Resume();
}

void Self::SetCharacterAlignment(const EventData& eventData) {
    // This handler is registered without an id of its own, so it has to pass over events that are
    // not about alignment.
    if (eventData.id != ALL_LEFT && eventData.id != ALL_RIGHT)
        return;
    const StoryCharacterSpeakSide side =
        eventData.id == ALL_LEFT ? StoryCharacterSpeakSide::LEFT : StoryCharacterSpeakSide::RIGHT;
    for (const StoryCharacterType speaker :
         {StoryCharacterType::MR__TARVISH, StoryCharacterType::DR__QUINCEL,
          StoryCharacterType::MR__BRELLOCK})
        storyManager->SetCharacterSpeakingSide(int(speaker), false, side);
}

// Holding the story.

void Self::Hold() {
    // Each hold needs a Release later; until then the story stays locked and its canvas hidden.
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    storyManager->RemoveCurrentMessages();
}

void Self::Release() {
    // Undoes Hold and asks for the next dialogue at the same time, so a second call for one hold
    // would push the story a step too far.
    storyManager->SetCanvasVisible(true);
    storyManager->UnlockAndPlayNextDialogue();
}

Self::Step& Self::NewStep() {
    // Listeners capture their step by reference. Each step has its own allocation, so its address
    // stays the same when the vector grows; steps stored by value would move and leave those
    // references dangling.
    return *m_Steps.emplace_back(std::make_unique<Step>());
}

Ref<SceneEventTrigger> Self::HoldUntilTrigger(std::string_view id) {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
    const Ref<SceneEventTrigger> trigger =
        environment ? SceneEventTrigger::Find(environment->GetObject(), id) : nullptr;
    // Without the spot the story goes on rather than wait for ever.
    if (!trigger)
        throw std::runtime_error(
            fmt::format("The ride's track has no \"{}\" spot for its story to wait at", id));
    // Held only once the spot is known to exist, so the throw above leaves the story neither
    // hidden nor locked.
    Hold();
    trigger->onCollided = {this, &Self::Release};
    return trigger;
}

void Self::WaitForGameStarted(const EventData&) {
    const Ref<SceneEventTrigger> trigger = HoldUntilTrigger(SceneEventTriggerId::trackEntered);
    // Replaces the plain release set by HoldUntilTrigger with one that clears itself, so that
    // crossing the spot again does not move the story on.
    trigger->onCollided = {this, [this, trigger] {
                               trigger->onCollided = {};
                               Release();
                           }};
}

void Self::WaitForJump(const EventData&) {
    HoldUntilTrigger(SceneEventTriggerId::tutorialJump);
}

void Self::WaitForLaser(const EventData&) {
    HoldUntilTrigger(SceneEventTriggerId::tutorialLasers);
}

void Self::WaitForVorpuffRemoved(const EventData&) {
    // Any Vorpuff's death ends this wait, not that of a particular one.
    Hold();
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    Step& step = NewStep();
    // The listener is kept in the step because the same one that was added must be given to
    // Remove.
    step.listener = {
        this, [this, &step, manager] {
            // The markers are looked up when the Vorpuff dies, not when the wait begins, so those
            // on the track at that moment are the ones that go.
            if (manager->environmentTransform)
                for (const Ref<GameHelpMessage>& marker :
                     manager->environmentTransform->GetComponentsInChildren<GameHelpMessage>(
                         Search::WithInactive))
                    if (marker->id == GameMessageId::VORPUFFS_HERE)
                        Destroy(marker->GetObject());
            // Taken off at the first death, so that others during the delay do not release the
            // story again. With deaths at 10.0 and 10.4 seconds, only the first counts and the
            // story goes on at about 11.0.
            manager->onVorpuffKilled.Remove(step.listener);
            ComponentExtensions::DelayCallback(Ref(this), VorpuffRemovedWait,
                                               {this, &Self::Release});
        }};
    manager->onVorpuffKilled.Add(step.listener);
}

// The HUD and the hints.

void Self::HideHud(const EventData&) {
    const Ref<EscapeQuelmontHud> hud = Hud();
    if (!hud)
        return;
    hud->SetVisible(false);
    hud->SetMessagesVisible(false);
    // Buttons held down as the HUD goes are let go, so that a press does not last on while the
    // controls are out of sight.
    if (hud->playerControls)
        hud->playerControls->ReleasePressed();
}

void Self::ShowHud(const EventData&) {
    if (const Ref<EscapeQuelmontHud> hud = Hud()) {
        hud->SetVisible(true);
        hud->SetMessagesVisible(true);
    }
}

std::vector<Event<>*> Self::AccelerationEvents() const {
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    // Either event is enough to end a prompt: braking alone counts as well as accelerating. These
    // point into the manager, so they are good only while it lives.
    return {&manager->onPlayerBrakeApplied, &manager->onPlayerThrottleApplied};
}

std::vector<Event<>*> Self::SpinEvents() const {
    return {&RideManager()->onPlayerSpinApplied};
}

void Self::HighlightButtons(std::vector<Ref<PressButton>> buttons, std::vector<Event<>*> events) {
    // The buttons and the listener go into a step because they must outlast this call; they are
    // needed again when the player presses something.
    Step& step = NewStep();
    step.buttons = std::move(buttons);
    for (const Ref<PressButton>& button : step.buttons) {
        if (!button)
            continue;
        button->AnimateInInfoLabel(0);
        button->PlayHighlightPulse();
        // The story may have paused the ride: the button alone comes back to life.
        button->Resume();
    }
    // The first event ends the whole prompt. If the throttle is applied, the listener also leaves
    // the brake event and both buttons lose their label and pulse. `events` is captured by value,
    // since the parameter is gone by then.
    step.listener = {this, [&step, events] {
                         for (Event<>* event : events)
                             event->Remove(step.listener);
                         for (const Ref<PressButton>& button : step.buttons)
                             if (button) {
                                 button->AnimateOutInfoLabel(0);
                                 button->StopHighlightPulse();
                             }
                     }};
    for (Event<>* event : events)
        event->Add(step.listener);
}

void Self::HighlightAccelerationButtons(const EventData&) {
    const Ref<EscapeQuelmontHud> hud = Hud();
    // Without the controls there is nothing to highlight: no step is made and no event is listened
    // to.
    if (!hud || !hud->playerControls)
        return;
    HighlightButtons({hud->playerControls->accelerateButton, hud->playerControls->brakeButton},
                     AccelerationEvents());
}

void Self::HighlightSpinButtons(const EventData&) {
    const Ref<EscapeQuelmontHud> hud = Hud();
    if (!hud || !hud->playerControls)
        return;
    HighlightButtons({hud->playerControls->spinLeftButton, hud->playerControls->spinRightButton},
                     SpinEvents());
}

void Self::AddKeysPressMessage(const std::string& text, std::vector<Event<>*> events) {
    // All captions share one position, so the earlier ones go before the new one is placed there.
    RemoveAllTutorialMessages();
    Step& step = NewStep();
    step.message = ShowTutorialMessage(text, KeysMessagePosition);
    step.message->AnimateIn(0);
    step.listener = {this, [&step, events] {
                         for (Event<>* event : events)
                             event->Remove(step.listener);
                         // A later caption may have removed this one already, hence the test. One
                         // that still stands is given 2 as its delay, so it can be read a little
                         // longer after the key press.
                         if (step.message)
                             step.message->AnimateOut(KeysMessageStay);
                     }};
    for (Event<>* event : events)
        event->Add(step.listener);
}

void Self::AddAccelerationKeysPressMessage(const EventData&) {
    AddKeysPressMessage(AccelerationKeysText, AccelerationEvents());
}

void Self::AddSpinKeysPressMessage(const EventData&) {
    AddKeysPressMessage(SpinKeysText, SpinEvents());
}

void Self::HighlightTapVorpuffsMessage(const EventData&) {
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    Step& step = NewStep();
    // The prompt comes with the first Vorpuff on the bike, and is made afresh for one that clings
    // after the last has let go: the arrow points into whichever prompt shows, until the first hit.
    const auto showArrow = [this, &step, manager] {
        const Ref<EscapeQuelmontHud> hud = manager->hud;
        const auto prompt =
            hud ? hud->vorpuffsAttachedMessage : Ref<EscapeQuelmontRemoveAttachedVorpuffsMessage>();
        // An arrow still standing is kept, so a second Vorpuff adds no other. The arrow is a child
        // of its prompt and goes with it, which is why a prompt made afresh gets a new one.
        if (step.arrow || !prompt || !prompt->pointerTransform)
            return;
        step.arrow = ShowTutorialArrow(prompt->pointerTransform, Vector3::Zero, {});
        step.arrow->AnimateIn();
    };
    step.listener = {this, [this, showArrow] {
                         // The prompt may come with the same news, after this.
                         ComponentExtensions::WaitForFrameEnd(Ref(this), {this, showArrow});
                     }};
    // The first hit takes both listeners off, so later Vorpuffs bring no arrow and later hits do
    // nothing here.
    step.endListener = {this, [&step, manager] {
                            manager->onVorpuffAddedToVehicle.Remove(step.listener);
                            manager->onVorpuffDamaged.Remove(step.endListener);
                            if (step.arrow)
                                step.arrow->AnimateOut();
                        }};
    manager->onVorpuffAddedToVehicle.Add(step.listener);
    manager->onVorpuffDamaged.Add(step.endListener);
}

Ref<GameHelpMessage> Self::NearestHelpMessage(std::string_view id) const {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
    if (!environment)
        return {};
    const Ref<Character> rider = Rider();
    // Without a rider the distances are measured from the world's origin.
    const Vector3 from = rider ? rider->GetObject()->GetPosition() : Vector3::Zero;
    Ref<GameHelpMessage> nearest;
    // Starting from infinity lets the first match win whatever its distance. The comparison is
    // strict, so ties keep the earlier one: distances of 8, 5 and 5 give the second marker.
    float nearestDistance = Math::Infinity;
    // Inactive markers are searched too, because a marker may still be hidden until its story
    // event shows it.
    for (const Ref<GameHelpMessage>& marker :
         environment->GetObject()->GetComponentsInChildren<GameHelpMessage>(Search::WithInactive)) {
        if (marker->id != id)
            continue;
        const float distance = (marker->GetObject()->GetPosition() - from).Length();
        if (distance < nearestDistance) {
            nearest = marker;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Self::ShowVorpuffHereMessage(const EventData&) {
    const Ref<GameHelpMessage> marker = NearestHelpMessage(GameMessageId::VORPUFFS_HERE);
    // Also covers a ride with no environment, for which NearestHelpMessage returns null; past this
    // test the environment is used without another check.
    if (!marker)
        return;
    marker->SetVisible(true);
    const Vector3 at = marker->GetObject()->GetPosition();
    Ref<Vorpuff> nearest;
    float nearestDistance = Math::Infinity;
    // Unlike the markers, only active Vorpuffs are considered, and the distance is taken from the
    // marker, not from the rider.
    for (const Ref<Vorpuff>& vorpuff :
         SceneEnvironment::Current()->GetObject()->GetComponentsInChildren<Vorpuff>()) {
        const float distance = (vorpuff->GetObject()->GetPosition() - at).Length();
        if (distance < nearestDistance) {
            nearest = vorpuff;
            nearestDistance = distance;
        }
    }
    // With no Vorpuff about, the marker is still shown but is given nothing to follow.
    if (nearest)
        marker->followTarget = nearest->GetObject();
}

void Self::ShowLaserHereMessage(const EventData&) {
    const Ref<GameHelpMessage> marker = NearestHelpMessage(GameMessageId::LASER_HERE);
    const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
    const Ref<LaserActivationTrigger> trigger =
        environment ? environment->GetObject()->GetComponentInChildren<LaserActivationTrigger>()
                    : Ref<LaserActivationTrigger>();
    // Checked before a step is made or the marker shown, so the throw leaves no half-made prompt
    // behind.
    if (!trigger)
        throw std::runtime_error("The ride's track has no laser for its story to point at");
    // The prompt has two stages that share one listener slot: first it waits for the laser's
    // trigger, then for the laser to be deactivated, which hides the marker.
    Step& step = NewStep();
    step.helpMessage = marker;
    step.laserTrigger = trigger;
    const auto onDeactivated = [&step] {
        if (step.laser)
            step.laser->onDeactivated.Remove(step.listener);
        if (step.helpMessage)
            step.helpMessage->SetVisible(false);
    };
    step.listener = {this, [this, &step, onDeactivated] {
                         // Must come before the slot is given the second stage's listener, since
                         // Remove needs the one that was added to the trigger.
                         step.laserTrigger->onTriggered.Remove(step.listener);
                         const Ref<SceneEnvironment> environment = SceneEnvironment::Current();
                         // The laser is looked for only when its trigger fires, and only among
                         // active objects, so one that is still inactive when the story event
                         // plays does not matter.
                         step.laser =
                             environment ? environment->GetObject()->GetComponentInChildren<Laser>()
                                         : Ref<Laser>();
                         if (!step.laser || !step.helpMessage)
                             return;
                         step.helpMessage->followTarget = step.laser->headTransform;
                         step.listener = {this, onDeactivated};
                         step.laser->onDeactivated.Add(step.listener);
                     }};
    trigger->onTriggered.Add(step.listener);
    if (marker)
        marker->SetVisible(true);
}

// Captions and arrows.

Ref<TutorialMessage> Self::ShowTutorialMessage(const std::string& label, Vector3 position) {
    const Ref<EscapeQuelmontHud> hud = Hud();
    // Placed under `messagesTransform`, where RemoveAllTutorialMessages looks, so that the next
    // caption can clear this one.
    const auto message =
        Instantiate<TutorialMessage>(TutorialMessageTemplate, hud->messagesTransform);
    message->SetLabelText(label);
    message->GetRect()->SetAnchoredPosition(position.XY());
    return message;
}

Ref<TutorialUIArrow> Self::ShowTutorialArrow(Ref<RectTransform> parentTransform,
                                             Vector3 anchoredPosition, Quaternion localRotation) {
    // As a child of the thing it points at, the arrow moves with it; position and rotation are
    // relative to that parent.
    const auto arrow =
        Instantiate<TutorialUIArrow>(TutorialUIArrowTemplate, parentTransform->GetObject());
    arrow->GetRect()->SetAnchoredPosition(anchoredPosition.XY());
    arrow->GetObject()->SetLocalRotation(localRotation);
    return arrow;
}

void Self::RemoveAllTutorialMessages() {
    const Ref<EscapeQuelmontHud> hud = Hud();
    if (!hud || !hud->messagesTransform)
        return;
    for (const Ref<TutorialMessage>& message :
         hud->messagesTransform->GetComponentsInChildren<TutorialMessage>(Search::WithInactive))
        Destroy(message->GetObject());
}

// The track's story spots.

void PlayStoryEventTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    // The flag stops this spot from firing twice, while the played record below goes by story
    // name, so two spots with the same name play it once between them.
    if (isTriggered || !RiderContact::IsRider(other))
        return;
    if (GorvaneUtil::HasPlayedStory(storyNodeName))
        return;
    // Tested before anything is marked, so that without a manager the story does not count as
    // played.
    const Ref<EscapeQuelmontGameManager> manager = RideManager();
    if (!manager)
        return;
    // Marked before it plays, so that it plays once however the story ends.
    GorvaneUtil::SetStoryPlayed(storyNodeName);
    isTriggered = true;
    manager->PlayStoryScene(storyNodeName);
}

namespace {

/// A story spot names a node of the chapter that the ride's story scene tells.
void CheckStorySpots(SceneObject& root, const std::string& address) {
    const auto spots = root.GetComponentsInChildren<PlayStoryEventTrigger>(Search::WithInactive);
    // A tree without story spots ends here, before the walk through all the loaded trees.
    if (spots.empty())
        return;
    std::vector<int> chapters;
    // Building a tree can add templates to the list, so it is walked by place, and a tree that has
    // gone is passed over.
    for (size_t i = 0; i < TreeAsset::GetAll().size(); ++i) {
        const Ref<TreeAsset> tree = TreeAsset::GetAll()[i];
        if (!tree)
            continue;
        for (const Ref<EscapeQuelmontGameManager>& manager :
             tree->GetHolder().GetComponentsInChildren<EscapeQuelmontGameManager>(
                 Search::WithInactive)) {
            // A manager whose story scene yields no chapter is passed over.
            const auto chapter =
                Decisions::Story::StoryNodeCheck::ChapterOf(manager->StorySceneTemplate);
            // Each chapter is listed once, however many managers tell it: 4, 4 and 7 become 4 and
            // 7, so each spot is checked twice and not three times.
            if (chapter && std::ranges::count(chapters, *chapter) == 0)
                chapters.push_back(*chapter);
        }
    }
    for (const Ref<PlayStoryEventTrigger>& spot : spots) {
        // Names the asset, the object and the field, so that a report leads straight to the spot
        // to correct.
        const std::string where =
            fmt::format("{}: {} storyNodeName", address, spot->GetObject()->GetName());
        // With several chapters listed, each spot's name is checked against every one of them;
        // with none listed, no name is checked.
        for (const int chapter : chapters)
            Decisions::Story::StoryNodeCheck::Check(chapter, spot->storyNodeName, where);
    }
}

}

}

// The function has internal linkage through its unnamed namespace, so it has to be registered in
// this same source.
LUM_CONTENT_CHECK(&Dudu::Gorvane::EscapeQuelmont::CheckStorySpots)
