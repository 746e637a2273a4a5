/*
 * Runs the popup that reports how many parts of a blueprint have been collected and, when the set
 * is complete, opens up to show the finished blueprint. Rest positions are recorded on creation,
 * and the entrance and exit motions are measured from them. The panel's arrival leads to a short
 * wait and then the unlock sequence, which resizes and shifts the layout to suit the artwork.
 * `isUnlocked` decides whether that sequence happens, and `isInteractionEnabled` holds back close
 * presses while it plays. The `id` has to be set before OnStart, which looks up the count and name
 * with it.
 */
#include "minigames/fennick/blueprint_message.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/panel_groups.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_RECORD(Fennick::BlueprintUnlockedContentTemplateItem, Fields(id, Template))
LUM_DESCRIBE(Fennick::SuperColliderBlueprintUnlockedMessage, Engine::Behaviour,
             Fields(UnlockedIconTemplates, UnlockedContentTemplates, id, backgroundImage,
                    containerTransform, panelTransform, iconContainerTransform,
                    panelBackgroundTransform, unlockedContentTransform, closeButton, canvasGroup,
                    nameTextField, progressTextField, progressTitleObject, unlockedTitleObject,
                    progressMessageObject, unlockedMessageObject),
             Watched(isUnlocked, isInteractionEnabled), Methods(OnEventClosePress))

