/*
 * Runs the tutorial's pages and the endless picture on each. GoToStep moves the page number by an
 * offset, sets the buttons, and hands over to RunTutorialStep, which first stops the picture of
 * the page just left and then starts the new one. The pictures loop by chaining: a tween's
 * completion starts the next tween or routine, so a page's loop ends when its Remove method kills
 * the tweens it is held by. Going past the last page asks the canvas to close the tutorial, and
 * the canvas calls ResetTutorial once its fade is over.
 */
#include "minigames/arcade_runners/haunted_house/tutorial.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(ArcadeRunners::HauntedHouse::TextControllerScript, Engine::Behaviour,
             Fields(mobileTutorialTexts, webTutorialTexts, forwardButton, closeButton))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::TutorialManagerScript, Engine::Behaviour,
             Fields(textController, uiController, tutorialDropitemParent, tutorialTouchAnimation,
                    tutorialSpokometerAnimation, tutorialGhostAppearAnimation, spokOMeterSingle,
                    spokOMeterGhost, GhostAppear, tutorialPenaltyAnimation, backButton,
                    forwardButton, tutorialDescriptionText, totalNumberOfSteps),
             Watched(tutorialStep, previousTutorialStep, stepInAnimation),
             Methods(GoToStep, StartTutorial, ResetTutorial))

