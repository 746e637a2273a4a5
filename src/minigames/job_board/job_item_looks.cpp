// How a job card looks and moves.

#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/sorting_override.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/job_board/board_motions.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_item_parts.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/time_bar.h"

namespace Tullova {

using namespace Dudu;

namespace {

// Each id names one kind of motion. A setter removes the motion under its own id before starting
// another, so a newer call replaces the older one while motions of other kinds run on.
constexpr char ColorAppearanceId[] = "colorAppearance";
constexpr char HeaderWidthId[] = "headerWidth";
constexpr char OverlayFadeId[] = "overlayFade";
constexpr char HighlightFadeId[] = "highlightFade";
/// The header widens by this for "HURRY UP" and "DONE".
constexpr float WideHeaderGain = 125;
// Shared by the time bar, the likes colour and the header in `SetAppearance`; the card's own
// shapes take the caller's `duration` instead.
constexpr float PartTime = 0.2f;
constexpr float DecorationFadeTime = 0.5f;

// The colours of one look. `SetAppearance` fills this by position, and as all three have the same
// type, a changed member order would swap colours without any error.
struct ColorSet {
    Color background;
    Color border;
    Color shadow;
};

// Translates the card's look into the bar's by name, so the two enums need not share their
// numbering. A value without a case of its own ends as COMPLETE, so a new look needs its case
// here.
TimeBar::AppearanceState BarLookOf(JobItem::AppearanceState state) {
    using Look = TimeBar::AppearanceState;
    switch (state) {
    case JobItem::AppearanceState::DEFAULT:
        return Look::DEFAULT;
    case JobItem::AppearanceState::PROGRESS:
        return Look::PROGRESS;
    case JobItem::AppearanceState::EXPIRING:
        return Look::EXPIRING;
    case JobItem::AppearanceState::EXPIRED:
        return Look::EXPIRED;
    case JobItem::AppearanceState::COMPLETE:
        break;
    }
    return Look::COMPLETE;
}

}

// Works in layers: decorations first, then the time bar, then the messages and header of the look,
// and last the colours of the shapes. The cases change only what differs from the looks expected
// before them, so they depend partly on what the previous look left behind.
void JobItem::SetAppearance(AppearanceState state, bool isAnimated, float duration) {
    using State = AppearanceState;
    // The two filters are exact opposites, so each decoration gets one of the two calls, and those
    // of the old look are hidden before the new ones show.
    SetAppearanceDecorationsVisible(false, [state](State shown) { return shown != state; });
    SetAppearanceDecorationsVisible(true, [state](State shown) { return shown == state; });

    const ColorSet colors = [&]() -> ColorSet {
        switch (state) {
        case State::DEFAULT:
            return {defaultBackgroundColor, defaultBorderColor, defaultShadowColor};
        case State::PROGRESS:
            return {progressBackgroundColor, progressBorderColor, progressShadowColor};
        // A family about to leave and one that has left share one colour set; they differ in
        // messages and header.
        case State::EXPIRING:
        case State::EXPIRED:
            return {expiredBackgroundColor, expiredBorderColor, expiredShadowColor};
        case State::COMPLETE:
            break;
        }
        return {completedBackgroundColor, completedBorderColor, completedShadowColor};
    }();
    if (timeBar)
        timeBar->SetAppearance(BarLookOf(state), isAnimated, 0, PartTime);
    // Halfway from the background to white: a channel of 0.4 becomes 0.7. The likes text thus
    // keeps the tint of the card while standing out from it.
    const Color likes = Color::Lerp(colors.background, Color::White, 0.5f);
    // Fades even when `isAnimated` is false. Only DEFAULT and PROGRESS use it; the other looks
    // just make their decorations visible.
    const auto fadeDecorations = [&] {
        SetAppearanceDecorationsAlpha(state, 1, true, DecorationFadeTime);
    };
    switch (state) {
    case State::DEFAULT:
        SetLikesMessageColor(likes, isAnimated, 0, PartTime);
        if (jobInProgressMessage)
            jobInProgressMessage->SetVisible(false);
        if (familyNameHeaderMessage)
            familyNameHeaderMessage->SetVisible(true);
        fadeDecorations();
        break;
    case State::PROGRESS:
        SetLikesMessageColor(likes, isAnimated, 0, PartTime);
        if (jobInProgressMessage)
            jobInProgressMessage->SetVisible(true);
        if (expiredHeaderMessage)
            expiredHeaderMessage->SetVisible(false);
        fadeDecorations();
        // A hidden family name means that the header was given over to another message, as
        // EXPIRING does. Only then is the width put back and the name brought in; a card that
        // comes straight from DEFAULT keeps its name without replaying the entrance.
        if (familyNameHeaderMessage && !familyNameHeaderMessage->isVisible) {
            SetHeaderSize(defaultHeaderSize, isAnimated, PartTime);
            familyNameHeaderMessage->AnimateIn(0.1f, PartTime);
        }
        break;
    case State::EXPIRING:
        SetLikesMessageColor(likes, isAnimated, 0, PartTime);
        if (expiredHeaderMessage)
            expiredHeaderMessage->SetVisible(true);
        if (familyNameHeaderMessage)
            familyNameHeaderMessage->SetVisible(false);
        // Measured from the recorded width, not the current one, so repeated calls do not widen
        // the header further: a header of 300 goes to 425 each time.
        SetHeaderSize(defaultHeaderSize + WideHeaderGain, isAnimated, PartTime);
        break;
    // Leaves the header message, the width and the likes colour as they are, so after EXPIRING the
    // wide header stays.
    case State::EXPIRED:
        if (jobInProgressMessage)
            jobInProgressMessage->SetVisible(false);
        break;
    case State::COMPLETE:
        SetLikesMessageColor(likes, isAnimated, 0, PartTime);
        if (jobInProgressMessage)
            jobInProgressMessage->SetVisible(false);
        if (familyNameHeaderMessage)
            familyNameHeaderMessage->SetVisible(false);
        SetHeaderSize(defaultHeaderSize + WideHeaderGain, isAnimated, PartTime);
        if (completeHeaderMessage)
            completeHeaderMessage->AnimateIn(0.1f, 0.3f);
        break;
    }

    // Colours a shape at once or queues a motion for it in `motions`, which the caller then starts
    // as one group. Empty entries in the shape lists are skipped.
    const auto paint = [&](const std::vector<Ref<Graphic>>& shapes, Color color,
                           std::vector<MotionPtr>& motions) {
        for (const Ref<Graphic>& shape : shapes) {
            if (!shape)
                continue;
            if (isAnimated)
                motions.push_back(MakeMotion<ColorGraphicMotion>({duration}, shape, color));
            else
                shape->SetColor(color);
        }
    };
    // Has to come before painting, even when nothing is animated: a colour motion still running
    // would otherwise paint over the colours set directly.
    MotionsOf(*this)->RemoveById(ColorAppearanceId);
    std::vector<MotionPtr> motions;
    paint(borderShapes, colors.border, motions);
    paint(fillShapes, colors.background, motions);
    paint(shadowShapes, colors.shadow, motions);
    // Stays empty when the colours were set at once or there are no shapes. One group under one id
    // lets the next call drop all the colour motions together.
    if (!motions.empty())
        AddMotionById(*this, MakeGroup(motions, MotionTarget(Ref<Behaviour>(this))),
                      ColorAppearanceId);
}

// The old motion is removed before either path, so an immediate width is not overwritten by an
// earlier animation.
void JobItem::SetHeaderSize(float width, bool isAnimated, float duration) {
    MotionsOf(*this)->RemoveById(HeaderWidthId);
    if (!headerShape)
        return;
    const Ref<RectTransform> header = headerShape->GetRect();
    if (!isAnimated) {
        header->SetWidth(width);
        return;
    }
    // Starts from the present width, so a call that interrupts another carries on from where the
    // header is, without a jump.
    const auto widen = MakeMotion<NumberMotion>({duration}, header->GetWidth(), width);
    // The callback is stored in the motion itself, so the plain pointer lasts as long as the
    // callback does. Capturing `widen` instead would make the motion hold itself alive.
    NumberMotion* widening = widen.get();
    widen->onUpdate = {this, [header, widening] { header->SetWidth(widening->currentValue); }};
    AddMotionById(*this, widen, HeaderWidthId);
}

// `startDelay` and `duration` count only when animated; otherwise the alpha changes at once and
// the overlay keeps its colour.
void JobItem::SetOverlayAlpha(float value, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(OverlayFadeId);
    if (!overlayShape)
        return;
    if (!isAnimated) {
        overlayShape->SetColor(overlayShape->GetColor().WithAlpha(value));
        return;
    }
    AddMotionById(*this,
                  MakeMotion<AlphaGraphicMotion>({.duration = duration, .startDelay = startDelay},
                                                 value, overlayShape),
                  OverlayFadeId);
}

// Works like `SetOverlayAlpha`, but fades a whole canvas group, and under its own id, so the two
// fades can run side by side.
void JobItem::SetHighlightAlpha(float value, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(HighlightFadeId);
    if (!highlightCanvasGroup)
        return;
    if (!isAnimated) {
        highlightCanvasGroup->SetAlpha(value);
        return;
    }
    AddMotionById(
        *this,
        MakeMotion<AlphaCanvasGroupMotion>({.duration = duration, .startDelay = startDelay}, value,
                                           highlightCanvasGroup),
        HighlightFadeId);
}

void JobItem::SetLikesMessageColor(Color color, bool isAnimated, float startDelay, float duration) {
    for (const Ref<JobitemLikesMessage>& likes :
         GetComponentsInChildren<JobitemLikesMessage>(Search::WithInactive))
        likes->SetColor(color, isAnimated, startDelay, duration);
}

// Sets the group's alpha and switches each renderer under the card as well. Showing enables all
// those renderers, including one that was switched off separately before. Interaction is left as
// it was; `SetInteractionEnabled` governs that.
void JobItem::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// The family name is not among them: it stays as it is.
void JobItem::HideAllMessages() {
    if (completeHeaderMessage)
        completeHeaderMessage->SetVisible(false);
    if (expiredHeaderMessage)
        expiredHeaderMessage->SetVisible(false);
    if (jobInProgressMessage)
        jobInProgressMessage->SetVisible(false);
}

// The card is transparent through `startDelay` and appears only when the motion starts, already
// slightly enlarged, then springs to its normal size. Needs `containerTransform`, as do the other
// motions of the container.
void JobItem::AnimateIn(float startDelay, Action<> onStart, Action<> onComplete) {
    constexpr float SpringTime = 0.8f;
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    containerTransform->SetLocalScale({1.1f, 1.05f, 1});
    const auto scale = MakeMotion<ScaleMotion>(
        {.duration = SpringTime, .ease = Elastic::easeOut, .startDelay = startDelay}, Vector3::One,
        containerTransform);
    // Wrapped so that the card is already visible when the caller's `onStart` runs.
    scale->onStart = {this, [this, onStart] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                          onStart();
                      }};
    scale->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(scale);
}

