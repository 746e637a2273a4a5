/*
 * Runs the race's on-screen display: it slides three groups of panels in and out and creates the
 * title, menus, countdowns and messages from templates. The groups move between resting places
 * read once in OnCreate and points offset from them, and both slides share one motion target, so
 * starting one cancels the other. What it creates goes under the contents, under the messages,
 * under the display's own object or at the scene's top level, and that decides which call clears
 * it. Callers pass in callbacks, which are handed to the created object before it starts to
 * animate. The level menu also writes the choice to the game manager and to the saved player
 * record.
 */
#include "minigames/vornash/vehicle_chase/hud.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/vornash/vehicle_chase/burst_messages.h"
#include "minigames/vornash/vehicle_chase/countdowns.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/hud_info.h"
#include "minigames/vornash/vehicle_chase/player_controls.h"
#include "minigames/vornash/vehicle_chase/power_bar.h"
#include "minigames/vornash/vehicle_chase/robber_info.h"
#include "minigames/vornash/vehicle_chase/start_message.h"
#include "minigames/vornash/vehicle_chase/title_screen.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, LevelSelectMenuTemplate, ObjectivesInfoMessageTemplate,
                    StartGameCountdownTemplate, ResumePlayCountdownTemplate,
                    PlayerControlsHelpTemplate, StartGameMessageTemplate,
                    ActionVisionMessageTemplate, LandingResultMessageTemplate,
                    distanceMapProgressBar, moneyInBankInfo, timeToRobberyInfo, playerControls,
                    playerCharacterInfo, drGribbleCharacterInfo, topContentsTransform,
                    bottomContentsTransform, rightContentsTransform, topContentsCanvasGroup,
                    bottomContentsCanvasGroup, rightContentsCanvasGroup, messagesTransform,
                    contentsTransform, canvasGroup, motionManager),
             Methods(OnEventOptionsPress, OnEventHelpPress))

namespace Vornash::ZoboRacers {

namespace {

using namespace Dudu;

constexpr float OutOfViewY = 300;
constexpr float OutOfViewX = 200;
/// Where the right group slides to for the result: past the robbery clock's far edge, as it stays
/// in sight until its slide ends.
constexpr float GoneX = 400;
// Wait before each group's slide in, on top of the start delay that the caller gives the whole
// set. The slide out has no such wait.
constexpr float GroupDelay = 0.2f;
constexpr float GroupTime = 0.5f;
constexpr float StartMessageHold = 0.6f;
/// Seconds a landing's praise stays.
constexpr float LandingHold = 2;
constexpr char HUD_OBJECTIVES_INFO[] =
    "Stop Dr. Gribble from robbing the bank!\nIf you manage to stop him, you’ll receive 3 stars!";

}

// Inactive objects are searched too, so a display that is switched off is still found.
Ref<ZoboRacersHud> ZoboRacersHud::Find() {
    return FindComponent<ZoboRacersHud>(Search::WithInactive);
}

void ZoboRacersHud::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<MotionManager>();
    // The resting places must be read before the first SetAnimatedOut or AnimateIn, as both move
    // the groups. Read later, an off-screen place would become the one that the groups return to.
    m_TopOrigin = topContentsTransform->GetAnchoredPosition();
    m_BottomOrigin = bottomContentsTransform->GetAnchoredPosition();
    m_RightOrigin = rightContentsTransform->GetAnchoredPosition();
}

void ZoboRacersHud::OnStart() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    // Without a manager the touch controls stay hidden, the same as on a device with touch off.
    SetControlsVisible(manager && manager->isTouchEnabled);
}

void ZoboRacersHud::SetControlsVisible(bool value) {
    if (playerControls)
        playerControls->SetVisible(value);
}

// Puts each panel back to its own start state, skipping those not set in the scene. Menus and
// messages are left alone; ClearContents and ClearMessages remove those.
void ZoboRacersHud::ResetToStart() {
    if (playerControls)
        playerControls->ResetToStart();
    if (distanceMapProgressBar)
        distanceMapProgressBar->ResetToStart();
    if (moneyInBankInfo)
        moneyInBankInfo->ResetToStart();
    if (timeToRobberyInfo)
        timeToRobberyInfo->ResetToStart();
    if (playerCharacterInfo)
        playerCharacterInfo->ResetToStart();
    if (drGribbleCharacterInfo)
        drGribbleCharacterInfo->ResetToStart();
    // The action vision object hangs under the display itself, so clearing the messages or
    // contents would not remove it.
    if (m_ActionVision)
        Destroy(m_ActionVision);
    m_ActionVision = {};
}

