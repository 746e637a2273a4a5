/*
 * Builds the race's screen on demand: three standing panels slide in and out around stored resting
 * places, and each message or menu is made from its template when a caller asks for it. Large
 * messages go into the contents layer, the title and menus share one popover view inside that
 * layer, and short notices go into the messages layer. The iris and the tutorial's focus area hang
 * on the canvas instead, so emptying the two layers leaves them alone. Callers pass in actions to
 * learn when a message is done, and these are set before its animation starts. ResetToStart
 * empties both layers and puts the standing widgets back for a new race.
 */
#include "minigames/dragon/race/hud.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/dragon/race/character_select.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/markers.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/dragon/race/results.h"
#include "minigames/dragon/race/start_messages.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/hints.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"

LUM_DESCRIBE(DragonRacing::DragonRacingHud, Engine::Behaviour,
             Fields(RaceCountDownMessageTemplate, GetReadyStartMessageTemplate,
                    RaceGoMessageTemplate, FinalLapMessageTemplate, LapCompleteMessageTemplate,
                    RaceIntroMessageTemplate, RaceCompleteMessageTemplate, ScreenFaderTemplate,
                    TitleScreenTemplate, ObjectivesInfoMessageTemplate, HowToPlayMessageTemplate,
                    CharacterSelectMenuTemplate, LevelSelectMenuTemplate, MaskTransitionTemplate,
                    DemoCompleteMessageTemplate, TrackNameMessageTemplate, HelpMessageTemplate,
                    TutorialFocusAreaTemplate, PopoverContentViewTemplate, lapProgress, clock,
                    playerScreenLocation, raceProgress, playerPositionList, lapTimeList,
                    playerRacePosition, playerControls, contentsTransform, messagesTransform,
                    trackingTransform, leftContentsTransform, rightContentsTransform,
                    middleContentsTransform, canvasGroup, raceButtons),
             Methods(OnEventOptionsMenuPress, OnEventHelpPress))

