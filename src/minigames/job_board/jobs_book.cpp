/*
 * Runs the board as a whole: finds the book in play, gathers its cards and resources, dims it, and
 * animates the counter of jobs left and the day's closing message. Counter and message note their
 * resting positions when created and measure later slides from them, so both must stand in place
 * at that moment. Slides and fades go to a motion manager, and whatever has to follow one hangs on
 * its start or complete callback. Pausing the counter or the message pauses its manager.
 */
#include "minigames/job_board/jobs_book.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/board_motions.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/time_bar.h"

LUM_DESCRIBE(Tullova::JobsBook, Engine::Behaviour,
             Fields(CompleteMessageTemplate, cashInfo, progressInfo, jobsList, overlayShape,
                    currentCanvas),
             Watched(selectedResourceItem))
LUM_DESCRIBE(Tullova::JobsBookProgressInfo, Engine::Behaviour,
             Fields(contentsTransform, labelTextField, canvasGroup, highlightCanvasGroup,
                    targetTransform),
             Watched(isVisible, currentValue))
LUM_DESCRIBE_ENUM(Tullova::JobsBookDayCompleteMessage::MessageType, DEFAULT, TRAINING_DONE)
LUM_DESCRIBE(Tullova::JobsBookDayCompleteMessage, Engine::Behaviour,
             Fields(contentTransform, contentCanvasGroup, canvasGroup, trainingDoneMessageObject,
                    defaultMessageObject, isInteractable))

