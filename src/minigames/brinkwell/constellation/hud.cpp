/*
 * Drives the on-screen display: clock, progress, star map button and timer, and the cards, menus
 * and star map it creates from templates under contentsTransform or messagesTransform. Cards slide
 * in, wait, slide out and destroy themselves, then report through their callbacks. The two select
 * menus put the player's choice into the manager as it changes and write it to the saved record
 * when the player moves on. Callbacks look the manager up again through HudManager, so a manager
 * must be in the scene whenever they run.
 */
#include "minigames/brinkwell/constellation/hud.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/brinkwell/constellation/star_map.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationClock, Engine::Behaviour,
             Fields(timeTextField))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationProgressInfo,
             Engine::Behaviour, Fields(progressValueTextField, progressTotalTextField))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationLevelInfoMessage,
             Engine::Behaviour,
             Fields(levelTextField, hemisphereTextField, seasonTextField, constellationsTextField,
                    contentTransform, canvasGroup, isInteractionEnabled))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationProgressMessage,
             Engine::Behaviour,
             Fields(canvasGroup, contentTransform, backgroundImage, labelTextField,
                    isInteractionEnabled))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationResultPassedMessage,
             Brinkwell::BrinkwellResultMessage,
             Fields(reamingTimeTextField, medalsNumTextField, titleTextField, difficultyTextField))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ObjectivesInfoMessageTemplate, LevelInfoMessageTemplate,
                    StarMapTemplate, ProgressMessageTemplate, DifficultySelectMenuTemplate,
                    LevelSelectMenuTemplate, contentsTransform, messagesTransform, clock, progress,
                    starMapTimer, starMapButton, topContentsTransform, rightContentsTransform,
                    bottomContentsTransform, canvasGroup, optionsButton),
             Methods(OnEventOptionsPress, OnEventStarMapPress))

