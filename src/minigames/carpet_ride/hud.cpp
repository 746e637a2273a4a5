/*
 * Slides the three widget groups on and off the screen, and makes menus, messages and effects from
 * templates, each with its timing. The slides run in one motion manager on the HUD's object and
 * are worked out from resting places saved in OnCreate, so nothing may move the groups before
 * that. Menus and cards go under one container and messages under another, which lets each kind be
 * cleared by itself; flashes, borders and markers hang on the HUD's own object. What belongs to
 * the ride, such as the current level and difficulty, is read from and written to the game
 * manager, while session data feeds the messages.
 */
#include "minigames/carpet_ride/hud.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/markers.h"
#include "minigames/carpet_ride/messages.h"
#include "minigames/carpet_ride/player_controls.h"
#include "minigames/carpet_ride/transitions.h"
#include "minigames/carpet_ride/widgets.h"
#include "minigames/framework/effects/damage_border.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/game_start_message.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::MagicCarpetRideHud::ContentOption, Top, Right, Bottom)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, MaskTransitionTemplate, LevelSelectMenuTemplate,
                    ObjectivesInfoMessageTemplate, HowToPlayInfoMessageTemplate,
                    ScreenFlashTemplate, RoomCompleteMessageTemplate, RoomProgressMessageTemplate,
                    GameStartMessageTemplate, HurryTimeMessageTemplate, OutOfTimeMessageTemplate,
                    LevelAlmostDoneMessageTemplate, OffScreenCollectableLocationsTemplate,
                    GemStreakMessageTemplate, DamageBorderTemplate, canvasGroup, scoreInfo,
                    scoreStreakInfo, scoreComboInfo, wishStatusBar, clock, playerControls,
                    topContentsTransform, bottomContentsTransform, rightContentsTransform,
                    topContentsCanvasGroup, bottomContentsCanvasGroup, rightContentsCanvasGroup,
                    messagesTransform, contentsTransform),
             Methods(OnEventHelpPress, OnEventOptionsPress))