void ZoboRacersHud::ClearContents() {
    contentsTransform->DestroyChildren();
    // Title screens are created without a parent, so destroying the contents' children misses them
    // and they have to be looked up by type. The search takes in inactive ones as well.
    for (const Ref<ZoboRacersTitleScreen>& screen :
         FindComponents<ZoboRacersTitleScreen>(Search::WithInactive))
        Destroy(screen->GetObject());
}

void ZoboRacersHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                    Action<> onAnimateOutCompleted) {
    const auto screen = Instantiate<ZoboRacersTitleScreen>(TitleScreenTemplate);
    screen->onOptionsPress = {this, &ZoboRacersHud::OnEventOptionsPress};
    screen->onAmimateOutStarted = std::move(onAnimateOutStarted);
    screen->onClosed = std::move(onAnimateOutCompleted);
    screen->AnimateIn(startDelay);
}

void ZoboRacersHud::ClearMessages() {
    messagesTransform->DestroyChildren();
}

// Changes only the alpha, so the objects stay active and their motions and scripts go on while the
// display is clear.
void ZoboRacersHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void ZoboRacersHud::SetAnimatedOut() {
    // A slide still under way would go on moving the groups after they are placed here, so it is
    // removed first.
    motionManager->Remove(MotionTarget(Ref<ZoboRacersHud>(this)));
    // Places are worked out from the stored origins and not from where the groups are now, so
    // calling this twice does not push them further out.
    bottomContentsTransform->SetAnchoredPosition(m_BottomOrigin - Vector2(0, OutOfViewY));
    topContentsTransform->SetAnchoredPosition(m_TopOrigin + Vector2(0, OutOfViewY));
    rightContentsTransform->SetAnchoredPosition(m_RightOrigin + Vector2(OutOfViewX, 0));
    for (const Ref<CanvasGroup>& group :
         {topContentsCanvasGroup, bottomContentsCanvasGroup, rightContentsCanvasGroup})
        group->SetAlpha(0);
}

void ZoboRacersHud::AnimateIn(float startDelay) {
    SetAnimatedOut();
    const auto slide = [](Ref<RectTransform> rect, Ref<CanvasGroup> group, Vector2 origin,
                          IEase ease) {
        auto motion =
            MakeMotion<AnchoredPositionMotion>({GroupTime, ease, GroupDelay}, origin, rect);
        // The alpha comes back only when the slide itself starts, so a group stays clear for the
        // whole delay.
        motion->onStart = {group, [group] { group->SetAlpha(1); }};
        return motion;
    };
    const auto group = MakeGroup(
        {slide(bottomContentsTransform, bottomContentsCanvasGroup, m_BottomOrigin,
               Quadratic::easeOut),
         slide(topContentsTransform, topContentsCanvasGroup, m_TopOrigin, Back::easeOut),
         slide(rightContentsTransform, rightContentsCanvasGroup, m_RightOrigin, Back::easeOut)},
        MotionTarget(Ref<ZoboRacersHud>(this)));
    // This delay holds back all three slides together, while GroupDelay belongs to each slide.
    group->startDelay = startDelay;
    motionManager->Add(group);
}

void ZoboRacersHud::AnimateOut() {
    // Drops a slide in that has not finished, as it shares this target and would pull the groups
    // back towards their origins.
    motionManager->Remove(MotionTarget(Ref<ZoboRacersHud>(this)));
    const auto slide = [](Ref<RectTransform> rect, Ref<CanvasGroup> group, Vector2 away) {
        auto motion = MakeMotion<AnchoredPositionMotion>({GroupTime, Back::easeIn}, away, rect);
        // A group turns clear only at the end of its slide, the reverse of AnimateIn, so it can be
        // seen all the way out. That is why the right group goes 400 here but stands only 200 off
        // in SetAnimatedOut, where it is clear at once.
        motion->onComplete = {group, [group] { group->SetAlpha(0); }};
        return motion;
    };
    motionManager->Add(MakeGroup(
        {slide(bottomContentsTransform, bottomContentsCanvasGroup,
               m_BottomOrigin - Vector2(0, OutOfViewY)),
         slide(topContentsTransform, topContentsCanvasGroup, m_TopOrigin + Vector2(0, OutOfViewY)),
         slide(rightContentsTransform, rightContentsCanvasGroup,
               m_RightOrigin + Vector2(GoneX, 0))},
        MotionTarget(Ref<ZoboRacersHud>(this))));
}