namespace Fennick {
namespace {

using namespace Dudu;

constexpr float ButtonRise = 150;
constexpr float PanelDrop = 200;
constexpr float BlueprintBackdropAlpha = 0.6f;
/// The unlock waits this long after the panel has arrived.
constexpr float UnlockDelay = 1;
/// Content of this height fits the panel as it is.
constexpr float ContentFit = 300;
// Added to the content height both when the background grows and when the close button's new place
// is worked out, so the two stay in step.
constexpr float BackgroundMargin = 250;

float RandomBlueprintTilt(float from, float to) {
    return RandomUtil::GetDirection(Random::Range(from, to));
}

}

// The first call adds the manager and later calls share it, so Pause and Resume work even before
// anything has been animated.
Ref<MotionManager> SuperColliderBlueprintUnlockedMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

// Positions are read before any motion has moved the parts, since AnimateIn shifts them away and
// needs the authored layout to come back to. The progress texts are shown first;
// ShowUnlockedContent swaps them for the unlocked ones.
void SuperColliderBlueprintUnlockedMessage::OnCreate() {
    if (closeButton)
        closeButtonOriginPosition = closeButton->GetRect()->GetAnchoredPosition();
    if (panelTransform)
        panelOriginPosition = panelTransform->GetAnchoredPosition();
    if (containerTransform)
        containerOriginPosition = containerTransform->GetAnchoredPosition();
    IfPresent::SetActive(progressTitleObject, true);
    IfPresent::SetActive(progressMessageObject, true);
    IfPresent::SetActive(unlockedTitleObject, false);
    IfPresent::SetActive(unlockedMessageObject, false);
}

void SuperColliderBlueprintUnlockedMessage::OnStart() {
    ShowProgress(SuperColliderUtils::GetPlayer().GetLevelBlueprintCollectedCount(id),
                 SuperColliderUtils::GetBlueprintName(id));
}

// `isUnlocked` is settled here and read later by OnPanelArrived, so this has to run before the
// panel finishes sliding in.
void SuperColliderBlueprintUnlockedMessage::ShowProgress(int collectedParts,
                                                         const std::string& blueprintName) {
    isUnlocked = collectedParts == GameConstants::levelBlueprintPartsTotal;
    Replace(iconContainerTransform, UnlockedIconTemplates, id);
    SetNameText(Strings::ToUpper(fmt::format("{0} Blueprint", blueprintName)));
    SetProgressText(
        fmt::format("{0} of {1}", collectedParts, GameConstants::levelBlueprintPartsTotal));
}

// The container is emptied before the search, so an id without art leaves it blank and logs an
// error. The first entry with a matching id and a template wins; a matching entry whose template
// is empty is passed over. A missing container returns nothing and logs nothing.
Ref<SceneObject> SuperColliderBlueprintUnlockedMessage::Replace(
    const Ref<RectTransform>& container,
    const std::vector<BlueprintUnlockedContentTemplateItem>& items,
    const std::string& blueprintId) {
    if (!container)
        return {};
    for (const Ref<SceneObject>& child : container->GetObject()->GetChildren())
        Destroy(child);
    for (const BlueprintUnlockedContentTemplateItem& item : items)
        if (item.id == blueprintId && item.Template)
            return Instantiate(item.Template, container->GetObject());
    Log::Error("No blueprint art for '{}'", blueprintId);
    return {};
}

void SuperColliderBlueprintUnlockedMessage::SetNameText(const std::string& text) {
    if (nameTextField)
        nameTextField->SetText(text);
}

void SuperColliderBlueprintUnlockedMessage::SetProgressText(const std::string& text) {
    if (progressTextField)
        progressTextField->SetText(text);
}

// Everything is placed at its starting offset right away, but the canvas group stays invisible and
// closed to input until the entrance group begins, so the displaced layout is not seen during
// `startDelay`.
void SuperColliderBlueprintUnlockedMessage::AnimateIn(float startDelay, Action<> onComplete) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetInteractable(false);
    }
    std::vector<MotionPtr> motions;
    if (closeButton) {
        const Ref<RectTransform> button = closeButton->GetRect();
        // Inactive until its own motion starts, so the button is not seen waiting above its place.
        button->GetObject()->SetActive(false);
        button->SetAnchoredPosition(closeButtonOriginPosition + Vector2{0, ButtonRise});
        auto rise = MakeMotion<UIPositionMotion>({0.3f, Back::easeOut, 0.5f},
                                                 closeButtonOriginPosition, button);
        rise->onStart = {this, [button] { button->GetObject()->SetActive(true); }};
        motions.push_back(rise);
    }
    if (panelTransform) {
        const Ref<SceneObject> panel = panelTransform->GetObject();
        // The panel starts 200 below its rest position, stretched wide, squashed and slightly
        // tilted. A rest height of 40 means it starts at -160. The three motions below undo the
        // offset, the scale and the tilt.
        panelTransform->SetAnchoredPosition(panelOriginPosition - Vector2{0, PanelDrop});
        panel->SetLocalScale({1.3f, 0.9f, 1});
        panel->SetLocalEulerAngles({0, 0, RandomBlueprintTilt(1, 2)});
        auto slide = MakeMotion<UIPositionMotion>({0.3f, Back::easeOut}, panelOriginPosition,
                                                  panelTransform);
        // Tied to the slide and not to the whole group, so the unlock wait is counted from the
        // panel's landing even if other parts are still moving.
        slide->onComplete = {this, &SuperColliderBlueprintUnlockedMessage::OnPanelArrived};
        motions.push_back(slide);
        motions.push_back(MakeMotion<ScaleMotion>({0.2f, Elastic::easeOut}, 1.0f, panel));
        motions.push_back(MakeMotion<RotationMotion>({0.2f}, Vector3::Zero, panel, true));
    }
    if (backgroundImage) {
        backgroundImage->SetAlpha(0);
        motions.push_back(MakeMotion<AlphaImageMotion>({0.4f, Quadratic::easeOut, 0.2f},
                                                       BlueprintBackdropAlpha, backgroundImage));
    }
    Motions()->Add(PanelEntranceGroup(*this, motions, startDelay,
                                      {this,
                                       [this] {
                                           if (canvasGroup) {
                                               canvasGroup->SetAlpha(1);
                                               canvasGroup->SetInteractable(true);
                                           }
                                           if (onAnimateInStarted)
                                               onAnimateInStarted();
                                       }},
                                      std::move(onComplete)));
}