// Only swells the container to 1.1. The card is still visible at that size afterwards, so hiding
// or removing it falls to `onComplete`.
void JobItem::AnimateOut(float startDelay, Action<> onComplete) {
    const auto scale = MakeMotion<ScaleMotion>(
        {.duration = 0.2f, .ease = Quadratic::easeIn, .startDelay = startDelay},
        Vector3(1.1f, 1.1f, 1), containerTransform);
    scale->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(scale);
}

// The container jumps to the enlarged scale at once and springs back to 1 after a short delay. An
// `amount` of 0 starts it at its normal size.
void JobItem::PlayBounce(float amount) {
    containerTransform->SetLocalScale({1 + 0.5f * amount, 1 + 0.05f * amount, 1});
    MotionsOf(*this)->Add(MakeMotion<SpringScaleMotion>(
        {.duration = 1.5f, .startDelay = 0.05f}, Vector3::One, containerTransform, 0.9f, 0.6f));
}

void JobItem::PlayShake(float amount) {
    constexpr float ShakeDegrees = 2;
    constexpr float ShakeTime = 0.1f;
    constexpr int ShakeCount = 5;
    // Straightened first, so a shake that interrupts another does not begin from a tilted card. An
    // `amount` of 1.5 asks for 3 degrees.
    containerTransform->SetLocalEulerAngles({});
    MotionsOf(*this)->Add(
        MotionUtil::Shake(amount * ShakeDegrees, ShakeTime, ShakeCount, containerTransform));
}