namespace Tellmoor::MagicCarpetRide {

namespace {

using namespace Dudu;

/// How long a game message stays once it is in, and a gem-streak message.
constexpr float GameMessageHoldTime = 3;
constexpr float GemStreakHoldTime = 1.5f;
/// The way through the rooms comes in after this long and stays this long, in seconds.
constexpr float RoomProgressDelay = 0.3f;
constexpr float RoomProgressHoldTime = 2.5f;
/// When the count begins after the start message's own delay.
constexpr float CountdownDelay = 0.5f;

// The manager is made on first use, so callers need not check for one. All slides of the HUD share
// it, which is why a single Clear in ResetToStart drops them together.
Ref<MotionManager> HudMotionsOf(Ref<Component> component) {
    return component->GetObject()->GetOrAddComponent<MotionManager>();
}

}

// Reads the resting places while the groups still stand where the layout put them. Read after a
// slide out, the place off screen would be taken for the resting one, and each later slide would
// be off by that much.
void MagicCarpetRideHud::OnCreate() {
    m_TopOrigin = topContentsTransform->GetAnchoredPosition();
    m_BottomOrigin = bottomContentsTransform->GetAnchoredPosition();
    m_RightOrigin = rightContentsTransform->GetAnchoredPosition();
}

// Built afresh on each call from the saved origins. The last value is an offset and not a place:
// with an origin of x = -20, the right group is put away at x = 280. AnimateIn for a single group
// picks from this array by index, so a change of order here has to be made there too.
std::array<MagicCarpetRideHud::Group, 3> MagicCarpetRideHud::Groups() const {
    // Listed right, top, bottom: the order in which they are put away.
    return {Group{rightContentsTransform, rightContentsCanvasGroup, m_RightOrigin, {300, 0}},
            Group{topContentsTransform, topContentsCanvasGroup, m_TopOrigin, {0, 500}},
            Group{bottomContentsTransform, bottomContentsCanvasGroup, m_BottomOrigin, {0, -300}}};
}

// Changes only the one alpha. The three groups keep their own alphas and positions, so a HUD that
// is shown again looks as its last slide or pose left it.
void MagicCarpetRideHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideHud::SetAnimatedIn() {
    // Grouped slides carry this HUD as their target and are dropped first; one still running would
    // go on moving the widgets after they are set in place.
    HudMotionsOf(this)->Remove(MotionTarget(this));
    for (const Group& group : Groups()) {
        group.rect->SetAnchoredPosition(group.origin);
        group.canvasGroup->SetAlpha(1);
    }
}

void MagicCarpetRideHud::SetAnimatedOut() {
    // As in SetAnimatedIn, a running slide has to go first, or it would carry the groups back from
    // where they are put here.
    HudMotionsOf(this)->Remove(MotionTarget(this));
    for (const Group& group : Groups()) {
        group.rect->SetAnchoredPosition(group.origin + group.away);
        group.canvasGroup->SetAlpha(0);
    }
}

void MagicCarpetRideHud::AnimateIn(float startDelay) {
    std::vector<MotionPtr> slides;
    for (const Group& group : Groups()) {
        // The right group sets off 0.2 seconds after the other two. With a startDelay of 1, top
        // and bottom start at 1 second and the right group at 1.2, and it arrives at 1.6.
        const bool isRight = group.rect == rightContentsTransform;
        const auto slide = MakeMotion<UIPositionMotion>({0.4f, Back::easeOut, isRight ? 0.2f : 0},
                                                        group.origin, group.rect);
        // A group becomes visible only as its own slide begins, so nothing shows during the
        // delays.
        slide->onStart = {this, [fading = group.canvasGroup] { fading->SetAlpha(1); }};
        slides.push_back(slide);
    }
    // The groups are put off screen now and not when the slides start; otherwise a HUD that was
    // showing would stand in place through startDelay and then jump.
    for (const Group& group : Groups()) {
        group.rect->SetAnchoredPosition(group.origin + group.away);
        group.canvasGroup->SetAlpha(0);
    }
    const auto all = MakeGroup(slides, this);
    all->startDelay = startDelay;
    HudMotionsOf(this)->Add(all);
}

void MagicCarpetRideHud::AnimateIn(ContentOption option, float startDelay) {
    // The enum's values are not places in the array: Top is 0 but stands at index 1, and Right is
    // 1 but stands at index 0. Hence the mapping by hand instead of a cast.
    const Group group = Groups()[option == ContentOption::Right ? 0
                                 : option == ContentOption::Top ? 1
                                                                : 2];
    group.canvasGroup->SetAlpha(0);
    group.rect->SetAnchoredPosition(group.origin + group.away);
    // The delay goes straight on the one slide, so the right group does not get its extra 0.2
    // seconds when it comes in alone.
    const auto slide =
        MakeMotion<UIPositionMotion>({0.4f, Back::easeOut, startDelay}, group.origin, group.rect);
    slide->onStart = {this, [fading = group.canvasGroup] { fading->SetAlpha(1); }};
    HudMotionsOf(this)->Add(slide);
}

void MagicCarpetRideHud::AnimateOut(float startDelay) {
    std::vector<MotionPtr> slides;
    for (const Group& group : Groups()) {
        const auto slide = MakeMotion<UIPositionMotion>({0.3f, Quadratic::easeIn},
                                                        group.origin + group.away, group.rect);
        // The reverse of AnimateIn: the alpha drops at the end of the slide, since the group has
        // to be seen while it leaves.
        slide->onComplete = {this, [fading = group.canvasGroup] { fading->SetAlpha(0); }};
        slides.push_back(slide);
    }
    const auto all = MakeGroup(slides, this);
    all->startDelay = startDelay;
    HudMotionsOf(this)->Add(all);
}

void MagicCarpetRideHud::ResetToStart() {
    // Motions go first, so that none is left moving a widget that is being reset. A slide cut
    // short leaves its group part of the way; SetAnimatedIn or SetAnimatedOut then gives it a
    // definite place.
    HudMotionsOf(this)->Clear();
    RemoveDamageBorders();
    RemoveCollectableMarkers();
    ClearContents();
    ClearMessages();
    // These widgets may be absent from a HUD, and each is checked. The group transforms and the
    // two containers have no such check and must be set.
    if (scoreInfo)
        scoreInfo->ResetToStart();
    if (scoreComboInfo)
        scoreComboInfo->ResetToStart();
    if (scoreStreakInfo)
        scoreStreakInfo->ResetToStart();
    if (wishStatusBar)
        wishStatusBar->ResetToStart();
    if (clock)
        clock->ResetToStart();
    if (playerControls)
        playerControls->ResetToStart();
}

// Managers are turned off and not cleared, so their motions keep their progress. Inactive objects
// are included, so that one made active during the pause does not start moving.
void MagicCarpetRideHud::Pause() {
    for (const Ref<MotionManager>& motions :
         GetObject()->GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->SetEnabled(false);
}

// Turns on each manager it finds, whether or not Pause was what turned it off, so a manager kept
// disabled for another reason would not stay so.
void MagicCarpetRideHud::Resume() {
    for (const Ref<MotionManager>& motions :
         GetObject()->GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->SetEnabled(true);
}

void MagicCarpetRideHud::ShowTitleScreen(float startDelay, Action<> onStartPressed) {
    const auto title =
        Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform->GetObject());
    // The start callback is hung on the closing of the title, and is in place before the title
    // begins to come in.
    title->onClosed = std::move(onStartPressed);
    title->AnimateIn(startDelay);
}

// Takes the level and difficulty from the manager as they are at the call, so both must be set by
// then. The manager and its game data are used without a check and have to exist.
void MagicCarpetRideHud::ShowObjectivesInfoMessage(float startDelay) {
    const Ref<MagicCarpetRideGameManager> manager = MagicCarpetRideGameManager::Instance();
    const auto message = Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate,
                                                                 contentsTransform->GetObject());
    const auto labels = MagicCarpetRideUtils::GetObjectiveLabels(
        *manager->gameData, manager->currentLevel, manager->currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->Open(manager->currentDifficulty, SharedStrings::OBJECTIVES_INFO, startDelay);
    message->GetObject()->SetAsLastSibling();
}

void MagicCarpetRideHud::ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                             Action<> onBack) {
    const Ref<MagicCarpetRideGameManager> manager = MagicCarpetRideGameManager::Instance();
    const auto menu =
        Instantiate<LevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform->GetObject());
    const MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    const std::vector<MagicCarpetRideLevelData> levels = manager->gameData->GetEnabledLevels();
    const int open = MagicCarpetRideUtils::GetMaxPassedLevel(*manager->gameData, player,
                                                             manager->currentDifficulty);
    // The card comes in after a fixed second, whatever startDelay the menu was given.
    ShowObjectivesInfoMessage(1);
    for (size_t index = 0; index < levels.size(); ++index) {
        // Availability goes by id, while the label shows num, and the two need not be equal. With
        // open at 3, ids 1 to 3 can be chosen and id 4 is locked.
        const bool isAvailable = levels[index].id <= open;
        const auto button = menu->AddLevel(levels[index].id, isAvailable);
        button->SetLabelText(std::to_string(levels[index].num));
        // The cast gives nothing for a button without stars, so the menu also works with a plain
        // button template. A locked level is skipped as well, and its stars are left as the button
        // made them.
        const auto stars = button.As<LevelSelectStarMenuButton>();
        if (!stars || !isAvailable)
            continue;
        // Stars are found by the level's place among the enabled ones, as ids follow places.
        if (const auto* result = player.FindLevelResult(0, int(index), manager->currentDifficulty))
            stars->SetStarValue(result->statusScore);
        else
            stars->SetStarsVisible(false);
    }
    // Set before onSelected is assigned below, so this first choice cannot run that handler: the
    // game's level stays as it was until the player picks one or goes on.
    menu->SetSelectedValue(player.selectedLevelId);
    menu->AnimateIn(startDelay);
    // The objectives card is a sibling of the menu and not a part of it, so it has to be sent away
    // alongside. It is looked up at that moment, so it does no harm if the card has already gone.
    menu->onAnimateOutStarted = {
        this, [this] {
            for (const auto& card : contentsTransform->GetObject()
                                        ->GetComponentsInChildren<ObjectivesRangeInfoMessage>())
                card->AnimateOut();
        }};
    // A pick changes the game's level at once and refreshes the card to match, but nothing is
    // saved yet. Going back does not undo it here: the manager keeps the last level picked unless
    // the onBack callback changes it.
    menu->onSelected = {this, [this, manager](int id) {
                            manager->levelData = manager->gameData->GetLevel(id);
                            manager->currentLevel = id;
                            for (const auto& card :
                                 contentsTransform->GetObject()
                                     ->GetComponentsInChildren<ObjectivesRangeInfoMessage>()) {
                                const auto labels = MagicCarpetRideUtils::GetObjectiveLabels(
                                    *manager->gameData, id, manager->currentDifficulty);
                                card->SetValueLabels({labels.begin(), labels.end()});
                            }
                        }};
    menu->onBack = std::move(onBack);
    // The level is set again here because the player may go on with the first choice, for which
    // onSelected never ran.
    menu->onNext = {this, [manager, menu, onNext] {
                        const int id = menu->selectedValue;
                        manager->levelData = manager->gameData->GetLevel(id);
                        manager->currentLevel = id;
                        // The player is read anew and not taken from the copy made when the menu
                        // opened, so that saving does not write back old values over anything
                        // stored since.
                        MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
                        player.selectedLevelId = id;
                        MagicCarpetRideUtils::SavePlayer(player);
                        // The caller hears of the choice only when the menu has left. The id is
                        // copied into the callback, so it stays the one that was saved.
                        menu->AnimateOut(0, {menu, [onNext, id] { onNext(id); }});
                    }};
}

