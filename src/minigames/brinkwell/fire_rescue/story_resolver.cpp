/*
 * Runs the guided fire drill by answering story events with steps in the room. `Startup` maps
 * event names to handlers, which either act at once or begin a wait: lock the story, show a
 * message, subscribe to a game event and return. When that event comes, its handler unsubscribes,
 * tidies up and calls `GoOn` after a short delay. During some waits a per-frame follower rewrites
 * the message to suit what the player is doing. The waits share members such as `m_HighlightArea`
 * and `tutorialMessage`, so they have to run one at a time and in the story's order.
 */
#include "minigames/brinkwell/fire_rescue/story_resolver.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/renderer.h"
#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/brinkwell/fire_rescue/building.h"
#include "minigames/brinkwell/fire_rescue/character.h"
#include "minigames/brinkwell/fire_rescue/character_actions.h"
#include "minigames/brinkwell/fire_rescue/character_areas.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/danger_status.h"
#include "minigames/brinkwell/fire_rescue/drop_area.h"
#include "minigames/brinkwell/fire_rescue/fire.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/markers.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/controls/touch_help_message.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/tutorial/tutorial_highlight_area.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueStoryEventResolver,
             Brinkwell::BrinkwellStoryEventResolver, Fields(pointerArrowTemplate),
             Watched(tutorialMessage))

namespace Brinkwell::FireRescue {
namespace {

using namespace Dudu;
using Decisions::Story::StoryBackgroundFrame;
using Decisions::Story::StoryNodeEventData;
using Self = FireRescueStoryEventResolver;

constexpr float FlashDelay = 0.05f;
constexpr float FlashSeconds = 0.2f;
constexpr float BarShowDelay = 2;
constexpr float RevealSeconds = 0.3f;
constexpr float BarrelRevealSeconds = 0.2f;
constexpr float BinRevealDelay = 0.2f;
constexpr float ButtonLabelSeconds = 5;
// A body slower than this counts as standing still, so a little leftover drift does not change the
// advice in `FollowFireText`.
constexpr float SprayStillSpeed = 0.2f;
constexpr float AlarmLead = 2;
constexpr float WidgetOutSeconds = 0.3f;
// How far up the screen from the thing's foot the arrow bobs: above the top of the cabinet, above
// the bin's count, and in the open doorway, as the door's top may be out of sight.
constexpr float CabinetArrowHeight = 1.2f;
constexpr float BinArrowHeight = 1.55f;
constexpr float DoorArrowHeight = 0.75f;
// Shared by the text followers of all the waits, as one runs at a time. A wait has to remove its
// follower before the next adds another, or both would write to the message.
constexpr char FollowId[] = "follow";
constexpr char LabelTimerId[] = "label";

}

// Dereferences the instance without a test, so it may be used only while the game manager exists.
// `Startup` can run without one and asks for the instance itself.
FireRescueGameManager& Self::Manager() const {
    return *FireRescueGameManager::Instance();
}

bool Self::IsTouch() const {
    return Manager().isTouchEnabled;
}

std::string Self::MoveText(bool isTouch) {
    return isTouch ? "<color=yellow>Press anywhere and drag your finger</color> to move in a "
                     "direction\nMove to the <color=yellow>highlighted area</color>"
                   : "Press the <color=yellow>UP, DOWN, RIGHT, or LEFT arrow keys</color> to move "
                     "in a direction.\nMove to the <color=yellow>highlighted area</color>";
}

std::string Self::RequestText(bool isTouch) {
    return fmt::format("Press the <color=yellow>{}</color> to request a <color=yellow>fire "
                       "extinguisher</color>",
                       isTouch ? "action button" : "SPACE key");
}

std::string Self::PickupExtinguisherText(bool isTouch) {
    return fmt::format(
        "Press the <color=yellow>{}</color> to pick up the <color=yellow>fire extinguisher</color>",
        isTouch ? "action button" : "SPACE key");
}

std::string Self::PickupBarrelText(bool isTouch) {
    return fmt::format(
        "Press the <color=yellow>{}</color> to pickup a <color=yellow>barrel</color>",
        isTouch ? "action button" : "SPACE key");
}

std::string Self::DropText(bool isTouch) {
    return fmt::format("Press the <color=yellow>{}</color> to drop the pickup in hand",
                       isTouch ? "action button" : "SPACE key");
}

std::string Self::DepositText(bool isTouch) {
    return fmt::format("Press the <color=yellow>{}</color> to deposit the "
                       "<color=yellow>barrel</color> into the <color=yellow>bin</color>",
                       isTouch ? "action button" : "SPACE key");
}

// The event table is filled even when there is no game manager; in that case it returns before
// adding any level conditions to the story.
void Self::Startup() {
    eventItems = {
        {WAIT_FOR_MOVE_TO_POSITION, {this, &Self::WaitForMoveToPosition}},
        {WAIT_FOR_FIRE_EXTINGUISHER_COLLECTED, {this, &Self::WaitForFireExtinguisherCollected}},
        {WAIT_FOR_FIRES_PUT_OUT, {this, &Self::WaitForFiresPutOut}},
        {WAIT_FOR_BOMB_COLLECTED, {this, &Self::WaitForBombCollected}},
        {WAIT_FOR_MOVE_TO_EXIT, {this, &Self::WaitForMoveToExit}},
        {SET_BACKGROUND_FRAME_HIDDEN, {this, &Self::SetBackgroundFrameHidden}},
        {SET_BACKGROUND_FRAME_SHOWN, {this, &Self::SetBackgroundFrameShown}},
        {SET_BACKGROUND_BARS_HIDDEN, {this, &Self::SetBackgroundBarsHidden}},
        {SET_BACKGROUND_BARS_SHOWN, {this, &Self::SetBackgroundBarsShown}},
        {HIGHLIGHT_HEALTH_BAR, {this, &Self::HighlightPlayerHealthBar}},
        {HIGHLIGHT_EXTINGUISHER_BAR, {this, &Self::HighlightExtinguisherBar}},
        {SHOW_BOMBS, {this, &Self::ShowBombs}},
        {WAIT_FOR_ALL_BOMBS_COLLECTED, {this, &Self::WaitForAllBombsCollected}},
        {HIDE_CHARACTER_INFO_HIGHLIGHTS, {this, &Self::HideCharacterInfoHighlights}},
        {SHOW_HIGHLIGHTED_MOVEMENT_AREA, {this, &Self::ShowHighlighedMovementArea}},
        {SHOW_EXTINGUISHER_PICKUP_AREA, {this, &Self::ShowExtinguisherPickupArea}},
        {WAIT_FOR_FIRE_ALARM_RING, {this, &Self::WaitForAlaramRing}},
    };
    // Comes after the assignment above, which replaces the whole table and would discard entries
    // added earlier.
    AddBrandEvents(this);
    const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance();
    if (!manager)
        return;
    const FireRescuePlayerData player = FireRescueUtils::GetPlayer();
    const int enabled = manager->gameData->GetEnabledLevelsCount();
    // A difficulty is finished when its completed levels number exactly the enabled ones: with 12
    // enabled, 11 is not enough.
    const auto finished = [&](DifficultyOption difficulty) {
        return player.GetLevelCompleteCount(0, difficulty) == enabled;
    };
    const bool easy = finished(DifficultyOption::EASY);
    const bool medium = finished(DifficultyOption::MEDIUM);
    const bool hard = finished(DifficultyOption::HARD);
    // Unlike the brand's other games, a player who has finished everything is told so.
    if (easy && medium && hard)
        storyManager->AddCondition(ALL_LEVELS_COMPLETED, 1);
    AddLevelConditions(easy, medium, hard);
}

void Self::StoryPlay(const StoryNodeEventData& eventData) {
    BrinkwellStoryEventResolver::StoryPlay(eventData);
    // `BeginWait` hides the story canvas, so it is brought back whenever the story plays on.
    storyManager->SetCanvasVisible(true);
}

// The bars come back as they are, without coming in.
void Self::SetBackgroundBarsShown(const StoryNodeEventData&) {
    if (const auto frame = GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive))
        frame->SetBarsVisible(true);
}

