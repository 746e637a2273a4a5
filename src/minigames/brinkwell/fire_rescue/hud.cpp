/*
 * Runs the fire rescue's screen layer: edge groups that slide in and out, and menus and messages
 * made from templates. OnCreate notes where the top, right and bottom groups stand, and the slides
 * are worked out from those places. The slides share one MotionManager, so they can be paused or
 * cleared together. Menus go under contentsTransform and messages under messagesTransform, which
 * lets either be emptied without the other. The difficulty and level menus write the choice to the
 * game manager as it is made, and to the stored record when the player goes on.
 */
#include "minigames/brinkwell/fire_rescue/hud.h"

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/markers.h"
#include "minigames/brinkwell/fire_rescue/messages.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/brinkwell/fire_rescue/touch_controls.h"
#include "minigames/framework/controls/touch_help_message.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, DifficultySelectMenuTemplate, LevelSelectMenuTemplate,
                    ObjectivesInfoMessageTemplate, CharacterProfileStatusTemplate,
                    FireTargetLocationManagerTemplate, HowToPlayInfoMessageTemplate,
                    TouchControlsHelpMessageTemplate, GameStartMessageTemplate,
                    GetToExitMessageTemplate, ExitRoomInfoMessageTemplate,
                    DangerStatusWarningMessageTemplate, HealthLowWarningMessageTemplate,
                    LevelFailedMessageTemplate, playerControls, characterStatusInfo,
                    characterPickupInfo, ignitionTimerBar, dangerCategoryInfo, lockdownDoors,
                    topContentsTransform, rightContentsTransform, bottomContentsTransform,
                    topContentsCanvasGroup, rightContentsCanvasGroup, bottomContentsCanvasGroup,
                    canvasGroup, messagesTransform, contentsTransform),
             Methods(OnEventOptionsPress, OnEventHelpPress))

