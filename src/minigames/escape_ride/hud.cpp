/*
 * Builds the ride's on-screen layer from templates: sliding panels, messages and countdowns over
 * play, the menus before it, and a mask wipe. Most elements are made on demand under one of two
 * parents, contents or messages, so that each group can be swept away by its own clear call.
 * Callers hand in actions that are hung on an element's own events, and control comes back to them
 * when an animation or a choice is done. The menus move the game manager's difficulty and level as
 * the player picks, but write the player's record only when he goes on. The level menu works with
 * whatever difficulty the manager holds at that moment, so one has to be settled before it opens.
 */
#include "minigames/escape_ride/hud.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/escape_ride/game_clock.h"
#include "minigames/escape_ride/game_manager.h"
#include "minigames/escape_ride/player_controls.h"
#include "minigames/escape_ride/readouts.h"
#include "minigames/escape_ride/systems_shutdown.h"
#include "minigames/escape_ride/vorpuff_prompt.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::EscapeQuelmontHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, MaskTransitionTemplate, ObjectivesInfoMessageTemplate,
                    ResumePlayCountdownTemplate, StartGameCountdownTemplate,
                    StartGameLevelMessageTemplate, WheelieProgressMessageTemplate,
                    AirTimeProgressMessageTemplate, TrickResultMessageTemplate,
                    CharacterRecoveryMessageTemplate, LevelSelectMenuTemplate,
                    DifficultySelectMenuTemplate, RemoveAttachedVorpuffsMessageTemplate,
                    DeathRestartMessageTemplate, OutOfTimeMessageTemplate, InfoMessageTemplate,
                    DistanceToExitMessageTemplate, SystemsShutdownMessageTemplate,
                    HowToPlayInfoMessageTemplate, distanceInfo, tricksInfo, scoreInfo, clock,
                    playerControls, topContentsTransform, rightContentsTransform, messagesTransform,
                    messagesCanvasGroup, contentsTransform, canvasGroup),
             Watched(vorpuffsAttachedMessage),
             Methods(OnEventOptionsPress, OnEventHelpPress, ResetToStart, ClearContents,
                     ClearMessages, AnimateIn, SetAnimatedOut))

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

/// How far off screen the panels wait.
constexpr float PanelSlide = 200;
// Seconds a panel takes to slide, out as well as in.
constexpr float HudPanelInTime = 0.5f;
// The right panel waits this long on the way in; on the way out neither panel has a delay.
constexpr float RightPanelDelay = 0.2f;
// Seconds of the move in OffsetRightContents, not counting its start delay.
constexpr float OffsetTime = 0.3f;

constexpr float MaskWipeDelay = 0.1f;
constexpr float MaskWipeTime = 0.5f;
/// A distance notice stays this long once it is in.
constexpr float NoticeStayTime = 4;
/// A centred text starts to leave this long after it is in.
constexpr float CentreStayTime = 0.5f;
/// A level banner leaves this long after it is in.
constexpr float BannerStayTime = 2;
// The count up to the bonus begins this long after the banner starts to show its score.
constexpr float BannerScoreDelay = 0.1f;
/// The objectives panel beside the level menu comes a moment after it.
constexpr float ObjectivesDelay = 1;
// A new page begins after this many buttons, so 23 levels fill pages of 10, 10 and 3.
constexpr int LevelsPerPage = 10;
/// The stars of a level at best.
constexpr int MostStars = 3;

}

// Remembers where the two panels are laid out. The slides are reckoned from these places and not
// from where a panel happens to be, so a repeated or interrupted slide cannot make it drift. This
// has to run while the panels still stand in their layout.
void EscapeQuelmontHud::OnCreate() {
    currentTransform = GetObject()->GetRect();
    if (topContentsTransform)
        topContentsOriginPosition = topContentsTransform->GetAnchoredPosition();
    if (rightContentsTransform)
        rightContentsOriginPosition = rightContentsTransform->GetAnchoredPosition();
}

// The controls are offered only when the manager reports touch; SetControlsVisible can change that
// later.
void EscapeQuelmontHud::OnStart() {
    if (playerControls)
        playerControls->SetAvailable(IsTouchEnabled());
}