// The bar stays up while it is lit, until the highlights are taken away: the character's own
// health bar would hide again after a few seconds.
void Self::HighlightPlayerHealthBar(const StoryNodeEventData&) {
    const Ref<PlayerCharacterInfo> info = Manager().localPlayer->character->ShowInfo(0);
    if (info->healthBar)
        info->healthBar->Show(BarShowDelay);
    // Turns off the other highlight, so that the health bar alone is lit at this step.
    info->SetExtinguisherHighlightActive(false);
    info->SetHealthHighlightActive(true);
}

// Both bars are barred from hiding, not just the lit one, so the health bar from the step before
// stays up beside the fuel bar. `HideCharacterInfoHighlights` gives them leave to hide again.
void Self::HighlightExtinguisherBar(const StoryNodeEventData&) {
    const Ref<PlayerCharacter> character = Manager().localPlayer->character;
    const Ref<PlayerCharacterInfo> info = character->ShowInfo(0);
    if (info->extinguisherFuelBar)
        info->extinguisherFuelBar->canHide = false;
    if (info->healthBar)
        info->healthBar->canHide = false;
    if (info->extinguisherFuelBar)
        info->extinguisherFuelBar->Show(BarShowDelay);
    info->SetExtinguisherHighlightActive(true);
}

// Undoes both highlight steps and can be called when neither has run; if the character or its info
// panel is absent, there is nothing to undo.
void Self::HideCharacterInfoHighlights(const StoryNodeEventData&) {
    const Ref<PlayerCharacter> character = Manager().localPlayer->character;
    if (!character || !character->info)
        return;
    const Ref<PlayerCharacterInfo> info = character->info;
    // The bars are converted to their common base so that one loop serves both; either may be
    // null.
    for (const Ref<InfoBar>& bar :
         {Ref<InfoBar>(info->extinguisherFuelBar), Ref<InfoBar>(info->healthBar)}) {
        if (!bar)
            continue;
        // Restored before `Hide` is asked for, since `HighlightExtinguisherBar` had switched it
        // off.
        bar->canHide = true;
        bar->Hide(BarShowDelay);
    }
    info->SetHealthHighlightActive(false);
    info->SetExtinguisherHighlightActive(false);
}