namespace DragonRacing {
namespace {

using namespace Dudu;

/// After the get-ready message's lock, before it goes.
constexpr float GetReadyExitDelay = 1;
/// How long the track name and the intro stay once they are in.
constexpr float TrackNameStay = 2;
constexpr float IntroStay = 3;
constexpr float PanelSlideSeconds = 0.5f;
// The side panels start this much after the middle one, so the whole entrance takes 0.7 seconds,
// not 0.5.
constexpr float SidePanelDelay = 0.2f;
constexpr int LevelsPerPage = 10;

// Places a panel relative to its stored origin, not to where it is now, so repeated calls don't
// add up: an origin x of 40 moved by -670 gives -630 however often this runs. A null rect is
// skipped.
void Offset(const Ref<RectTransform>& rect, Vector2 origin, Vector2 by) {
    if (rect)
        rect->SetAnchoredPosition(origin + by);
}

}

// Stores where the panels rest, which all later slides are measured from. This has to happen
// before anything moves them, or an off-screen place would be taken for the resting one.
void DragonRacingHud::OnCreate() {
    m_LeftOrigin = leftContentsTransform->GetAnchoredPosition();
    m_RightOrigin = rightContentsTransform->GetAnchoredPosition();
    m_MiddleOrigin = middleContentsTransform->GetAnchoredPosition();
}

// Changes only the alpha, so the objects under the group stay active while they can't be seen.
void DragonRacingHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void DragonRacingHud::SetRaceButtonsVisible(bool value) {
    for (const Ref<SceneObject>& button : raceButtons)
        if (button)
            button->SetActive(value);
}

// Jumps the panels off screen without a slide. The motion manager is cleared as well, since a
// slide still running from AnimateIn or AnimateOut would otherwise go on moving them. No manager
// on the object means that no slide has been started yet, so none is added here.
void DragonRacingHud::SetAnimatedOut() {
    Offset(leftContentsTransform, m_LeftOrigin, {-LeftPanelOut, 0});
    Offset(rightContentsTransform, m_RightOrigin, {RightPanelOut, 0});
    Offset(middleContentsTransform, m_MiddleOrigin, {0, MiddlePanelOut});
    if (const auto driver = GetComponent<MotionManager>())
        driver->Clear();
}

// Slides the panels from off screen to their origins. The side panels are switched off first and
// come back on only when their own motion starts, so they stay hidden through their delay.
// Back::easeOut carries each panel a little past its origin before it settles.
void DragonRacingHud::AnimateIn() {
    const Ref<SceneObject> left = leftContentsTransform->GetObject();
    const Ref<SceneObject> right = rightContentsTransform->GetObject();
    left->SetActive(false);
    right->SetActive(false);
    const auto slideLeft = MakeMotion<AnchoredPositionMotion>(
        {PanelSlideSeconds, Back::easeOut, SidePanelDelay}, m_LeftOrigin, leftContentsTransform);
    slideLeft->onStart = {left, [left] { left->SetActive(true); }};
    const auto slideRight = MakeMotion<AnchoredPositionMotion>(
        {PanelSlideSeconds, Back::easeOut, SidePanelDelay}, m_RightOrigin, rightContentsTransform);
    slideRight->onStart = {right, [right] { right->SetActive(true); }};
    const auto slideMiddle = MakeMotion<AnchoredPositionMotion>(
        {PanelSlideSeconds, Back::easeOut}, m_MiddleOrigin, middleContentsTransform);
    // The panels are moved out before the group is handed to the manager, so the slide begins off
    // screen even if an earlier one had left them in their resting places.
    Offset(leftContentsTransform, m_LeftOrigin, {-LeftPanelOut, 0});
    Offset(rightContentsTransform, m_RightOrigin, {RightPanelIn, 0});
    Offset(middleContentsTransform, m_MiddleOrigin, {0, MiddlePanelOut});
    GetObject()->GetOrAddComponent<MotionManager>()->Add(
        MakeGroup({slideLeft, slideRight, slideMiddle}));
}

// All three panels leave together, with no delay for the sides. The targets come from the stored
// origins, so the panels end at the same places wherever they were when this was called.
// Back::easeIn draws them slightly inward before they go. The objects are moved but not switched
// off.
void DragonRacingHud::AnimateOut() {
    const MotionTiming timing{PanelSlideSeconds, Back::easeIn};
    GetObject()->GetOrAddComponent<MotionManager>()->Add(MakeGroup(
        {MakeMotion<AnchoredPositionMotion>(timing, m_LeftOrigin + Vector2(-LeftPanelOut, 0),
                                            leftContentsTransform),
         MakeMotion<AnchoredPositionMotion>(timing, m_RightOrigin + Vector2(RightPanelOut, 0),
                                            rightContentsTransform),
         MakeMotion<AnchoredPositionMotion>(timing, m_MiddleOrigin + Vector2(0, MiddlePanelOut),
                                            middleContentsTransform)}));
}

// Finds the nearest canvas above the HUD, even an inactive one, and falls back to the HUD's own
// object if there is none. What is made here lies outside the two layers that ClearMessages
// empties.
Ref<SceneObject> DragonRacingHud::CanvasRect() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    return canvas ? canvas->GetObject() : GetObject();
}

// Only looks, where GetPopoverContentView would make a view if it found none. An inactive view
// counts too.
bool DragonRacingHud::HasPopoverContentView() const {
    return bool(
        contentsTransform->GetComponentInChildren<PopoverContentView>(Search::WithInactive));
}

// The title, the how-to-play message and both menus share this one view. It is made at first need,
// and again once ClearMessages has removed the earlier one with the rest of the contents layer.
Ref<PopoverContentView> DragonRacingHud::GetPopoverContentView() {
    if (const auto view =
            contentsTransform->GetComponentInChildren<PopoverContentView>(Search::WithInactive))
        return view;
    return Instantiate<PopoverContentView>(PopoverContentViewTemplate, contentsTransform);
}

// New menus go into the view's own contents object if it has one, and otherwise straight into the
// view.
Ref<SceneObject> DragonRacingHud::PopoverContents() {
    const auto view = GetPopoverContentView();
    return view->contentsTransform ? view->contentsTransform : view->GetObject();
}