namespace Brinkwell::ConstellationNavigation {
namespace {

using namespace Dudu;

// Caps the shown time at three digits.
constexpr float MaxSeconds = 999;
constexpr float CardInSeconds = 1;
// The background stops short of full opacity, so what lies behind a message still shows through.
constexpr float MessageBackgroundAlpha = 0.6f;
constexpr float MessageDrop = 100;
constexpr float MessageOutDrop = 25;
constexpr float ObjectivesDelay = 1;
constexpr float StarMapDelay = 0.4f;
// Longer than InteractionReturnDelay: after the star map starts to leave, the sky responds again
// before the button or timer begins to slide in.
constexpr float ButtonReturnDelay = 0.7f;
constexpr float InteractionReturnDelay = 0.1f;

// Dereferences the instance without a check, so call it only while a manager exists. Code that may
// run without one, such as the result card's OnCreate, tests Instance() itself.
ConstellationNavigationGameManager& HudManager() {
    return *ConstellationNavigationGameManager::Instance();
}

}

// Cuts fractions off instead of rounding, so a second counts only once it is complete: 12.9 gives
// "12s", and 1500 is capped to "999s". The result card uses the same function, which keeps its
// time in step with the clock.
std::string ConstellationNavigationClock::SecondsText(float seconds) {
    return fmt::format("{}s", int(std::floor(std::min(seconds, MaxSeconds))));
}

void ConstellationNavigationClock::SetCurrentValue(float seconds) {
    timeTextField->SetText(SecondsText(seconds));
}

void ConstellationNavigationProgressInfo::SetProgress(int value, int total) {
    progressValueTextField->SetText(std::to_string(value));
    progressTotalTextField->SetText(std::to_string(total));
}

// The resting place is recorded before any slide moves the content. AnimateIn and AnimateOut both
// measure from it; reading the position later, in mid-slide, would make the card drift.
void ConstellationNavigationLevelInfoMessage::OnCreate() {
    contentOriginPosition = contentTransform->GetAnchoredPosition();
}

// Level 3 reads "LEVEL 3". The constellation line is not put through ToUpper, because it carries a
// colour tag and its word is already in capitals.
void ConstellationNavigationLevelInfoMessage::SetData(int levelNum, Hemisphere hemisphere,
                                                      Season season, int constellationNum) {
    levelTextField->SetText(Strings::ToUpper(fmt::format("Level {}", levelNum)));
    hemisphereTextField->SetText(Strings::ToUpper(
        fmt::format("{} Hemisphere", ConstellationNavigationUtils::GetHemisphereName(hemisphere))));
    seasonTextField->SetText(Strings::ToUpper(ConstellationNavigationUtils::GetSeasonName(season)));
    constellationsTextField->SetText(
        ConstellationNavigationHud::ConstellationsText(constellationNum));
}

// The card moves to its offset place at once, then slides back to rest with a slight overshoot.
// The group's end delay serves as the reading time: with a showTime of 3, the one-second slide and
// the wait put AnimateOut about 4 seconds after the start.
void ConstellationNavigationLevelInfoMessage::AnimateIn(float showTime) {
    contentTransform->SetAnchoredPosition(contentOriginPosition - Vector2(0, Drop));
    const auto slide =
        Slide(contentTransform, contentOriginPosition, CardInSeconds, 0, Back::easeOut);
    const auto group = MakeGroup({slide});
    group->endDelay = showTime;
    group->onComplete = {this, &ConstellationNavigationLevelInfoMessage::AnimateOut};
    MotionsOf(*this)->Add(group);
}

// Reached either from the end of the entry group or from a click. The slide starts from wherever
// the content is, so a click during the entry makes it turn back from there.
void ConstellationNavigationLevelInfoMessage::AnimateOut() {
    // Clicks are shut off here too, because when the card leaves by itself isInteractionEnabled is
    // still true and a click would start the exit again.
    canvasGroup->SetTakesPointer(false);
    canvasGroup->SetInteractable(false);
    const auto slide =
        Slide(contentTransform, contentOriginPosition - Vector2(0, Drop), 0.5f, 0, Back::easeIn);
    const auto group = MakeGroup({slide});
    // The callback is read when the group starts, not when it is built, so one assigned in between
    // is still called.
    group->onStart = {this, [this] {
                          if (onAnimateOutStarted)
                              onAnimateOutStarted();
                      }};
    group->onComplete = {this, &ConstellationNavigationLevelInfoMessage::OnGone};
    // Drops the entry group. After an early click its completion would otherwise still come due
    // and call AnimateOut a second time.
    MotionsOf(*this)->Clear();
    MotionsOf(*this)->Add(group);
}

void ConstellationNavigationLevelInfoMessage::OnGone() {
    // Copied first because the member belongs to the object being destroyed; after Destroy only
    // the local copy is used.
    const Action<> then = onAnimateOutComplete;
    Destroy(GetObject());
    if (then)
        then();
}

// A click cuts the reading time short. The flag is lowered at once, so a double click starts one
// exit, not two.
void ConstellationNavigationLevelInfoMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    AnimateOut();
}

// The reading time is part of the motion group, so pausing the motions freezes the countdown as
// well as the slide. Resume must undo both steps.
void ConstellationNavigationLevelInfoMessage::Pause() {
    SetEnabled(false);
    MotionsOf(*this)->Pause();
}

void ConstellationNavigationLevelInfoMessage::Resume() {
    SetEnabled(true);
    MotionsOf(*this)->Resume();
}

void ConstellationNavigationProgressMessage::OnCreate() {
    contentOriginPosition = contentTransform->GetAnchoredPosition();
}

void ConstellationNavigationProgressMessage::SetLabelText(std::string text) {
    labelTextField->SetText(std::move(text));
}

// Both alphas are set to 0 at once, so the message stays unseen during startDelay. The content's
// slide takes 1.5 seconds, longer than either fade, so onComplete comes no sooner than startDelay
// + 1.5 + endDelay: with 0.5 and 2, after at least 4 seconds.
void ConstellationNavigationProgressMessage::AnimateIn(float startDelay, float endDelay,
                                                       Action<> onComplete) {
    canvasGroup->SetAlpha(0);
    backgroundImage->SetAlpha(0);
    contentTransform->SetAnchoredPosition(contentOriginPosition - Vector2(0, MessageDrop));
    const auto group = MakeGroup(
        {MakeMotion<AlphaImageMotion>({.duration = 0.5f}, MessageBackgroundAlpha, backgroundImage),
         Slide(contentTransform, contentOriginPosition, 1.5f, 0),
         MakeMotion<AlphaCanvasGroupMotion>({.duration = 0.5f}, 1.0f, canvasGroup)});
    group->startDelay = startDelay;
    group->endDelay = endDelay;
    group->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(group);
}