// Searches inactive objects as well, because an area is dark until its step lights it. A missing
// area throws, naming the id, instead of leaving the player with a step that points nowhere. The
// first match is used if an id occurs twice.
Ref<TutorialHighlightArea> Self::HighlightArea(std::string_view id) const {
    for (const Ref<TutorialHighlightArea>& area :
         Manager().sceneEnvironment->GetComponentsInChildren<TutorialHighlightArea>(
             Search::WithInactive)) {
        if (area->id == id)
            return area;
    }
    throw std::runtime_error(fmt::format("the fire drill has no highlight area '{}'", id));
}

// Looks up by the same rules as `HighlightArea`, but for the volume that notices the character,
// not the one that is seen.
Ref<CharacterAreaTrigger> Self::TriggerArea(std::string_view id) const {
    for (const Ref<CharacterAreaTrigger>& trigger :
         Manager().sceneEnvironment->GetComponentsInChildren<CharacterAreaTrigger>(
             Search::WithInactive)) {
        if (trigger->id == id)
            return trigger;
    }
    throw std::runtime_error(fmt::format("the fire drill has no trigger area '{}'", id));
}

// The arrow hangs under an object of the room, not under this resolver, so it would stay behind if
// it were not destroyed here.
void Self::OnDestroy() {
    HidePointerArrow();
    BrinkwellStoryEventResolver::OnDestroy();
}

// Keeps a single arrow, moving it by destroying the old one and making another. `FollowBarrelText`
// calls this every frame, so an arrow already over the same object is left alone; otherwise it
// would be remade each frame and never get to bob. In that case a different `height` is ignored.
void Self::ShowPointerArrow(const Ref<SceneObject>& over, float height) {
    if (m_PointerArrow && m_PointerArrow->GetObject()->GetParent() == over)
        return;
    HidePointerArrow();
    // The arrow turns to the camera, so its own up is the screen's.
    m_PointerArrow = Instantiate<TutorialPointerArrow>(pointerArrowTemplate, over);
    m_PointerArrow->originLocalPosition = Vector3::Up * height;
    // The content is placed by hand too, so the arrow is at its height from the start and not
    // first at the object's foot.
    if (m_PointerArrow->contentTransform)
        m_PointerArrow->contentTransform->SetLocalPosition(m_PointerArrow->originLocalPosition);
}

// Does nothing when no arrow is up, so the steps call it freely. Clearing the reference lets the
// next `ShowPointerArrow` make a new one.
void Self::HidePointerArrow() {
    if (m_PointerArrow)
        Destroy(m_PointerArrow->GetObject());
    m_PointerArrow = {};
}

// The drill works with the first cabinet in the room's list. The test for an empty list must stay
// ahead of `front()`, which is undefined on an empty vector.
Ref<ExtinguisherPickupArea> Self::FirstPickupArea() const {
    const SceneEnvironment& environment = *Manager().sceneEnvironment;
    if (environment.extinguisherPickupAreas.empty())
        throw std::runtime_error("the fire drill has no extinguisher cabinet");
    return environment.extinguisherPickupAreas.front();
}

Ref<PickupDropArea> Self::FirstDropArea() const {
    const SceneEnvironment& environment = *Manager().sceneEnvironment;
    if (environment.bombDropAreas.empty())
        throw std::runtime_error("the fire drill has no bin");
    return environment.bombDropAreas.front();
}

void Self::ShowHighlighedMovementArea(const StoryNodeEventData&) {
    HighlightArea(HighlightAreaId::MOVE_AREA)->SetIsActive(true);
}

void Self::Flash() {
    Manager().PlayScreenFlash(FlashDelay, FlashSeconds);
}

// Lifts the object by `RevealRise`, unseen, and lets it drop back with a bounce once `startDelay`
// is over. The resting place is read from where the object stands at the call, so it must not be
// called again while a drop is running, or a point in mid-air would become the resting place.
void Self::RevealDrop(Ref<SceneObject> object, float startDelay, float duration, Action<> onStart,
                      Action<> onComplete) {
    const std::vector<Ref<Renderer>> renderers =
        object->GetComponentsInChildren<Renderer>(Search::WithInactive);
    // The renderers are switched off rather than the object, which has to stay active to run its
    // own motion.
    for (const Ref<Renderer>& renderer : renderers)
        renderer->SetEnabled(false);
    const Vector3 rest = object->GetLocalPosition();
    object->SetLocalPosition(rest + Vector3::Up * RevealRise);
    auto drop =
        MakeMotion<PositionMotion>({duration, Bounce::easeOut, startDelay}, rest, object, true);
    // Bound to the object, and each renderer is tested again, because parts may have been
    // destroyed during the delay. All renderers found are enabled, including any that were off
    // before the call.
    drop->onStart = {object, [renderers, onStart] {
                         for (const Ref<Renderer>& renderer : renderers) {
                             if (renderer)
                                 renderer->SetEnabled(true);
                         }
                         if (onStart)
                             onStart();
                     }};
    drop->onComplete = std::move(onComplete);
    // The motion lives on the dropped object, so it ends with that object and is not touched by
    // `StopAllSteps`, which works on this resolver.
    object->GetOrAddComponent<MotionManager>()->Add(drop, true, true);
}

