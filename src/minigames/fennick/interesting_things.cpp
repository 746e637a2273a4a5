/*
 * Fills, sizes, slides and scrolls a panel of blueprint cards. On creation it notes where the
 * container and close button rest, picks a full or a locked card for each blueprint and, at the
 * end of the frame, takes the panel's height and scroll range from the laid-out content. The
 * entrance and exit motions both work from those resting places, so they must be recorded before
 * either runs. Dragging adds to a velocity, the frame step feeds that velocity into a target
 * position, and the panel eases towards the target and is drawn back when it passes an end of the
 * range.
 */
#include "minigames/fennick/interesting_things.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/panel_groups.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Fennick::SuperColliderInterestingThingsInfoBlueprint, Engine::Behaviour, Fields(id))
LUM_DESCRIBE(Fennick::SuperColliderInterestingThingsInfoLockedBlueprint, Engine::Behaviour,
             Fields(id, progressTextField))
LUM_DESCRIBE(Fennick::SuperColliderInterestingThingsInfoPanel, Engine::Behaviour,
             Fields(panelTransform, containerTransform, contentTransform, closeButton, canvasGroup,
                    backgroundImage, scrollSpeed, snapSpeed, scrollDamping, scrollFactor),
             Watched(isDragging, scrollDistance), Methods(OnEventClosePress))

namespace Fennick {
namespace {

using namespace Dudu;

/// The panel is this much taller than its cards, and scrolls that much less.
constexpr float PanelExtraHeight = 1500;
constexpr float ScrollShortfall = 1700;
constexpr float ButtonDrop = 400;
constexpr float ButtonOutDrop = 500;
constexpr float ContainerExtraDrop = 200;
constexpr float ThingBackdropAlpha = 0.8f;
constexpr float ThingWhooshVolume = 0.3f;
constexpr float MaxDamping = 0.95f;
constexpr float SnapReach = 1;
constexpr float BoundsPull = 10;

}

void SuperColliderInterestingThingsInfoLockedBlueprint::SetProgressText(const std::string& text) {
    if (progressTextField)
        progressTextField->SetText(text);
}

// The manager is added on first use, so entrance, exit and pausing share one whichever of them
// comes first.
Ref<MotionManager> SuperColliderInterestingThingsInfoPanel::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void SuperColliderInterestingThingsInfoPanel::PlaySound(std::string_view name) {
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
        player->PlayAudio(name, ThingWhooshVolume);
}

// The resting positions are read here because AnimateIn moves both objects away from them at once;
// read later, the offset place would be taken for the resting one.
void SuperColliderInterestingThingsInfoPanel::OnCreate() {
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
    if (closeButton)
        closeButtonOriginPosition = closeButton->GetRect()->GetAnchoredPosition();
    if (SuperColliderGameManager::IsAvailable() && SuperColliderGameManager::Instance()->gameData)
        ShowCards(*SuperColliderGameManager::Instance()->gameData, SuperColliderUtils::GetPlayer());
}

// Cards are matched to blueprints by id. A card whose id is in no blueprint keeps the visibility
// it had, and several cards with the same id are all switched together.
void SuperColliderInterestingThingsInfoPanel::ShowCards(const SuperColliderDataAsset& gameData,
                                                        const SuperColliderPlayerData& player) {
    if (!contentTransform)
        return;
    // Inactive cards have to be found too: SetVisible deactivates the card's object, so a search
    // of active ones alone could not bring back a card hidden by an earlier call.
    const auto full =
        contentTransform->GetComponentsInChildren<SuperColliderInterestingThingsInfoBlueprint>(
            Search::WithInactive);
    const auto locked =
        contentTransform
            ->GetComponentsInChildren<SuperColliderInterestingThingsInfoLockedBlueprint>(
                Search::WithInactive);
    for (const SuperColliderLevelBlueprintData& blueprint : gameData.blueprintOptions) {
        const int collected = player.GetLevelBlueprintCollectedCount(blueprint.id);
        const bool finished = collected == GameConstants::levelBlueprintPartsTotal;
        for (const auto& card : full)
            if (card->id == blueprint.id)
                card->SetVisible(finished);
        for (const auto& card : locked) {
            if (card->id != blueprint.id)
                continue;
            card->SetVisible(!finished);
            // Only a card that stays on show needs new text. With a total of 2 and one part
            // collected it reads "1 OF 2 COLLECTED".
            if (!finished)
                card->SetProgressText(Strings::ToUpper(fmt::format(
                    "{0} Of {1} Collected", collected, GameConstants::levelBlueprintPartsTotal)));
        }
    }
    // Switching cards on and off changes how tall the content is, so the layout is rebuilt before
    // SizeToContent measures it.
    Layout::Rebuild(contentTransform->GetObject());
    StartRoutine(SizeToContent());
}

// Waits for the end of the frame before reading the content's height, and checks contentTransform
// again after the wait. Content 3000 high gives a panel and container of 4500 and a scroll
// distance of 2800.
Routine SuperColliderInterestingThingsInfoPanel::SizeToContent() {
    co_await EndOfFrame();
    if (!contentTransform)
        co_return;
    const float height = contentTransform->GetSize().y + PanelExtraHeight;
    if (panelTransform)
        panelTransform->SetHeight(height);
    if (containerTransform)
        containerTransform->SetHeight(height);
    scrollDistance = height - ScrollShortfall;
}

// The target starts at the panel's present place, so the first frames do not pull it elsewhere.
// Without a parent canvas the scale ratio keeps its default of 1.
void SuperColliderInterestingThingsInfoPanel::OnStart() {
    if (panelTransform)
        targetPosition = panelTransform->GetObject()->GetLocalPosition().XY();
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>())
        canvasScaleRatio = canvas->GetScaleFactor();
}