// Without a manager the answer is false, which gives the keyboard wording in the prompts and no
// touch controls.
bool EscapeQuelmontHud::IsTouchEnabled() const {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    return manager && manager->isTouchEnabled;
}

// The panel slides run on one motion manager on the HUD's own object, added by the first call that
// needs it.
Ref<MotionManager> EscapeQuelmontHud::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// Makes an object from the template and returns the T found in its tree, even on an inactive
// object, so a template may start hidden or keep its component on a child. Callers use the result
// without a check, so the template has to hold a T.
template <class T>
Ref<T> EscapeQuelmontHud::Create(const Ref<Template>& from, const Ref<SceneObject>& parent) {
    return Instantiate(from, parent)->template GetComponentInChildren<T>(Search::WithInactive);
}

// Removes each direct child of the parent that has a T anywhere in its tree, the whole child and
// not just the component. Children without a T stay, so one kind of message can be replaced while
// others remain. A null parent means there is nothing to do.
template <class T>
void EscapeQuelmontHud::DestroyAll(const Ref<SceneObject>& parent) {
    if (!parent)
        return;
    for (const Ref<SceneObject>& child : parent->GetChildren())
        if (child->GetComponentInChildren<T>(Search::WithInactive))
            DestroyNow(child);
}

// Life and layout.