void Self::ShowExtinguisherPickupArea(const StoryNodeEventData&) {
    // The floor tiles marked for the cabinet are emptied so that it can stand in their place.
    for (const Ref<FloorTile>& tile : Manager().sceneEnvironment->floorTiles) {
        if (tile && tile->id == FloorTileId::EXTINGUISHER_PICKUP_AREA)
            tile->SetMeshAsEmpty();
    }
    const Ref<ExtinguisherPickupArea> area = FirstPickupArea();
    // Activated before the drop; `RevealDrop` hides its renderers in the same call, so the cabinet
    // does not appear at rest first.
    area->GetObject()->SetActive(true);
    HighlightArea(HighlightAreaId::COLLECT_EXTINGUISHER)->SetIsActive(true);
    RevealDrop(area->GetObject(), 0, RevealSeconds);
    Flash();
}

// Brings in the bin and the barrels together. The barrels drop at once and land after 0.2 seconds;
// the bin starts at 0.2 and lands at 0.5.
void Self::ShowBombs(const StoryNodeEventData&) {
    FireRescueGameManager& manager = Manager();
    for (const Ref<FloorTile>& tile : manager.sceneEnvironment->floorTiles) {
        if (tile && tile->id == FloorTileId::BOMB_DROP_OFF_AREA)
            tile->SetMeshAsEmpty();
    }
    const Ref<PickupDropArea> bin = FirstDropArea();
    bin->GetObject()->SetActive(true);
    RevealDrop(bin->GetObject(), BinRevealDelay, RevealSeconds,
               {bin, [bin] {
                    // The bin's info waits for the end of the frame in which the bin becomes
                    // visible.
                    ComponentExtensions::WaitForFrameEnd(bin, {bin, [bin] { bin->ShowInfo(); }});
                }});
    for (const Ref<Bomb>& bomb : manager.sceneEnvironment->bombs) {
        if (!bomb)
            continue;
        bomb->GetObject()->SetActive(true);
        // All the barrels' arrows share one id, by which `OnBarrelPickupStarted` later removes
        // them.
        manager.AddSceneMarkerArrow(MarkerArrowId::BOMB, bomb->GetObject(), Vector3::Zero,
                                    MarkerAnchorOffset);
        // While the motion sets the position, physics must not pull on the barrel too. It is also
        // marked busy until it lands, and both are undone when the drop completes.
        bomb->SetRigidBodyKinematic(true);
        bomb->isBusy = true;
        RevealDrop(bomb->GetObject(), 0, BarrelRevealSeconds, {},
                   {bomb, [bomb] {
                        bomb->SetRigidBodyKinematic(false);
                        bomb->isBusy = false;
                    }});
    }
    Flash();
}

// Remembers the newest message, which is the one `FollowText` rewrites. An older message is not
// removed, so a wait should clear the messages before the next shows its own.
Ref<TutorialMessage> Self::ShowTutorialMessage(std::string label, Vector2 position) {
    tutorialMessage = ShowTutorialUIMessage(std::move(label), position);
    return tutorialMessage;
}

void Self::RemoveAllTutorialMessages() {
    // Goes through the container instead of `tutorialMessage`, so earlier and hidden messages are
    // destroyed as well.
    if (const Ref<SceneObject> messages = GetMessagesTransform()) {
        for (const Ref<TutorialMessage>& message :
             messages->GetComponentsInChildren<TutorialMessage>(Search::WithInactive))
            Destroy(message->GetObject());
    }
}

// Called every frame by the followers. The pulse plays only when `UpdateText` returns true;
// without that test it would start afresh each frame.
void Self::FollowText(const std::string& text) {
    if (tutorialMessage && tutorialMessage->UpdateText(text))
        tutorialMessage->PlayContentUpdatePulse();
}

// Opens every wait. The story stays locked and out of sight until the wait ends in `GoOn`, so a
// new wait needs a path that is sure to reach it.
void Self::BeginWait() {
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    storyManager->RemoveCurrentMessages();
}

// The delay is filed on this resolver, so a later `StopAllSteps` or `StopAllDelayCallbacks` would
// cancel it and leave the story locked. Stop the old steps first, then call this.
void Self::EndWaitAfter(float seconds) {
    ComponentExtensions::DelayCallback(this, seconds, {this, &Self::GoOn});
}

// Ends the text follower and any pending delay, including one set by `EndWaitAfter`. Event
// subscriptions are not touched; each handler removes its own.
void Self::StopAllSteps() {
    ComponentExtensions::StopAllDelayCallbacks(this);
    ComponentExtensions::RemoveUpdateBehaviours(this);
}