// The first action runs as the title begins to leave and the second once it has gone, so a caller
// can start the next step during the exit or wait for its end.
void DragonRacingHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                      Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, PopoverContents());
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->onClosed = std::move(onAnimateOutCompleted);
    title->AnimateIn(startDelay);
}

Ref<HowToPlayInfoMessage> DragonRacingHud::ShowHowToPlayMessage(float startDelay,
                                                                Action<> onAnimateOutCompleted) {
    const auto manager = DragonRacingGameManager::Instance();
    const auto message =
        Instantiate<HowToPlayInfoMessage>(HowToPlayMessageTemplate, PopoverContents());
    message->isTouchEnabled = manager->isTouchEnabled;
    // The keyboard controls show only while the session's play count is 0; from the first counted
    // play on they are left out.
    message->isKeyboardControlsVisible = manager->sessionData.playCount == 0;
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay);
    return message;
}

Ref<DragonRacingCharacterSelectMenu>
DragonRacingHud::ShowCharacterSelectMenu(float startDelay, Action<> onNext, Action<> onBack) {
    const auto menu = Instantiate<DragonRacingCharacterSelectMenu>(CharacterSelectMenuTemplate,
                                                                   PopoverContents());
    menu->onNext = std::move(onNext);
    menu->onBack = std::move(onBack);
    menu->AnimateIn(startDelay);
    return menu;
}

// Fills the menu from the saved record and keeps the manager's current level in step with the
// choice. Moving the selection changes only the manager; the record is written when the player
// goes on with onNext.
Ref<ScrollableLevelSelectMenu>
DragonRacingHud::ShowLevelSelectMenu(float startDelay, Action<int> onNext, Action<> onBack) {
    const auto manager = DragonRacingGameManager::Instance();
    const auto menu =
        Instantiate<ScrollableLevelSelectMenu>(LevelSelectMenuTemplate, PopoverContents());
    menu->itemsPerPage = LevelsPerPage;
    const DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    const DifficultyOption difficulty = manager->currentDifficulty;
    const auto levels = manager->gameData->GetPlayableLevels();
    const int highest = manager->gameData->GetMaxLevel(difficulty);
    int passed = 0;
    // A level counts as passed only if it has a result for this difficulty that is marked as
    // passed and has a score above 0. A level without a result is simply not counted.
    for (const DragonRacingLevelData* level : levels) {
        const auto* result = record.FindLevelResult(0, level->id, difficulty);
        if (result && result->hasPassed && result->statusScore > 0)
            ++passed;
    }
    for (int index = 0; index < int(levels.size()); ++index) {
        const DragonRacingLevelData& level = *levels[index];
        // Levels open by how many are passed, not by which ones. With none passed only index 0 is
        // open; with three passed, indices 0 to 3 are, even if the three were not the first three.
        const bool isOpen = passed >= index;
        const auto button =
            menu->AddPagedLevel(level.id, isOpen).As<DragonRacingLevelSelectButton>();
        // The place text and the stats below exist only on the race's own button type, so a menu
        // template with another kind of button stops here with an exception.
        if (!button)
            throw std::logic_error("The race's level menu needs race level buttons");
        button->SetLabelText(std::to_string(level.num));
        if (isOpen && record.HasLevelStats(0, level.id, level.difficulty)) {
            const int best = record.GetLevelStats(0, level.id, level.difficulty).bestPosition;
            button->SetPositionText(std::to_string(best) + DragonRacingUtils::GetPlaceString(best));
            // A best place of 0 means there is none to show, so the text is set but the stats stay
            // hidden.
            button->SetStatsVisible(best > 0);
        } else {
            button->SetStatsVisible(false);
        }
    }
    // Keeps a saved choice within the levels of this difficulty: with a highest level of 9, a
    // saved 14 becomes 9 and a saved -1 becomes 0. The highest level must not be below 0, because
    // std::clamp needs its bounds in order.
    menu->SetSelectedValue(std::clamp(record.selectedLevelId, 0, highest));
    // The page follows from the selected value, so this has to come after the value is set.
    menu->SnapPageToSelectedOption();
    menu->AnimateIn(startDelay);
    // Attached after the first value is set, so opening the menu can't change the manager's level
    // through this handler.
    menu->onSelected = {this, [manager, difficulty](int id) {
                            manager->levelData = manager->gameData->GetLevel(id, difficulty);
                            manager->currentLevel = id;
                        }};
    menu->onBack = std::move(onBack);
    // Sets the level again, because the player may go on without having changed the selection, in
    // which case onSelected has not set it. The record is read afresh instead of using the copy
    // from when the menu opened, so anything saved in between is kept. The caller's action comes
    // last and finds both the manager and the record at the chosen level.
    menu->onNext = {this, [manager, menu, difficulty, onNext] {
                        const int id = menu->selectedValue;
                        manager->levelData = manager->gameData->GetLevel(id, difficulty);
                        manager->currentLevel = id;
                        DragonRacingPlayerData saved = DragonRacingUtils::GetPlayer();
                        saved.selectedLevelId = id;
                        DragonRacingUtils::SavePlayer(saved);
                        if (onNext)
                            onNext(id);
                    }};
    return menu;
}

