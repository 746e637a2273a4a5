/*
 * Runs a column of slots, each with a panel that goes from empty through a countdown to a ringing
 * phone and then gives way to a job card. The panel's status component holds the data that its
 * states share: status, family, elapsed time and wait time. The countdown ends by itself or by a
 * press, and the end of the ring animation then creates the card in the slot. A family must be set
 * after the panel is emptied and before it turns ready, since the ready size, the card and its
 * portrait all depend on it. The list builds the slots, scales and centres the column, and passes
 * animations on to them.
 */
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/board_motions.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_item_parts.h"
#include "minigames/job_board/template_manager.h"

LUM_DESCRIBE(Tullova::JobSlotEmptyMessage, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(Tullova::JobSlotBookingWaitingMessage, Engine::Behaviour,
             Fields(timeTextField, canvasGroup))
LUM_DESCRIBE(Tullova::JobSlotBookingReadyMessage, Engine::Behaviour,
             Fields(currentAnimator, canvasGroup), Methods(OnAnimEventRingPhoneComplete))
LUM_DESCRIBE(Tullova::JobItemBookingState, Dudu::DisabledWhilePaused)
LUM_DESCRIBE(Tullova::JobSlotEmptyState, Tullova::JobItemBookingState)
LUM_DESCRIBE(Tullova::JobSlotWaitingState, Tullova::JobItemBookingState)
LUM_DESCRIBE(Tullova::JobSlotReadyState, Tullova::JobItemBookingState)
LUM_DESCRIBE_ENUM(Tullova::JobSlotStatusInfo::StatusOption, NONE, EMPTY, WAITING, READY)
LUM_DESCRIBE(Tullova::JobSlotStatusInfo, Engine::Behaviour,
             Fields(onWaitStarted, onWaitDone, onReady, onProgressPressed, HighlightTemplate,
                    appearAudioClip, waitingMessage, readyMessage, emptyMessage, canvasGroup,
                    contentsTransform),
             Watched(index, status, passedTime, waitTime, timeFactor, isVisibleLocked, familyType))
LUM_DESCRIBE(Tullova::JobSlot, Engine::Behaviour, Fields(contentsTransform, canvasGroup),
             Watched(statusInfo))
LUM_DESCRIBE(Tullova::JobItemList, Engine::Behaviour,
             Fields(JobSlotTemplate, JobSlotStatusInfoTemplate, startOffset, itemHeight,
                    itemPadding, naturalWidth, heightShare, containerTransform))

namespace Tullova {

using namespace Dudu;

namespace {

// Fades and resizes each carry a fixed id, so a new one can remove the one still running before
// both write to the same value.
constexpr char AlphaFadeId[] = "alpha";
constexpr char ResizeId[] = "resize";
constexpr float ReadyResizeTime = 0.25f;
constexpr float ReadyBounce = 0.3f;
constexpr float BounceFactor = 0.2f;
constexpr float BounceTime = 0.1f;
constexpr float BounceHoldTime = 0.05f;

// Hides by alpha alone, so a hidden message stays active and can still be given text. A missing
// group is ignored.
void SetGroupAlpha(const Ref<CanvasGroup>& group, bool visible) {
    if (group)
        group->SetAlpha(visible ? 1 : 0);
}

}

void JobSlotEmptyMessage::SetVisible(bool value) {
    SetGroupAlpha(canvasGroup, value);
}

void JobSlotBookingWaitingMessage::SetVisible(bool value) {
    SetGroupAlpha(canvasGroup, value);
}

void JobSlotBookingWaitingMessage::SetCurrentTime(int seconds) {
    if (timeTextField)
        timeTextField->SetText(std::to_string(seconds));
}

void JobSlotBookingReadyMessage::SetVisible(bool value) {
    SetGroupAlpha(canvasGroup, value);
}

// The job card waits for the end of this animation; no timer stands in for it.
void JobSlotBookingReadyMessage::PlayRingPhone() {
    currentAnimator->SetTrigger("Ring Phone");
}

void JobSlotBookingReadyMessage::OnAnimEventRingPhoneComplete() {
    onPlayRingPhoneCompleted();
}

// At speed 0 the ring animation stands still, so its completion event, and with it the card, is
// held back until Resume.
void JobSlotBookingReadyMessage::Pause() {
    currentAnimator->SetSpeed(0);
}

void JobSlotBookingReadyMessage::Resume() {
    currentAnimator->SetSpeed(1);
}

// The state must sit on the same object as the panel's status component, as every state method
// uses this reference unchecked.
void JobItemBookingState::OnCreate() {
    statusInfo = GetComponent<JobSlotStatusInfo>();
}

// Clears the family as well, so whoever books the slot has to set the family after this has run.
void JobSlotEmptyState::Startup() {
    statusInfo->status = JobSlotStatusInfo::StatusOption::EMPTY;
    statusInfo->familyType = FamilyType::NONE;
    // The ready state leaves its own message showing when it ends, so all three are hidden before
    // the empty one appears.
    statusInfo->SetAllMessagesHidden();
    statusInfo->passedTime = 0;
    statusInfo->emptyMessage->SetVisible(true);
}

void JobSlotEmptyState::Shutdown() {
    statusInfo->emptyMessage->SetVisible(false);
}

// Counts how long the slot has stood empty, with no upper limit, at the panel's own time factor.
void JobSlotEmptyState::OnFrame() {
    statusInfo->passedTime += Time::Delta() * statusInfo->timeFactor;
}

// waitTime must be set beforehand. Status, time and message are in place before the listeners hear
// of the start, so they see a panel that is already waiting.
void JobSlotWaitingState::Startup() {
    statusInfo->status = JobSlotStatusInfo::StatusOption::WAITING;
    statusInfo->passedTime = 0;
    statusInfo->waitingMessage->SetCurrentTime(int(statusInfo->waitTime));
    statusInfo->waitingMessage->SetVisible(true);
    statusInfo->onWaitStarted();
    if (const auto manager = BabysitterHeroesGameManager::Instance())
        manager->onJobSlotWaitingStarted(statusInfo->jobSlot);
}

void JobSlotWaitingState::Shutdown() {
    statusInfo->waitingMessage->SetVisible(false);
}

void JobSlotWaitingState::OnFrame() {
    JobSlotStatusInfo& info = *statusInfo;
    // The clamp makes the time left come out as exactly 0: with a wait of 3, 2.98 passed and a
    // step of 0.05, passedTime becomes 3, not 3.03. The comparison with 0 below relies on this.
    info.passedTime = std::min(info.passedTime + Time::Delta() * info.timeFactor, info.waitTime);
    const float left = std::max(info.waitTime - info.passedTime, 0.0f);
    // Rounds up, so 2.1 seconds left reads as 3, and 0 shows only in the frame that ends the wait.
    info.waitingMessage->SetCurrentTime(int(std::ceil(left)));
    if (left == 0) {
        info.onWaitDone();
        info.SetReadyState();
    }
}

// A press skips the rest of the countdown. It raises onProgressPressed but not onWaitDone, which
// is kept for a wait that ran out.
void JobSlotWaitingState::OnPointerDown(const PointerEvent&) {
    // A local reference keeps the panel reachable for the event below, whatever the change of
    // state does to this object.
    const Ref<JobSlotStatusInfo> info = statusInfo;
    info->SetReadyState();
    info->onProgressPressed();
}

void JobSlotReadyState::Startup() {
    JobSlotStatusInfo& info = *statusInfo;
    info.status = JobSlotStatusInfo::StatusOption::READY;
    info.passedTime = 0;
    info.AnimateResizeToFitFamilyJob(0, ReadyResizeTime, Back::easeOut);
    info.PlayBounce(ReadyBounce);
    info.readyMessage->SetVisible(true);
    // Set before the ring starts, so that its end finds a listener.
    info.readyMessage->onPlayRingPhoneCompleted = {this, &JobSlotReadyState::OnRingPhoneCompleted};
    info.readyMessage->PlayRingPhone();
    if (const auto player = GetComponentInParent<AudioPlayer>(); player && info.appearAudioClip)
        player->PlayAudio(info.appearAudioClip);
    // Raised last, when the panel is set up and the phone has been told to ring; the card does not
    // exist yet.
    info.onReady();
}

void JobSlotReadyState::OnRingPhoneCompleted() {
    // Cleared first, so a repeated animation event cannot add a second card to the slot.
    statusInfo->readyMessage->onPlayRingPhoneCompleted = {};
    // The panel keeps its READY status, with no state, until the card has gone.
    statusInfo->AddJobItemToParentSlot({statusInfo, [info = statusInfo] { info->RemoveState(); }});
}

// Also drops the ring callback, so a state that ends in mid-ring does not create a card
// afterwards.
void JobSlotReadyState::Shutdown() {
    statusInfo->readyMessage->onPlayRingPhoneCompleted = {};
    statusInfo->SetVisible(false);
}

// The size is recorded before any resize, because AnimateResizeToDefault returns to this width.
void JobSlotStatusInfo::OnCreate() {
    originSizeDelta = GetRect()->GetSizeDelta();
    MotionsOf(*this);
}

// SetSlots assigns the slot itself; the search through the parents serves panels that were not
// given one.
void JobSlotStatusInfo::OnStart() {
    if (!jobSlot)
        jobSlot = GetComponentInParent<JobSlot>();
}

void JobSlotStatusInfo::SetEmptyState() {
    SetState<JobSlotEmptyState>();
}

void JobSlotStatusInfo::SetWaitingState() {
    SetState<JobSlotWaitingState>();
}

void JobSlotStatusInfo::SetReadyState() {
    SetState<JobSlotReadyState>();
}

// While isVisibleLocked is set, requests to show and to hide are both dropped. SetAlpha does not
// look at the lock.
void JobSlotStatusInfo::SetVisible(bool value) {
    if (!isVisibleLocked)
        SetGroupAlpha(canvasGroup, value);
}

// onComplete belongs to the fade: with isAnimated false the alpha changes at once and the callback
// is not used.
void JobSlotStatusInfo::SetAlpha(float value, bool isAnimated, float startDelay, float duration,
                                 Action<> onComplete) {
    const Ref<MotionManager> motions = MotionsOf(*this);
    motions->RemoveById(AlphaFadeId);
    if (!isAnimated) {
        canvasGroup->SetAlpha(value);
        return;
    }
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = duration, .startDelay = startDelay}, value, canvasGroup);
    fade->id = AlphaFadeId;
    fade->onComplete = std::move(onComplete);
    motions->Add(fade, false);
}