// Puts the container and button below their resting places and the backdrop at zero alpha, then
// queues one motion for each part that is set. The group stays hidden and takes no input until the
// callback given to the entrance group turns it on, so the jump to the starting places is not
// seen.
void SuperColliderInterestingThingsInfoPanel::AnimateIn(float startDelay, Action<> onComplete) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetInteractable(false);
    }
    const float screen = GetRect() ? GetRect()->GetHeight() : 1000;
    std::vector<MotionPtr> motions;
    if (containerTransform) {
        // The drop covers the panel's own height and a margin: a height of 1000 starts the
        // container 1200 below its resting place.
        containerTransform->SetAnchoredPosition(containerOriginPosition -
                                                Vector2{0, screen + ContainerExtraDrop});
        motions.push_back(MakeMotion<UIPositionMotion>(
            {0.7f, Back::easeOut}, containerOriginPosition, containerTransform));
    }
    if (closeButton) {
        const Ref<RectTransform> button = closeButton->GetRect();
        button->SetAnchoredPosition(closeButtonOriginPosition - Vector2{0, ButtonDrop});
        motions.push_back(MakeMotion<UIPositionMotion>({0.6f, Back::easeOut, 0.5f},
                                                       closeButtonOriginPosition, button));
    }
    if (backgroundImage) {
        backgroundImage->SetAlpha(0);
        motions.push_back(MakeMotion<AlphaImageMotion>({0.4f, Quadratic::easeOut, 0.2f},
                                                       ThingBackdropAlpha, backgroundImage));
    }
    Motions()->Add(PanelEntranceGroup(*this, motions, startDelay,
                                      {this,
                                       [this] {
                                           PlaySound("whooshIn");
                                           if (canvasGroup) {
                                               canvasGroup->SetAlpha(1);
                                               canvasGroup->SetInteractable(true);
                                           }
                                           if (onAnimateInStarted)
                                               onAnimateInStarted();
                                       }},
                                      std::move(onComplete)));
}