// The labels come from the manager's current level data, so the level must be chosen before this
// is called. The message goes straight into the contents layer, not into the popover view.
Ref<ObjectivesRangeInfoMessage> DragonRacingHud::ShowObjectivesInfoMessage(float startDelay) {
    const auto manager = DragonRacingGameManager::Instance();
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, contentsTransform);
    const auto labels = DragonRacingUtils::GetStoredObjectiveLabels(manager->levelData);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    message->AnimateIn(startDelay);
    return message;
}

Ref<DragonRacingGetReadyStartMessage>
DragonRacingHud::ShowGetReadyMessage(float startDelay, Action<float, bool> onValueSelected,
                                     Action<> onComplete) {
    const auto message = Instantiate<DragonRacingGetReadyStartMessage>(GetReadyStartMessageTemplate,
                                                                       contentsTransform);
    // The value is passed on first, so the caller has it before the message starts to leave. The
    // exit then waits GetReadyExitDelay, and onComplete runs after it; a caller that waits for
    // onComplete is therefore waiting for the selection too.
    message->onValueSelected = {
        this, [message, onValueSelected, onComplete](float value, bool isPerfect) {
            if (onValueSelected)
                onValueSelected(value, isPerfect);
            message->AnimateOut(GetReadyExitDelay, onComplete);
        }};
    message->AnimateIn(startDelay);
    return message;
}

Ref<DragonRacingRaceCountDownMessage> DragonRacingHud::ShowRaceCountdown(float startDelay,
                                                                         Action<> onComplete) {
    const auto countdown = Instantiate<DragonRacingRaceCountDownMessage>(
        RaceCountDownMessageTemplate, contentsTransform);
    // The countdown is given up for destruction before the caller's action runs, so it is already
    // on its way out when that action puts the next message on the screen.
    countdown->onComplete = {this, [countdown, onComplete] {
                                 Destroy(countdown->GetObject());
                                 if (onComplete)
                                     onComplete();
                             }};
    countdown->AnimateIn(startDelay);
    return countdown;
}

// There is no entrance here: the delay goes to the exit, so it sets how long the message stays,
// not how long it waits to appear. ShowRaceCompleteMessage works the same way.
void DragonRacingHud::ShowRaceStartMessage(float startDelay) {
    Instantiate<DragonRacingRaceGoMessage>(RaceGoMessageTemplate, contentsTransform)
        ->AnimateOut(startDelay);
}

// Runs as a chain: the start delay, the entrance, IntroStay seconds on screen, the exit, then
// onComplete. The link from entrance to exit is set before AnimateIn, so it is in place however
// soon the entrance ends.
void DragonRacingHud::ShowRaceIntroMessage(float startDelay, Action<> onComplete) {
    const auto message =
        Instantiate<DragonRacingIntroMessage>(RaceIntroMessageTemplate, contentsTransform);
    message->onAnimateInComplete = {message, [message] { message->AnimateOut(IntroStay); }};
    message->onAnimateOutComplete = std::move(onComplete);
    message->AnimateIn(startDelay);
}