// Needs a manager with its game data loaded, as neither is checked. The labels are for the
// manager's current level and difficulty at the time of the call; the level menu replaces them
// when another level is picked.
Ref<ObjectivesRangeInfoMessage> ZoboRacersHud::ShowObjectivesInfoMessage(float startDelay) {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, contentsTransform);
    const auto labels = ZoboRacersUtils::GetObjectiveLabels(
        *manager->gameData, manager->currentLevel, manager->currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->Open(manager->currentDifficulty, HUD_OBJECTIVES_INFO, startDelay);
    return message;
}

// Builds the menu in a fixed order: a page, its level buttons, the end of the page, the saved
// choice, the callbacks, and only then the slide in. The objectives panel is created beside it and
// follows the menu's selection and its leaving.
Ref<ScrollableLevelSelectMenu>
ZoboRacersHud::ShowLevelSelectMenu(float startDelay, Action<int> onNext, Action<> onBack) {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    const auto menu =
        Instantiate<ScrollableLevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    const ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    const ZoboRacersDataAsset& data = *manager->gameData;
    const std::vector<ZoboRacersLevelData> levels = data.GetEnabledLevels();
    const DifficultyOption difficulty = manager->currentDifficulty;
    const int open = ZoboRacersUtils::GetMaxPassedLevel(data, difficulty);
    // The panel has its own delay of 1, whatever delay the menu is given. It is then moved behind
    // the menu in the list of the contents' children.
    const Ref<ObjectivesRangeInfoMessage> objectives = ShowObjectivesInfoMessage(1);
    objectives->GetObject()->SetAsLastSibling();
    menu->AddPage();
    for (size_t i = 0; i < levels.size(); ++i) {
        const ZoboRacersLevelData& level = levels[i];
        // Levels are open up to and including this id: with 3 returned, ids 1 to 3 are open and 4
        // is locked.
        const bool isOpen = open >= level.id;
        const Ref<LevelSelectMenuButton> button = menu->AddLevel(level.id, isOpen);
        // The button carries the level's id as its value but shows its number, and the two need
        // not be equal.
        button->SetLabelText(std::to_string(level.num));
        // A template with plain buttons gives an empty reference here, so the stars are optional.
        // Locked levels skip them too.
        const auto starred = button.As<LevelSelectStarMenuButton>();
        if (!starred || !isOpen)
            continue;
        // Stars go by the level's place in the list.
        const Dudu::GamePlayerLevelResultData* result =
            player.FindLevelResult(0, int(i), difficulty);
        // An open level without a result at this difficulty shows no stars at all, which differs
        // from a result with a score of 0.
        starred->SetStarsVisible(result != nullptr);
        if (result)
            starred->SetStarValue(result->statusScore);
    }
    menu->EndPage();
    // The saved choice is restored before onSelected is set, so that handler does not run for it.
    // The manager keeps its present level until the player picks one or goes on.
    menu->SetSelectedValue(player.selectedLevelId);
    menu->SnapPageToSelectedOption();
    menu->onAnimateOutStarted = {objectives, [objectives] { objectives->AnimateOut(); }};
    // Picking a level changes the manager and the panel's labels at once but saves nothing; the
    // choice is stored only on going on.
    menu->onSelected = {this, [manager, objectives](int id) {
                            manager->levelData = manager->gameData->GetLevel(id);
                            manager->currentLevel = id;
                            const auto labels = ZoboRacersUtils::GetObjectiveLabels(
                                *manager->gameData, id, manager->currentDifficulty);
                            if (objectives)
                                objectives->SetValueLabels({labels.begin(), labels.end()});
                        }};
    menu->onBack = std::move(onBack);
    // Sets the level again because the player may go on with the restored choice, for which
    // onSelected never ran. The record is read afresh, so changes saved since the menu opened are
    // kept, and it is saved before the caller's onNext runs.
    menu->onNext = {this, [menu, manager, onNext] {
                        const int id = menu->selectedValue;
                        manager->levelData = manager->gameData->GetLevel(id);
                        manager->currentLevel = id;
                        ZoboRacersPlayerGameData record = ZoboRacersUtils::GetPlayer();
                        record.selectedLevelId = id;
                        ZoboRacersUtils::SavePlayer(record);
                        onNext(id);
                    }};
    menu->AnimateIn(startDelay);
    return menu;
}

