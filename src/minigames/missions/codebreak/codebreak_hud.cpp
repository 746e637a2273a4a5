/*
 * Runs the on-screen display of the code-breaking game: it spawns banners under one holder, slides
 * the bottom edge of the frame, and swaps between the scrolling board with its tray and the view
 * of the whole code. Two buttons mirror that swap, and each press handler turns input off for one
 * as it turns it on for the other. The handlers look up the board, the frame and the tray in the
 * scene and move them together, passing over any that is absent.
 */
#include "minigames/missions/codebreak/codebreak_hud.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/missions/codebreak/codebreak_board.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/codebreak/codebreak_tray.h"

LUM_DESCRIBE(Dudu::Codebreak::CodebreakProgressInfo, Dudu::Vantrix::PulsingNumberInfo)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakMistakesInfo, Dudu::Vantrix::PulsingNumberInfo)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakLastChanceMessage, Dudu::Vantrix::MissionGameMessage)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakAccessGrantedMessage, Dudu::Vantrix::MissionGameMessage,
             Fields(backgroundImage))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakScreenBorder, Engine::Behaviour, Fields(bottomTransform),
             Methods(PlayMaximise, PlayMinimize))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakScreenButton, Dudu::DefaultButton, Fields(canvasGroup))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakHud, Engine::Behaviour,
             Fields(LastChanceMessageTemplate, AccessGrantedMessageTemplate, progressInfo,
                    mistakesInfo, showAllCodeButton, enterCodeButton, messagesTransform),
             Methods(OnOptionsMenuPress, OnEventShowAllCodePress, OnEventEnterCodePress))