void MagicCarpetRideHud::ShowHowToPlayMessage(float startDelay, Action<> onAnimateOutCompleted) {
    const Ref<MagicCarpetRideGameManager> manager = MagicCarpetRideGameManager::Instance();
    const auto message = Instantiate<HowToPlayInfoMessage>(HowToPlayInfoMessageTemplate,
                                                           messagesTransform->GetObject());
    // Without a manager the message takes touch as off, and without session data it leaves the
    // keyboard controls out.
    message->isTouchEnabled = manager && manager->isTouchEnabled;
    message->isKeyboardControlsVisible = sessionData && sessionData->playCount == 0;
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay);
}

void MagicCarpetRideHud::OnEventOptionsPress() {
    if (const auto manager = MagicCarpetRideGameManager::Instance())
        manager->ShowOptionsMenu();
}

void MagicCarpetRideHud::OnEventHelpPress() {
    const auto manager = MagicCarpetRideGameManager::Instance();
    if (!manager)
        return;
    manager->Pause();
    // The game stays paused until this callback resumes it. With no manager the method has already
    // returned, so there is never a pause without a callback to end it.
    manager->ShowInstructions(0, {manager, [manager] { manager->Resume(); }});
}

// Takes away whatever stands in the container, such as the title, the level menu and the
// objectives card, and keeps the container itself for the next one.
void MagicCarpetRideHud::ClearContents() {
    for (const Ref<SceneObject>& child : contentsTransform->GetObject()->GetChildren())
        Destroy(child);
}