// Used both for the timed exit and for a click. The pointer is shut off right away, even when
// startDelay holds the motion back, so a click during that wait can't begin a second exit.
void ConstellationNavigationProgressMessage::AnimateOut(float startDelay, Action<> onComplete) {
    canvasGroup->SetTakesPointer(false);
    canvasGroup->SetInteractable(false);
    const Ref<SceneObject> content = contentTransform->GetObject();
    const auto drop =
        Slide(contentTransform, contentOriginPosition - Vector2(0, MessageOutDrop), 1.5f, 0);
    // The closure holds the content object itself, so hiding it needs nothing from the message.
    drop->onComplete = {content, [content] { content->SetActive(false); }};
    const auto group =
        MakeGroup({MakeMotion<AlphaImageMotion>({.duration = 0.5f}, 0.0f, backgroundImage), drop,
                   MakeMotion<AlphaCanvasGroupMotion>({.duration = 1, .startDelay = 0.5f}, 0.0f,
                                                      canvasGroup)});
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          if (onAnimateOutStarted)
                              onAnimateOutStarted();
                      }};
    // The callback field is copied before Destroy and nothing of the message is read afterwards.
    // The field's callback runs first, then the argument's; either may be empty.
    group->onComplete = {this, [this, onComplete] {
                             const Action<> completed = onAnimateOutCompleted;
                             Destroy(GetObject());
                             if (completed)
                                 completed();
                             if (onComplete)
                                 onComplete();
                         }};
    // Removes the entry group, whose completion in ShowProgressMessage calls AnimateOut; left in
    // place after a click, it would restart the exit.
    MotionsOf(*this)->Clear();
    MotionsOf(*this)->Add(group);
}

void ConstellationNavigationProgressMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    // No completion is passed here, so an early click is reported through the two callback fields
    // alone.
    AnimateOut(0);
}

// The start and end delays belong to the motion group, so a paused message keeps its remaining
// time until Resume.
void ConstellationNavigationProgressMessage::Pause() {
    SetEnabled(false);
    MotionsOf(*this)->Pause();
}

void ConstellationNavigationProgressMessage::Resume() {
    SetEnabled(true);
    MotionsOf(*this)->Resume();
}

// The card fills itself from the manager as it is created, so sessionData must already hold the
// final result by then; later changes don't reach it. Without a manager the texts stay as the
// template has them.
void ConstellationNavigationResultPassedMessage::OnCreate() {
    MenuPanel::OnCreate();
    if (const Ref<ConstellationNavigationGameManager> manager =
            ConstellationNavigationGameManager::Instance())
        SetResult(manager->sessionData, manager->levelData.num, manager->currentDifficulty);
}

void ConstellationNavigationResultPassedMessage::SetResult(
    const ConstellationNavigationSessionData& session, int levelNum, DifficultyOption difficulty) {
    // This field shows the time spent, passedTime, not the time left.
    reamingTimeTextField->SetText(ConstellationNavigationClock::SecondsText(session.passedTime));
    medalsNumTextField->SetText(MedalText(session.medals));
    difficultyTextField->SetText(DifficultyCaption(difficulty));
    // The number is padded to two digits: level 7 gives "PASSED LEVEL 07" and level 12 gives
    // "PASSED LEVEL 12".
    titleTextField->SetText(Strings::ToUpper(fmt::format("Passed Level {:02}", levelNum)));
}

// Checked each frame, so that the confirm input does the same as pressing play again.
void ConstellationNavigationResultPassedMessage::OnFrame() {
    if (WasConfirmPressed())
        OnEventPlayAgainPress();
}

// The tag colours only the number; for 5 the text shows a yellow 5 followed by the word in the
// field's own colour. The text field must accept rich text tags.
std::string ConstellationNavigationHud::ConstellationsText(int count) {
    return fmt::format("<color=#FFFF00>{}</color> CONSTELLATIONS", count);
}

// Recorded at creation, before AnimateIn or SetAnimatedOut can move the three groups.
void ConstellationNavigationHud::OnCreate() {
    m_Slide = {.top = topContentsTransform,
               .right = rightContentsTransform,
               .bottom = bottomContentsTransform};
    m_Slide.Record();
}