namespace ArcadeRunners::HauntedHouse {
namespace {

/// An item of a carousel, at rest.
constexpr float ItemSize = 300;
constexpr float ItemGrowSeconds = 0.3f;
// Counted between the growing and the shrinking, so one item takes 0.3 + 2.5 + 0.2 = 3 seconds
// before the next appears.
constexpr float ItemShownSeconds = 2.5f;
constexpr float ItemShrinkSeconds = 0.2f;
constexpr float TutorialMeterSeconds = 0.6f;
constexpr float MeterFillSeconds = 2;
constexpr float GhostFadeSeconds = 0.3f;
// Counted from the start of the fade in, not from its end: the ghost stands fully visible for 2 -
// 0.3 = 1.7 seconds.
constexpr float GhostShownSeconds = 2;
constexpr float MeterEmptySeconds = 0.5f;

}

void TutorialManagerScript::SetForwardLabel(const std::string& label) {
    if (!forwardButton)
        return;
    if (const Ref<Text> text = forwardButton->GetComponentInChildren<Text>())
        text->SetText(label);
}

// The argument is an offset from the current page, not a page number: 1 goes forward, -1 back, and
// 0 runs the current page again.
void TutorialManagerScript::GoToStep(int step) {
    previousTutorialStep = tutorialStep;
    tutorialStep += step;
    // With 5 pages, a step forward from page 4 gives 5 and ends here. tutorialStep stays at 5
    // while the canvas fades the tutorial out, until ResetTutorial puts it back to 0.
    if (tutorialStep >= totalNumberOfSteps) {
        Dudu::IfPresent::SetActive(tutorialPenaltyAnimation, false);
        RemoveDropitemsAnimation();
        if (uiController)
            uiController->LeaveTutorial();
        // The pages are done: there is no step past the last one to show.
        return;
    }
    // A step back from the first page stays on it; its picture is then stopped and started afresh.
    tutorialStep = std::max(tutorialStep, 0);
    if (tutorialStep == 0) {
        if (backButton)
            backButton->GetObject()->SetActive(false);
        SetForwardLabel(textController ? textController->forwardButton : "");
    } else if (tutorialStep >= totalNumberOfSteps - 1) {
        // The last page leaves the back button as the page before it set it; only the forward
        // button's label changes.
        SetForwardLabel(textController ? textController->closeButton : "");
    } else {
        if (backButton)
            backButton->GetObject()->SetActive(true);
        SetForwardLabel(textController ? textController->forwardButton : "");
    }
    RunTutorialStep(tutorialStep);
}

// Mirrors the cases of RunTutorialStep: whatever a page starts there has to be stopped under the
// same number here, or it would go on running behind the next page.
void TutorialManagerScript::CleanUpAfter(int step) {
    switch (step) {
    case 0:
        RemoveDropitemsAnimation();
        break;
    case 1:
        RemoveKeyboardControllers();
        break;
    case 2:
        Dudu::IfPresent::SetActive(tutorialSpokometerAnimation, false);
        RemoveSpookOMeterAnimation();
        break;
    case 3:
        Dudu::IfPresent::SetActive(tutorialGhostAppearAnimation, false);
        RemoveGhostAppearAnimation();
        break;
    case 4:
        Dudu::IfPresent::SetActive(tutorialPenaltyAnimation, false);
        RemoveDropitemsAnimation();
        break;
    default:
        break;
    }
}

void TutorialManagerScript::RunTutorialStep(int step) {
    // The old picture has to stop before the new one starts. Both can be the same page, as when
    // the tutorial opens with both numbers at 0, and the other order would stop the picture just
    // begun.
    CleanUpAfter(previousTutorialStep);
    if (tutorialDescriptionText && textController &&
        step < int(textController->tutorialTexts.size()))
        tutorialDescriptionText->SetText(textController->tutorialTexts[step]);
    switch (step) {
    case 0:
        stepInAnimation = 0;
        Dudu::IfPresent::SetActive(tutorialDropitemParent, true);
        AnimateNextDropItem();
        break;
    case 1:
        Dudu::IfPresent::SetActive(tutorialTouchAnimation, true);
        break;
    case 2:
        Dudu::IfPresent::SetActive(tutorialSpokometerAnimation, true);
        AnimateSpookOMeter(spokOMeterSingle);
        break;
    case 3:
        Dudu::IfPresent::SetActive(tutorialGhostAppearAnimation, true);
        FloorSpookOMeter();
        break;
    case 4:
        stepInAnimation = 0;
        Dudu::IfPresent::SetActive(tutorialPenaltyAnimation, true);
        AnimateNextDropItem();
        break;
    default:
        break;
    }
}

void TutorialManagerScript::AnimateNextDropItem() {
    // Two pages share this carousel code, and the current page decides whose children are shown.
    // tutorialStep must therefore be up to date before the first call, as GoToStep sees to.
    const Ref<SceneObject> carousel =
        tutorialStep == 0 ? tutorialDropitemParent : tutorialPenaltyAnimation;
    if (!carousel || carousel->GetChildCount() == 0)
        return;
    // Wraps round to the first child: with 3 children the index runs 0, 1, 2, and the 3 that
    // follows becomes 0.
    if (stepInAnimation > carousel->GetChildCount() - 1)
        stepInAnimation = 0;
    // The item shown before has shrunk to nothing, so it gets its resting scale back once it is
    // hidden.
    if (currentAnimatedDropItem) {
        currentAnimatedDropItem->SetActive(false);
        currentAnimatedDropItem->SetLocalScale(Vector3::One * ItemSize);
    }
    currentAnimatedDropItem = carousel->GetChild(stepInAnimation);
    const Ref<SceneObject> item = currentAnimatedDropItem;
    const Vector3 size = Vector3::One * ItemSize;
    // Set to nothing before the item is activated below, so that it does not flash up at full
    // size.
    item->SetLocalScale({});
    tweener = Tween::Scale(item, size, ItemGrowSeconds).SetUnscaled();
    // Both tweens scale the same item, so the delay keeps this one waiting until the growth is
    // over and the item has been shown: it starts at 2.8 seconds and ends at 3. Its completion
    // calls this method again, which makes the loop.
    tweenerOut = Tween::Scale(item, {}, ItemShrinkSeconds)
                     .SetDelay(ItemGrowSeconds + ItemShownSeconds)
                     .SetUnscaled()
                     .OnComplete({this, &TutorialManagerScript::AnimateNextDropItem});
    item->SetActive(true);
    ++stepInAnimation;
}

void TutorialManagerScript::ShowKeyboardControllers() {
    Dudu::IfPresent::SetActive(tutorialTouchAnimation, true);
}

void TutorialManagerScript::RemoveKeyboardControllers() {
    Dudu::IfPresent::SetActive(tutorialTouchAnimation, false);
}

// Sends the needle to a random value between 10 and 90, and on arrival calls itself for another.
// The loop goes on until RemoveSpookOMeterAnimation kills the tween.
void TutorialManagerScript::AnimateSpookOMeter(Ref<Slider> meter) {
    if (!meter)
        return;
    spookometerTween = Tween::To(meter, &Slider::GetValue, &Slider::SetValue,
                                 Random::Range(10.0f, 90.0f), TutorialMeterSeconds)
                           .SetEase(Ease::OutQuad)
                           .SetUnscaled()
                           .OnComplete({this, [this, meter] { AnimateSpookOMeter(meter); }});
}

void TutorialManagerScript::FloorSpookOMeter() {
    if (!spokOMeterGhost)
        return;
    ghostSpookometerTween =
        Tween::To(spokOMeterGhost, &Slider::GetValue, &Slider::SetValue, 100.0f, MeterFillSeconds)
            .SetEase(Ease::OutQuad)
            .SetUnscaled()
            .OnComplete({this, &TutorialManagerScript::ShowGhost});
}

void TutorialManagerScript::ShowGhost() {
    // The routine is started under a name because RemoveGhostAppearAnimation stops it by that
    // name.
    StartRoutine(LetTheGhostGo(), "LetTheGhostGo");
}

// Fades the ghost in and out, then empties the meter. Without an image to fade it ends at once,
// and the loop stops with the meter full.
Routine TutorialManagerScript::LetTheGhostGo() {
    const Ref<Image> ghost = GhostAppear ? GhostAppear->GetComponent<Image>() : nullptr;
    if (!ghost)
        co_return;
    GhostAppear->SetActive(true);
    ghost->SetAlpha(0);
    ghostTween = Tween::To(ghost, &Image::GetAlpha, &Image::SetAlpha, 1.0f, GhostFadeSeconds)
                     .SetEase(Ease::OutQuad)
                     .SetUnscaled();
    // Created together with the fade in, so its delay runs at the same time: the ghost starts to
    // go at 2 seconds and is gone at 2.3.
    ghostFadeTween = Tween::To(ghost, &Image::GetAlpha, &Image::SetAlpha, 0.0f, GhostFadeSeconds)
                         .SetDelay(GhostShownSeconds)
                         .SetEase(Ease::InQuad)
                         .SetUnscaled();
    co_await ghostFadeTween;
    ghost->SetAlpha(1);
    GhostAppear->SetActive(false);
    ResetSpookOMeter();
}

void TutorialManagerScript::ResetSpookOMeter() {
    if (!spokOMeterGhost)
        return;
    ghostSpookometerTween =
        Tween::To(spokOMeterGhost, &Slider::GetValue, &Slider::SetValue, 0.0f, MeterEmptySeconds)
            .SetEase(Ease::OutQuad)
            .SetUnscaled()
            .OnComplete({this, &TutorialManagerScript::FloorSpookOMeter});
}

void TutorialManagerScript::RemoveDropitemsAnimation() {
    if (currentAnimatedDropItem) {
        currentAnimatedDropItem->SetActive(false);
        currentAnimatedDropItem->SetLocalScale(Vector3::One * ItemSize);
    }
    tweener.Kill();
    tweenerOut.Kill();
    Dudu::IfPresent::SetActive(tutorialDropitemParent, false);
}

void TutorialManagerScript::RemoveSpookOMeterAnimation() {
    spookometerTween.Kill();
    if (spokOMeterSingle)
        spokOMeterSingle->SetValue(0);
}

// The loop may be caught while the meter moves, while the ghost fades or while the routine waits,
// so the tweens and the routine are all stopped. Were the routine left running, it could go on to
// ResetSpookOMeter and start the loop again. The ghost and the meter then go back to their
// starting state for the next visit.
void TutorialManagerScript::RemoveGhostAppearAnimation() {
    ghostSpookometerTween.Kill();
    ghostTween.Kill();
    ghostFadeTween.Kill();
    StopRoutine("LetTheGhostGo");
    if (GhostAppear) {
        if (const Ref<Image> ghost = GhostAppear->GetComponent<Image>())
            ghost->SetAlpha(1);
        GhostAppear->SetActive(false);
    }
    if (spokOMeterGhost)
        spokOMeterGhost->SetValue(0);
}

void TutorialManagerScript::ResetTutorial() {
    // The page number has to be 0 here, since StartTutorial passes it to GoToStep as the offset: 0
    // + 0 opens the first page.
    tutorialStep = previousTutorialStep = stepInAnimation = 0;
    RemoveDropitemsAnimation();
    RemoveKeyboardControllers();
    RemoveSpookOMeterAnimation();
    RemoveGhostAppearAnimation();
}

}