void MagicCarpetRideHud::ClearMessages() {
    for (const Ref<SceneObject>& child : messagesTransform->GetObject()->GetChildren())
        Destroy(child);
}

Ref<GameStartMessage> MagicCarpetRideHud::ShowGameStartMessage(float startDelay,
                                                               Action<> onAnimateOutCompleted) {
    const auto message =
        Instantiate<GameStartMessage>(GameStartMessageTemplate, messagesTransform->GetObject());
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    // Rounded to the nearest whole second, so 59.6 is shown as 60s. Without session data the
    // message shows 0s.
    const int seconds = sessionData ? int(std::round(sessionData->totalTime)) : 0;
    message->SetInfoText(fmt::format("<size=40><color=yellow>{}s</color></size>", seconds));
    message->AnimateIn(startDelay);
    // The count is timed from this call and not from the end of the entrance: with a startDelay of
    // 1 it begins at 1.5 seconds. When the count is over, the message leaves after another 0.3.
    ComponentExtensions::DelayCallback(
        message, startDelay + CountdownDelay,
        {message, [message] {
             message->StartCountdown({message, [message] { message->AnimateOut(0.3f); }});
         }});
    return message;
}

// The common course of the timed messages: come in, stay, leave. The session and the callback are
// set before AnimateIn, so both are there from the start of the animation. The hold time is passed
// as the delay of AnimateOut once the entrance is done, so it does not include the entrance: a
// hold of 3 means three full seconds in place.
template <class T>
Ref<T> MagicCarpetRideHud::MakeMessage(Ref<Template> from, float startDelay,
                                       Action<> onAnimateOutCompleted, float holdTime) {
    const auto message = Instantiate<T>(from, messagesTransform->GetObject());
    message->sessionData = sessionData;
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay,
                       {message, [message, holdTime] { message->AnimateOut(holdTime); }});
    return message;
}

void MagicCarpetRideHud::ShowHurryTimeMessage(float startDelay, Action<> onAnimateOutCompleted) {
    // Clears the way first, so that two game messages never lie over each other; the newer one
    // wins.
    RemoveGameMessage();
    MakeMessage<MagicCarpetRideHurryTimeMessage>(HurryTimeMessageTemplate, startDelay,
                                                 std::move(onAnimateOutCompleted),
                                                 GameMessageHoldTime);
}