// The highlight was lit by `ShowHighlighedMovementArea`; here it is only looked up, to carry the
// marker arrow and to be put out later. The trigger is what notices the arrival, so it is switched
// on now.
void Self::WaitForMoveToPosition(const StoryNodeEventData&) {
    BeginWait();
    FireRescueGameManager& manager = Manager();
    m_HighlightArea = HighlightArea(HighlightAreaId::MOVE_AREA);
    m_TriggerArea = TriggerArea(TriggerAreaId::MOVE_AREA);
    m_TriggerArea->SetIsActive(true);
    manager.AddSceneMarkerArrow(MarkerArrowId::MOVE_AREA, m_HighlightArea->GetObject(),
                                Vector3::Zero, MarkerAnchorOffset);
    ShowTutorialMessage(MoveText(IsTouch()), MessagePosition);
    // Only touch players get the drag hint, so only they need the listener that takes it away at
    // their first move.
    if (IsTouch()) {
        manager.hud->ShowTouchControlsHelpMessage(0.5f);
        manager.localPlayer->onMoveStarted.Add(this, &Self::OnMoveStarted);
    }
    m_TriggerArea->onCharacterEnter.Add(this, &Self::OnMoveAreaEntered);
}

void Self::OnMoveStarted() {
    FireRescueGameManager& manager = Manager();
    // Unsubscribed at once, as the hint has to be dismissed a single time, not at every move.
    manager.localPlayer->onMoveStarted.Remove(this, &Self::OnMoveStarted);
    for (const Ref<TouchControlsHelpMessage>& help :
         manager.hud->messagesTransform->GetComponentsInChildren<TouchControlsHelpMessage>())
        help->AnimateOut(0);
}

// The trigger goes off immediately so that the arrival counts once. The highlight stays lit for
// half a second more and goes out as the story resumes.
void Self::OnMoveAreaEntered() {
    m_TriggerArea->onCharacterEnter.Remove(this, &Self::OnMoveAreaEntered);
    Manager().RemoveSceneMarkerArrow(MarkerArrowId::MOVE_AREA);
    m_TriggerArea->SetIsActive(false);
    RemoveAllTutorialMessages();
    ComponentExtensions::DelayCallback(this, 0.5f, {this, [this] {
                                                        // The area may have been destroyed during the delay,
                                                        // but the story has to go on either way.
                                                        if (m_HighlightArea)
                                                            m_HighlightArea->SetIsActive(false);
                                                        GoOn();
                                                    }});
}

// Runs in three stages, each handler subscribing the next: `OnRequestStarted` when the cabinet is
// asked, `OnRequestCompleted` when it has finished, and `OnPickupStarted` when the extinguisher is
// taken, which ends the wait.
void Self::WaitForFireExtinguisherCollected(const StoryNodeEventData&) {
    BeginWait();
    m_PickupArea = FirstPickupArea();
    m_HighlightArea = HighlightArea(HighlightAreaId::COLLECT_EXTINGUISHER);
    ShowTutorialMessage("<color=yellow>Move to the highlighted area</color>\nFace towards the "
                        "crate to select it",
                        MessagePosition);
    ShowPointerArrow(m_PickupArea->GetObject(), CabinetArrowHeight);
    ComponentExtensions::AddUpdateBehaviour(this, {this, &Self::FollowRequestText}, FollowId);
    m_PickupArea->onRequestStarted.Add(this, &Self::OnRequestStarted);
}

void Self::FollowRequestText() {
    const LocalPlayer& player = *Manager().localPlayer;
    // The first test must come first: the action is fetched and dereferenced only if the player
    // has it.
    const bool canRequest = player.HasRequestExtinguisherAction() &&
                            player.GetAction<PlayerRequestExtinguisherAction>()->IsValid();
    if (!canRequest) {
        FollowText("<color=yellow>Move to the highlighted area</color>\nFace towards the crate "
                   "to select it");
        return;
    }
    FollowText(RequestText(IsTouch()));
    const Ref<FireRescuePlayerControls> controls = Manager().hud->playerControls;
    // Makes the lines below run once although this is called every frame: they make the controls
    // visible, so the next call returns here. With a keyboard there is no button to introduce.
    if (!IsTouch() || controls->isVisible)
        return;
    controls->SetVisible(true);
    const Ref<PressButton> button = controls->actionButton;
    button->PlayHighlightPulse();
    button->AnimateInInfoLabel(0);
    // Kept so that `OnActionButtonFirstPress` can tell whether the label is still due to leave.
    // The callback is bound to the button, the only thing it uses.
    m_LabelTimer =
        ComponentExtensions::DelayCallback(this, LabelTimerId, ButtonLabelSeconds,
                                           {button, [button] { button->AnimateOutInfoLabel(0); }});
    button->onPressDown.Add(this, &Self::OnActionButtonFirstPress);
}

void Self::OnActionButtonFirstPress() {
    const Ref<PressButton> button = Manager().hud->playerControls->actionButton;
    button->onPressDown.Remove(this, &Self::OnActionButtonFirstPress);
    button->StopHighlightPulse();
    // Its label goes at once unless its time is up already.
    if (std::exchange(m_LabelTimer, {})) {
        ComponentExtensions::StopDelayCallback(this, LabelTimerId);
        button->AnimateOutInfoLabel(0);
    }
}