// Changes only the opacity. The object stays active, so its routines and layout carry on while it
// can't be seen.
void ConstellationNavigationHud::SetVisible(bool value) {
    canvasGroup->SetAlpha(value ? 1 : 0);
}

// Puts a level back to its opening look: the star map button is in place and the cooldown timer is
// hidden, so the map can be opened at once. The timer stays hidden until AnimateInStarMapTimer
// shows it.
void ConstellationNavigationHud::ResetToStart() {
    starMapTimer->ResetToStart();
    progress->ResetToStart();
    clock->ResetToStart();
    starMapTimer->SetVisible(false);
    starMapButton->SetAnimatedIn();
    starMapTimer->SetAnimatedIn();
}

// Reaches further than messages: contentsTransform also holds the title screen, the select menus,
// the objectives panel and the star map, so these go too. Routines are stopped first, so that none
// wakes up for something just removed.
void ConstellationNavigationHud::ClearMessages() {
    StopAllRoutines();
    for (const Ref<SceneObject>& parent : {messagesTransform, contentsTransform})
        parent->DestroyChildren();
}

void ConstellationNavigationHud::AnimateIn(Action<> onComplete) {
    m_Slide.AnimateIn(*this, std::move(onComplete));
}

void ConstellationNavigationHud::SetAnimatedOut() {
    m_Slide.SetAnimatedOut(*this);
}

void ConstellationNavigationHud::SetOptionsVisible(bool value) {
    if (optionsButton)
        optionsButton->SetActive(value);
}

void ConstellationNavigationHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                                 Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    SetOptionsVisible(false);
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    // The options button returns before the caller's callback. If that callback opens a menu, the
    // menu hides the button again; in the opposite order the button would end up showing over the
    // menu.
    title->onClosed = {this, [this, onAnimateOutCompleted] {
                           SetOptionsVisible(true);
                           if (onAnimateOutCompleted)
                               onAnimateOutCompleted();
                       }};
    title->AnimateIn(startDelay);
}

// Level facts and the number of constellations are read from the manager now, so levelData and
// sessionData must be filled in before the card is shown.
void ConstellationNavigationHud::ShowLevelInfoMessage(float displayTime,
                                                      Action<> onAnimateOutStarted) {
    ConstellationNavigationGameManager& manager = HudManager();
    const auto card = Instantiate<ConstellationNavigationLevelInfoMessage>(LevelInfoMessageTemplate,
                                                                           messagesTransform);
    card->SetData(manager.levelData.num, manager.levelData.hemisphere, manager.levelData.season,
                  int(manager.sessionData.constellations.size()));
    card->onAnimateOutStarted = std::move(onAnimateOutStarted);
    card->AnimateIn(displayTime);
}

void ConstellationNavigationHud::ShowProgressMessage(std::string messageText, float startDelay,
                                                     float displayTime,
                                                     Action<> onAnimateOutStarted,
                                                     Action<> onAnimateOutCompleted) {
    const auto message = Instantiate<ConstellationNavigationProgressMessage>(
        ProgressMessageTemplate, messagesTransform);
    message->SetLabelText(std::move(messageText));
    message->onAnimateOutStarted = std::move(onAnimateOutStarted);
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    const Ref<ConstellationNavigationProgressMessage> shown = message;
    // Ties entry to exit: displayTime is the entry group's end delay, and its completion starts
    // AnimateOut with no further wait.
    message->AnimateIn(startDelay, displayTime, {message, [shown] { shown->AnimateOut(0); }});
}

// Rewrites the whole panel from the manager's current level and difficulty, so both must be set
// before the call.
void ConstellationNavigationHud::RefreshObjectives(
    const Ref<ObjectivesRequirementInfoMessage>& message) {
    const ConstellationNavigationGameManager& manager = HudManager();
    const std::string medal = StringUtil::GetMedalName(manager.currentDifficulty);
    message->SetValueText(ConstellationNavigationUtils::GetObjectiveLabel(
        *manager.gameData, manager.currentLevel, manager.currentDifficulty));
    message->SetDifficultyText(DifficultyCaption(manager.currentDifficulty));
    message->SetMedal(manager.currentDifficulty);
    message->SetInfoText(
        fmt::format(fmt::runtime(SharedStrings::OBJECTIVES_INFO), Strings::ToLower(medal)));
}