void EscapeQuelmontHud::SetVisible(bool value) {
    // Works by transparency alone. Nothing is deactivated, so a hidden HUD keeps its motions and
    // pending actions running.
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void EscapeQuelmontHud::SetMessagesVisible(bool value) {
    // Hides the messages in the same way, leaving them in place with their actions still to come.
    if (messagesCanvasGroup)
        messagesCanvasGroup->SetAlpha(value ? 1 : 0);
}

void EscapeQuelmontHud::SetControlsVisible(bool value) {
    // Sets the controls directly without asking again whether touch is enabled; that is for the
    // caller to weigh.
    if (playerControls)
        playerControls->SetAvailable(value);
}

// Holds the HUD by switching off the motion managers in its whole tree. Inactive objects are
// searched too, so that an element still waiting to be switched on is held with the rest.
void EscapeQuelmontHud::Pause() {
    for (const Ref<MotionManager>& motions :
         GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->SetEnabled(false);
}

// Switches on the managers found now, not a list kept from Pause, so elements made in between are
// covered. A manager that was already off before the pause comes on as well.
void EscapeQuelmontHud::Resume() {
    for (const Ref<MotionManager>& motions :
         GetComponentsInChildren<MotionManager>(Search::WithInactive))
        motions->SetEnabled(true);
}

// Puts the panels off screen at once, the right one to the right and the top one upwards. Each is
// handled alone, so one missing panel does not hold back the other.
void EscapeQuelmontHud::SetAnimatedOut() {
    if (rightContentsTransform)
        rightContentsTransform->SetAnchoredPosition(rightContentsOriginPosition +
                                                    Vector2(PanelSlide, 0));
    if (topContentsTransform)
        topContentsTransform->SetAnchoredPosition(topContentsOriginPosition +
                                                  Vector2(0, PanelSlide));
    // AnimateIn and AnimateOut group their slides under this same object. A slide left running
    // would pull the panels away from where they have just been put.
    Motions()->Remove(GetObject());
}

// Both panels are needed, or neither moves. They are first put off screen, so the entrance looks
// the same wherever they stood: a top panel laid out at y = -40 starts at 160 and comes back to
// -40.
void EscapeQuelmontHud::AnimateIn() {
    if (!topContentsTransform || !rightContentsTransform)
        return;
    rightContentsTransform->SetAnchoredPosition(rightContentsOriginPosition +
                                                Vector2(PanelSlide, 0));
    topContentsTransform->SetAnchoredPosition(topContentsOriginPosition + Vector2(0, PanelSlide));
    // Back easing runs a little past the resting place and then settles on it.
    auto top = MakeMotion<AnchoredPositionMotion>({HudPanelInTime, Back::easeOut},
                                                  topContentsOriginPosition, topContentsTransform);
    const Ref<SceneObject> topPanel = topContentsTransform->GetObject();
    // The panel is switched on when its motion starts and not before. The check covers a panel
    // destroyed in the meantime.
    top->onStart = {this, [topPanel] {
                        if (topPanel)
                            topPanel->SetActive(true);
                    }};
    auto right =
        MakeMotion<AnchoredPositionMotion>({HudPanelInTime, Back::easeOut, RightPanelDelay},
                                           rightContentsOriginPosition, rightContentsTransform);
    const Ref<SceneObject> rightPanel = rightContentsTransform->GetObject();
    // Because of the delay, a right panel that was inactive stays so until its own slide begins.
    right->onStart = {this, [rightPanel] {
                          if (rightPanel)
                              rightPanel->SetActive(true);
                      }};
    Motions()->Add(MakeGroup({top, right}, GetObject()));
}

// The reverse of AnimateIn, from wherever the panels stand. They are left active once off screen,
// and no action reports the end, so a caller that has to wait must time it itself.
void EscapeQuelmontHud::AnimateOut() {
    if (!topContentsTransform || !rightContentsTransform)
        return;
    Motions()->Add(MakeGroup(
        {MakeMotion<AnchoredPositionMotion>({HudPanelInTime, Back::easeIn},
                                            topContentsOriginPosition + Vector2(0, PanelSlide),
                                            topContentsTransform),
         MakeMotion<AnchoredPositionMotion>({HudPanelInTime, Back::easeIn},
                                            rightContentsOriginPosition + Vector2(PanelSlide, 0),
                                            rightContentsTransform)},
        GetObject()));
}

// The offset counts from the laid-out place and does not add up: asking for 50 to the left twice
// still leaves the panel 50 to the left, and a zero offset brings it home. Only x and y are used.
void EscapeQuelmontHud::OffsetRightContents(Vector3 offset, float startDelay) {
    if (!rightContentsTransform)
        return;
    auto move = MakeMotion<AnchoredPositionMotion>({OffsetTime, Quadratic::easeOut, startDelay},
                                                   rightContentsOriginPosition + offset.XY(),
                                                   rightContentsTransform);
    const Ref<SceneObject> panel = rightContentsTransform->GetObject();
    move->onStart = {this, [panel] {
                         if (panel)
                             panel->SetActive(true);
                     }};
    Motions()->Add(move);
}

// Resets the readouts and the controls, each only if it is there. Messages and menus are left
// standing; ClearMessages and ClearContents remove those.
void EscapeQuelmontHud::ResetToStart() {
    if (distanceInfo)
        distanceInfo->SetCurrentValue(0);
    if (clock)
        clock->ResetToStart();
    if (tricksInfo)
        tricksInfo->ResetToStart();
    if (scoreInfo)
        scoreInfo->ResetToStart();
    if (playerControls)
        playerControls->ResetToStart();
}

// Sweeps away what hangs under the contents: the title screen, the menus, the objectives cards,
// and the recovery and distance notices.
void EscapeQuelmontHud::ClearContents() {
    if (contentsTransform)
        for (const Ref<SceneObject>& child : contentsTransform->GetChildren())
            DestroyNow(child);
}

// Sweeps away the prompts, progress messages, banners and countdowns. The shutdown message is not
// among them, as it hangs from the HUD object itself.
void EscapeQuelmontHud::ClearMessages() {
    if (messagesTransform)
        for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
            DestroyNow(child);
}

void EscapeQuelmontHud::OnEventOptionsPress() {
    if (const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance())
        manager->ShowOptionsMenu();
}

void EscapeQuelmontHud::OnEventHelpPress() {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    if (!manager)
        return;
    // The pause comes before the instructions open, and the action handed to them undoes it. The
    // manager is captured, so the one that was paused is the one resumed.
    manager->Pause();
    manager->ShowInstructions(0, {manager, [manager] { manager->Resume(); }});
}

// Messages and countdowns.

Ref<EscapeQuelmontWheelieProgressMessage> EscapeQuelmontHud::ShowWheelieProgressMessage() {
    // The old message goes before the new one is made, so two of this kind do not overlap. The new
    // one is returned without being started, unlike the trick result.
    DestroyAll<EscapeQuelmontWheelieProgressMessage>(messagesTransform);
    return Create<EscapeQuelmontWheelieProgressMessage>(WheelieProgressMessageTemplate,
                                                        messagesTransform);
}

Ref<EscapeQuelmontAirTimeProgressMessage> EscapeQuelmontHud::ShowAirTimeProgressMessage() {
    // Only an earlier message of this same kind is replaced; a wheelie message may stand beside
    // it.
    DestroyAll<EscapeQuelmontAirTimeProgressMessage>(messagesTransform);
    return Create<EscapeQuelmontAirTimeProgressMessage>(AirTimeProgressMessageTemplate,
                                                        messagesTransform);
}

Ref<EscapeQuelmontTrickResultMessage>
EscapeQuelmontHud::ShowTrickResultMessage(const std::string& trickName, bool isBackFlip) {
    // A trick that follows quickly on another takes over its message. The name and the kind of
    // flip are set before the animation starts, so that it comes in complete.
    DestroyAll<EscapeQuelmontTrickResultMessage>(messagesTransform);
    const auto message =
        Create<EscapeQuelmontTrickResultMessage>(TrickResultMessageTemplate, messagesTransform);
    message->SetTrickNameText(Strings::ToUpper(trickName));
    if (isBackFlip)
        message->SetBackFlip();
    else
        message->SetFrontFlip();
    message->AnimateIn(0);
    return message;
}

Ref<EscapeQuelmontRemoveAttachedVorpuffsMessage> EscapeQuelmontHud::ShowAttachedVorpuffsMessage() {
    // Kept in a field, unlike the other messages, so that it can be found and removed later. A
    // second call points the field at the new message and leaves an earlier one in place, so ask
    // HasAttachedVorpuffsMessage first.
    vorpuffsAttachedMessage = Create<EscapeQuelmontRemoveAttachedVorpuffsMessage>(
        RemoveAttachedVorpuffsMessageTemplate, messagesTransform);
    if (IsTouchEnabled())
        vorpuffsAttachedMessage->SetShowTouchInteractionMessage();
    else
        vorpuffsAttachedMessage->SetShowKeyboardMessage();
    vorpuffsAttachedMessage->AnimateIn(0);
    return vorpuffsAttachedMessage;
}

void EscapeQuelmontHud::RemoveAttachedVorpuffsMessage() {
    if (vorpuffsAttachedMessage)
        Destroy(vorpuffsAttachedMessage->GetObject());
    // The field is emptied at once, so HasAttachedVorpuffsMessage answers false without waiting
    // for the object to go.
    vorpuffsAttachedMessage = {};
}

bool EscapeQuelmontHud::HasAttachedVorpuffsMessage() const {
    // The object can be marked for destruction from elsewhere while the field still points at it;
    // such a message counts as gone.
    return vorpuffsAttachedMessage && !vorpuffsAttachedMessage->GetObject()->IsDoomed();
}

Ref<EscapeQuelmontCharacterRecoveryMessage>
EscapeQuelmontHud::ShowCharacterRecoveryMessage(CharacterType characterType,
                                                Action<> onAnimateOutCompleted) {
    // This goes under the contents and not the messages, so ClearMessages leaves it standing.
    const auto message = Create<EscapeQuelmontCharacterRecoveryMessage>(
        CharacterRecoveryMessageTemplate, contentsTransform);
    message->SetCharacter(characterType);
    message->AnimateIn();
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    return message;
}

Ref<EscapeQuelmontInfoMessage> EscapeQuelmontHud::ShowInfoMessage(const std::string& text,
                                                                  float startDelay,
                                                                  Action<> onAnimateOutStarted) {
    const auto message = Create<EscapeQuelmontInfoMessage>(InfoMessageTemplate, messagesTransform);
    message->SetMessageText(text);
    message->onAnimateOutStarted = std::move(onAnimateOutStarted);
    const Ref<EscapeQuelmontInfoMessage> shown = message;
    // The end of the entrance starts the exit, so the message needs no further call: it waits out
    // startDelay, comes in, stays half a second and leaves. The caller's action runs when it
    // begins to leave, not when it is gone.
    message->AnimateIn(startDelay, {shown, [shown] { shown->AnimateOut(CentreStayTime); }});
    return message;
}

Ref<EscapeQuelmontOutOfTimeMessage>
EscapeQuelmontHud::ShowOutOfTimeMessage(float startDelay, Action<> onAnimateOutStarted) {
    const auto message =
        Create<EscapeQuelmontOutOfTimeMessage>(OutOfTimeMessageTemplate, messagesTransform);
    message->onAnimateOutStarted = std::move(onAnimateOutStarted);
    const Ref<EscapeQuelmontOutOfTimeMessage> shown = message;
    // The same course as in ShowInfoMessage, with the wording left to the template.
    message->AnimateIn(startDelay, {shown, [shown] { shown->AnimateOut(CentreStayTime); }});
    return message;
}

Ref<EscapeQuelmontDistanceToExitMessage>
EscapeQuelmontHud::ShowDistanceToExitMessage(float startDelay, Action<> onAnimateOutCompleted) {
    const auto message = Create<EscapeQuelmontDistanceToExitMessage>(DistanceToExitMessageTemplate,
                                                                     contentsTransform);
    const Ref<EscapeQuelmontDistanceToExitMessage> shown = message;
    message->StandClearOfPrompt(this);
    // The notice sends itself away four seconds after it is in. The caller's action is hung on its
    // completion, not on the start of its exit as with the centred texts.
    message->onAnimateInComplete = {shown, [shown] { shown->AnimateOut(NoticeStayTime); }};
    message->onComplete = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay);
    return message;
}

Ref<EcapeQuelmontDeathRestartMessage>
EscapeQuelmontHud::ShowDeathRestartMessage(float showDelay, bool isMessageShown,
                                           Action<> onComplete) {
    const auto message =
        Create<EcapeQuelmontDeathRestartMessage>(DeathRestartMessageTemplate, messagesTransform);
    message->AnimateIn(showDelay);
    message->StartPulse();
    // With isMessageShown false only the content is hidden. The message is still made and wired,
    // so the caller's action still comes from its closing.
    message->SetContentVisible(isMessageShown);
    if (IsTouchEnabled())
        message->SetShowTouchInteractionMessage();
    else
        message->SetShowKeyboardMessage();
    const Ref<EcapeQuelmontDeathRestartMessage> shown = message;
    // The message is destroyed before the caller's action runs, so an action that rebuilds the
    // screen does not find it there. The check covers a message already swept away by
    // ClearMessages.
    message->onClosed = {this, [shown, onComplete] {
                             if (shown)
                                 DestroyNow(shown->GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
    return message;
}

void EscapeQuelmontHud::ShowHowToPlayMessage(float startDelay, Action<> onAnimateOutCompleted) {
    const auto message =
        Create<EscapeQuelmontHowToPlayInfoMessage>(HowToPlayInfoMessageTemplate, messagesTransform);
    // Nothing here sends the message out again. When it leaves is up to the message, and the
    // caller hears of it once it is out.
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay);
}

void EscapeQuelmontHud::ShowLevelStartGameMessage(float startDelay, Action<> onAnimateOutStarted,
                                                  Action<> onComplete) {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    // Without a manager a default level stands in, so the banner still runs and the caller's
    // actions still have something to follow.
    const EscapeQuelmontLevelData level = manager ? manager->levelData : EscapeQuelmontLevelData();
    const auto message = Create<EscapeQuelmontStartGameLevelMessage>(StartGameLevelMessageTemplate,
                                                                     messagesTransform);
    message->SetLevelText(Strings::ToUpper(fmt::format("Level {}", level.num)));
    // The score is set to zero before the entrance so that the count has a start: with a bonus of
    // 500 it shows 0 and then climbs to 500.
    message->SetScoreValue(0);
    message->AnimateIn(startDelay);
    const Ref<EscapeQuelmontStartGameLevelMessage> shown = message;
    // Copied out as a number, so a change of the manager's level while the banner is up does not
    // alter what it counts to.
    const int bonus = level.bonusScore;
    message->onShowScoreStarted = {
        shown, [shown, bonus] { shown->AnimateScoreValueTo(bonus, BannerScoreDelay); }};
    message->onAnimateInComplete = {shown, [shown] { shown->AnimateOut(BannerStayTime); }};
    message->onAnimateOutStarted = std::move(onAnimateOutStarted);
    message->onAnimateOutComplete = std::move(onComplete);
}

void EscapeQuelmontHud::PlayStartGameCountdown(float startDelay, Action<> onComplete) {
    const auto countdown =
        Create<EscapeQuelmontStartGameCountdown>(StartGameCountdownTemplate, messagesTransform);
    // The end of the countdown goes straight to the caller; its object is not removed here, as it
    // is in PlayResumePlayCountdown.
    countdown->onComplete = std::move(onComplete);
    countdown->Play(startDelay);
}

Ref<EscapeQuelmontResumePlayCountdown>
EscapeQuelmontHud::PlayResumePlayCountdown(Action<> onComplete) {
    const auto countdown =
        Create<EscapeQuelmontResumePlayCountdown>(ResumePlayCountdownTemplate, messagesTransform);
    const Ref<EscapeQuelmontResumePlayCountdown> shown = countdown;
    // The countdown is taken off the screen before the caller's action runs, so play does not go
    // on beneath its last picture.
    countdown->onComplete = {this, [shown, onComplete] {
                                 if (shown)
                                     DestroyNow(shown->GetObject());
                                 if (onComplete)
                                     onComplete();
                             }};
    countdown->Play(0);
    return countdown;
}

Ref<EscapeQuelmontSystemShutdownMessage>
EscapeQuelmontHud::ShowSystemShutdownMessage(float startDelay) {
    DestroyAll<EscapeQuelmontSystemShutdownMessage>(GetObject());
    const Ref<SceneObject> shown = Instantiate(SystemsShutdownMessageTemplate, GetObject());
    // First among its siblings, so on a canvas that draws children in order the rest of the HUD
    // lies over it.
    shown->SetSiblingIndex(0);
    // Unlike Create, this does not ask for inactive objects, so the template has to keep the
    // message's component on an active one.
    const auto message = shown->GetComponentInChildren<EscapeQuelmontSystemShutdownMessage>();
    message->AnimateIn(startDelay);
    return message;
}

// The menus.

void EscapeQuelmontHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                        Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    // Two moments are reported: the start of the exit, when something else may already begin, and
    // the closing.
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->onClosed = std::move(onAnimateOutCompleted);
    title->AnimateIn(startDelay);
}

Ref<ObjectivesRangeInfoMessage> EscapeQuelmontHud::ShowObjectivesInfoMessage(float startDelay) {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, contentsTransform);
    // The labels are worked out from the manager's level and difficulty as they stand now, so both
    // have to be set before the call, as ShowLevelSelectMenu does.
    const auto labels = EscapeQuelmontUtils::GetObjectiveLabels(
        *manager->gameData, manager->currentLevel, manager->currentDifficulty);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->Open(manager->currentDifficulty, SharedStrings::OBJECTIVES_INFO, startDelay);
    return message;
}

Ref<DifficultySelectMenu>
EscapeQuelmontHud::ShowDifficultySelectMenu(float startDelay, Action<> onNext, Action<> onBack) {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    const auto menu =
        Instantiate<DifficultySelectMenu>(DifficultySelectMenuTemplate, contentsTransform);
    const EscapeQuelmontPlayerGameData player = EscapeQuelmontUtils::GetPlayer();
    // A game with no difficulty yet is put on EASY at the first level, number and data together,
    // so that the menu and the steps after it have real values to work with. A game that has a
    // difficulty keeps its level.
    if (manager->currentDifficulty == DifficultyOption::NONE) {
        manager->currentDifficulty = DifficultyOption::EASY;
        manager->currentLevel = 0;
        manager->levelData = manager->gameData->GetLevel(0);
    }
    // With 8 levels enabled the most is 8 * 3 = 24, so a player with 17 stars reads "17/24 STARS",
    // and the last argument turns true only at 24.
    const int most = manager->gameData->GetEnabledLevelsCount() * MostStars;
    for (const DifficultyOption difficulty : Difficulties) {
        const int stars = player.GetDifficultyResultStatusScore(difficulty);
        menu->SetOptionValues(difficulty, fmt::format("{}/{} STARS", stars, most), stars >= most);
    }
    menu->SetSelectedValueOrEasy(player);
    menu->AnimateIn(startDelay);
    // Attached after the first selection has been set, so that setting it does not count as a
    // choice.
    menu->onSelected = {this, [manager](DifficultyOption chosen) {
                            // Choosing the same difficulty again must not move the player off his
                            // current level.
                            if (chosen == manager->currentDifficulty)
                                return;
                            manager->currentDifficulty = chosen;
                            // Levels are passed separately for each difficulty, so the level
                            // number is looked up anew. Its data follows when the level menu opens
                            // and sets both.
                            manager->currentLevel = EscapeQuelmontUtils::GetMaxPassedLevel(
                                *manager->gameData, EscapeQuelmontUtils::GetPlayer(), chosen);
                        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [manager, menu, onNext] {
                        // The record is read afresh and not taken from the copy made when the menu
                        // opened, so anything saved in between is kept. Going back saves nothing,
                        // though the manager keeps the difficulty last picked.
                        EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
                        record.selectedDifficulty = menu->selectedValue;
                        manager->currentDifficulty = menu->selectedValue;
                        EscapeQuelmontUtils::SavePlayer(record);
                        // Called last, so the next screen finds the choice already saved.
                        if (onNext)
                            onNext();
                    }};
    return menu;
}

Ref<ScrollableLevelSelectMenu>
EscapeQuelmontHud::ShowLevelSelectMenu(float startDelay, Action<> onNext, Action<> onBack) {
    const Ref<EscapeQuelmontGameManager> manager = EscapeQuelmontGameManager::Instance();
    const EscapeQuelmontDataAsset& data = *manager->gameData;
    const auto menu =
        Instantiate<ScrollableLevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    const EscapeQuelmontPlayerGameData player = EscapeQuelmontUtils::GetPlayer();
    const DifficultyOption difficulty = manager->currentDifficulty;
    const std::vector<EscapeQuelmontLevelData> levels = data.GetPlayableLevels();
    const int unlocked = EscapeQuelmontUtils::GetUnlockedCount(data, player, difficulty);
    // The game follows the level the menu opens on, as it follows a tap, so that the objectives
    // card tells that level's scores even where a change of difficulty moved the game elsewhere.
    const int selected = EscapeQuelmontUtils::GetLevelMenuSelection(data, player, difficulty);
    manager->levelData = data.GetLevel(selected);
    manager->currentLevel = selected;
    // Has to follow the two assignments above, because the card reads its labels from the
    // manager's current level.
    if (const auto objectives = ShowObjectivesInfoMessage(ObjectivesDelay))
        objectives->GetObject()->SetAsLastSibling();
    // Pages are opened and closed by hand: each AddPage needs its EndPage, and the one after the
    // loop closes the last page.
    menu->AddPage();
    for (int index = 0; index < int(levels.size()); ++index) {
        // The index counts from zero, so 2 opens the levels at 0, 1 and 2, and 0 opens just the
        // first.
        const bool isAvailable = unlocked >= index;
        const auto button =
            menu->AddPagedLevel(levels[index].id, isAvailable).As<LevelSelectStarMenuButton>();
        // A template with another kind of button gives null here; its button stays in the menu
        // without number or stars.
        if (button) {
            button->SetLabelText(std::to_string(levels[index].num));
            // The stars are found by the level's place among the playable ones, which its id
            // follows.
            const auto* result = player.FindLevelResult(0, index, difficulty);
            // An open level that has no result yet shows its number alone.
            button->SetStarsVisible(isAvailable && result);
            if (isAvailable && result)
                button->SetStarValue(result->statusScore);
        }
        // The second test avoids an empty page at the end. With 20 levels a page is turned after
        // the tenth, but after the twentieth 20 < 20 fails, which leaves two pages and not three.
        if ((index + 1) % LevelsPerPage == 0 && index + 1 < int(levels.size())) {
            menu->EndPage();
            menu->AddPage();
        }
    }
    menu->EndPage();
    // This needs the pages built, and has to come before the snap, which turns to the page of the
    // selected level.
    menu->SetSelectedValue(selected);
    menu->SnapPageToSelectedOption();
    menu->AnimateIn(startDelay);
    // The objectives card stands beside the menu under the contents, not inside it, so it has to
    // be told to leave along with it.
    menu->onAnimateOutStarted = {
        this, [this] {
            for (const auto& card :
                 contentsTransform->GetComponentsInChildren<ObjectivesRangeInfoMessage>())
                card->AnimateOut();
        }};
    // A tap moves the game to the level at once and relabels the card, but saves nothing. The card
    // is searched for on each tap, so one that has already gone does no harm.
    menu->onSelected = {
        this, [this, manager](int id) {
            manager->levelData = manager->gameData->GetLevel(id);
            manager->currentLevel = id;
            for (const auto& card :
                 contentsTransform->GetComponentsInChildren<ObjectivesRangeInfoMessage>()) {
                const auto labels = EscapeQuelmontUtils::GetObjectiveLabels(
                    *manager->gameData, id, manager->currentDifficulty);
                card->SetValueLabels({labels.begin(), labels.end()});
            }
        }};
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [manager, menu, onNext] {
                        // The menu's value is written to the manager as well as to the record, so
                        // the two agree even if the player went on without tapping a level.
                        const int id = menu->selectedValue;
                        manager->levelData = manager->gameData->GetLevel(id);
                        EscapeQuelmontPlayerGameData record = EscapeQuelmontUtils::GetPlayer();
                        record.selectedLevelId = id;
                        manager->currentLevel = id;
                        EscapeQuelmontUtils::SavePlayer(record);
                        if (onNext)
                            onNext();
                    }};
    return menu;
}

// The wipe.

Ref<SceneObject> EscapeQuelmontHud::CanvasObject() const {
    // The wipe has to cover the whole canvas, so it hangs from the nearest one above; without a
    // canvas the HUD's own object takes its place.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    return canvas ? canvas->GetObject() : GetObject();
}

Ref<MaskTransition> EscapeQuelmontHud::GetCurrentMaskTransition() const {
    // Inactive objects are searched too, so a wipe that has been switched off is found and used
    // again.
    return CanvasObject()->GetComponentInChildren<MaskTransition>(Search::WithInactive);
}

Ref<MaskTransition> EscapeQuelmontHud::CreateMaskTransition() {
    // An existing wipe is reused, so the calls for in and out work on the same one and do not pile
    // up copies.
    if (const Ref<MaskTransition> existing = GetCurrentMaskTransition())
        return existing;
    return Instantiate(MaskTransitionTemplate, CanvasObject())->GetComponent<MaskTransition>();
}

Ref<MaskTransition> EscapeQuelmontHud::AnimateInMaskTransition(Action<> onComplete) {
    const Ref<MaskTransition> transition = CreateMaskTransition();
    // A reused wipe stands wherever its last run left it, so it is put at the far end first and
    // the animation runs its full course.
    transition->SetAnimatedOut();
    transition->AnimateIn(MaskWipeDelay, MaskWipeTime, {}, std::move(onComplete));
    return transition;
}

Ref<MaskTransition> EscapeQuelmontHud::AnimateOutMaskTransition(Action<> onComplete) {
    const Ref<MaskTransition> transition = CreateMaskTransition();
    // Starts from fully in, so this can be called without AnimateInMaskTransition before it, with
    // a wipe made on the spot.
    transition->SetAnimatedIn();
    transition->AnimateOut(MaskWipeDelay, MaskWipeTime, {}, std::move(onComplete));
    return transition;
}

}