void Self::OnRequestStarted() {
    // The rest of this handler takes down the prompts for the request, which must not be repeated
    // while the cabinet is at work.
    m_PickupArea->onRequestStarted.Remove(this, &Self::OnRequestStarted);
    m_PickupArea->isActive = false;
    HidePointerArrow();
    ComponentExtensions::RemoveUpdateBehaviour(this, FollowId);
    if (m_HighlightArea)
        m_HighlightArea->SetIsActive(false);
    // Hidden and not destroyed, because `OnRequestCompleted` shows the same message again for the
    // pickup.
    if (tutorialMessage)
        tutorialMessage->SetVisible(false);
    m_PickupArea->onRequestCompleted.Add(this, &Self::OnRequestCompleted);
    // The extinguisher comes out on the doors' opening; it may not burn nor show its panel.
    ComponentExtensions::WaitForFrameEnd(
        this,
        {this, [this] {
             // If nothing is found under the cabinet, `m_Extinguisher` is left as it was and
             // `OnRequestCompleted` searches the room's list instead. The panel switched off here
             // comes back in `OnPickupStarted`.
             if (const Ref<Extinguisher> made =
                     m_PickupArea->GetComponentInChildren<Extinguisher>(Search::WithInactive)) {
                 m_Extinguisher = made;
                 made->isInfoEnabled = false;
                 made->healthDamageFactor = 0;
             }
         }});
}

void Self::OnRequestCompleted() {
    m_PickupArea->onRequestCompleted.Remove(this, &Self::OnRequestCompleted);
    FireRescueGameManager& manager = Manager();
    // A fallback for when the search under the cabinet found nothing. The loop does not stop at a
    // match, so the last extinguisher in the list that is not busy is taken.
    if (!m_Extinguisher) {
        for (const Ref<Extinguisher>& extinguisher : manager.sceneEnvironment->extinguishers) {
            if (extinguisher && !extinguisher->isBusy)
                m_Extinguisher = extinguisher;
        }
    }
    if (m_Extinguisher)
        manager.AddSceneMarkerArrow(MarkerArrowId::EXTINGUISHER, m_Extinguisher->GetObject(),
                                    Vector3::Zero, MarkerAnchorOffset);
    ComponentExtensions::WaitForFrameEnd(this, {this, [this] {
                                                    if (tutorialMessage)
                                                        tutorialMessage->SetVisible(true);
                                                }});
    // Reuses the id freed in `OnRequestStarted`. This follower replaces the request text still on
    // the hidden message.
    ComponentExtensions::AddUpdateBehaviour(this, {this, &Self::FollowExtinguisherPickupText},
                                            FollowId);
    manager.localPlayer->character->onPickupStarted.Add(this, &Self::OnPickupStarted);
}

// The collect action may be absent, so it is tested before being asked. The prompt names the
// button only while a pickup is really possible.
void Self::FollowExtinguisherPickupText() {
    const LocalPlayer& player = *Manager().localPlayer;
    if (player.pickupCollectAction && player.pickupCollectAction->IsValid())
        FollowText(PickupExtinguisherText(IsTouch()));
    else
        FollowText("Move near and face towards the <color=yellow>fire extinguisher</color> to "
                   "select it for pickup");
}

void Self::OnPickupStarted(Ref<Pickup> pickup) {
    // Another kind of pickup leaves the subscription in place, and the wait goes on.
    if (!pickup || pickup->type != PickupType::EXTINGUISHER)
        return;
    FireRescueGameManager& manager = Manager();
    manager.localPlayer->character->onPickupStarted.Remove(this, &Self::OnPickupStarted);
    pickup->isInfoEnabled = true;
    ComponentExtensions::RemoveUpdateBehaviour(this, FollowId);
    manager.RemoveSceneMarkerArrow(MarkerArrowId::EXTINGUISHER);
    RemoveAllTutorialMessages();
    // Has to come before `EndWaitAfter`: in the other order it would cancel the delay that lets
    // the story go on.
    StopAllSteps();
    EndWaitAfter(1);
}

// Stages a fire that spreads with the alarm ringing. The ignition clock is wound forward here, the
// danger manager starts once the HUD is in, and the wait ends after the room's fire has
// intensified.
void Self::WaitForAlaramRing(const StoryNodeEventData&) {
    BeginWait();
    FireRescueGameManager& manager = Manager();
    for (const Ref<FloorFireIgnitionTile>& tile : manager.sceneEnvironment->ignitionFloorTiles) {
        if (!tile)
            continue;
        tile->SetConnectedTilesActive(false);
        tile->SetIsActive(true);
    }
    FireRescueSessionData& session = manager.sessionData;
    // Leaves two seconds on the ignition clock, so the player need not sit through the whole wait.
    // With a wait of 20 the passed time becomes 18 and the bar opens at 0.9. The room's wait has
    // to be longer than `AlarmLead`, or the passed time would not be above zero.
    session.ignitionPassedTime = session.ignitionWaitTime - AlarmLead;
    FireRescueIgnitionTimerBar& bar = *manager.hud->ignitionTimerBar;
    bar.SetCurrent(session.ignitionPassedTime / session.ignitionWaitTime);
    // Both calls are needed: `SetAnimatedIn` restores the position but not the alpha.
    bar.SetVisible(true);
    bar.SetAnimatedIn();
    manager.hud->AnimateInTop({this, &Self::OnAlarmHudIn});
}