// An incomplete blueprint ends here and the popup simply stays open. Otherwise closing is blocked
// until the panel's move in ShowUnlockedContent finishes. The wait is a component on this object,
// which lets Pause hold it and AnimateOut cancel it.
void SuperColliderBlueprintUnlockedMessage::OnPanelArrived() {
    if (!isUnlocked)
        return;
    isInteractionEnabled = false;
    const Ref<DelayedCallbackBehaviour> wait = AddComponent<DelayedCallbackBehaviour>();
    wait->waitTime = UnlockDelay;
    wait->onComplete = {this, [this] { ShowUnlockedContent(id); }};
}

// Swaps the texts, drops in the artwork and makes room for it. All the layout changes derive from
// the height of the created content, which counts as 0 when there is none or it has no rect.
void SuperColliderBlueprintUnlockedMessage::ShowUnlockedContent(const std::string& blueprintId) {
    const Ref<SceneObject> content =
        Replace(unlockedContentTransform, UnlockedContentTemplates, blueprintId);
    const float height = content && content->GetRect() ? content->GetRect()->GetSize().y : 0;
    IfPresent::SetActive(progressTitleObject, false);
    IfPresent::SetActive(progressMessageObject, false);
    IfPresent::SetActive(unlockedTitleObject, true);
    IfPresent::SetActive(unlockedMessageObject, true);
    std::vector<MotionPtr> motions;
    if (content) {
        content->SetLocalScale({1.4f, 1.2f, 1});
        content->SetLocalEulerAngles({0, 0, RandomBlueprintTilt(1, 2)});
        motions.push_back(MakeMotion<ScaleMotion>({0.6f, Bounce::easeOut}, 1.0f, content));
        motions.push_back(
            MakeMotion<RotationMotion>({0.4f, Quadratic::easeIn}, Vector3::Zero, content, true));
    }
    if (unlockedTitleObject) {
        unlockedTitleObject->SetLocalScale({1.3f, 1, 1});
        unlockedTitleObject->SetLocalEulerAngles({0, 0, RandomBlueprintTilt(3, 4)});
        motions.push_back(
            MakeMotion<ScaleMotion>({0.5f, Elastic::easeOut}, 1.0f, unlockedTitleObject));
        motions.push_back(
            MakeMotion<RotationMotion>({0.2f}, Vector3::Zero, unlockedTitleObject, true));
    }
    // Content taller than the fit pushes the panel up and the container down by half as much. A
    // height of 420 gives a rise of 120: panel up 120, container down 60. Content shorter than 300
    // gives a negative rise and reverses both directions.
    const float rise = height - ContentFit;
    if (panelTransform) {
        auto move = MakeMotion<UIPositionMotion>(
            {0.5f, Back::easeOut}, panelTransform->GetAnchoredPosition() + Vector2{0, rise},
            panelTransform);
        move->onComplete = {this, [this] { isInteractionEnabled = true; }};
        motions.push_back(move);
    } else {
        // Without a panel there is no move whose end could allow closing again, so it is allowed
        // at once.
        isInteractionEnabled = true;
    }
    if (containerTransform)
        motions.push_back(MakeMotion<UIPositionMotion>(
            {0.5f, Back::easeOut}, containerOriginPosition - Vector2{0, rise / 2},
            containerTransform));
    if (panelBackgroundTransform && closeButton) {
        // The button goes down with the blueprint as that opens below the card, to sit on its
        // lower edge.
        const Ref<RectTransform> button = closeButton->GetRect();
        // The rect's height ignores scale, so the local scale is applied to get half of the
        // button's real height.
        const float halfButton = button->GetHeight() * button->GetObject()->GetLocalScale().y / 2;
        // Measured downwards from the background's y. With y at 0, content 420 high and half a
        // button of 40, the result is 0 - 670 + 40 = -630.
        const float blueprintFoot = panelBackgroundTransform->GetAnchoredPosition().y -
                                    (height + BackgroundMargin) + halfButton;
        // Taking the smaller y means the button can only move down: from -400 it goes to -630,
        // while one resting at -700 stays put. The stored origin itself is changed because
        // AnimateOut measures the button's exit from it.
        closeButtonOriginPosition.y = std::min(closeButtonOriginPosition.y, blueprintFoot);
        motions.push_back(
            MakeMotion<UIPositionMotion>({0.4f, Back::easeOut}, closeButtonOriginPosition, button));
    }
    if (panelBackgroundTransform) {
        auto grow = std::make_shared<NumberMotion>();
        // Grows from the present height to the content plus its margin, 670 for content 420 high.
        // The elastic ease may carry it past that before it settles.
        grow->SetParameters(panelBackgroundTransform->GetSize().y, height + BackgroundMargin);
        grow->duration = 0.4f;
        grow->ease = Elastic::easeOut;
        grow->onApply.Add(this,
                          [this](float value) { panelBackgroundTransform->SetHeight(value); });
        motions.push_back(grow);
    }
    Motions()->Add(MakeGroup(motions, MotionTarget::At(&unlockedContentTransform)));
}