void JobItem::SetAppearanceDecorationsVisible(bool value,
                                              const std::function<bool(AppearanceState)>& isValid) {
    for (const Ref<JobItemAppearanceDecoration>& decoration :
         GetComponentsInChildren<JobItemAppearanceDecoration>(Search::WithInactive)) {
        if (isValid(decoration->state))
            decoration->SetVisible(value);
    }
}

void JobItem::SetAppearanceDecorationsAlpha(AppearanceState state, float targetAlpha,
                                            bool isAnimated, float duration, float startDelay) {
    for (const Ref<JobItemAppearanceDecoration>& decoration :
         GetComponentsInChildren<JobItemAppearanceDecoration>(Search::WithInactive)) {
        if (decoration->state == state)
            decoration->SetAlpha(targetAlpha, isAnimated, startDelay, duration);
    }
}

// Moves the card itself, not its container, and drops the z of `position`. It is added without an
// id, so an earlier move still running is not removed here.
void JobItem::MoveTo(Vector3 position, IEase ease, float startDelay, float duration,
                     Action<> onStart, Action<> onComplete) {
    constexpr float Overshoot = 3;
    const auto move = MakeMotion<AnchoredPositionMotion>(
        {.duration = duration, .ease = ease, .startDelay = startDelay}, position.XY(), GetRect());
    move->SetEaseParams(Overshoot, 0);
    move->onStart = std::move(onStart);
    move->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(move);
}