void JobSlotStatusInfo::SetAllMessagesHidden() {
    waitingMessage->SetVisible(false);
    readyMessage->SetVisible(false);
    emptyMessage->SetVisible(false);
}

// The amount is scaled down before use: the ready state's 0.3 becomes 0.06.
void JobSlotStatusInfo::PlayBounce(float amount) {
    MotionsOf(*this)->Add(MotionUtil::ScaleBounce(amount * BounceFactor, BounceTime, BounceHoldTime,
                                                  contentsTransform));
}

// Changes the width only; the height stays as it is at the call.
void JobSlotStatusInfo::AnimateToSize(float width, float startDelay, float duration,
                                      std::optional<IEase> ease) {
    const Ref<RectTransform> rect = GetRect();
    // Read at the call, not after the delay. A resize cut short is therefore continued from the
    // width it had reached.
    const Vector2 from = rect->GetSizeDelta();
    const auto resize = MakeMotion<Vector3Motion>({.duration = duration, .startDelay = startDelay},
                                                  Vector3(from), Vector3(width, from.y, 0));
    if (ease)
        resize->ease = *ease;
    resize->id = ResizeId;
    // A plain pointer, because a shared one kept in the motion's own callback would hold the
    // motion alive in a cycle.
    Vector3Motion* resizing = resize.get();
    resize->onUpdate = {this,
                        [this, resizing] { GetRect()->SetSizeDelta(resizing->currentValue.XY()); }};
    const Ref<MotionManager> motions = MotionsOf(*this);
    motions->RemoveById(ResizeId);
    motions->Add(resize, false);
}

