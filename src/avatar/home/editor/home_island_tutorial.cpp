/*
 * Leads the player through edit mode step by step, and animates the arrows that point things out.
 * After a delay the guide subscribes to events of the UI and the furnishing manager; each one ends
 * its own step and begins the next, and the UI is told the step so that it can lock buttons. The
 * last step waits for FinishTutorial, which lifts the locks and saves that the tour is done. The
 * arrows work on their own, by a tween or by a list of pictures.
 */
#include "avatar/home/editor/home_island_tutorial.h"

#include "avatar/home/home_island_manager.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "core/save/vyx_prefs.h"
#include "engine/animation/tween/tween.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"

LUM_DESCRIBE(Avatar::HomeIsland_TutorialManager, World::TutorialGuide,
             Fields(m_HomeIslandUI, m_FurnishingManager, m_TutorialRoot, m_GraphicRaycaster,
                    m_TutorialSteps),
             Watched(m_CurrentTutorialIndex), Methods(FinishTutorial))
LUM_DESCRIBE(Avatar::HomeIsland_TutorialArrowBounce, Engine::Behaviour,
             Fields(m_TargetTransform, m_InitialPositionOffset, m_BounceTarget, m_UseAnim,
                    m_AnimImage, m_AnimSprites, m_AnimationCurve, m_AnimTime))

namespace Avatar {

using enum HomeTourStep;

namespace {

constexpr float ArrivalSeconds = 4;
constexpr Vector3 OffScreen{100000, 100000, 0};
constexpr float BounceSeconds = 0.5f;

}

bool HomeIsland_TutorialManager::HasFinishedTutorial() {
    return vyxPrefs::GetValueOr(HOME_ISLAND_TUTORIAL_COMPLETE_SAVE_KEY, false);
}

void HomeIsland_TutorialManager::OnCreate() {
    // The layer lies over buttons that the player has to press during the tour, so it lets presses
    // through.
    m_GraphicRaycaster->SetTakesPointer(false);
    m_TutorialRoot->SetActive(false);
}

void HomeIsland_TutorialManager::OnStart() {
    StartRoutine(BeginAfterArrival());
}

Routine HomeIsland_TutorialManager::BeginAfterArrival() {
    co_await Seconds(ArrivalSeconds);
    // The buttons work only once the ride has ended and the save is in.
    while (!m_HomeIslandUI->IsInitialised())
        co_await NextFrame();
    if (HasFinishedTutorial())
        co_return;

    // Subscribed before the first step begins, so none of its events is missed. FinalInfo has no
    // event here.
    EndStepOn(YourHomeIsland, m_HomeIslandUI->OnEnteredEditMode);
    EndStepOn(EditMode, m_HomeIslandUI->OnFurnitureListShown);
    EndStepOn(Adding, m_FurnishingManager->OnFurnishingSelect);
    EndStepOn(Placing, m_FurnishingManager->OnAnyFurniturePlaced);
    EndStepOn(Deleting, m_FurnishingManager->OnAnyFurnitureDeleted);
    m_TutorialRoot->SetActive(true);
    ActivateTutorialStep(YourHomeIsland);
    // HomeIslandUI::Initialise leaves these hidden while the tour is unfinished. The first step
    // has already disabled the shop button by now.
    m_HomeIslandUI->ShowIslandButtons(true);
}

void HomeIsland_TutorialManager::EndStepOn(HomeTourStep step, Event<>& event) {
    event.Add(this, [this, step] {
        // The handlers stay subscribed, so the current step has to be checked: selecting another
        // piece during Placing must not set off the end of Adding again.
        if (m_CurrentTutorialIndex == int(step))
            ActivateTutorialStep(HomeTourStep(int(step) + 1));
    });
}

void HomeIsland_TutorialManager::ActivateTutorialStep(HomeTourStep step) {
    const int index = int(step);
    // An index equal to the current one passes, which lets step 0 begin although the field already
    // holds 0.
    if (index < m_CurrentTutorialIndex || index >= int(m_TutorialSteps.size()))
        return;
    m_CurrentTutorialIndex = index;
    m_HomeIslandUI->SetTutorialState(step);
    ActivateStep(m_TutorialSteps[index]);
    if (step == FinalInfo) {
        MovePopupToCenter();
        m_GraphicRaycaster->SetTakesPointer(true);
    } else if (step >= Adding) {
        MovePopupToTop();
    }
}

void HomeIsland_TutorialManager::FinishTutorial() {
    DeactivateCurrentStep();
    m_TutorialRoot->SetActive(false);
    m_GraphicRaycaster->SetTakesPointer(false);
    OnFinished();
    // Lifts the locks of all the steps together. The step index stays as it is, so the event
    // handlers still match nothing.
    m_HomeIslandUI->ResetTutorialState();
    // In edit mode they would lie over its own buttons; leaving it brings them back.
    m_HomeIslandUI->ShowIslandButtons(!HomeIslandManager::IsInFurnishingMode());
    Log::Error("FINISH TUTORIAL!");
    vyxPrefs::Set(HOME_ISLAND_TUTORIAL_COMPLETE_SAVE_KEY, true);
}

void HomeIsland_TutorialArrowBounce::OnCreate() {
    // Keeps the arrow out of sight for the frame before its place is known.
    GetObject()->SetLocalPosition(OffScreen);
    StartRoutine(MoveIntoPlace());
}

Routine HomeIsland_TutorialArrowBounce::MoveIntoPlace() {
    // The target may still have to be laid out.
    co_await NextFrame();
    const Ref<SceneObject> arrow = GetObject();
    if (m_TargetTransform)
        arrow->SetPosition(m_TargetTransform->GetPosition());
    // Setting the world position and reading back the local one converts the target's place into
    // the units of the arrow's parent, in which the offset is given.
    const Vector3 rest =
        (m_TargetTransform ? arrow->GetLocalPosition() : Vector3()) + m_InitialPositionOffset;
    arrow->SetLocalPosition(rest);
    m_AnimTimer = 0;
    // Half a second out and half a second back, without end.
    if (!m_UseAnim)
        Tween::MoveLocal(arrow, rest + Vector3(m_BounceTarget.x, m_BounceTarget.y, 0),
                         BounceSeconds)
            .SetEase(Ease::OutExpo)
            .SetLoops(Tween::Endless, Tween::Loop::PingPong);
}

void HomeIsland_TutorialArrowBounce::OnFrame() {
    if (!m_UseAnim || m_AnimSprites.empty())
        return;
    const float progress = Math::Clamp01(m_AnimationCurve.Evaluate(m_AnimTimer / m_AnimTime));
    // With 5 pictures, a progress of 0.5 gives index 2, and the last picture shows only when the
    // curve reaches 1.
    m_AnimImage->SetSprite(m_AnimSprites[size_t(progress * float(m_AnimSprites.size() - 1))]);
    m_AnimTimer += Time::Delta();
    // Subtracting keeps the time left over: with a cycle of 1 second, 1.02 goes on from 0.02, so
    // the pace stays even.
    if (m_AnimTimer >= m_AnimTime)
        m_AnimTimer -= m_AnimTime;
}

}