// Scales the card's own object, while `AnimateIn` and `PlayBounce` scale the container inside it.
// The two multiply: a card at 1.2 with its container at 1.1 shows at 1.32.
void JobItem::ScaleTo(Vector3 scale, IEase ease, float startDelay, float duration, Action<> onStart,
                      Action<> onComplete) {
    const auto grow = MakeMotion<ScaleMotion>(
        {.duration = duration, .ease = ease, .startDelay = startDelay}, scale, GetObject());
    grow->onStart = std::move(onStart);
    grow->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(grow);
}

void JobItem::AddMotion(MotionPtr motion) {
    MotionsOf(*this)->Add(std::move(motion));
}

// The target is counted from the recorded resting place, not from where the container is now, so
// two calls with 20 end at 20, not 40. `DropContainerOffset` undoes it.
void JobItem::MoveContainerOffset(float value, float startDelay, float duration) {
    const auto move = MakeMotion<AnchoredPositionMotion>(
        {.duration = duration, .ease = Back::easeOut, .startDelay = startDelay},
        containerOriginPosition + Vector2(0, value), containerTransform->GetRect());
    move->SetEaseParams(3, 0);
    MotionsOf(*this)->Add(move);
}

// Returns the container to its resting place whatever the offset was, with a bounce on landing.
void JobItem::DropContainerOffset(float startDelay, float duration) {
    MotionsOf(*this)->Add(MakeMotion<AnchoredPositionMotion>(
        {.duration = duration, .ease = Bounce::easeOut, .startDelay = startDelay},
        containerOriginPosition, containerTransform->GetRect()));
}