void JobSlotStatusInfo::AnimateResizeToDefault(float startDelay, float duration,
                                               std::optional<IEase> ease) {
    AnimateToSize(originSizeDelta.x, startDelay, duration, ease);
}

void JobSlotStatusInfo::AnimateResizeToFitFamilyJob(float startDelay, float duration,
                                                    std::optional<IEase> ease) {
    const auto manager = BabysitterHeroesGameManager::Instance();
    AnimateToSize(manager->gameData->GetFamily(familyType).sizeDelta.x, startDelay, duration, ease);
}

// Does nothing while a highlight exists, so repeated calls do not stack copies.
void JobSlotStatusInfo::ShowHighlight() {
    if (highlight || !HighlightTemplate)
        return;
    highlight = Instantiate(HighlightTemplate, contentsTransform);
    highlight->SetSiblingIndex(0);
}

void JobSlotStatusInfo::RemoveHighlight() {
    if (highlight)
        Destroy(highlight);
    // Emptied so that ShowHighlight can create a new one later.
    highlight = {};
}

// Needs the game manager, the template manager, jobSlot and a real familyType, none of which is
// checked here. The card belongs to the slot at once, but it starts waiting and is announced to
// the game only in the first callback given to AnimateIn.
Ref<JobItem> JobSlotStatusInfo::AddJobItemToParentSlot(Action<> onComplete) {
    constexpr float ArriveDelay = 0.5f;
    const auto manager = BabysitterHeroesGameManager::Instance();
    const BabysitterFamilyData& family = manager->gameData->GetFamily(familyType);
    const auto templates = BabysitterHeroesTemplateManager::Instance();
    const Ref<JobItem> card = Instantiate<JobItem>(templates->GetFamilyJobItemTemplate(familyType),
                                                   jobSlot->contentsTransform);
    // Must come before PickPortrait, which compares cards by the family type stored here.
    card->familyData = family;
    card->AnimateIn(ArriveDelay,
                    {this,
                     [this, card] {
                         SetVisible(false);
                         card->SetWaitingState();
                         if (const auto game = BabysitterHeroesGameManager::Instance()) {
                             game->onJobAdded(card);
                             game->onJobsChanged();
                         }
                     }},
                    std::move(onComplete));
    jobSlot->jobItem = card;
    PickPortrait(card);
    return card;
}