// Input is cut off at once, before any start delay, so a second press on the close button cannot
// begin another exit while this one runs.
void SuperColliderInterestingThingsInfoPanel::AnimateOut(float startDelay, Action<> onComplete) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    const float screen = GetRect() ? GetRect()->GetHeight() : 1000;
    const float scrolled = panelTransform ? panelTransform->GetAnchoredPosition().y : 0;
    std::vector<MotionPtr> motions;
    if (containerTransform) {
        const Ref<RectTransform> container = containerTransform;
        auto drop = MakeMotion<UIPositionMotion>(
            {0.5f, Back::easeIn, 0.3f},
            containerOriginPosition - Vector2{0, screen + ContainerExtraDrop + scrolled},
            container);
        // The container is switched off only when its own drop has ended, as doing it sooner would
        // cut the motion short. The lambda holds its own reference, so it does not depend on the
        // panel's field.
        drop->onComplete = {this, [container] { container->GetObject()->SetActive(false); }};
        motions.push_back(drop);
    }
    if (closeButton) {
        const Ref<RectTransform> button = closeButton->GetRect();
        auto drop = MakeMotion<UIPositionMotion>(
            {0.3f, Back::easeIn}, closeButtonOriginPosition - Vector2{0, ButtonOutDrop}, button);
        drop->onComplete = {this, [button] { button->GetObject()->SetActive(false); }};
        motions.push_back(drop);
    }
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaImageMotion>({0.5f, Quadratic::easeOut, 0.2f}, 0.0f, backgroundImage));
    // onComplete belongs to this one call and is moved away, while onClosed is passed without a
    // move and stays set on the panel.
    Motions()->Add(PanelExitGroup(*this, motions, startDelay,
                                  {this,
                                   [this] {
                                       PlaySound("whooshOut");
                                       if (onAnimateOutStarted)
                                           onAnimateOutStarted();
                                   }},
                                  std::move(onComplete), onClosed));
}

void SuperColliderInterestingThingsInfoPanel::OnBeginDrag(const PointerEvent& pointer) {
    if (isDragging)
        return;
    isDragging = true;
    scrollVelocity = Vector2::Zero;
    lastDragTime = 0;
}

// Adds to the velocity and leaves the panel where it is; OnFrame does the moving. Several drag
// events in one frame therefore add up. At the default factor of 5 and a ratio of 1, a movement of
// 4 adds 10.
void SuperColliderInterestingThingsInfoPanel::OnDrag(const PointerEvent& pointer) {
    if (!isDragging)
        return;
    lastDragTime = 0;
    scrollVelocity.y += canvasScaleRatio * (pointer.movement.y * scrollFactor * 0.5f);
}

// Moves the target by the velocity first and only then damps it, so what a drag has just added
// counts in full for one frame. The panel itself then follows the target.
void SuperColliderInterestingThingsInfoPanel::OnFrame() {
    if (!panelTransform)
        return;
    const float delta = Time::Delta();
    targetPosition += scrollVelocity;
    scrollVelocity *= std::min(scrollDamping * delta, MaxDamping);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    Vector3 position = panel->GetLocalPosition();
    // The share of the remaining gap closed in this frame. At a speed of 40, a frame of 0.01
    // seconds closes 0.4 of it; from 0.025 seconds on the clamp holds it at 1, so a slow frame
    // lands on the target and does not overshoot.
    const float share = Math::Clamp01((isDragging ? scrollSpeed : snapSpeed) * delta);
    position.x = Math::Lerp(position.x, targetPosition.x, share);
    position.y = Math::Lerp(position.y, targetPosition.y, share);
    position.z = Math::Lerp(position.z, 0, share);
    if (isDragging)
        lastDragTime += delta;
    else if (Vector3::Distance(position, Vector3(targetPosition)) < SnapReach)
        position = Vector3(targetPosition);
    // Past either end the panel is eased back, not stopped dead. The target is set to the eased
    // position as well, or it would go on pulling the panel out of range. At -50 with a frame of
    // 0.02 seconds, both go to -40.
    if (position.y < MinScroll()) {
        position.y = Math::Lerp(position.y, MinScroll(), delta * BoundsPull);
        targetPosition.y = position.y;
    } else if (position.y > MaxScroll()) {
        position.y = Math::Lerp(position.y, MaxScroll(), delta * BoundsPull);
        targetPosition.y = position.y;
    }
    panel->SetLocalPosition(position);
}

// Disabling the panel does not reach the motions, which run in a component of their own, so they
// are paused separately. Resume undoes both.
void SuperColliderInterestingThingsInfoPanel::Pause() {
    SetEnabled(false);
    Motions()->Pause();
}

void SuperColliderInterestingThingsInfoPanel::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

}