// The first template listed for the status is used, so a second entry for it has no effect. A
// status without one is logged and gives back an empty reference, which the caller has to allow
// for.
Ref<JobCompleteRewardMessage> JobItem::ShowResultRewardMessage(JobRewardResultStatus resultType,
                                                               int total, float startDelay) {
    constexpr float CountTime = 0.3f;
    const auto found = std::ranges::find(CompleteMessageTemplates, resultType,
                                         &CompleteMessageTemplateItem::resultType);
    if (found == CompleteMessageTemplates.end()) {
        Log::Error("[JobItem] The card of {} has no closing message for {}", familyData.name,
                   EnumName(resultType));
        return {};
    }
    const Ref<JobCompleteRewardMessage> message =
        Instantiate<JobCompleteRewardMessage>(found->Template, overlayTransform);
    message->AnimateCashValueTo(total, 0, CountTime);
    message->AnimateIn(startDelay);
    return message;
}

// Without a current book the card stays under its present parent. `currentSlot` does not change,
// which is what lets `SetParentToSlot` bring the card back.
void JobItem::SetParentToJobsBook() {
    if (const Ref<JobsBook> book = JobsBook::Current())
        GetObject()->SetParent(book->GetObject(), true);
}

void JobItem::SetParentToSlot() {
    if (currentSlot)
        GetObject()->SetParent(currentSlot->contentsTransform, true);
}

void JobItem::SetParentToTransform(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
}

void JobItem::SetSiblingFromFront(int offset) {
    const Ref<SceneObject> parent = GetObject()->GetParent();
    if (!parent)
        return;
    // The sign of `offset` is ignored and the result stops at 0. Among 5 siblings, 0 gives index
    // 4, both 1 and -1 give 3, and 9 gives 0.
    const int siblings = int(parent->GetChildren().size());
    GetObject()->SetSiblingIndex(std::max(siblings - 1 - std::abs(offset), 0));
}

// Call this before changing any sorting, since it records whatever is set now. An earlier record
// is thrown away, so saving twice loses the first values.
void JobItem::SaveRenderingSortingValues() {
    renderingSortingDictionary.clear();
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderingSortingDictionary[renderer] = {EnumName(renderer->GetSortingLayer()),
                                                renderer->GetSortingOrder()};
}

void JobItem::RestoreRenderingSortingValues() {
    for (const auto& [renderer, sorting] : renderingSortingDictionary) {
        // A renderer may have gone since the save. One added since has no entry and keeps its
        // sorting. The record is kept after restoring, until it is cleared or saved again.
        if (!renderer)
            continue;
        renderer->SetSortingLayer(sorting.sortingLayerName);
        renderer->SetSortingOrder(sorting.sortingOrder);
    }
}

void JobItem::SetRenderingSortingOverride(std::string_view layerName, int sortingOrder) {
    // The canvas from the last call is passed in and the result kept, as
    // `ClearRenderingSortingOverride` needs it to undo the override.
    currentCanvas = Dudu::SetSortingOverride(GetObject(), currentCanvas, layerName, sortingOrder);
}

void JobItem::ClearRenderingSortingOverride() {
    Dudu::ClearSortingOverride(currentCanvas);
}

void JobItem::SetChildrenToLayer(std::string_view layerName) {
    Dudu::TransformExtensions::SetChildrenToLayer(GetObject(), layerName);
}

Vector3 JobItem::ScreenPosition() const {
    // `rootCanvas` is filled only in `OnStart`, so before that the canvas is looked up on the
    // spot. With no canvas at all, the conversion gets an empty camera.
    const Ref<Canvas> canvas = rootCanvas ? rootCanvas : GetComponentInParent<Canvas>();
    return Vector3(ScreenPoints::FromWorld(GetObject()->GetPosition(),
                                           canvas ? canvas->GetViewCamera() : Ref<Camera>()));
}

}
