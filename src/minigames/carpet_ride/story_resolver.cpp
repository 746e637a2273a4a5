/*
 * Carries out the tutorial's story events: it shows messages, moves the camera, reveals gems and
 * parts of the HUD, and holds the dialogue back until the player has done what was asked. Startup
 * ties event ids to handlers. A handler that waits calls Wait to lock the story, then listens for
 * one event from the room or the player; the listener removes itself and calls Resume, which
 * unlocks the story after a short delay. Objects in the room are looked up by id, and a missing
 * one throws. Handlers that do not call Wait leave the story unlocked while their message or
 * highlight stays up.
 */
#include "minigames/carpet_ride/story_resolver.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/carpet_ride/bullet_spawner.h"
#include "minigames/carpet_ride/character.h"
#include "minigames/carpet_ride/game_camera.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/hud.h"
#include "minigames/carpet_ride/markers.h"
#include "minigames/carpet_ride/player.h"
#include "minigames/carpet_ride/player_controls.h"
#include "minigames/carpet_ride/player_hud.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/transitions.h"
#include "minigames/carpet_ride/widgets.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/controls/touch_help_message.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideStoryEventResolver,
             Dudu::BrandStoryEventResolver, Fields(TutorialMessageTemplate, MoveTargetTemplate))

namespace Tellmoor::MagicCarpetRide {

namespace {

using Decisions::Story::StoryCharacterSpeakSide;

constexpr Vector2 MessagePlace{0, -670};
constexpr char TutorialTarget[] = "tutorial";
constexpr Color SoftFlash = Color::White.WithAlpha(0.3f);
/// Seconds that the wish must be held, in one go or in several.
constexpr float WishHoldTime = 1;

// Finds a component in the current room by its id. Inactive objects are searched too, because a
// gem group may still be inactive until ShowGems turns it on. If two share an id, the first one
// found is returned. It throws where it could return none, so callers use the result without a
// check.
template <class T>
Ref<T> FindInRoom(std::string_view id) {
    const Ref<SceneEnvironment> room = SceneEnvironment::Find();
    if (!room)
        throw std::runtime_error("The tutorial has no room");
    for (const Ref<T>& found :
         room->GetObject()->GetComponentsInChildren<T>(Search::WithInactive)) {
        if (found->id == id)
            return found;
    }
    throw std::runtime_error(fmt::format("The tutorial's room has nothing called '{}'", id));
}

// MoveCameraToSpawner and WaitForBulletSpawnerFireStarted both go through here, so the spawner the
// camera shows is the one whose fire the story waits for, as long as the room's list keeps its
// order.
Ref<BulletSpawner> FirstSpawner() {
    const Ref<SceneEnvironment> room = SceneEnvironment::Find();
    if (!room || room->bulletSpawners.empty())
        throw std::runtime_error("The tutorial's room has no bullet spawner");
    return room->bulletSpawners.front();
}

}

// Can be none while the game is being set up or torn down, which Startup, OnDestroy and the
// callback in ShowGems allow for. The other handlers use the result directly and need a running
// game.
Ref<MagicCarpetRideGameManager> MagicCarpetRideStoryEventResolver::Manager() {
    return MagicCarpetRideGameManager::Instance();
}

void MagicCarpetRideStoryEventResolver::Startup() {
    using Self = MagicCarpetRideStoryEventResolver;
    eventItems = {
        {HIDE_HUD, {this, &Self::HideHud}},
        {SHOW_HUD, {this, &Self::ShowHud}},
        {HIGHLIGHT_WISH_BUTTON, {this, &Self::HighlightWishButton}},
        {SHOW_TOUCH_CONTROLS_MESSAGE, {this, &Self::ShowTouchControlsMessage}},
        {SCORE_SCORE, {this, &Self::ShowScoreUI}},
        {SHOW_MOVE_TO_TARGET_MESSAGE, {this, &Self::ShowMoveToTargetMessage}},
        {SHOW_GEMS_1, {this, &Self::ShowGems1}},
        {SHOW_GEMS_2, {this, &Self::ShowGems2}},
        {WAIT_FOR_GEMS_COLLECTED_1, {this, &Self::WaitForGemsCollected1}},
        {WAIT_FOR_GEMS_COLLECTED_2, {this, &Self::WaitForGemsCollected2}},
        {MOVE_CAMERA_TO_SPAWNER, {this, &Self::MoveCameraToSpawner}},
        {WAIT_FOR_MOVED_TO_TARGET, {this, &Self::WaitForMovedToTarget}},
        {MOVE_CAMERA_TO_TARGET, {this, &Self::MoveCameraToTarget}},
        {CAMERA_FOLLOW_CHARACTER, {this, &Self::CameraFollowCharacter}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUD_FRAME_SHOWN, {this, &Self::SetBackgroundFrameShown}},
        {SET_BACKGROUND_BARS_HIDDEN, {this, &Self::SetBackgroundBarsHidden}},
        {SET_ROOM_BULLET_SPAWNERS_ACTIVATED, {this, &Self::SetRoomBulletSpawnersActivated}},
        {WAIT_FOR_BULLET_SPAWNER_FIRE_STARTED, {this, &Self::WaitForBulletSpawnerFireStarted}},
        {SHOW_COLLECT_GEMS_MESSAGE, {this, &Self::ShowCollectGemsMessage}},
        {SHOW_SCORE_COMBO_UI, {this, &Self::ShowScoreComboUI}},
        {PLAYER_HUD_HIDDEN, {this, &Self::PlayerHudHidden}},
        {PLAYER_HUD_SHOWN, {this, &Self::PlayerHudShown}},
        {WAIT_FOR_WISH_USED, {this, &Self::WaitForWishUsed}},
        {PLAYER_WISH_STATUS_HUD_HIDDEN, {this, &Self::PlayerWishStatusHudHidden}},
        {PLAYER_WISH_STATUS_HUD_SHOWN, {this, &Self::PlayerWishStatusHudShown}},
        {PLAYER_SPECIAL_LOCKED, {this, &Self::PlayerSpecialLocked}},
        {PLAYER_SPECIAL_UNLOCKED, {this, &Self::PlayerSpecialUnlocked}},
    };
    // Alignment events share one handler, which tells them apart by the id in their data, so they
    // are registered separately from the table above.
    AddStoryEvents({this, &Self::SetCharacterAlignment});
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    // Tells the story whether touch controls are in use, as 1 or 0. With no manager it counts as
    // no touch.
    storyManager->AddCondition(IS_TOUCH_CONTROLS, manager && manager->isTouchEnabled ? 1 : 0);
}

// Takes down messages still on screen when the tutorial ends partway. It searches from the canvas
// and not through the HUD, so it does not depend on the HUD still being there, and it stops
// quietly if the manager or its canvas has gone first.
void MagicCarpetRideStoryEventResolver::OnDestroy() {
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    if (!manager || !manager->canvasTransform)
        return;
    for (const auto& message :
         manager->canvasTransform->GetComponentsInChildren<Dudu::TutorialMessage>(
             Search::WithInactive))
        Destroy(message->GetObject());
}

// Adds a message without replacing the ones already shown. A caller that wants its message to
// stand alone calls RemoveAllTutorialMessages first.
Ref<Dudu::TutorialMessage>
MagicCarpetRideStoryEventResolver::ShowTutorialMessage(const std::string& label, Vector2 position) {
    const Ref<MagicCarpetRideHud> hud = Manager()->hud;
    const auto message = Instantiate<Dudu::TutorialMessage>(TutorialMessageTemplate,
                                                            hud->messagesTransform->GetObject());
    message->SetLabelText(label);
    message->GetRect()->SetAnchoredPosition(position);
    return message;
}

void MagicCarpetRideStoryEventResolver::RemoveAllTutorialMessages() {
    const Ref<MagicCarpetRideHud> hud = Manager()->hud;
    for (const auto& message :
         hud->messagesTransform->GetObject()->GetComponentsInChildren<Dudu::TutorialMessage>(
             Search::WithInactive))
        Destroy(message->GetObject());
}

// Hides the dialogue and locks the story so that it cannot move on by itself. Each call needs one
// later Resume, or the dialogue stays hidden and locked.
void MagicCarpetRideStoryEventResolver::Wait() {
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    storyManager->RemoveCurrentMessages();
}

// Ends a Wait after the delay, in seconds. The canvas comes back in the same callback that plays
// the next dialogue, so it does not reappear early. Each call moves the story on by one dialogue,
// which is why waiting handlers drop their listeners before calling it.
void MagicCarpetRideStoryEventResolver::Resume(float delay) {
    Dudu::ComponentExtensions::DelayCallback(this, delay,
                                             {this, [this] {
                                                  storyManager->SetCanvasVisible(true);
                                                  storyManager->UnlockAndPlayNextDialogue();
                                              }});
}

void MagicCarpetRideStoryEventResolver::SetCharacterAlignment(const Data& data) {
    // An id that is neither ALL_LEFT nor ALL_RIGHT maps to NONE and changes nothing.
    const auto side = data.id == ALL_LEFT    ? StoryCharacterSpeakSide::LEFT
                      : data.id == ALL_RIGHT ? StoryCharacterSpeakSide::RIGHT
                                             : StoryCharacterSpeakSide::NONE;
    if (side != StoryCharacterSpeakSide::NONE)
        storyManager->SetCharacterSpeakingSide(Decisions::Story::StoryCharacterIds::MAELIS, false,
                                               side);
}

void MagicCarpetRideStoryEventResolver::SetGameInteractionEnabled(bool value) {
    Manager()->SetInteractionEnabled(value);
}

void MagicCarpetRideStoryEventResolver::SetGamePaused(bool paused) {
    paused ? Manager()->Pause() : Manager()->Resume();
}

void MagicCarpetRideStoryEventResolver::HideHud(const Data&) {
    Manager()->hud->SetVisible(false);
}

void MagicCarpetRideStoryEventResolver::ShowHud(const Data&) {
    Manager()->hud->SetVisible(true);
}

// Pulses the wish button until the player next starts a wish. The story is not locked, so the
// dialogue can go on while the button pulses.
void MagicCarpetRideStoryEventResolver::HighlightWishButton(const Data&) {
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    const Ref<Dudu::PressButton> button = manager->hud->playerControls->specialButton;
    button->PlayHighlightPulse();
    manager->localPlayer->onSpecialStarted.Add(this, [this, manager, button] {
        manager->localPlayer->onSpecialStarted.RemoveAllOf(this);
        button->StopHighlightPulse();
    });
}

// Shows the movement help until the player next starts to move, again without locking the story.
void MagicCarpetRideStoryEventResolver::ShowTouchControlsMessage(const Data&) {
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    const auto help = manager->hud->playerControls->movementControlnfoMessage;
    help->AnimateIn(0);
    manager->localPlayer->onMovementStarted.Add(this, [this, manager, help] {
        manager->localPlayer->onMovementStarted.RemoveAllOf(this);
        help->AnimateOut(0);
    });
}

void MagicCarpetRideStoryEventResolver::ShowScoreUI(const Data&) {
    const Ref<MagicCarpetRideHud> hud = Manager()->hud;
    hud->scoreInfo->SetVisible(true);
    hud->AnimateIn(MagicCarpetRideHud::ContentOption::Right, 0.5f);
}

// Only points the way: it shows the target, a marker and the instructions. Holding the story until
// the rider arrives, and clearing the marker and message afterwards, is the work of
// WaitForMovedToTarget.
void MagicCarpetRideStoryEventResolver::ShowMoveToTargetMessage(const Data&) {
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    const auto target = FindInRoom<CharacterMoveTargetTrigger>(TutorialTarget);
    target->SetMessageVisible(true);
    // The marker is optional. It is placed under the canvas because WaitForMovedToTarget looks
    // there for markers to destroy.
    if (MoveTargetTemplate) {
        const auto marker =
            Instantiate<MagicCarpetRideTargetMarker>(MoveTargetTemplate, manager->canvasTransform);
        marker->target = target->GetObject();
        marker->targetSize = {1, 1, 0};
    }
    // Clearing has to come first; the other way round it would take the new message away as well.
    RemoveAllTutorialMessages();
    ShowTutorialMessage(manager->isTouchEnabled
                            ? "<b><color=#FBA1FD>Tap and drag</color></b> in a direction to move "
                              "to the highlighted location"
                            : "Use the <b><color=#FBA1FD>arrow keys</color></b> to move to the "
                              "highlighted location",
                        MessagePlace);
}

void MagicCarpetRideStoryEventResolver::ShowGems(std::string_view id) {
    const auto group = FindInRoom<CollectableGroup>(id);
    // The group is activated before it is animated, as it may have been inactive until now.
    group->SetActive(true);
    // The callback may run after the game has gone, so it asks for the manager again and skips the
    // flash if there is none.
    group->AnimateIn(1, {this, [] {
                             if (const auto manager = Manager())
                                 manager->hud->ShowScreenFlash(SoftFlash, 0.1f, 0.3f);
                         }});
}

// Holds the story until every gem of the group is collected, then clears the tutorial messages and
// brings the dialogue back half a second later.
void MagicCarpetRideStoryEventResolver::WaitForGems(std::string_view id) {
    Wait();
    const auto group = FindInRoom<CollectableGroup>(id);
    group->onAllGemsCollected.Add(this, [this, group] {
        group->onAllGemsCollected.RemoveAllOf(this);
        RemoveAllTutorialMessages();
        Resume(0.5f);
    });
}

void MagicCarpetRideStoryEventResolver::MoveCameraToSpawner(const Data&) {
    const Ref<GameCamera> camera = Manager()->gameCamera;
    // Adding followOffset keeps the camera at its usual offset from what it looks at, shifted one
    // unit down. The camera is left there; unlike MoveCameraToTarget, this arranges no way back.
    camera->MoveToPosition(FirstSpawner()->WorldPosition() + camera->followOffset + Vector3::Down,
                           1, 0, 0);
}

// Holds the story until the rider enters the tutorial target. On touch devices it also brings up
// the movement controls, with help that goes away at the first movement.
void MagicCarpetRideStoryEventResolver::WaitForMovedToTarget(const Data&) {
    Wait();
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    const auto controls = manager->hud->playerControls;
    if (manager->isTouchEnabled && controls) {
        const auto help = controls->movementControlnfoMessage;
        help->AnimateIn(0.5f);
        // The controls appear without the wish button, so that the player has only movement to
        // try. WaitForWishUsed makes the button visible and usable again.
        controls->specialButton->SetVisible(false);
        controls->specialButton->SetInteractionEnabled(false);
        controls->SetVisible(true);
        manager->localPlayer->onMovementStarted.Add(this, [this, manager, help] {
            manager->localPlayer->onMovementStarted.RemoveAllOf(this);
            help->AnimateOut(0);
        });
    }
    const auto target = FindInRoom<CharacterMoveTargetTrigger>(TutorialTarget);
    target->SetMessageVisible(true);
    target->onCharacterEntered.Add(this, [this, target] {
        target->onCharacterEntered.RemoveAllOf(this);
        target->ShowCollectedMessage(0);
        // The message on the target outlasts the wait: the dialogue returns after 0.5 seconds,
        // while this fade starts only after 1.5. The message is hidden once the fade has finished,
        // since hiding it sooner would cut the fade short.
        Dudu::ComponentExtensions::DelayCallback(
            this, 1.5f, {this, [target] {
                             target->FadeOutCurrentMessage(
                                 0, {target, [target] { target->SetMessageVisible(false); }});
                         }});
        const Ref<MagicCarpetRideGameManager> manager = Manager();
        manager->hud->ShowScreenFlash(SoftFlash, 0.1f, 0.3f);
        RemoveAllTutorialMessages();
        for (const auto& marker :
             manager->canvasTransform->GetComponentsInChildren<MagicCarpetRideTargetMarker>())
            Destroy(marker->GetObject());
        Resume(0.5f);
    });
}

// Takes the camera to the target and back, then hands control to the player. The steps are chained
// through callbacks, so each move begins only when the one before it reports back.
void MagicCarpetRideStoryEventResolver::MoveCameraToTarget(const Data&) {
    const auto target = FindInRoom<CharacterMoveTargetTrigger>(TutorialTarget);
    target->SetMessageVisible(true);
    const Ref<GameCamera> camera = Manager()->gameCamera;
    // Saved before the first move, because afterwards the camera's own position is no longer the
    // place to return to.
    m_CameraReturn = camera->WorldPosition();
    camera->MoveToPosition(target->WorldPosition() + camera->followOffset + Vector3::Down, 1, 0, 0,
                           {this, [this, camera] {
                                camera->MoveToPosition(
                                    m_CameraReturn, 0.5f, 1, 0,
                                    {this, [this] {
                                         const Ref<MagicCarpetRideGameManager> manager = Manager();
                                         // Play and input are switched on here whatever their
                                         // state was before. Following begins last, so that it
                                         // does not compete with the return move for the camera.
                                         manager->Resume();
                                         manager->SetInteractionEnabled(true);
                                         FollowRider();
                                     }});
                            }});
}

// Does nothing until there is a player, a rider and a room, in which case the camera stays as it
// was. The rider's cameraTarget is preferred, with the rider's own object as the fallback, and the
// room supplies the bounds.
void MagicCarpetRideStoryEventResolver::FollowRider() {
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    const Ref<Player> player = manager->localPlayer;
    if (!player || !player->character || !manager->sceneEnvironment)
        return;
    manager->gameCamera->FollowTarget(player->character->cameraTarget
                                          ? player->character->cameraTarget
                                          : player->character->GetObject(),
                                      manager->sceneEnvironment->cameraBounds);
}

void MagicCarpetRideStoryEventResolver::CameraFollowCharacter(const Data&) {
    FollowRider();
}

void MagicCarpetRideStoryEventResolver::SetRoomBulletSpawnersActivated(const Data&) {
    SceneEnvironment::Find()->SetActivatableSpawnersEnabled(true);
}

// Holds the story until the first spawner starts its firing sequence, and brings the dialogue back
// 0.75 seconds after that. The spawner has to be awake for this to happen, so the room's spawners
// need activating by then.
void MagicCarpetRideStoryEventResolver::WaitForBulletSpawnerFireStarted(const Data&) {
    Wait();
    const Ref<BulletSpawner> spawner = FirstSpawner();
    spawner->onSequenceFireStarted.Add(this, [this, spawner] {
        spawner->onSequenceFireStarted.RemoveAllOf(this);
        Resume(0.75f);
    });
}

// Asks for gems and reacts to the next two without locking the story. The first gem makes the
// count 1 and changes the text; the second makes it 2, which ends the listening and removes the
// message.
void MagicCarpetRideStoryEventResolver::ShowCollectGemsMessage(const Data&) {
    RemoveAllTutorialMessages();
    const auto message = ShowTutorialMessage("Collect the gems!", MessagePlace);
    // Reset so that a repeat of this event starts from zero again.
    m_GemsSinceMessage = 0;
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    manager->onPlayerGemCollected.Add(this, [this, manager, message] {
        if (++m_GemsSinceMessage >= 2) {
            manager->onPlayerGemCollected.RemoveAllOf(this);
            if (message)
                Destroy(message->GetObject());
            return;
        }
        // The message may have been cleared by another handler in the meantime, so it is checked
        // first. It bounces and pulses only if UpdateText reports success.
        if (message && message->UpdateText("That's it! Collect more gems!")) {
            message->PlayBounce();
            message->PlayPulse();
        }
    });
}

void MagicCarpetRideStoryEventResolver::ShowScoreComboUI(const Data&) {
    const Ref<MagicCarpetRideHud> hud = Manager()->hud;
    hud->scoreComboInfo->SetVisible(true);
    hud->scoreStreakInfo->SetVisible(true);
    hud->wishStatusBar->SetVisible(true);
    hud->wishStatusBar->AnimateIn(0.5f);
    hud->scoreStreakInfo->AnimateIn(0.65f);
    hud->scoreComboInfo->AnimateIn(0.75f);
}

// Acts on the player's own HUD, not on the one that HideHud hides. It hides first and locks
// second, while PlayerHudShown unlocks first and shows second, so in such a pair the visibility
// changes outside the lock both times.
void MagicCarpetRideStoryEventResolver::PlayerHudHidden(const Data&) {
    const Ref<Player> player = Manager()->localPlayer;
    if (!player || !player->hud)
        return;
    player->hud->SetVisible(false);
    player->hud->isVisibleLocked = true;
}

void MagicCarpetRideStoryEventResolver::PlayerHudShown(const Data&) {
    const Ref<Player> player = Manager()->localPlayer;
    if (!player || !player->hud)
        return;
    player->hud->isVisibleLocked = false;
    player->hud->SetVisible(true);
}

// Holds the story until the wish has been held for WishHoldTime in total. The time is counted by
// OnWishFrame, which is attached to the player when a wish starts and detached when it ends, so
// pauses between presses do not count.
void MagicCarpetRideStoryEventResolver::WaitForWishUsed(const Data&) {
    Wait();
    const Ref<MagicCarpetRideGameManager> manager = Manager();
    ShowTutorialMessage(manager->isTouchEnabled
                            ? "<b><color=#FBA1FD>Press and hold</color></b> the "
                              "<b><color=#FBA1FD>wish button</color></b> to slow down time"
                            : "<b><color=#FBA1FD>Press and hold</color></b> the "
                              "<b><color=#FBA1FD>space key</color></b> to use a wish and slow "
                              "down time",
                        MessagePlace);
    if (manager->isTouchEnabled && manager->hud->playerControls) {
        const auto controls = manager->hud->playerControls;
        // Brings back the button that WaitForMovedToTarget hid and disabled.
        controls->specialButton->SetVisible(true);
        controls->specialButton->SetInteractionEnabled(true);
        controls->ShowInfolabels();
        controls->SetVisible(true);
    }
    // Zeroed here and not at each press, so that presses add up: after one of 0.7 seconds, 0.3 are
    // left for the next.
    m_WishTime = 0;
    const Ref<Player> player = manager->localPlayer;
    player->onSpecialStarted.Add(this, [this, player] {
        Dudu::ComponentExtensions::AddUpdateBehaviour(
            player, {this, &MagicCarpetRideStoryEventResolver::OnWishFrame}, "wishTime");
    });
    player->onSpecialEnded.Add(
        this, [player] { Dudu::ComponentExtensions::RemoveUpdateBehaviour(player, "wishTime"); });
}

void MagicCarpetRideStoryEventResolver::OnWishFrame() {
    // Real time is counted, so that any slowing of the game's clock does not lengthen the hold
    // asked of the player.
    m_WishTime += Time::UnscaledDelta();
    if (m_WishTime < WishHoldTime)
        return;
    const Ref<Player> player = Manager()->localPlayer;
    // The counter and both listeners go before Resume is called. The wish may well still be held
    // during Resume's half second, and each further frame would otherwise call Resume again and
    // play one more dialogue.
    Dudu::ComponentExtensions::RemoveUpdateBehaviour(player, "wishTime");
    player->onSpecialStarted.RemoveAllOf(this);
    player->onSpecialEnded.RemoveAllOf(this);
    RemoveAllTutorialMessages();
    Resume(0.5f);
}

// Hides only the wish bar and sets no lock, unlike PlayerHudHidden, which covers the player's
// whole HUD.
void MagicCarpetRideStoryEventResolver::PlayerWishStatusHudHidden(const Data&) {
    const Ref<Player> player = Manager()->localPlayer;
    if (player && player->hud && player->hud->wishStatusBar)
        player->hud->wishStatusBar->SetVisible(false);
}

void MagicCarpetRideStoryEventResolver::PlayerWishStatusHudShown(const Data&) {
    const Ref<Player> player = Manager()->localPlayer;
    if (player && player->hud && player->hud->wishStatusBar)
        player->hud->wishStatusBar->SetVisible(true);
}

// Sets just this one flag and keeps any other locks the player has. Locking twice is the same as
// locking once.
void MagicCarpetRideStoryEventResolver::PlayerSpecialLocked(const Data&) {
    if (const Ref<Player> player = Manager()->localPlayer)
        player->lockOption |= int(Player::LockOption::specialLocked);
}

// Clears the same flag alone, so a single unlock is enough however many times it was locked, and
// other locks stay in force.
void MagicCarpetRideStoryEventResolver::PlayerSpecialUnlocked(const Data&) {
    if (const Ref<Player> player = Manager()->localPlayer)
        player->lockOption &= ~int(Player::LockOption::specialLocked);
}

}