// Keeps the template's portrait unless another live card of the same family is on the board.
void JobSlotStatusInfo::PickPortrait(const Ref<JobItem>& card) const {
    std::vector<Ref<JobItem>> cards = FindComponents<JobItem>(Search::WithInactive);
    const bool isAnother = std::ranges::any_of(cards, [&](const Ref<JobItem>& other) {
        return other != card && !other->GetObject()->IsDoomed() &&
               other->familyData.type == card->familyData.type;
    });
    const auto templates = BabysitterHeroesTemplateManager::Instance();
    const std::vector<std::string> ids = templates->GetFamilyIconIds(card->familyData.type);
    if (!isAnother || ids.empty())
        return;
    // Ids held by any card are left out, this card's own included. With ids A, B and C, and A on
    // both this card and the other, the choice is between B and C.
    std::vector<std::string> free;
    for (const std::string& id : ids) {
        if (std::ranges::none_of(
                cards, [&](const Ref<JobItem>& other) { return other->characterId == id; }))
            free.push_back(id);
    }
    // When every id is taken the whole list is used again, so a portrait can then repeat.
    card->characterId = RandomUtil::GetValue(free.empty() ? ids : free);
    if (card->familyPortrait)
        card->familyPortrait->CreateIcon(templates->GetFamilyIconTemplate(card->characterId));
}

// Stops the panel's motions only; the countdown depends on the booking states, which derive from
// DisabledWhilePaused.
void JobSlotStatusInfo::Pause() {
    MotionsOf(*this)->Pause();
}

void JobSlotStatusInfo::Resume() {
    MotionsOf(*this)->Resume();
}

void JobSlot::SetAnimatedOut() {
    canvasGroup->SetAlpha(0);
}

void JobSlot::AnimateIn(float startDelay) {
    constexpr float FadeTime = 0.2f;
    constexpr float SpringTime = 0.8f;
    // Alpha and the wide, flat scale are set right away, so the slot stays hidden through the
    // delay and springs to full size from there.
    canvasGroup->SetAlpha(0);
    GetObject()->SetLocalScale({1.2f, 0.8f, 0});
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = FadeTime, .startDelay = startDelay}, 1.0f, canvasGroup);
    const auto scale = MakeMotion<ScaleMotion>(
        {.duration = SpringTime, .ease = Elastic::easeOut, .startDelay = startDelay}, Vector3::One,
        GetObject());
    MotionsOf(*this)->Add(MakeGroup({fade, scale}, MotionTarget(Ref<Behaviour>(this))));
}