Ref<ObjectivesRequirementInfoMessage>
ConstellationNavigationHud::ShowObjectivesInfoMessage(float startDelay) {
    const auto message = Instantiate<ObjectivesRequirementInfoMessage>(
        ObjectivesInfoMessageTemplate, contentsTransform);
    RefreshObjectives(message);
    // Lowered after the first fill, so that filling the panel doesn't count as a change for
    // FlashIfChanged.
    message->hasChanged = false;
    message->AnimateIn(startDelay);
    return message;
}

Ref<DifficultySelectMenu> ConstellationNavigationHud::ShowDifficultySelectMenu(
    float startDelay, Action<DifficultyOption> onNext, Action<> onBack) {
    ConstellationNavigationGameManager& manager = HudManager();
    const auto menu =
        Instantiate<DifficultySelectMenu>(DifficultySelectMenuTemplate, contentsTransform);
    SetOptionsVisible(false);
    const ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const int enabled = manager.gameData->GetEnabledLevelsCount();
    // The count is the same for each difficulty, so the lambda ignores its argument. It holds a
    // plain copy of the number, not the manager.
    menu->SetPassedLevels(player, 0, [enabled](DifficultyOption) { return enabled; });
    menu->SetSelectedValueOrEasy(player);
    // Changes only the manager while the player is still choosing. Going back therefore leaves the
    // saved record as it was, though the manager keeps the last choice.
    menu->onSelected = {this,
                        [](DifficultyOption chosen) { HudManager().currentDifficulty = chosen; }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [this, menu, onNext] {
                        SetOptionsVisible(true);
                        // The record is fetched anew on leaving, not taken from the copy made when
                        // the menu opened, so anything saved in between is not overwritten.
                        ConstellationNavigationPlayerData record =
                            ConstellationNavigationUtils::GetPlayer();
                        record.selectedDifficulty = menu->selectedValue;
                        HudManager().currentDifficulty = menu->selectedValue;
                        ConstellationNavigationUtils::SavePlayer(record);
                        // Called last, when the manager and the saved record both hold the new
                        // difficulty.
                        if (onNext)
                            onNext(menu->selectedValue);
                    }};
    menu->AnimateIn(startDelay);
    return menu;
}