// Input on the canvas group goes off first, so a second press cannot reach the button while the
// panel leaves. The parts then return along the paths they came by, and the button and panel are
// deactivated as their own motions end.
void SuperColliderBlueprintUnlockedMessage::AnimateOut(float startDelay, Action<> onComplete) {
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetTakesPointer(false);
    }
    // A wait still pending would otherwise start the unlock sequence on a panel that is already
    // leaving.
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        Destroy(pending);
    std::vector<MotionPtr> motions;
    if (closeButton) {
        const Ref<RectTransform> button = closeButton->GetRect();
        auto rise = MakeMotion<UIPositionMotion>(
            {0.3f, Back::easeIn}, closeButtonOriginPosition + Vector2{0, ButtonRise}, button);
        rise->onComplete = {this, [button] { button->GetObject()->SetActive(false); }};
        motions.push_back(rise);
    }
    if (panelTransform) {
        const Ref<SceneObject> panel = panelTransform->GetObject();
        // The panel drops by the popup's own full height, or by 1000 when it has no rect to
        // measure.
        const float screen = GetRect() ? GetRect()->GetHeight() : 1000;
        auto drop = MakeMotion<UIPositionMotion>(
            {0.6f, Back::easeIn, 0.2f}, panelOriginPosition - Vector2{0, screen}, panelTransform);
        drop->onComplete = {this, [panel] { panel->SetActive(false); }};
        motions.push_back(drop);
        motions.push_back(MakeMotion<RotationMotion>({0.3f, Quadratic::easeOut, 0.25f},
                                                     Vector3{0, 0, RandomBlueprintTilt(1, 3)},
                                                     panel, true));
    }
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaImageMotion>({0.5f, Quadratic::easeOut, 0.2f}, 0.0f, backgroundImage));
    Motions()->Add(PanelExitGroup(*this, motions, startDelay,
                                  {this,
                                   [this] {
                                       if (onAnimateOutStarted)
                                           onAnimateOutStarted();
                                   }},
                                  std::move(onComplete), onClosed));
}

// Presses during the unlock sequence are ignored, not queued; the player has to press again once
// it is over.
void SuperColliderBlueprintUnlockedMessage::OnEventClosePress() {
    if (isInteractionEnabled)
        AnimateOut(0, {});
}

// The unlock wait runs in its own component, outside the motion manager, so it has to be paused
// separately or it would run out behind a paused game.
void SuperColliderBlueprintUnlockedMessage::Pause() {
    SetEnabled(false);
    Motions()->Pause();
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        pending->Pause();
}

// Mirrors Pause step for step; anything newly held there needs releasing here.
void SuperColliderBlueprintUnlockedMessage::Resume() {
    SetEnabled(true);
    Motions()->Resume();
    for (const Ref<DelayedCallbackBehaviour>& pending : GetComponents<DelayedCallbackBehaviour>())
        pending->Resume();
}

}