namespace Dudu::Codebreak {

namespace {

// The banner starts this far below its resting place: one that rests at y 0 begins at -100 and
// rises.
constexpr float Drop = 100;
constexpr float BorderSeconds = 0.3f;
// The lower y is the larger frame: the whole-code view gains 345 - 105 = 240 units of height at
// the bottom.
constexpr float MaximisedBottom = 105;
constexpr float MinimisedBottom = 345;
constexpr float ButtonFadeSeconds = 0.4f;

}

void CodebreakAccessGrantedMessage::AnimateIn(float startDelay) {
    // Both start values are set before the motions are added, so the banner does not show in its
    // final place while startDelay runs.
    contentTransform->SetLocalPosition(contentOriginPosition + Vector3::Down * Drop);
    backgroundImage->SetAlpha(0);
    // The backdrop stops at an alpha of 0.6, so the board stays visible behind it.
    auto group = MakeGroup(
        {MakeMotion<AlphaGraphicMotion>({0.6f, Quadratic::easeOut, 0.1f}, 0.6f, backgroundImage),
         MakeMotion<PositionMotion>({0.2f}, contentOriginPosition, contentTransform, true)},
        GetObject());
    group->startDelay = startDelay;
    // The exit chains itself to the end of the entry, so a caller starts the banner once and then
    // waits for onAnimateOutDone.
    group->onComplete = {this, [this] { AnimateOut(hold); }};
    GetComponent<MotionManager>()->Add(group);
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
        player->PlayAudio("show");
}

void CodebreakAccessGrantedMessage::OnExitComplete() {
    // The callback is copied out first, so the call does not depend on the member, and it runs
    // before the banner is destroyed.
    const Action<> done = onAnimateOutDone;
    done();
    Destroy(GetObject());
}

void CodebreakScreenBorder::PlayMaximise() {
    MoveBottomTo(MaximisedBottom);
}

void CodebreakScreenBorder::PlayMinimize() {
    MoveBottomTo(MinimisedBottom);
}

void CodebreakScreenBorder::SetMinimized() {
    // A slide still under way would go on writing the position and undo the jump, so the motions
    // are cleared first.
    GetComponent<MotionManager>()->Clear();
    bottomTransform->SetAnchoredPosition(
        {bottomTransform->GetAnchoredPosition().x, MinimisedBottom});
}

void CodebreakScreenBorder::MoveBottomTo(float y) {
    // The present x is handed on as the target's x, which keeps the slide vertical.
    const Vector2 at = bottomTransform->GetAnchoredPosition();
    GetComponent<MotionManager>()->Add(
        MakeMotion<AnchoredPositionMotion>({BorderSeconds}, Vector2(at.x, y), bottomTransform));
}

void CodebreakScreenButton::SetButtonAlpha(float value) {
    canvasGroup->SetAlpha(value);
}

void CodebreakScreenButton::FadeIn() {
    // Input returns as the fade starts, so the button can be pressed before it is fully opaque.
    SetInteractionEnabled(true);
    Fade(1);
}

void CodebreakScreenButton::FadeOut() {
    // Input stops before the fade, so a second press cannot land during the 0.4 seconds it takes.
    SetInteractionEnabled(false);
    Fade(0);
}

void CodebreakScreenButton::Fade(float alpha) {
    GetComponent<MotionManager>()->Add(
        MakeMotion<AlphaCanvasGroupMotion>({ButtonFadeSeconds}, alpha, canvasGroup));
}

void CodebreakHud::ShowLastChanceMessage(float startDelay) {
    Instantiate<CodebreakLastChanceMessage>(LastChanceMessageTemplate, messagesTransform)
        ->AnimateIn(startDelay);
}

void CodebreakHud::ShowAccessGrantedMessage(float startDelay, Action<> onAnimateOutDone) {
    const auto message =
        Instantiate<CodebreakAccessGrantedMessage>(AccessGrantedMessageTemplate, messagesTransform);
    // Stored before the animation starts, since the game waits on this callback to end a passed
    // run.
    message->onAnimateOutDone = std::move(onAnimateOutDone);
    message->AnimateIn(startDelay);
}

void CodebreakHud::ClearMessages() {
    // This empties the whole holder, and so also takes away the lesson's arrow and message, which
    // the story resolver puts there.
    for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
        Destroy(child);
}

void CodebreakHud::SetShowExpand(bool isShown) {
    // Visibility is set apart from the alpha and input that the view swaps change; a run passes
    // false when its code fits without scrolling.
    showAllCodeButton->SetVisible(isShown);
}

void CodebreakHud::ShowTrayView() {
    // The tray itself is left alone here, because the start of a run slides it in on its own.
    showAllCodeButton->SetButtonAlpha(1);
    showAllCodeButton->SetInteractionEnabled(true);
    enterCodeButton->SetButtonAlpha(0);
    enterCodeButton->SetInteractionEnabled(false);
    if (const auto board = FindComponent<CodeEntryArea>())
        board->SetViewScrollable();
    if (const auto border = FindComponent<CodebreakScreenBorder>())
        border->SetMinimized();
}

void CodebreakHud::OnOptionsMenuPress() {
    CodebreakGameManager::Instance()->ShowOptionsMenu();
}

void CodebreakHud::OnEventShowAllCodePress() {
    showAllCodeButton->SetButtonAlpha(0);
    showAllCodeButton->SetInteractionEnabled(false);
    enterCodeButton->SetButtonAlpha(1);
    enterCodeButton->SetInteractionEnabled(true);
    if (const auto board = FindComponent<CodeEntryArea>())
        board->SetViewShowAll();
    if (const auto border = FindComponent<CodebreakScreenBorder>())
        border->PlayMaximise();
    if (const auto tray = FindComponent<CodeInputMenu>()) {
        tray->SlideOut();
        tray->PlayCloseCover(0);
    }
}

void CodebreakHud::OnEventEnterCodePress() {
    showAllCodeButton->FadeIn();
    enterCodeButton->FadeOut();
    if (const auto board = FindComponent<CodeEntryArea>())
        board->SetViewScrollable();
    if (const auto border = FindComponent<CodebreakScreenBorder>())
        border->PlayMinimize();
    if (const auto tray = FindComponent<CodeInputMenu>()) {
        // No callback is passed to the slide; the cover has its own delay of 0.3 instead, while
        // BuildPuzzle opens it from the slide's callback.
        tray->SlideIn({});
        tray->PlayOpenCover(0.3f);
    }
}

}