void MagicCarpetRideHud::ShowOutOfTimeMessage(float startDelay, Action<> onAnimateOutCompleted) {
    // Time can run out while the hurry message is still up, and this takes that one down at once.
    RemoveGameMessage();
    MakeMessage<MagicCarpetRideOutOfTimeMessage>(OutOfTimeMessageTemplate, startDelay,
                                                 std::move(onAnimateOutCompleted),
                                                 GameMessageHoldTime);
}

void MagicCarpetRideHud::ShowLevelAlmostDoneMessage(float startDelay,
                                                    Action<> onAnimateOutCompleted) {
    RemoveGameMessage();
    MakeMessage<MagicCarpetRideLevelAlmostDoneMessage>(LevelAlmostDoneMessageTemplate, startDelay,
                                                       std::move(onAnimateOutCompleted),
                                                       GameMessageHoldTime);
}

// Unlike the game messages, this one removes nothing before it comes, so it can share the screen
// with one of them, or with an earlier streak message.
void MagicCarpetRideHud::ShowGemStreakMessage(float startDelay, Action<> onAnimateOutCompleted) {
    const auto message = MakeMessage<MagicCarpetRideGemStreakMessage>(
        GemStreakMessageTemplate, startDelay, std::move(onAnimateOutCompleted), GemStreakHoldTime);
    message->SetScoreBonusValue(GameConstants::gemStreamBonusScore);
}

void MagicCarpetRideHud::ShowRoomCompleteMessage(int timeBonusScore, int perfectRunBonusScore,
                                                 int totalScore, float startDelay,
                                                 Action<> onAnimateOutCompleted) {
    RemoveGameMessage();
    // Made without MakeMessage, because there is no hold time to give: the scores and the delay go
    // to Play, and the end is reported through onAnimateOutCompleted.
    const auto message = Instantiate<MagicCarpetRideRoomCompleteMessage>(
        RoomCompleteMessageTemplate, messagesTransform->GetObject());
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->Play(timeBonusScore, perfectRunBonusScore, totalScore, startDelay);
}

void MagicCarpetRideHud::ShowRoomProgressMessage(int current, int rooms, CharacterType rider,
                                                 Action<> onGone) {
    RemoveGameMessage();
    const auto message = Instantiate<MagicCarpetRideRoomProgressInfoMessage>(
        RoomProgressMessageTemplate, messagesTransform->GetObject());
    message->SetCharacter(rider);
    // The text takes current as the room just finished: 1 of 3 reads "Room 1 done! On to room 2 of
    // 3." So current has to be less than rooms; with 3 of 3 it would announce room 4 of 3.
    message->SetInfoText(
        fmt::format("Room {} done! On to room {} of {}.", current, current + 1, rooms));
    message->ShowRooms(current, rooms);
    // The stay is counted from the end of the entrance, and onGone is handed to AnimateOut, so the
    // caller goes on only once the message has left the screen.
    message->AnimateIn(RoomProgressDelay,
                       {message, [message, onGone] {
                            Dudu::ComponentExtensions::DelayCallback(
                                message, RoomProgressHoldTime,
                                {message, [message, onGone] { message->AnimateOut(0, onGone); }});
                        }});
}

// Looks among active objects only and sends away the first streak message found, without any hold;
// if there is none, nothing happens.
void MagicCarpetRideHud::HideGemStreakMessage() {
    if (const auto message = messagesTransform->GetObject()
                                 ->GetComponentInChildren<MagicCarpetRideGemStreakMessage>())
        message->AnimateOut(0);
}

// Uses DestroyNow because callers make the next message straight after, and the old one must be
// out of the container by then. Inactive messages count too, or a hidden one could be left behind.
// Looking for one is enough, since the hurry, out-of-time and almost-done messages each call this
// before they are made.
void MagicCarpetRideHud::RemoveGameMessage() {
    if (const auto message =
            messagesTransform->GetObject()->GetComponentInChildren<MagicCarpetRideGameMessage>(
                Search::WithInactive))
        DestroyNow(message->GetObject());
}

void MagicCarpetRideHud::OnGemCollected() {
    const Ref<SceneObject> messages = messagesTransform->GetObject();
    // A loop, because streak messages do not replace one another and several may be up at once.
    for (const auto& message : messages->GetComponentsInChildren<MagicCarpetRideGemStreakMessage>())
        message->OnGemCollected();
    for (const auto& message :
         messages->GetComponentsInChildren<MagicCarpetRideLevelAlmostDoneMessage>())
        message->OnGemCollected();
}