// Gives at most four rects, a button and its caption for both climb and dive, and leaves out
// whatever isn't set. Whether they are showing at the moment isn't checked here. On an empty
// result the callers don't call KeepClearOf at all.
std::vector<Ref<RectTransform>> DragonRacingHud::TouchControlRects() const {
    std::vector<Ref<RectTransform>> rects;
    if (!playerControls)
        return rects;
    for (const Ref<Dudu::PressButton>& button :
         {playerControls->climbButton, playerControls->diveButton}) {
        if (!button)
            continue;
        rects.push_back(button->GetObject()->GetRect());
        if (button->infoLabel)
            rects.push_back(button->infoLabel->GetRect());
    }
    return rects;
}

// Comes in, stays for TrackNameStay seconds and leaves without help from the caller. The rects to
// avoid are handed over before the entrance, so the message knows them from its first movement.
Ref<DragonRacingTrackNameMessage> DragonRacingHud::ShowTrackNameMessage(const std::string& name,
                                                                        float startDelay) {
    const auto message =
        Instantiate<DragonRacingTrackNameMessage>(TrackNameMessageTemplate, messagesTransform);
    message->SetLabelText(name);
    if (std::vector<Ref<RectTransform>> rights = TouchControlRects(); !rights.empty())
        message->KeepClearOf(std::move(rights));
    message->AnimateIn(startDelay, {message, [message] { message->AnimateOut(TrackNameStay); }});
    return message;
}

// Unlike the track name, the hint gets no timed exit here. The caller can end it through the
// returned reference, and RemoveHelpMessages takes away all hints at once.
Ref<DragonRacingHelpMessage> DragonRacingHud::ShowHelpMessage(const std::string& label,
                                                              float startDelay) {
    const auto message =
        Instantiate<DragonRacingHelpMessage>(HelpMessageTemplate, messagesTransform);
    message->SetLabelText(label);
    // The hint keeps clear of the buttons that it tells of.
    if (std::vector<Ref<RectTransform>> rights = TouchControlRects(); !rights.empty())
        message->KeepClearOf(std::move(rights));
    message->AnimateIn(startDelay);
    return message;
}

// Removes only the hints and leaves the track name and lap messages in the same layer. Inactive
// objects are searched as well, so a hint that is switched off isn't left behind.
void DragonRacingHud::RemoveHelpMessages() {
    for (const auto& message :
         messagesTransform->GetComponentsInChildren<DragonRacingHelpMessage>(Search::WithInactive))
        Destroy(message->GetObject());
}

void DragonRacingHud::ShowRaceCompleteMessage(float startDelay, Action<> onComplete) {
    Instantiate<DragonRacingRaceCompleteMessage>(RaceCompleteMessageTemplate, contentsTransform)
        ->AnimateOut(startDelay, std::move(onComplete));
}

void DragonRacingHud::AddLapCompleteMessage(Action<> onComplete) {
    const auto message =
        Instantiate<DragonRacingLapCompleteMessage>(LapCompleteMessageTemplate, messagesTransform);
    // The message keeps a list of actions, not a single one, so an empty action is left out
    // instead of being added to it.
    if (onComplete)
        message->onComplete.Add(std::move(onComplete));
    message->AnimateIn(0);
}

void DragonRacingHud::AddFinalLapMessage() {
    Instantiate<DragonRacingFinalLapMessage>(FinalLapMessageTemplate, messagesTransform)
        ->AnimateIn(0);
}

void DragonRacingHud::AddLapTime(int lapNum, float lapTime) {
    lapTimeList->AddTime(lapNum, lapTime);
}

Ref<DragonRacingDemoCompleteMessage> DragonRacingHud::ShowDemoCompleteMessage(float startDelay,
                                                                              Action<> onClosed) {
    const auto message = Instantiate<DragonRacingDemoCompleteMessage>(DemoCompleteMessageTemplate,
                                                                      contentsTransform);
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
    return message;
}