namespace Brinkwell::FireRescue {
namespace {

using namespace Dudu;

/// The area of the record that the fire rescue keeps its levels in.
constexpr int RecordArea = 0;

// The origins are Vector3 while anchored positions are Vector2; OnCreate stores z as 0, so nothing
// is lost.
Vector2 FlatOnScreen(Vector3 position) {
    return {position.x, position.y};
}

void DestroyChildren(const Ref<SceneObject>& parent) {
    // Works on a copy of the list, last child first, so that destroying a child can't upset the
    // walk.
    const std::vector<Ref<SceneObject>> children = parent->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Destroy(*child);
}

// Takes the manager as present, without a test. Code that may run without one has to ask first, as
// OnStart and KeepClearOfTheFirefighter do.
FireRescueGameManager& GameManager() {
    return *FireRescueGameManager::Instance();
}

}

// Pads to two digits: 7 gives "07", 12 stays "12" and 100 stays "100".
std::string FireRescueHud::LevelLabel(int num) {
    return fmt::format("{:0>2}", num);
}

// Has to run while the groups still stand where the layout put them. Read after a slide, an
// off-screen place would become the origin and the group would never come back into view.
void FireRescueHud::OnCreate() {
    const auto origin = [](const Ref<RectTransform>& rect) {
        const Vector2 place = rect->GetAnchoredPosition();
        return Vector3{place.x, place.y, 0};
    };
    topContentOriginPosition = origin(topContentsTransform);
    rightContentOriginPosition = origin(rightContentsTransform);
    bottomContentOriginPosition = origin(bottomContentsTransform);
}

void FireRescueHud::OnStart() {
    // Without controls or a manager the HUD still starts, and availability is left as it was.
    if (playerControls && FireRescueGameManager::IsAvailable())
        playerControls->SetAvailble(GameManager().isTouchEnabled);
}

Ref<MotionManager> FireRescueHud::Motions() {
    // Made on first use, so callers needn't check for it.
    return GetOrAddComponent<MotionManager>();
}

// y grows upwards, so the top group leaves by adding to it. Were the offset 200, an origin of (0,
// -20) would give (0, 180).
Vector2 FireRescueHud::TopOffScreen() const {
    return FlatOnScreen(topContentOriginPosition) + Vector2(0, OffScreenOffset);
}

Vector2 FireRescueHud::RightOffScreen() const {
    return FlatOnScreen(rightContentOriginPosition) + Vector2(OffScreenOffset, 0);
}

Vector2 FireRescueHud::BottomOffScreen() const {
    return FlatOnScreen(bottomContentOriginPosition) - Vector2(0, OffScreenOffset);
}

// Availability and visibility are separate switches on the controls; OnStart sets the first from
// the manager's touch flag.
void FireRescueHud::SetControlsAvailable(bool value) {
    playerControls->SetAvailble(value);
}

void FireRescueHud::SetControlsVisible(bool value) {
    playerControls->SetVisible(value);
}

void FireRescueHud::SetVisible(bool value) {
    // Only the alpha changes: the objects stay active and their slides go on. The edge groups have
    // alphas of their own, which this leaves alone.
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void FireRescueHud::Pause() {
    Motions()->Pause();
}

void FireRescueHud::Resume() {
    Motions()->Resume();
}

// Resets the widgets and drops running slides, but doesn't move the edge groups; SetAnimatedOut or
// AnimateIn places those.
void FireRescueHud::ResetToStart() {
    playerControls->ResetToStart();
    characterStatusInfo->ResetToStart();
    characterPickupInfo->ResetToStart();
    ignitionTimerBar->ResetToStart();
    dangerCategoryInfo->ResetToStart();
    lockdownDoors->ResetToStart();
    Motions()->Clear();
}

void FireRescueHud::SetAnimatedOut() {
    topContentsTransform->SetAnchoredPosition(TopOffScreen());
    rightContentsTransform->SetAnchoredPosition(RightOffScreen());
    bottomContentsTransform->SetAnchoredPosition(BottomOffScreen());
    // Hidden as they are after sliding out, so that nothing standing higher in a group than
    // the slide shows while it waits.
    for (const Ref<CanvasGroup>& group :
         {topContentsCanvasGroup, rightContentsCanvasGroup, bottomContentsCanvasGroup})
        group->SetAlpha(0);
    // A slide still under way would otherwise carry its group back and show it again.
    Motions()->Clear();
}

// Hides the three groups and puts them off screen at once, then slides them in together after
// startDelay. Whatever they showed before the call is gone during that wait.
void FireRescueHud::AnimateIn(float startDelay) {
    const auto group = MakeGroup({}, this);
    group->startDelay = startDelay;
    // Back easing runs a little past its end and returns, which gives the top and right groups a
    // bounce; the bottom group settles without one.
    const std::tuple<Ref<RectTransform>, Ref<CanvasGroup>, Vector2, Vector2, IEase> parts[] = {
        {bottomContentsTransform, bottomContentsCanvasGroup, BottomOffScreen(),
         FlatOnScreen(bottomContentOriginPosition), Quadratic::easeOut},
        {topContentsTransform, topContentsCanvasGroup, TopOffScreen(),
         FlatOnScreen(topContentOriginPosition), Back::easeOut},
        {rightContentsTransform, rightContentsCanvasGroup, RightOffScreen(),
         FlatOnScreen(rightContentOriginPosition), Back::easeOut}};
    for (const auto& [rect, opacity, offScreen, origin, ease] : parts) {
        opacity->SetAlpha(0);
        // The slide is given only its end, so the group has to stand at the starting place
        // beforehand.
        rect->SetAnchoredPosition(offScreen);
        const auto slide = MakeMotion<AnchoredPositionMotion>({SlideInSeconds, ease}, origin, rect);
        // Shown as its own slide starts. The group is captured by value, since the table of parts
        // is gone by then.
        slide->onStart = {this, [opacity] { opacity->SetAlpha(1); }};
        group->Add(slide);
    }
    Motions()->Add(group);
}

void FireRescueHud::AnimateInGroup(Ref<RectTransform> group, Ref<CanvasGroup> opacity,
                                   Vector2 origin, Action<> onComplete) {
    // Unlike AnimateIn, this doesn't move the group off screen: it slides from wherever it stands.
    // Call SetAnimatedOut before, or a group already at its origin merely disappears for
    // EdgeSlideDelay and shows again in place.
    opacity->SetAlpha(0);
    const auto slide = MakeMotion<AnchoredPositionMotion>(
        {SlideInSeconds, Back::easeOut, EdgeSlideDelay}, origin, group);
    slide->onStart = {this, [opacity] { opacity->SetAlpha(1); }};
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

void FireRescueHud::AnimateInTop(Action<> onComplete) {
    AnimateInGroup(topContentsTransform, topContentsCanvasGroup,
                   FlatOnScreen(topContentOriginPosition), std::move(onComplete));
}

void FireRescueHud::AnimateInRight(Action<> onComplete) {
    AnimateInGroup(rightContentsTransform, rightContentsCanvasGroup,
                   FlatOnScreen(rightContentOriginPosition), std::move(onComplete));
}

void FireRescueHud::AnimateOut(float startDelay) {
    const auto group = MakeGroup({}, this);
    group->startDelay = startDelay;
    // The ends are the same places that SetAnimatedOut uses, so either leaves the groups ready for
    // the next slide in. Each easeIn mirrors the easeOut that brought the group in.
    const std::tuple<Ref<RectTransform>, Ref<CanvasGroup>, Vector2, IEase> parts[] = {
        {bottomContentsTransform, bottomContentsCanvasGroup, BottomOffScreen(), Quadratic::easeIn},
        {topContentsTransform, topContentsCanvasGroup, TopOffScreen(), Back::easeIn},
        {rightContentsTransform, rightContentsCanvasGroup, RightOffScreen(), Back::easeIn}};
    for (const auto& [rect, opacity, offScreen, ease] : parts) {
        opacity->SetAlpha(0);
        const auto slide =
            MakeMotion<AnchoredPositionMotion>({SlideOutSeconds, ease}, offScreen, rect);
        slide->onComplete = {this, [opacity] { opacity->SetAlpha(0); }};
        group->Add(slide);
    }
    Motions()->Add(group);
}

void FireRescueHud::ShowTitleScreen(float startDelay, Action<> onStartPressed) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    // The caller's action waits until the title has closed, and may be empty.
    title->onClosed = {this, [onStartPressed] {
                           if (onStartPressed)
                               onStartPressed();
                       }};
    title->AnimateIn(startDelay);
}

void FireRescueHud::WriteObjectives(ObjectivesRequirementInfoMessage& message) const {
    // Read from the manager, not passed in, so a caller has to store a new difficulty there before
    // it writes the message.
    const DifficultyOption difficulty = GameManager().currentDifficulty;
    message.SetDifficultyText(DifficultyCaption(difficulty));
    message.SetMedal(difficulty);
}

Ref<ObjectivesRequirementInfoMessage> FireRescueHud::ShowObjectivesInfoMessage(float startDelay) {
    const auto message = Instantiate<ObjectivesRequirementInfoMessage>(
        ObjectivesInfoMessageTemplate, contentsTransform);
    // Filled in before it animates, so it never comes in with the template's text.
    WriteObjectives(*message);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    message->AnimateIn(startDelay);
    return message;
}

// Opens the difficulty menu with the objectives message beside it. A choice changes the manager
// and the message straight away; the record is saved only on next.
Ref<DifficultySelectMenu> FireRescueHud::ShowDifficultySelectMenu(float startDelay,
                                                                  Action<DifficultyOption> onNext,
                                                                  Action<> onBack) {
    FireRescueGameManager& manager = GameManager();
    const auto menu =
        Instantiate<DifficultySelectMenu>(DifficultySelectMenuTemplate, contentsTransform);
    // Shared, because the onNext handler edits and saves this same record long after this method
    // has returned.
    const auto record = std::make_shared<FireRescuePlayerData>(FireRescueUtils::GetPlayer());
    // With no difficulty chosen yet, play falls back to easy and level 0. This has to come before
    // the objectives message is made, since that reads the current difficulty.
    if (manager.currentDifficulty == DifficultyOption::NONE) {
        manager.currentDifficulty = DifficultyOption::EASY;
        manager.currentLevel = 0;
        manager.levelData = manager.gameData->GetLevel(0);
    }
    const auto objectives = ShowObjectivesInfoMessage(ObjectivesDelay);
    objectives->SetToFront();

    const int total = manager.gameData->GetPlayableLevelsCount();
    // The total is the same for each difficulty, so the callback ignores which one it is asked
    // about.
    menu->SetPassedLevels(*record, RecordArea, [total](DifficultyOption) { return total; });
    // Set before onSelected is bound, so this first selection doesn't reach the handler below and
    // can't replace the manager's level.
    menu->SetSelectedValueOrEasy(*record);
    menu->AnimateIn(startDelay);

    menu->AnimateOutWith(objectives);
    menu->onSelected = {this, [this, objectives](DifficultyOption chosen) {
                            FireRescueGameManager& game = GameManager();
                            // Choosing the current difficulty again keeps the level and doesn't
                            // flash the message.
                            if (chosen == game.currentDifficulty)
                                return;
                            game.currentDifficulty = chosen;
                            // The level belongs to a difficulty, so a change moves it to the one
                            // that GetMaxPassedLevel gives for the new difficulty.
                            game.currentLevel =
                                FireRescueUtils::GetMaxPassedLevel(*game.gameData, chosen);
                            // The message may be gone by now; the choice itself is already stored.
                            if (!objectives)
                                return;
                            WriteObjectives(*objectives);
                            objectives->PlayFlash();
                        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [menu, record, onNext] {
                        const FireRescueGameManager& game = GameManager();
                        record->selectedDifficulty = game.currentDifficulty;
                        record->selectedLevelId = game.currentLevel;
                        // Saved before onNext runs, because ShowLevelSelectMenu reads the record
                        // afresh and preselects its selectedLevelId.
                        FireRescueUtils::SavePlayer(*record);
                        if (onNext)
                            onNext(menu->selectedValue);
                    }};
    return menu;
}

Ref<LevelSelectMenu> FireRescueHud::ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                        Action<> onBack) {
    FireRescueGameManager& manager = GameManager();
    const auto menu = Instantiate<LevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    const FireRescuePlayerData record = FireRescueUtils::GetPlayer();
    const std::vector<FireRescueLevelData> levels = manager.gameData->GetPlayableLevels();
    // Worked out for the current difficulty, so that has to be settled before this menu opens.
    const int maxLevel =
        FireRescueUtils::GetMaxPassedLevel(record, *manager.gameData, manager.currentDifficulty);
    const auto objectives = ShowObjectivesInfoMessage(ObjectivesDelay);
    objectives->SetToFront();

    for (const FireRescueLevelData& level : levels) {
        // The flag is true up to and including maxLevel: with 2, ids 0, 1 and 2 get true and 3
        // gets false. It compares ids, so they have to rise in the order of play. The label shows
        // num instead.
        const Ref<LevelSelectMenuButton> button = menu->AddLevel(level.id, maxLevel >= level.id);
        button->SetLabelText(LevelLabel(level.num));
        const Ref<LevelSelectMedalMenuButton> medal = button.As<LevelSelectMedalMenuButton>();
        // AddLevel hands back the base button, while the ticks need the medal kind. A template
        // with another button fails here loudly instead of showing levels without ticks.
        if (!medal)
            throw std::runtime_error("the fire rescue's level option has no medal button");
        // Ticks count for the current difficulty only; a level passed on another one stays
        // without.
        medal->SetTicked(record.HasPassedLevel(RecordArea, level.id, manager.currentDifficulty));
    }
    menu->SetSelectedValue(record.selectedLevelId);
    menu->AnimateIn(startDelay);

    menu->AnimateOutWith(objectives);
    // Moves the manager to the level at once, while the record waits for next.
    menu->onSelected = {this, [](int id) {
                            FireRescueGameManager& game = GameManager();
                            game.levelData = game.gameData->GetLevel(id);
                            game.currentLevel = id;
                        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [menu, onNext] {
                        FireRescueGameManager& game = GameManager();
                        // Taken from the menu again, since a player who goes on with the
                        // preselected level may never have set off onSelected.
                        const int id = menu->selectedValue;
                        game.levelData = game.gameData->GetLevel(id);
                        // Read again: only the chosen level changes in what is stored.
                        FireRescuePlayerData stored = FireRescueUtils::GetPlayer();
                        stored.selectedLevelId = id;
                        game.currentLevel = id;
                        FireRescueUtils::SavePlayer(stored);
                        if (onNext)
                            onNext(id);
                    }};
    return menu;
}

// Sits under messagesTransform, so ClearMessages destroys it, and so does the next short message.
Ref<HowToPlayInfoMessage> FireRescueHud::ShowHowToPlayMessage(float startDelay,
                                                              Action<> onAnimateOutCompleted) {
    const FireRescueGameManager& manager = GameManager();
    const auto message =
        Instantiate<HowToPlayInfoMessage>(HowToPlayInfoMessageTemplate, messagesTransform);
    message->isTouchEnabled = manager.isTouchEnabled;
    // The keys are shown only before the first level since the game was loaded.
    message->isKeyboardControlsVisible = manager.sessionData.playCount == 0;
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay);
    return message;
}

Ref<TouchControlsHelpMessage> FireRescueHud::ShowTouchControlsHelpMessage(float startDelay) {
    const auto message =
        Instantiate<TouchControlsHelpMessage>(TouchControlsHelpMessageTemplate, messagesTransform);
    message->AnimateIn(startDelay);
    return message;
}

// Comes in, counts down, then leaves: the end of the countdown starts AnimateOut, and the two
// actions report the start and the end of that exit.
void FireRescueHud::ShowGameStartMessage(float startDelay, Action<> onAnimateOutStart,
                                         Action<> onAnimateOutCompleted) {
    const auto message = Instantiate<GameStartMessage>(GameStartMessageTemplate, messagesTransform);
    message->AnimateIn(startDelay);
    message->onAnimateOutStart = std::move(onAnimateOutStart);
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    // The wait is counted from this call, not from when the message appears, hence the sum: a
    // startDelay of 1 starts the countdown 1 + CountdownDelay seconds from now.
    ComponentExtensions::DelayCallback(
        message, startDelay + CountdownDelay,
        {message, [message] {
             message->StartCountdown(
                 {message, [message] { message->AnimateOut(GameStartOutDelay); }});
         }});
}

template <class T>
Ref<T> FireRescueHud::ShowShortMessage(const Ref<Template>& messageTemplate, float startDelay) {
    // Short messages never pile up: the newest destroys whatever is under messagesTransform, a
    // how-to-play message or a countdown included.
    ClearMessages();
    const auto message = Instantiate<T>(messageTemplate, messagesTransform);
    // Decided at compile time, so a T that isn't a status message needn't have the
    // contentOriginPosition that the call adjusts.
    if constexpr (std::is_base_of_v<FireRescueStatusMessage, T>)
        KeepClearOfTheFirefighter(*message);
    // Comes after the placing, so that the message animates to its adjusted origin. Its exit is
    // asked for only once it is fully in, with ShortMessageSeconds as the wait.
    message->AnimateIn(startDelay,
                       {message, [message] { message->AnimateOut(ShortMessageSeconds); }});
    return message;
}

void FireRescueHud::KeepClearOfTheFirefighter(FireRescueStatusMessage& message) {
    const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance();
    const Ref<Camera> camera = Camera::Main();
    // With no manager, player or camera the message keeps the place its template gives it.
    if (!manager || !manager->localPlayer || !camera)
        return;
    const Vector3 feet = manager->localPlayer->GetObject()->GetPosition();
    // With the feet above the middle of the view the content goes below the centre: at 0.7 a y of
    // 120 becomes -120. Through abs, a y that is already negative stays so instead of flipping up.
    // At 0.5 or lower nothing changes.
    if (camera->WorldToViewportPoint(feet).y > 0.5f)
        message.contentOriginPosition.y = -std::abs(message.contentOriginPosition.y);
}

// This and the warnings below differ only in their template and type; the clearing, placing and
// timing are all in ShowShortMessage.
void FireRescueHud::ShowGetToExitMessage(float startDelay, Action<>, Action<>) {
    ShowShortMessage<FireRescueGetToExitMessage>(GetToExitMessageTemplate, startDelay);
}

void FireRescueHud::ExitRoomInfoWarningMessage(float startDelay, Action<>, Action<>) {
    ShowShortMessage<FireRescueStatusMessage>(ExitRoomInfoMessageTemplate, startDelay);
}

void FireRescueHud::ShowDangerStatusWarningMessage(float startDelay, Action<>, Action<>) {
    ShowShortMessage<FireRescueStatusMessage>(DangerStatusWarningMessageTemplate, startDelay);
}

void FireRescueHud::ShowHealthLowWarningMessage(float startDelay, Action<>, Action<>) {
    ShowShortMessage<FireRescueStatusMessage>(HealthLowWarningMessageTemplate, startDelay);
}

// Handed back so that the caller can go on working with the message while it shows.
Ref<FireRescueLevelFailedMessage> FireRescueHud::ShowLevelFailedMessage(float startDelay,
                                                                        Action<>) {
    return ShowShortMessage<FireRescueLevelFailedMessage>(LevelFailedMessageTemplate, startDelay);
}

void FireRescueHud::AddCharacterHudStatusProfile() {
    // A second call keeps the badge that is already there.
    if (characterHudStatusProfile)
        return;
    // The badge sits over the health ring, so it slides in and out with the bottom group.
    characterHudStatusProfile = Instantiate<CharacterHudStatusProfile>(
        CharacterProfileStatusTemplate, bottomContentsTransform->GetObject());
}

void FireRescueHud::RemoveCharacterHudStatusProfile() {
    if (!characterHudStatusProfile)
        return;
    // Destroys the whole object, not just the component, and then empties the reference, so that
    // AddCharacterHudStatusProfile can make a new one.
    Destroy(characterHudStatusProfile->GetObject());
    characterHudStatusProfile = {};
}

void FireRescueHud::AddFireTargetLocationManager() {
    if (fireTargetLocationMarkerManager)
        return;
    fireTargetLocationMarkerManager = Instantiate<FireRescueTargetLocationMarkerManager>(
        FireTargetLocationManagerTemplate, contentsTransform);
}

void FireRescueHud::RemoveFireTargetLocationManager() {
    if (!fireTargetLocationMarkerManager)
        return;
    Destroy(fireTargetLocationMarkerManager->GetObject());
    fireTargetLocationMarkerManager = {};
}

void FireRescueHud::ClearContents() {
    // The badge hangs under the bottom group, not under contentsTransform, so emptying that parent
    // alone would leave it on screen.
    RemoveCharacterHudStatusProfile();
    DestroyChildren(contentsTransform);
}

void FireRescueHud::ClearMessages() {
    DestroyChildren(messagesTransform);
}

void FireRescueHud::OnEventOptionsPress() {
    GameManager().ShowOptionsMenu();
}

void FireRescueHud::OnEventHelpPress() {
    FireRescueGameManager& manager = GameManager();
    // Paused before the instructions open, and resumed only by their closing action. That action
    // looks the manager up again instead of holding on to this reference.
    manager.Pause();
    manager.ShowInstructions(0, {this, [] { GameManager().Resume(); }});
}

}