// The number of passed levels doubles as the position of the next one to play, counting from 0.
// The count belongs to the current difficulty, so that must be chosen before this menu opens.
Ref<LevelSelectMenu> ConstellationNavigationHud::ShowLevelSelectMenu(float startDelay,
                                                                     Action<int> onNext,
                                                                     Action<> onBack) {
    ConstellationNavigationGameManager& manager = HudManager();
    const auto menu = Instantiate<LevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    SetOptionsVisible(false);
    ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const std::vector<ConstellationNavigationLevelData> levels =
        manager.gameData->GetEnabledLevels();
    const int largest = manager.gameData->GetMaxLevelId();
    const int passed = player.GetLevelCompleteCount(0, manager.currentDifficulty);
    // The level to go on with; the record is not saved here.
    player.selectedLevelId = passed;
    // Filled at this point from the level that was current before the menu opened; the
    // RefreshObjectives call below corrects it once the new selection is in the manager.
    const auto objectives = ShowObjectivesInfoMessage(ObjectivesDelay);
    objectives->SetToFront();
    for (int index = 0; index < int(levels.size()); ++index) {
        // With 3 levels passed, positions 0 to 3 are open: the three finished ones and the next.
        // The id and the printed number come from the level data, while the lock goes by position.
        const Ref<LevelSelectMenuButton> button = menu->AddLevel(levels[index].id, passed >= index);
        button->SetLabelText(fmt::format("{:02}", levels[index].num));
    }
    // After the last level is passed, the count points one beyond the end: 10 passed with a
    // largest id of 9 selects 9. The inner max keeps the upper bound from falling below 0, since
    // std::clamp is undefined when its bounds are reversed.
    const int selected = std::clamp(passed, 0, std::max(largest, 0));
    menu->SetSelectedValue(selected);
    // The manager is set directly, so the preselected level counts even if the player never
    // touches a button.
    manager.currentLevel = selected;
    manager.levelData = manager.gameData->GetLevel(selected);
    RefreshObjectives(objectives);
    menu->AnimateOutWith(objectives);
    menu->onSelected = {this, [objectives](int id) {
                            ConstellationNavigationGameManager& game = HudManager();
                            game.currentLevel = id;
                            game.levelData = game.gameData->GetLevel(id);
                            // The panel may be gone by the time a level is picked, hence the
                            // check. Only the objective's value is rewritten, because choosing a
                            // level leaves the difficulty alone.
                            if (objectives) {
                                objectives->SetValueText(
                                    ConstellationNavigationUtils::GetObjectiveLabel(
                                        *game.gameData, id, game.currentDifficulty));
                                objectives->FlashIfChanged();
                            }
                        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [this, menu, onNext] {
                        SetOptionsVisible(true);
                        ConstellationNavigationGameManager& game = HudManager();
                        const int id = menu->selectedValue;
                        game.levelData = game.gameData->GetLevel(id);
                        // A fresh record is used here because the local player copy above had its
                        // selectedLevelId replaced for display; saving is left to this step, when
                        // the player confirms.
                        ConstellationNavigationPlayerData record =
                            ConstellationNavigationUtils::GetPlayer();
                        record.selectedLevelId = id;
                        ConstellationNavigationUtils::SavePlayer(record);
                        game.currentLevel = id;
                        if (onNext)
                            onNext(id);
                    }};
    menu->AnimateIn(startDelay);
    return menu;
}

// Sky, drawing and button are switched off while the map is up, and its exit brings them back. The
// map takes its constellations from sessionData, so an attempt must have been set up first.
void ConstellationNavigationHud::ShowStarMap() {
    ConstellationNavigationGameManager& manager = HudManager();
    const auto map =
        Instantiate<ConstellationNavigationStarMap>(StarMapTemplate, contentsTransform);
    map->SetData(ConstellationNavigationUtils::GetPlayer().gamePlayCount,
                 manager.levelData.hemisphere, manager.levelData.season,
                 manager.sessionData.constellations);
    // Raised before onStarMapOpened goes out, so handlers see this opening counted: during the
    // first one they read 1.
    ++manager.timesShownStarMap;
    manager.SetInteractionEnabled(false);
    starMapButton->AnimateOut(0);
    starMapButton->SetInteractionEnabled(false);
    map->onAnimateInStarted = {this, [] { HudManager().onStarMapShown(); }};
    // Runs when the map begins to leave. With a cooldown the timer slides in and the button
    // follows later; without one the button returns directly.
    map->onAnimateOutStarted = {
        this, [this] {
            ConstellationNavigationGameManager& game = HudManager();
            if (game.gameData->GetDifficulty(game.currentDifficulty).isStarMapCooldownEnabled)
                AnimateInStarMapTimer(ButtonReturnDelay);
            else
                AnimateInStarMapButton(ButtonReturnDelay);
            // Sky and drawing come back after 0.1 seconds in both cases; they don't wait for the
            // cooldown.
            CallLater(InteractionReturnDelay,
                      {this, [] { HudManager().SetInteractionEnabled(true); }});
        }};
    map->AnimateIn(StarMapDelay);
    // Sent as soon as the map is requested, whereas onStarMapShown waits for the map's entry to
    // begin.
    manager.onStarMapOpened();
}

// The button is moved out before it is made active, so it doesn't flash at its resting place. It
// takes presses again when the slide has finished.
void ConstellationNavigationHud::AnimateInStarMapButton(float startDelay) {
    starMapButton->SetInteractionEnabled(false);
    starMapButton->SetAnimatedOut();
    starMapButton->GetObject()->SetActive(true);
    starMapButton->AnimateIn(startDelay,
                             {this, [this] { starMapButton->SetInteractionEnabled(true); }});
}

void ConstellationNavigationHud::AnimateInStarMapTimer(float startDelay) {
    starMapTimer->SetAnimatedOut();
    starMapTimer->SetVisible(true);
    // The timer's exit is what brings the button back, 0.7 seconds after it starts. The handler is
    // assigned, not added, so repeated cooldowns don't pile up calls.
    starMapTimer->onAnimateOutStarted = {this,
                                         [this] { AnimateInStarMapButton(ButtonReturnDelay); }};
    starMapTimer->AnimateIn(startDelay);
}

void ConstellationNavigationHud::OnEventOptionsPress() {
    HudManager().ShowOptionsMenu();
}

}
