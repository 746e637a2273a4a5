/*
 * Puts the game's messages, title screen, tutorial focus area and screen cover on the canvas from
 * templates, and passes the options and help presses on to the game manager. The message methods
 * share one path: instantiate under `messagesTransform`, set texts and callbacks, start the
 * entrance where the message has one, and return the message so that the caller can steer it.
 * Callbacks are set before an entrance starts, so that its end cannot pass unheard. Covers and
 * focus areas go under the canvas root instead, so clearing the messages leaves them in place.
 * Level, difficulty and play count are read from the manager when a message is created.
 */
#include "minigames/vornash/character_builder/hud.h"

#include "engine//ui/canvas/canvas.h"
#include "engine/base/text.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/vornash/base/title_screen.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud_messages.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ReviewCharacterMessageTemplate,
                    ReviewResultMessageTemplate, DemoCompleteMessageTemplate,
                    ResultCharacterMessageTemplate, HelpMessageTemplate, ReviewHelpMessageTemplate,
                    ObjectivesInfoMessageTemplate, MaskTransitionTemplate,
                    TutorialFocusAreaTemplate, HowToPlayInfoMessageTemplate, messagesTransform,
                    contentTransform, characterBestResultInfo, charactersProgressInfo),
             Methods(OnEventOptionsPress, OnEventHelpPress))

namespace Vornash::How2Make {

// Falls back to the HUD's own object when no canvas is above it, so callers get a parent to
// instantiate under in both cases.
Ref<SceneObject> How2MakeHud::CanvasRoot() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->GetRootCanvas()->GetObject() : GetObject();
}

void How2MakeHud::ClearContents() {
    if (contentTransform)
        contentTransform->DestroyChildren();
    // The title screen is instantiated without a parent, so destroying the children of
    // `contentTransform` would not reach it. It is searched for by type instead, with inactive
    // ones included.
    for (const Ref<VornashTitleScreen>& title :
         FindComponents<VornashTitleScreen>(Search::WithInactive))
        Destroy(title->GetObject());
}

// Takes the help messages and the cards with it; their `onClosed` is not called from here.
void How2MakeHud::ClearMessages() {
    messagesTransform->DestroyChildren();
}

void How2MakeHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                  Action<> onAnimateOutCompleted) {
    // Unlike the messages, it gets no parent here, which is why `ClearContents` has to look for it
    // by type.
    const auto screen = Instantiate<VornashTitleScreen>(TitleScreenTemplate);
    screen->onOptionsPress = {this, &How2MakeHud::OnEventOptionsPress};
    screen->onAmimateOutStarted = std::move(onAnimateOutStarted);
    screen->onClosed = std::move(onAnimateOutCompleted);
    screen->AnimateIn(startDelay);
}

// Removes just this type and leaves the other children of `messagesTransform` alone. `DestroyNow`
// skips the leaving motion, so `onAnimateOutComplete` does not run for them.
void How2MakeHud::RemoveHelpMessages() {
    for (const Ref<How2MakeHelpMessage>& message :
         messagesTransform->GetComponentsInChildren<How2MakeHelpMessage>())
        DestroyNow(message->GetObject());
}

// A HUD without the special template still shows the text, from the ordinary help template. The
// duration of 0 means that no leave is scheduled.
Ref<How2MakeHelpMessage> How2MakeHud::ShowReviewHelpMessage(std::string label) {
    return ShowHelpMessageFrom(ReviewHelpMessageTemplate ? ReviewHelpMessageTemplate
                                                         : HelpMessageTemplate,
                               std::move(label), 0, 0);
}

Ref<How2MakeHelpMessage> How2MakeHud::ShowHelpMessage(std::string label, float startDelay,
                                                      float duration) {
    return ShowHelpMessageFrom(HelpMessageTemplate, std::move(label), startDelay, duration);
}

Ref<How2MakeHelpMessage> How2MakeHud::ShowHelpMessageFrom(const Ref<Template>& from,
                                                          std::string label, float startDelay,
                                                          float duration) {
    const auto message = Instantiate<How2MakeHelpMessage>(from, messagesTransform);
    message->SetLabelText(std::move(label));
    // The duration counts from the end of the entrance, not from this call. With a start delay of
    // 0.5 and a duration of 2, the 0.15 second entrance ends at 0.65 and the leave begins at 2.65
    // seconds.
    if (duration > 0) {
        const Ref<How2MakeHelpMessage> shown = message;
        message->onAnimateInComplete = {message,
                                        [shown, duration] { shown->AnimateOut(duration); }};
    }
    message->AnimateIn(startDelay);
    return message;
}

// Sets the callback but starts no entrance, unlike `ShowReviewResultMessage`.
Ref<How2MakeReviewCharacterMessage> How2MakeHud::ShowCharacterReviewMessage(Action<> onClosed) {
    const auto message = Instantiate<How2MakeReviewCharacterMessage>(ReviewCharacterMessageTemplate,
                                                                     messagesTransform);
    message->onClosed = std::move(onClosed);
    return message;
}