// Runs when the top of the HUD has come in, so the danger manager does not start while the timer
// is still out of view.
void Self::OnAlarmHudIn() {
    FireRescueGameManager& manager = Manager();
    if (const Ref<SceneDangerStatusManager> danger =
            manager.GetComponent<SceneDangerStatusManager>())
        danger->SetActivated();
    PlayerCharacter& character = *manager.localPlayer->character;
    // The character cannot aim at the fire until `WaitForFiresPutOut` allows it, so the fire is
    // still there for the step that teaches spraying. The damage factor of 0 keeps this fire from
    // hurting the character meanwhile.
    character.canTargetFire = false;
    character.healthDamageFactor = 0;
    manager.onRoomFireIntensify.Add(this, &Self::OnFireIntensified);
}

void Self::OnFireIntensified() {
    FireRescueGameManager& manager = Manager();
    // Only the first intensifying matters. The danger manager, switched on in `OnAlarmHudIn`, is
    // switched off again so that it does not run on into the next steps.
    manager.onRoomFireIntensify.Remove(this, &Self::OnFireIntensified);
    if (const Ref<SceneDangerStatusManager> danger =
            manager.GetComponent<SceneDangerStatusManager>())
        danger->SetDeactivated();
    ComponentExtensions::DelayCallback(
        this, 1, {this, [this] {
                      // The slide is not waited for; the story goes on while the timer leaves. The
                      // manager is asked for afresh, as this runs a second later.
                      Manager().hud->ignitionTimerBar->PlayAnimateOut(0, WidgetOutSeconds);
                      GoOn();
                  }});
}

// Gives back the aiming that `OnAlarmHudIn` took away, then follows the player with advice while
// `OnFireTargetRemoved` counts down the fires.
void Self::WaitForFiresPutOut(const StoryNodeEventData&) {
    BeginWait();
    FireRescueGameManager& manager = Manager();
    manager.localPlayer->character->canTargetFire = true;
    ShowTutorialMessage("Move near the <color=yellow>fire</color> with an extinguisher in hand",
                        MessagePosition);
    ComponentExtensions::AddUpdateBehaviour(this, {this, &Self::FollowFireText}, FollowId);
    manager.onFireTargetRemoved.Add(this, &Self::OnFireTargetRemoved);
}

void Self::FollowFireText() {
    const PlayerCharacter& character = *Manager().localPlayer->character;
    bool inRange = false;
    // Asks physics every frame which fire colliders lie within the extinguisher's range of the
    // character, triggers included. The mask may let in other objects, so the object's name
    // decides.
    for (const Ref<Collider>& collider : Physics3D::Overlap(
             Probe::Sphere(character.WorldPosition(), GameConstants::fireExtinguisherAttackRange),
             QueryFilter(character.fireTargetLayerMask, Triggers::Hit))) {
        if (collider->GetObject()->GetName() == SceneObjectName::FIRE_TARGET)
            inRange = true;
    }
    // Getting into range comes first, then standing still. A character no longer steering but
    // still sliding at 0.2 or more, or in the air, is told to stop moving.
    if (!inRange)
        FollowText("Move near the <color=yellow>fire</color> with an extinguisher in hand");
    else if (character.isOnFloor && !character.isMoving &&
             character.BodyVelocitySpeed() < SprayStillSpeed)
        FollowText("Stay still while within range to put the <color=yellow>fire</color> out "
                   "completely");
    else
        FollowText("Stop moving to shoot extinguisher foam at the <color=yellow>fire</color>");
}

void Self::OnFireTargetRemoved(Ref<FireTarget>) {
    // A fire leaves the environment's list as it goes, so the list is read at the end of the
    // frame, when the removal is done.
    ComponentExtensions::WaitForFrameEnd(this, {this, &Self::CheckFiresLeft});
}

// If two fires go out in one frame this can run twice with none left. The second run cancels the
// first run's delay through `StopAllSteps` and sets its own, so the story still goes on once.
void Self::CheckFiresLeft() {
    FireRescueGameManager& manager = Manager();
    if (manager.sceneEnvironment->HasFireTargets()) {
        FollowText("Put out all the <color=yellow>fires</color> in the room");
        return;
    }
    manager.onFireTargetRemoved.Remove(this, &Self::OnFireTargetRemoved);
    StopAllSteps();
    RemoveAllTutorialMessages();
    EndWaitAfter(0.5f);
}

void Self::WaitForBombCollected(const StoryNodeEventData&) {
    BeginWait();
    FireRescueGameManager& manager = Manager();
    m_DropArea = FirstDropArea();
    m_HighlightArea = HighlightArea(HighlightAreaId::DROP_BOMB_AREA);
    // The character may still be holding the extinguisher and must drop it before taking a barrel,
    // so the first text depends on whether the hands are full.
    const bool holding = manager.localPlayer->character->HasPickup();
    ShowTutorialMessage(holding ? DropText(IsTouch())
                                : "Face towards and move near a <color=yellow>barrel</color> to "
                                  "select it for pickup",
                        MessagePosition);
    ComponentExtensions::AddUpdateBehaviour(this, {this, &Self::FollowBarrelText}, FollowId);
    manager.localPlayer->character->onPickupStarted.Add(this, &Self::OnBarrelPickupStarted);
    m_DropArea->onBombCollectStarted.Add(this, &Self::OnBinCollectStarted);
}