namespace Tullova {

namespace {

// Marks the overlay's fade, so that the next `SetOverlayAlpha` can find it and take it away.
constexpr char BookFadeId[] = "overlayFade";

}

Ref<JobsBook> JobsBook::Current() {
    // A restart makes the new book while the old one still waits to go.
    if (const auto manager = BabysitterHeroesGameManager::Instance(); manager && manager->jobsBook)
        return manager->jobsBook;
    // With no manager, or none that has a book, the first book not marked for removal is taken. If
    // there is none the result is empty, so callers have to check it.
    for (const Ref<JobsBook>& book : FindComponents<JobsBook>()) {
        if (!book->GetObject()->IsDoomed())
            return book;
    }
    return {};
}

void JobsBook::OnCreate() {
    if (!currentCanvas)
        currentCanvas = GetComponentInParent<Canvas>();
}

void JobsBook::SetOverlayAlpha(float value, bool isAnimated, float startDelay, float duration) {
    if (!overlayShape)
        return;
    const Ref<Dudu::MotionManager> motions = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
    // Done for both kinds of change: a fade still running, or still waiting out its delay, would
    // otherwise go on to overwrite an alpha set at once.
    motions->RemoveById(BookFadeId);
    if (!isAnimated) {
        overlayShape->SetColor(overlayShape->GetColor().WithAlpha(value));
        return;
    }
    const auto fade = Dudu::MakeMotion<Dudu::AlphaGraphicMotion>(
        {.duration = duration, .startDelay = startDelay}, value, overlayShape);
    fade->id = BookFadeId;
    motions->Add(fade, false);
}

std::vector<Ref<JobItem>> JobsBook::JobItems() const {
    // A card lifted into a story or a prompt stands outside the book for a while.
    std::vector<Ref<JobItem>> jobs = FindComponents<JobItem>(Search::WithInactive);
    // A card marked for removal can still be found by the search. Left in, one that was neither
    // paid nor expired would hold `IsAllJobsDone` at false.
    std::erase_if(jobs, [](const Ref<JobItem>& job) { return job->GetObject()->IsDoomed(); });
    return jobs;
}

// With no cards at all this is true, as `all_of` is for an empty list, so it does not by itself
// tell that any job has been played.
bool JobsBook::IsAllJobsDone() const {
    return std::ranges::all_of(JobItems(), [](const Ref<JobItem>& job) {
        return job->IsStatusCompleted() || job->IsStatusExpired();
    });
}

// Looks only below the book, unlike `JobItems`, which searches the scene; inactive items are
// included. The two getters after it work the same way.
std::vector<Ref<ResourceItem>> JobsBook::ResourceItems() const {
    return GetComponentsInChildren<ResourceItem>(Search::WithInactive);
}

std::vector<Ref<ResourceCharacterItem>> JobsBook::ResourceCharacterItems() const {
    return GetComponentsInChildren<ResourceCharacterItem>(Search::WithInactive);
}

std::vector<Ref<ResourceKidKitItem>> JobsBook::ResourceKidKitItems() const {
    return GetComponentsInChildren<ResourceKidKitItem>(Search::WithInactive);
}

Ref<JobsBookDayCompleteMessage> JobsBook::ShowCompleteMessage(float startDelay, int messageType,
                                                              Action<> onAnimateOutStarted) {
    const Ref<JobsBookDayCompleteMessage> message =
        Instantiate<JobsBookDayCompleteMessage>(CompleteMessageTemplate, GetObject());
    // The number is cast unchecked: 0 is the day's own message, 1 the training one. Another number
    // matches no case in `SetMessageType` and leaves both objects as the template has them.
    message->SetMessageType(JobsBookDayCompleteMessage::MessageType(messageType));
    message->AnimateIn(startDelay);
    // Setting this after `AnimateIn` is early enough, since it runs only when the message starts
    // to leave. The message destroys its own object after that, so the returned reference should
    // not be relied on for longer.
    message->onAnimateOutStarted = std::move(onAnimateOutStarted);
    return message;
}

void JobsBookProgressInfo::OnCreate() {
    MotionsOf(*this);
    if (contentsTransform)
        m_ContentOriginPosition = contentsTransform->GetRect()->GetAnchoredPosition();
    if (labelTextField)
        m_LabelOriginPosition = labelTextField->GetRect()->GetAnchoredPosition();
}

// The flag is kept apart from the alpha because `AnimateIn` reads it later, to decide whether the
// panel may show.
void JobsBookProgressInfo::SetVisible(bool value) {
    isVisible = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Needs a label. While numbers are rolling, `labelTextField` is already the newest copy, so the
// text is written there and not on the number dropping away.
void JobsBookProgressInfo::SetCurrentValue(int value) {
    currentValue = value;
    if (const Ref<Text> text = labelTextField->GetComponent<Text>())
        text->SetText(std::to_string(value));
}

void JobsBookProgressInfo::SetAnimatedOut() {
    // A slide still under way would carry the panel off again after it has been put in its hidden
    // place, 150 above rest.
    MotionsOf(*this)->Remove(Dudu::MotionTarget(contentsTransform->GetRect()));
    contentsTransform->GetRect()->SetAnchoredPosition(m_ContentOriginPosition +
                                                      Vector2(0, HideOffset));
}

void JobsBookProgressInfo::AnimateIn(float startDelay) {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    const Ref<RectTransform> rect = contentsTransform->GetRect();
    rect->SetAnchoredPosition(m_ContentOriginPosition + Vector2(0, HideOffset));
    const auto move = Dudu::MakeMotion<Dudu::AnchoredPositionMotion>(
        {.duration = 0.4f, .ease = Dudu::Back::easeOut, .startDelay = startDelay},
        m_ContentOriginPosition, rect);
    // `isVisible` is read when the slide starts, not when it is asked for, so a
    // `SetVisible(false)` during the start delay keeps the panel hidden.
    move->onStart = {this, [this] {
                         if (canvasGroup && isVisible)
                             canvasGroup->SetAlpha(1);
                     }};
    MotionsOf(*this)->Add(move);
}

void JobsBookProgressInfo::AnimateOut(float startDelay) {
    const auto move = Dudu::MakeMotion<Dudu::AnchoredPositionMotion>(
        {.duration = 0.5f, .ease = Dudu::Back::easeIn, .startDelay = startDelay},
        m_ContentOriginPosition + Vector2(0, HideOffset), contentsTransform->GetRect());
    // The alpha falls only once the slide is over, so that the panel is seen leaving. `isVisible`
    // stays as it was, and a later `AnimateIn` can show the panel again.
    move->onComplete = {this, [this] {
                            if (canvasGroup)
                                canvasGroup->SetAlpha(0);
                        }};
    MotionsOf(*this)->Add(move);
}

void JobsBookProgressInfo::PlayFadeOutHighlight(float startDelay, float duration) {
    if (!highlightCanvasGroup)
        return;
    // Lit at once, even with a start delay: the highlight holds full strength through the delay
    // and then fades.
    highlightCanvasGroup->SetAlpha(1);
    MotionsOf(*this)->Add(Dudu::MakeMotion<Dudu::AlphaCanvasGroupMotion>(
        {.duration = duration, .startDelay = startDelay}, 0.0f, highlightCanvasGroup));
}

void JobsBookProgressInfo::PlayBounce(float amount) {
    constexpr float Factor = 0.2f;
    // The amount is scaled down first: 1 is passed on as 0.2, and 0.5 as 0.1.
    MotionsOf(*this)->Add(
        Dudu::MotionUtil::ScaleBounce(amount * Factor, 0.1f, 0.05f, contentsTransform));
}

Vector3 JobsBookProgressInfo::TargetWorldPosition() const {
    return (targetTransform ? targetTransform : GetObject())->GetPosition();
}

// Each call adds one roll to a queue. If the label shows 6 and calls for 5 and 4 follow quickly,
// the first roll takes 6 out and 5 in, the second 5 out and 4 in.
void JobsBookProgressInfo::AnimateValueTo(int value, float startDelay) {
    constexpr float RollTime = 0.3f;
    constexpr float RollDelay = 0.1f;
    // The new number comes down from above while the old one drops away below.
    const Ref<SceneObject> old = labelTextField;
    const Ref<SceneObject> next = Instantiate(old, old->GetParent());
    next->SetName(old->GetName());
    if (const Ref<Text> text = next->GetComponent<Text>())
        text->SetText(std::to_string(value));
    next->GetRect()->SetAnchoredPosition(m_LabelOriginPosition + Vector2(0, RollOffset));
    // The new number sets off 0.1 s after the old one and needs 0.3 s, so a roll lasts 0.4 s.
    const auto in = Dudu::MakeMotion<Dudu::AnchoredPositionMotion>(
        {.duration = RollTime, .ease = Dudu::Back::easeOut, .startDelay = RollDelay},
        m_LabelOriginPosition, next->GetRect());
    const auto out = Dudu::MakeMotion<Dudu::AnchoredPositionMotion>(
        {.duration = RollTime, .ease = Dudu::Back::easeIn},
        m_LabelOriginPosition - Vector2(0, RollOffset), old->GetRect());
    // Moved on now, not when the roll ends, so that a call made meanwhile copies this label and
    // later rolls it out.
    labelTextField = next;
    const auto group = Dudu::MakeGroup({in, out}, Dudu::MotionTarget(next));
    // Counts from this roll's turn, not from the call, as the group reaches the manager only in
    // `StartNextRoll`.
    group->startDelay = startDelay;
    // `old` is captured because `labelTextField` no longer points to it. `onValueChangeDone` waits
    // for an empty queue, so several rolls in a row report once, after the last.
    group->onComplete = {this, [this, old] {
                             Destroy(old);
                             m_LabelMotions.pop_front();
                             if (m_LabelMotions.empty())
                                 onValueChangeDone();
                             else
                                 StartNextRoll();
                         }};
    m_LabelMotions.push_back(group);
    // A running roll stays at the front until it completes, so a size of 1 means that nothing was
    // under way; otherwise the roll before starts this one.
    if (m_LabelMotions.size() == 1)
        StartNextRoll();
}

void JobsBookProgressInfo::StartNextRoll() {
    MotionsOf(*this)->Add(m_LabelMotions.front(), false);
}

void JobsBookProgressInfo::Pause() {
    MotionsOf(*this)->Pause();
}

void JobsBookProgressInfo::Resume() {
    MotionsOf(*this)->Resume();
}

void JobsBookDayCompleteMessage::OnCreate() {
    MotionsOf(*this);
    if (contentTransform)
        m_ContentOriginPosition = contentTransform->GetRect()->GetAnchoredPosition();
}

void JobsBookDayCompleteMessage::SetMessageType(MessageType type) {
    switch (type) {
    case MessageType::TRAINING_DONE:
        trainingDoneMessageObject->SetActive(true);
        defaultMessageObject->SetActive(false);
        break;
    case MessageType::DEFAULT:
        trainingDoneMessageObject->SetActive(false);
        defaultMessageObject->SetActive(true);
        break;
    }
}

void JobsBookDayCompleteMessage::AnimateIn(float startDelay) {
    constexpr float StayTime = 1;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    const Ref<SceneObject> content = contentTransform;
    // The starting pose is tilted, 40 too high and enlarged; each motion in the group below brings
    // one of these back to rest while the content fades in.
    content->SetLocalEulerAngles({0, 0, Dudu::RandomUtil::GetRangeDirection(5, 10)});
    content->GetRect()->SetAnchoredPosition(m_ContentOriginPosition + Vector2(0, 40));
    content->SetLocalScale({1.4f, 1.3f, 1});
    canvasGroup->SetAlpha(0);
    contentCanvasGroup->SetAlpha(0);
    const auto group = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::ScaleMotion>({0.6f, Dudu::Bounce::easeOut}, Vector3::One, content),
         Dudu::MakeMotion<Dudu::RotationMotion>({0.4f}, Vector3(), content, true),
         Dudu::MakeMotion<Dudu::AnchoredPositionMotion>({0.3f}, m_ContentOriginPosition,
                                                        content->GetRect()),
         Dudu::MakeMotion<Dudu::AlphaCanvasGroupMotion>({0.6f}, 1.0f, contentCanvasGroup)},
        Dudu::MotionTarget(content));
    group->startDelay = startDelay;
    // The whole message stays at alpha 0 through the start delay; the content's own fade only
    // begins to show from here.
    group->onStart = {this, [this] { canvasGroup->SetAlpha(1); }};
    // With 0.6 s to come in, 1 s to stay and 0.6 s to leave, an untouched message lasts about 2.2
    // s after its delay.
    group->onComplete = {this, [this] {
                             onAnimateInComplete();
                             Dudu::ComponentExtensions::DelayCallback(
                                 this, StayTime, {this, [this] { AnimateOut(0); }});
                         }};
    MotionsOf(*this)->Add(group, false);
}

void JobsBookDayCompleteMessage::AnimateOut(float startDelay) {
    // A press and the stay timer can both ask for this. The first wins, so `onAnimateOutStarted`
    // runs once and no second leaving motion is added.
    if (std::exchange(m_IsLeaving, true))
        return;
    const Ref<SceneObject> content = contentTransform;
    const auto group = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::AnchoredPositionMotion>({0.3f, Dudu::Back::easeIn},
                                                        m_ContentOriginPosition - Vector2(0, 40),
                                                        content->GetRect()),
         Dudu::MakeMotion<Dudu::AlphaCanvasGroupMotion>({0.6f}, 0.0f, contentCanvasGroup)},
        Dudu::MotionTarget(Ref<Behaviour>(this)));
    group->startDelay = startDelay;
    group->onStart = {this, [this] { onAnimateOutStarted(); }};
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    MotionsOf(*this)->Add(group, false);
}

void JobsBookDayCompleteMessage::OnPointerDown(const PointerEvent&) {
    if (isInteractable)
        AnimateOut(0);
}

void JobsBookDayCompleteMessage::Pause() {
    MotionsOf(*this)->Pause();
}

void JobsBookDayCompleteMessage::Resume() {
    MotionsOf(*this)->Resume();
}

}