// The colour's alpha is also the flash's starting alpha: a colour with alpha 0.8 starts the fade
// at 0.8. The colour itself is set only if the flash has an image.
void DragonRacingHud::PlayScreenFlash(Color startColor, float duration, float startDelay) {
    const auto flash = Instantiate<ScreenFlash>(ScreenFaderTemplate, contentsTransform);
    if (const auto image = flash->GetComponent<Image>())
        image->SetColor(startColor);
    flash->startAlpha = startColor.a;
    flash->duration = duration;
    flash->startDelay = startDelay;
}

// Reuses the iris already on the canvas, so that shutting and opening work on the same one and no
// second iris lies over the first. A doomed one is passed over, since it is still among the
// children but would vanish during the transition. Only direct children are searched, which is
// where the iris is made.
Ref<MaskTransition> DragonRacingHud::CreateMaskTransition() {
    const Ref<SceneObject> canvas = CanvasRect();
    for (const Ref<SceneObject>& child : canvas->GetChildren())
        if (const auto mask = child->GetComponent<MaskTransition>(); mask && !child->IsDoomed())
            return mask;
    return Instantiate<MaskTransition>(MaskTransitionTemplate, canvas);
}

// The iris may be a reused one in any state, so it is set fully open before it shuts. The action
// runs once it is shut.
Ref<MaskTransition> DragonRacingHud::AnimateInMaskTransition(float startDelay, float duration,
                                                             Action<> onComplete) {
    const auto mask = CreateMaskTransition();
    mask->SetAnimatedOut();
    mask->AnimateIn(startDelay, duration, {}, std::move(onComplete));
    return mask;
}

// The iris is set fully shut at once, so the screen stays covered during the start delay, and then
// opens.
Ref<MaskTransition> DragonRacingHud::AnimateOutMaskTransition(float startDelay, float duration,
                                                              Action<> onComplete) {
    const auto mask = CreateMaskTransition();
    mask->SetAnimatedIn();
    mask->AnimateOut(startDelay, duration, {}, std::move(onComplete));
    return mask;
}

// Makes a new area on each call, unlike the iris. It hangs on the canvas, where ClearMessages
// doesn't reach it, so the caller has to keep the reference and remove it. The world camera is
// needed to turn the world position into a place on the overlay.
Ref<TutorialFocusArea> DragonRacingHud::CreateTutorialFocusArea(Vector3 worldPosition,
                                                                Ref<Camera> worldCamera) {
    const auto area = Instantiate<TutorialFocusArea>(TutorialFocusAreaTemplate, CanvasRect());
    area->SetOverlayPosition(worldPosition, worldCamera);
    return area;
}

// Waiting calls are cancelled first, so that none of them can put a new message into a layer that
// has just been emptied. The popover view goes with the contents layer, and any open menu with it.
void DragonRacingHud::ClearMessages() {
    CancelCalls();
    for (const Ref<SceneObject>& child : contentsTransform->GetChildren())
        Destroy(child);
    for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
        Destroy(child);
}

// Clears the last race's messages and sets every standing widget back. All the widgets must be
// assigned, as none is checked. The panels are not moved; that is left to SetAnimatedOut and
// AnimateIn.
void DragonRacingHud::ResetToStart() {
    ClearMessages();
    lapProgress->ResetToStart();
    clock->Reset();
    raceProgress->Reset();
    playerScreenLocation->ResetToStart();
    lapTimeList->Reset();
    playerRacePosition->Reset();
    playerPositionList->Reset();
}

void DragonRacingHud::OnEventOptionsMenuPress() {
    DragonRacingGameManager::Instance()->ShowOptionsMenu();
}

// The race is paused before the instructions come up, and the action passed along with them
// resumes it. That action is tied to the manager, not to the HUD, as it is the manager that it
// calls.
void DragonRacingHud::OnEventHelpPress() {
    const auto manager = DragonRacingGameManager::Instance();
    manager->Pause();
    manager->ShowInstructions(0, {manager, [manager] { manager->Resume(); }});
}

}