// Tests from the first need to the last: empty hands, the wrong thing in hand, a barrel with the
// bin selected, and a barrel still to be carried over. The bin is highlighted in the last case
// only.
void Self::FollowBarrelText() {
    const LocalPlayer& player = *Manager().localPlayer;
    const PlayerCharacter& character = *player.character;
    // The bin's ring and the arrow over it show while a barrel is carried toward it.
    const auto highlight = [this](bool value) {
        if (m_HighlightArea)
            m_HighlightArea->SetIsActive(value);
        if (value)
            ShowPointerArrow(m_DropArea->GetObject(), BinArrowHeight);
        else
            HidePointerArrow();
    };
    if (!character.HasPickup()) {
        highlight(false);
        // While the barrel is being lifted neither branch applies, so the last prompt stays up
        // instead of flicking back to the search text.
        const auto& collect = player.pickupCollectAction;
        if (collect && collect->IsValid() && collect->selectedPickup &&
            collect->selectedPickup->type == PickupType::BOMB)
            FollowText(PickupBarrelText(IsTouch()));
        else if (!character.HasActionBehaviour<CollectPickupActionBehaviour>())
            FollowText("Face towards and move near a <color=yellow>barrel</color> to select it "
                       "for pickup");
        return;
    }
    // `pickup` can be dereferenced here because the empty-handed case has already returned.
    if (character.pickup->type != PickupType::BOMB) {
        highlight(false);
        FollowText(DropText(IsTouch()));
        return;
    }
    if (player.HasPickupMoveToDropAreaAction()) {
        highlight(false);
        FollowText(DepositText(IsTouch()));
        return;
    }
    highlight(true);
    FollowText("Move to the highlighted area with the barrel, face towards the "
               "<color=yellow>bin</color> to select it");
}

void Self::OnBarrelPickupStarted(Ref<Pickup> pickup) {
    // Dropping and retaking an extinguisher does not count; the arrows stay until the first barrel
    // is lifted.
    if (!pickup || pickup->type != PickupType::BOMB)
        return;
    Manager().localPlayer->character->onPickupStarted.Remove(this, &Self::OnBarrelPickupStarted);
    Manager().RemoveSceneMarkerArrow(MarkerArrowId::BOMB);
}

void Self::OnBinCollectStarted() {
    // The event comes as a collection starts, with the count not yet raised, so 0 means the first
    // barrel. That one is enough to end this wait.
    if (m_DropArea->collectedCount != 0)
        return;
    m_DropArea->onBombCollectStarted.Remove(this, &Self::OnBinCollectStarted);
    // Only delays are stopped. `FollowBarrelText` keeps running on purpose, since
    // `WaitForAllBombsCollected` adds no follower and relies on this one for the remaining
    // barrels.
    ComponentExtensions::StopAllDelayCallbacks(this);
    if (tutorialMessage) {
        tutorialMessage->SetVisible(false);
        // Changed while hidden and without a pulse, so the message comes back already asking for
        // the next barrel.
        tutorialMessage->UpdateText(
            "Face towards and move near a <color=yellow>barrel</color> to select it for pickup");
    }
    EndWaitAfter(0.2f);
}

// Continues `WaitForBombCollected` and must follow it: the message, its follower and `m_DropArea`
// all come from there. It ends when the room's door opens, so nothing here counts the barrels.
void Self::WaitForAllBombsCollected(const StoryNodeEventData&) {
    BeginWait();
    if (tutorialMessage)
        tutorialMessage->SetVisible(true);
    Manager().onRoomDoorOpened.Add(this, &Self::OnRoomDoorOpened);
}

void Self::OnRoomDoorOpened() {
    Manager().onRoomDoorOpened.Remove(this, &Self::OnRoomDoorOpened);
    // This is where the barrel follower begun two steps earlier is finally removed. It goes before
    // the messages and before `EndWaitAfter`, whose delay it would cancel.
    StopAllSteps();
    RemoveAllTutorialMessages();
    EndWaitAfter(0.5f);
}

// Ends when the door closes, not when it is reached. A room with no door in its list still shows
// the text, only without an arrow.
void Self::WaitForMoveToExit(const StoryNodeEventData&) {
    BeginWait();
    ShowTutorialMessage("Move through the escape door to exit the room", MessagePosition);
    const SceneEnvironment& environment = *Manager().sceneEnvironment;
    if (!environment.roomDoors.empty())
        ShowPointerArrow(environment.roomDoors.front()->GetObject(), DoorArrowHeight);
    Manager().onRoomDoorClosed.Add(this, &Self::OnRoomDoorClosed);
}

// This wait adds no follower, so there are no steps to stop; the arrow and the message are all it
// has to clear before the delay.
void Self::OnRoomDoorClosed() {
    Manager().onRoomDoorClosed.Remove(this, &Self::OnRoomDoorClosed);
    HidePointerArrow();
    RemoveAllTutorialMessages();
    EndWaitAfter(1.75f);
}

}