void ZoboRacersHud::ShowPlayerControlsMessage(float startDelay, Action<> onAnimateOutCompleted) {
    const auto help =
        Instantiate<HowToPlayInfoMessage>(PlayerControlsHelpTemplate, messagesTransform);
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    // Without a manager the help falls back to the keyboard controls. Exactly one of the two kinds
    // is shown.
    help->isTouchEnabled = manager && manager->isTouchEnabled;
    help->isKeyboardControlsVisible = !help->isTouchEnabled;
    help->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    help->AnimateIn(startDelay);
}

void ZoboRacersHud::PlayStartGameMessage(float startDelay, Action<> onComplete) {
    const auto message =
        Instantiate<ZoboRacersStartGameMessage>(StartGameMessageTemplate, messagesTransform);
    message->onClosed = std::move(onComplete);
    // Once the message is in, its callback starts the way out with the hold time, so it closes
    // without input and onComplete follows from onClosed.
    message->AnimateIn(startDelay, {message, [message] { message->AnimateOut(StartMessageHold); }});
}

void ZoboRacersHud::PlayStartGameCountdown(Action<> onComplete) {
    const auto countdown =
        Instantiate<ZoboRacersStartGameCountdown>(StartGameCountdownTemplate, messagesTransform);
    countdown->onComplete = std::move(onComplete);
    countdown->PlayNext(ZoboRacersStartGameCountdown::FirstWait);
}

// Like the start countdown, it sits under the messages, so ClearMessages removes it even while it
// is counting.
void ZoboRacersHud::PlayResumePlayCountdown(Action<> onComplete) {
    const auto countdown =
        Instantiate<ZoboRacersResumePlayCountdown>(ResumePlayCountdownTemplate, messagesTransform);
    countdown->onComplete = std::move(onComplete);
    countdown->PlayNext(ZoboRacersResumePlayCountdown::FirstWait);
}

void ZoboRacersHud::ShowLandingResultMessage(bool isComboMessageVisible, int comboValue) {
    const auto message = Instantiate<ZoboRacersLandingResultMessage>(LandingResultMessageTemplate,
                                                                     messagesTransform);
    message->SetComboMessageVisible(isComboMessageVisible);
    // The combo value is set only when its message shows; otherwise the argument is ignored.
    if (isComboMessageVisible)
        message->SetComboValue(comboValue);
    message->AnimateIn(0, {message, [message] { message->AnimateOut(LandingHold); }});
}

// Gives back an empty reference when no template is set, so callers must check it. There is at
// most one such object: an earlier one is destroyed first, even if it is still on its way out.
Ref<SceneObject> ZoboRacersHud::ShowActionVisionMessage() {
    if (!ActionVisionMessageTemplate)
        return {};
    if (m_ActionVision)
        Destroy(m_ActionVision);
    m_ActionVision = Instantiate(ActionVisionMessageTemplate, GetObject());
    // First among the display's children, so it comes before the panels and the messages in their
    // order.
    m_ActionVision->SetAsFirstSibling();
    m_ActionVision->SendMessage("AnimateIn");
    return m_ActionVision;
}

void ZoboRacersHud::HideActionVisionMessage() {
    // The reference is kept after the way out begins, so the next show or reset can still destroy
    // the object if it is there.
    if (m_ActionVision)
        m_ActionVision->SendMessage("AnimateOut");
}

void ZoboRacersHud::OnEventOptionsPress() {
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance())
        manager->ShowOptionsMenu();
}

void ZoboRacersHud::OnEventHelpPress() {
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager)
        return;
    // The game is paused before the instructions open and resumed only by their closing callback,
    // so the race stands still while the player reads.
    manager->Pause();
    manager->ShowInstructions(0, {manager, [manager] { manager->Resume(); }});
}

// Looks up the motion managers on each call, so messages created since the last pause are held
// too, inactive ones included. The title screen lies outside this object and is not reached.
void ZoboRacersHud::Pause() {
    for (const Ref<MotionManager>& motions :
         GetObject()->GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->Pause();
}

// Resumes each motion manager found now, including one that was paused on its own before Pause was
// called.
void ZoboRacersHud::Resume() {
    for (const Ref<MotionManager>& motions :
         GetObject()->GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->Resume();
}

}