// The flash is made under the HUD's object and not among the messages, so clearing those does not
// cut it short. Its colour and times are set right after it is made, before it is handed to the
// caller.
Ref<MagicCarpetRideScreenFlash>
MagicCarpetRideHud::ShowScreenFlash(Color fillColor, float startDelay, float duration) {
    const auto flash = Instantiate<MagicCarpetRideScreenFlash>(ScreenFlashTemplate, GetObject());
    flash->SetFillColor(fillColor);
    flash->startDelay = startDelay;
    flash->duration = duration;
    return flash;
}

// Each call makes a new border that comes in after startDelay and starts to leave 0.3 seconds
// after it is fully in. Quick hits can thus have several borders alive together, which is why
// RemoveDamageBorders goes through a list.
Ref<DamageBorder> MagicCarpetRideHud::ShowDamageBorder(float startDelay) {
    const auto border = Instantiate<DamageBorder>(DamageBorderTemplate, GetObject());
    border->SetAsFirstSibling();
    border->AnimateIn(startDelay, {border, [border] { border->AnimateOut(0.3f); }});
    return border;
}

void MagicCarpetRideHud::RemoveDamageBorders() {
    for (const Ref<DamageBorder>& border : GetObject()->GetComponentsInChildren<DamageBorder>())
        Destroy(border->GetObject());
}

Ref<MagicCarpetRideMaskTransition> MagicCarpetRideHud::CreateMaskTransition() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // The search and the making below use the same holder, so a second call finds the iris of the
    // first, even an inactive one, and returns it instead of adding another. Without a canvas
    // above, the HUD's own object serves as holder.
    const Ref<SceneObject> holder = canvas ? canvas->GetObject() : GetObject();
    if (const auto existing =
            holder->GetComponentInChildren<MagicCarpetRideMaskTransition>(Search::WithInactive))
        return existing;
    // With no template the result is empty, and callers have to check for that.
    if (!MaskTransitionTemplate)
        return {};
    const Ref<SceneObject> made = Instantiate(MaskTransitionTemplate, holder);
    const auto transition = made->GetComponent<MagicCarpetRideMaskTransition>();
    // A template without the right component is logged and its object destroyed at once, so that
    // nothing useless stays on the canvas and the next call does not pile up another.
    if (!transition) {
        Log::Error("EXPCETED TO GET [MagicCarpetRideMaskTransition] component from prefab [" +
                   MaskTransitionTemplate->GetRoot()->GetName() + "] BUT NOT FOUND! DESTROYING!");
        DestroyNow(made);
        return {};
    }
    return transition;
}

// When no iris can be had the result is empty and onComplete is not called, so a caller that waits
// for it should look at the result.
Ref<MagicCarpetRideMaskTransition>
MagicCarpetRideHud::AnimateInMaskTransition(Action<> onComplete) {
    const auto transition = CreateMaskTransition();
    if (!transition)
        return {};
    // The iris is shared and may still be in the pose of its last use, so it is put at the
    // opposite end before it moves.
    transition->SetAnimatedOut();
    transition->AnimateIn(0.1f, 0.5f, {}, std::move(onComplete));
    return transition;
}

// The mirror of AnimateInMaskTransition: it begins from the fully in pose, whatever the iris was
// doing, and the same rule for an empty result holds.
Ref<MagicCarpetRideMaskTransition>
MagicCarpetRideHud::AnimateOutMaskTransition(Action<> onComplete) {
    const auto transition = CreateMaskTransition();
    if (!transition)
        return {};
    transition->SetAnimatedIn();
    transition->AnimateOut(0.1f, 0.5f, {}, std::move(onComplete));
    return transition;
}

// The member remembers a single marker manager, the one that RemoveCollectableMarkers will
// destroy. Remove the old markers before showing new ones.
Ref<MagicCarpetRideCollectableMarkerManager> MagicCarpetRideHud::ShowCollectableMarkers() {
    collectableLocationManager = Instantiate<MagicCarpetRideCollectableMarkerManager>(
        OffScreenCollectableLocationsTemplate, GetObject());
    collectableLocationManager->SetAsLastSibling();
    return collectableLocationManager;
}

void MagicCarpetRideHud::RemoveCollectableMarkers() {
    if (collectableLocationManager)
        Destroy(collectableLocationManager->GetObject());
    // Emptied after the destroy, so that a repeated call, such as the one from ResetToStart, finds
    // nothing to do.
    collectableLocationManager = {};
}

}