// Needs a live manager with `gameData` set, since both are used without a check. The three labels
// belong to the current level and difficulty, and are set before the panel opens with that same
// difficulty.
Ref<Dudu::ObjectivesRangeInfoMessage> How2MakeHud::ShowObjectivesInfoMessage(float startDelay) {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const auto panel = Instantiate<Dudu::ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate,
                                                                     messagesTransform);
    const std::array<std::string, 3> labels = How2MakeUtils::GetObjectiveLabels(
        *manager->gameData, manager->currentLevel, manager->currentDifficulty);
    panel->SetValueLabels({labels.begin(), labels.end()});
    panel->Open(manager->currentDifficulty, SharedStrings::OBJECTIVES_INFO, startDelay);
    return panel;
}

// Takes no delay because the message brings its own wait before its button appears. `onClosed`
// also runs if it is closed during that wait.
Ref<How2MakeReviewResultMessage> How2MakeHud::ShowReviewResultMessage(Action<> onClosed) {
    const auto message =
        Instantiate<How2MakeReviewResultMessage>(ReviewResultMessageTemplate, messagesTransform);
    message->onClosed = std::move(onClosed);
    message->AnimateIn();
    return message;
}

Ref<How2MakeResultCharacterMessage> How2MakeHud::ShowCharacterResultMessage(Action<> onClosed) {
    const auto message = Instantiate<How2MakeResultCharacterMessage>(ResultCharacterMessageTemplate,
                                                                     messagesTransform);
    message->onClosed = std::move(onClosed);
    return message;
}

Ref<How2MakeDemoCompleteMessage> How2MakeHud::ShowDemoCompleteMessage(float startDelay,
                                                                      Action<> onClosed) {
    const auto message =
        Instantiate<How2MakeDemoCompleteMessage>(DemoCompleteMessageTemplate, messagesTransform);
    message->onClosed = std::move(onClosed);
    message->AnimateIn(startDelay);
    return message;
}

// Placed from a world position seen through `worldCamera`, and parented to the canvas root rather
// than to the message layer.
Ref<Dudu::TutorialFocusArea> How2MakeHud::CreateTutorialFocusArea(Vector3 worldPosition,
                                                                  Ref<Camera> worldCamera) {
    const auto area = Instantiate<Dudu::TutorialFocusArea>(TutorialFocusAreaTemplate, CanvasRoot());
    area->SetOverlayPosition(worldPosition, worldCamera);
    return area;
}

// Searches below the HUD's own object and includes inactive covers, while `CreateMaskTransition`
// starts at the canvas root and does not ask for inactive ones.
Ref<Dudu::MaskTransition> How2MakeHud::GetCurrentMaskTransition() const {
    return GetComponentInChildren<Dudu::MaskTransition>(Search::WithInactive);
}

Ref<Dudu::HowToPlayInfoMessage> How2MakeHud::ShowHowToPlayMessage(float startDelay,
                                                                  Action<> onAnimateOutCompleted) {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const auto message =
        Instantiate<Dudu::HowToPlayInfoMessage>(HowToPlayInfoMessageTemplate, messagesTransform);
    // Without a manager the card still opens, with touch off and the keyboard controls hidden.
    message->isTouchEnabled = manager && manager->isTouchEnabled;
    message->isKeyboardControlsVisible = manager && manager->sessionData.playCount == 0;
    message->onAnimateOutCompleted = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay);
    return message;
}

// Reusing the cover found below the canvas root keeps a closing and the opening after it on one
// object, instead of stacking a second cover over the first.
Ref<Dudu::MaskTransition> How2MakeHud::CreateMaskTransition() {
    if (const auto existing = CanvasRoot()->GetComponentInChildren<Dudu::MaskTransition>())
        return existing;
    return Instantiate<Dudu::MaskTransition>(MaskTransitionTemplate, CanvasRoot());
}

Ref<Dudu::MaskTransition> How2MakeHud::AnimateInMaskTransition(float startDelay, float duration,
                                                               Action<> onComplete) {
    const Ref<Dudu::MaskTransition> mask = CreateMaskTransition();
    // The cover may be a reused one, left in whatever state its last motion ended. Setting it
    // fully out first gives the closing a known start.
    mask->SetAnimatedOut();
    mask->AnimateIn(startDelay, duration, {}, std::move(onComplete));
    return mask;
}

Ref<Dudu::MaskTransition> How2MakeHud::AnimateOutMaskTransition(float startDelay, float duration,
                                                                Action<> onComplete) {
    const Ref<Dudu::MaskTransition> mask = CreateMaskTransition();
    // The mirror case: a newly made cover has to stand closed before it can open.
    mask->SetAnimatedIn();
    mask->AnimateOut(startDelay, duration, {}, std::move(onComplete));
    return mask;
}

// Serves the options button and also the title screen, which gets it as `onOptionsPress`.
void How2MakeHud::OnEventOptionsPress() {
    How2MakeGameManager::Instance()->ShowOptionsMenu();
}

// Pauses before the instructions open and resumes when they close, so the two calls stay paired.
// The closing action is bound to the manager rather than to this HUD.
void How2MakeHud::OnEventHelpPress() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    manager->Pause();
    manager->ShowInstructions(0, {manager, [manager] { manager->Resume(); }});
}

}