void JobSlot::AnimateOut(float startDelay) {
    MotionsOf(*this)->Add(
        MakeMotion<AlphaCanvasGroupMotion>({.startDelay = startDelay}, 0.0f, canvasGroup));
}

// Replaces all slots. Each panel gets its index and slot before its first state starts, and the
// layout runs once all are in place.
void JobItemList::SetSlots(int count) {
    containerTransform->DestroyChildren();
    for (int index = 0; index < count; ++index) {
        const Ref<JobSlot> slot = Instantiate<JobSlot>(JobSlotTemplate, containerTransform);
        const Ref<JobSlotStatusInfo> info =
            Instantiate<JobSlotStatusInfo>(JobSlotStatusInfoTemplate, slot->contentsTransform);
        info->index = index;
        info->jobSlot = slot;
        info->SetEmptyState();
        slot->statusInfo = info;
    }
    UpdateLayout();
}

std::vector<Ref<JobSlot>> JobItemList::JobSlots() const {
    std::vector<Ref<JobSlot>> slots;
    for (const Ref<JobSlot>& slot :
         containerTransform->GetComponentsInChildren<JobSlot>(Search::WithInactive)) {
        // Destroyed slots can still be among the children, for instance right after SetSlots
        // clears them; counting them would shift the layout.
        if (!slot->GetObject()->IsDoomed())
            slots.push_back(slot);
    }
    return slots;
}

// Enlarges the column on boards wider than naturalWidth and never shrinks it. A naturalWidth of 0
// or less turns scaling off.
float JobItemList::ColumnScale(Vector2 boardSize, int slotCount) const {
    if (naturalWidth <= 0 || boardSize.x <= naturalWidth)
        return 1;
    // There is one gap fewer than there are slots: three of height 100 with padding 10 make 3 *
    // 110 - 10 = 320. No slots count as one.
    const float columnHeight =
        (itemHeight + itemPadding) * float(std::max(slotCount, 1)) - itemPadding;
    const float tallest = columnHeight > 0 ? boardSize.y * heightShare / columnHeight : 1;
    // The tighter limit wins. A board 1500 wide against a natural 1000 allows 1.5, and 800 high
    // with a share of 0.8 allows 640 / 320 = 2, so the scale is 1.5.
    return std::max(1.0f, std::min(boardSize.x / naturalWidth, tallest));
}

void JobItemList::UpdateLayout() {
    if (!containerTransform)
        return;
    const std::vector<Ref<JobSlot>> slots = JobSlots();
    const float scale = ColumnScale(GetRect()->GetSize(), int(slots.size()));
    containerTransform->SetLocalScale({scale, scale, 1});
    const float step = itemHeight + itemPadding;
    // Centres the column on 0, first slot at the top: three slots of height 100 with padding 10
    // land at 110, 0 and -110, before scaling.
    float y = (step * float(slots.size()) - itemPadding) / 2 - itemHeight / 2;
    for (const Ref<JobSlot>& slot : slots) {
        slot->GetRect()->SetAnchoredPosition({0, y});
        y -= step;
    }
}

void JobItemList::SetAnimatedOut() {
    for (const Ref<JobSlot>& slot : JobSlots())
        slot->SetAnimatedOut();
}

void JobItemList::AnimateIn(float startDelay) {
    int index = 0;
    // Slots follow one another in child order, each starting one SlotAnimateInStep after the last.
    for (const Ref<JobSlot>& slot : JobSlots())
        slot->AnimateIn(startDelay + float(index++) * SlotAnimateInStep);
}

void JobItemList::AnimateOut(float startDelay) {
    for (const Ref<JobSlot>& slot : JobSlots())
        slot->AnimateOut(startDelay);
}

// True for a list with no slots; a slot without a panel counts as not empty.
bool JobItemList::IsSlotsEmpty() const {
    return std::ranges::all_of(JobSlots(), [](const Ref<JobSlot>& slot) {
        return slot->statusInfo && slot->statusInfo->IsEmpty();
    });
}

}
