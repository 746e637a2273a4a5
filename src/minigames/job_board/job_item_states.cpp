#include "minigames/job_board/job_item_states.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/messages/job_item_new_family_message.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/board_motions.h"
#include "minigames/job_board/game_data.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/hud.h"
#include "minigames/job_board/job_item_parts.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "minigames/job_board/template_manager.h"
#include "minigames/job_board/time_bar.h"

LUM_DESCRIBE(Tullova::PausedJobItemState, Tullova::JobItemState)
LUM_DESCRIBE(Tullova::JobItemWaitingState, Tullova::PausedJobItemState)
LUM_DESCRIBE(Tullova::JobItemExpiringState, Tullova::PausedJobItemState)
LUM_DESCRIBE(Tullova::JobItemExpiredState, Tullova::PausedJobItemState)
LUM_DESCRIBE(Tullova::JobItemInProgressState, Tullova::PausedJobItemState)
LUM_DESCRIBE(Tullova::JobItemCompleteState, Tullova::JobItemState)
LUM_DESCRIBE(Tullova::JobItemPromptNewFamilyState, Tullova::JobItemState,
             Watched(isInteractionEnabled, isAnimatedIn, isAnimatingOut))

namespace Tullova {

using namespace Dudu;
using namespace Dudu::ComponentExtensions;
using Status = JobItem::StatusOption;
using Look = JobItem::AppearanceState;

namespace {

constexpr float LookTime = 0.3f;
constexpr float BarSpeed = 10;
constexpr float CashCountTime = 1;
constexpr float RunningLift = 10;
/// Seconds that the burst of a press on a running job lasts.
constexpr float PressBurstLife = 1.5f;

Ref<BabysitterHeroesGameManager> Manager() {
    return BabysitterHeroesGameManager::Instance();
}

void PlayOn(const Component& component, const Ref<AudioClip>& clip, float volume = 1,
            float pitch = 1) {
    if (!clip)
        return;
    if (const Ref<AudioPlayer> player = component.GetComponentInParent<AudioPlayer>())
        player->PlayAudio(clip, volume, AudioLayerType::SFX, pitch);
}

// Can't fall below 0, because UpdateWaitClock holds waitingTime at waitTime or less.
float Remaining(const JobItem& job) {
    return job.familyData.waitTime - job.waitingTime;
}

// Takes the grace off the clock and keeps the rest between 0 and waitTime. With a grace of 5 and a
// wait of 30, a passedTime of 3 gives 0, 20 gives 15, and 40 gives 30. waitTime must not be
// negative, as std::clamp needs its bounds in order.
void UpdateWaitClock(JobItem& job) {
    job.waitingTime = std::clamp(job.passedTime - job.familyData.waitStartDelayTime, 0.0f,
                                 job.familyData.waitTime);
}

void CountExpiredJob() {
    const auto manager = Manager();
    if (!manager)
        return;
    // Counted even when no book is open; only the display depends on it. The count goes up first
    // so that JobsRemain already leaves this job out.
    ++manager->sessionData.jobsExpired;
    if (const Ref<JobsBook> book = JobsBook::Current(); book && book->progressInfo)
        book->progressInfo->AnimateValueTo(manager->sessionData.JobsRemain(), 0);
}

/// A finished job's tick has reached the count of jobs left.
void CountCompletedJob() {
    const auto manager = Manager();
    if (!manager)
        return;
    // Raised when the tick lands and not when the job ends, so for the length of the flight the
    // session still holds the old count.
    ++manager->sessionData.jobsCompleted;
    const Ref<JobsBook> book = JobsBook::Current();
    if (!book || !book->progressInfo)
        return;
    book->progressInfo->AnimateValueTo(manager->sessionData.JobsRemain(), 0.15f);
    book->progressInfo->PlayFadeOutHighlight(0.05f, 0.3f);
    book->progressInfo->PlayBounce(1);
}

/// The card goes from the board at once, and the game hears of it.
void RemoveCard(const Ref<JobItem>& job) {
    // The slot is freed and the card destroyed before the manager's events, so a listener to
    // onJobsChanged finds the board without it. Listeners to onJobRemoved get an item whose object
    // is already gone.
    job->RemoveFromSlot();
    DestroyNow(job->GetObject());
    if (const auto manager = Manager()) {
        manager->onJobRemoved(job);
        manager->onJobsChanged();
    }
}

void EaseBarToWait(JobItem& job) {
    const float wait = job.familyData.waitTime;
    // Shows the share of the wait that is left: 15 of 30 seconds gives 0.5. A family with no wait
    // time gets 0, which also avoids dividing by zero.
    if (job.timeBar)
        job.timeBar->AnimateValueTo(wait > 0 ? std::clamp(Remaining(job) / wait, 0.0f, 1.0f) : 0,
                                    BarSpeed);
}

}

// Needs each place filled and the player's hold on the resources ended, so work doesn't start
// under a drag. When it returns true the job has changed state, and the caller must leave its
// frame at once.
bool PausedJobItemState::StartIfStaffed() {
    if (!jobItem->IsAllResourcesAllocated() || !jobItem->AllResourcesInteractionEnded())
        return false;
    jobItem->SetInProgressState();
    return true;
}

void PausedJobItemState::UpdateFlatRate() {
    JobItem& job = *jobItem;
    const int flatRate = job.CalculateFlateRateCash();
    // Goes on only when the rate has changed. Otherwise the count would be started anew on each
    // frame and never get far towards its target.
    if (flatRate == job.cash.flatRate)
        return;
    // The job's own value changes at once while the label takes a second to follow, so payment
    // must be read from job.cash and not from the label.
    job.cash.flatRate = flatRate;
    if (job.cashInfo)
        job.cashInfo->AnimateValueTo(flatRate, CashCountTime);
}

void JobItemWaitingState::Startup() {
    JobItem& job = *jobItem;
    job.status = Status::WAITING_RESOURCES;
    job.SetAppearance(Look::DEFAULT, false);
    // Both clocks begin at 0 here, since the expiring state goes on with them and doesn't reset
    // them.
    job.passedTime = job.waitingTime = 0;
    // Shows the highest pay until UpdateFlatRate first finds a new rate; the cast drops any
    // fraction, so 45.9 shows as 45.
    if (job.cashInfo)
        job.cashInfo->SetCurrentValue(int(job.familyData.cashReward.max));
    if (job.timeBar) {
        job.timeBar->SetDirection(-1);
        job.timeBar->SetCurrentValue(1);
    }
    job.onWaitingStarted();
}

void JobItemWaitingState::OnFrame() {
    // Asked before the clock moves, so a card that is staffed on the very frame its warning is due
    // starts work instead.
    if (StartIfStaffed())
        return;
    JobItem& job = *jobItem;
    // The factors multiply: a frame of 0.02 s at an expireTimeSpeed of 1.5 and a timeFactor of 2
    // adds 0.06 s.
    job.passedTime += Time::Delta() * job.expireTimeSpeed * job.timeFactor;
    // The grace shows a full ring and the whole pay.
    if (job.passedTime < job.familyData.waitStartDelayTime)
        return;
    UpdateWaitClock(job);
    UpdateFlatRate();
    EaseBarToWait(job);
    // Comes after the clock and the bar are up to date. A family whose whole wait is no longer
    // than the warning time goes to expiring on the first frame after its grace.
    if (Remaining(job) <= GameConstants::jobExpireWarningTime)
        job.SetExpiringState();
}

void JobItemExpiringState::Startup() {
    constexpr float HeaderDelay = 0.1f;
    JobItem& job = *jobItem;
    // A flag beside the status, which this state leaves as it was; Shutdown clears it whichever
    // way the state is left.
    job.isExpiring = true;
    // The look changes at the end of the frame and the bar's pulse is fetched after that, so
    // OnFrame has to cope with an m_BarPulse that is still empty.
    WaitForFrameEnd(this, {this, [this] {
                               jobItem->SetAppearance(Look::EXPIRING, true, LookTime);
                               jobItem->PlayShake(0.5f);
                               TakeBarPulse();
                           }});
    if (job.timeBar)
        job.timeBar->SetAlertMessageVisible(true);
    if (job.expiredHeaderMessage) {
        job.expiredHeaderMessage->SetMessageText("HURRY UP");
        job.expiredHeaderMessage->PlayHurryUp();
        job.expiredHeaderMessage->AnimateIn(HeaderDelay, LookTime);
    }
    MotionsOf(job)->Add(MotionUtil::ScaleBounce(0.1f, 0.2f, 0.1f, job.GetObject()));
    PlayOn(job, job.expiringAudioClip);
    if (const auto manager = Manager())
        manager->onJobExpiring(jobItem);
}

void JobItemExpiringState::TakeBarPulse() {
    if (jobItem->timeBar)
        m_BarPulse = jobItem->timeBar->GetBarColorPulse();
}

void JobItemExpiringState::Shutdown() {
    jobItem->isExpiring = false;
}

void JobItemExpiringState::OnFrame() {
    // Comes before the clock here too, so filling the last place on the final frame still saves
    // the job.
    if (StartIfStaffed())
        return;
    JobItem& job = *jobItem;
    // Goes on from the waiting state's passedTime, but with expiringTimeFactor in place of the
    // job's expireTimeSpeed.
    job.passedTime += Time::Delta() * GameConstants::expiringTimeFactor * job.timeFactor;
    UpdateWaitClock(job);
    const float remaining = Remaining(job);
    if (m_BarPulse)
        m_BarPulse->speed = Dudu::FloatExtensions::Normalize(
            remaining, 0, job.familyData.waitTime - GameConstants::jobExpireWarningTime, 10, 20,
            true);
    EaseBarToWait(job);
    UpdateFlatRate();
    // An exact test works for this float: at the end the clamp sets waitingTime to waitTime
    // itself, so their difference is exactly 0.
    if (remaining == 0)
        job.SetExpiredState();
}

void JobItemExpiredState::Startup() {
    JobItem& job = *jobItem;
    job.status = Status::EXPIRED;
    job.SetPauseGroupLocked(true);
    job.SetInteractionEnabled(false);
    job.SetResourceSlotsDisabled();
    WaitForFrameEnd(this, {this, [this] {
                               jobItem->SetAppearance(Look::EXPIRED, true, LookTime);
                               jobItem->DropContainerOffset(1, LookTime);
                           }});
    if (job.timeBar) {
        job.timeBar->SetCurrentValue(1);
        job.timeBar->SetAlertMessageVisible(false);
    }
    if (job.cashInfo)
        job.cashInfo->SetAlpha(0, true, 0, 0.5f);
    if (job.expiredHeaderMessage) {
        job.expiredHeaderMessage->SetMessageText("TIMES UP");
        job.expiredHeaderMessage->PlayExpired();
    }
    for (const Ref<ResourceItem>& item : job.ResourceItems()) {
        // The drag and the book's selection are dropped before the item goes home, so neither
        // still points to it when it becomes available again.
        item->isDragging = false;
        if (const Ref<JobsBook> book = JobsBook::Current();
            book && book->selectedResourceItem == item)
            book->selectedResourceItem = {};
        item->ResetToOwnerSlot();
        item->SetAvailableState();
    }
    for (const Ref<ResourceSlot>& slot : job.ResourceSlots()) {
        slot->FadeHighlightOut();
        slot->SetOverlayColor(Dudu::ColorExtensions::FromHex(152, 35, 35).WithAlpha(0.8f), true, 0,
                              LookTime);
        slot->SetBorderColor(Dudu::ColorExtensions::FromHex(65, 0, 0), true, 0, LookTime);
    }
    const auto wait = MakeDelay(GameConstants::jobExpiredWaitTime);
    // Flattens the card after the wait. The start of the shrink opens the slot again and its end
    // removes the card, so the two callbacks mark the two stages of leaving.
    const auto shrink =
        MakeMotion<ScaleMotion>({0.2f, Back::easeOut}, Vector3(1, 0, 1), job.GetObject());
    shrink->onStart = {this, &JobItemExpiredState::OnLeaveStarted};
    shrink->onComplete = {this, &JobItemExpiredState::OnLeft};
    // The nesting matters to OnPointerDown, which looks for a sequence inside this group and takes
    // its first step to be the wait.
    m_Leaving = MakeGroup({MakeSequence({wait, shrink})}, MotionTarget(job.GetObject()));
    MotionsOf(job)->Add(m_Leaving, false);
    PlayOn(job, job.expiredAudioClip);
    if (const auto manager = Manager())
        manager->onJobExpired(jobItem);
    job.onExpired();
}

void JobItemExpiredState::OnPointerDown(const PointerEvent&) {
    // A press lets the card go without its wait, if it has not begun to go.
    if (m_Leaving && !m_Leaving->HasUpdateStarted()) {
        for (const MotionPtr& sequence : m_Leaving->GetMotions()) {
            // The first step has to stay the wait. Another motion put ahead of it would have its
            // duration cut to 0 in its place.
            if (const auto steps = std::dynamic_pointer_cast<SequenceMotion>(sequence))
                steps->GetMotions().front()->duration = 0;
        }
    }
}

void JobItemExpiredState::OnLeaveStarted() {
    constexpr float CountDelay = 0.3f;
    const Ref<JobItem> job = jobItem;
    job->ResetSlotStatusToEmpty();
    // Run from the slot, because the card is destroyed when its 0.2 s shrink ends and the count
    // comes 0.3 s after the shrink begins. A callback tied to the card or to this state could be
    // lost with it.
    DelayCallback(job->currentSlot, CountDelay, {Forever, &CountExpiredJob});
}

void JobItemExpiredState::OnLeft() {
    RemoveCard(jobItem);
}

void JobItemInProgressState::Startup() {
    JobItem& job = *jobItem;
    job.status = Status::IN_PROGRESS;
    WaitForFrameEnd(this, {this, [this] {
                               jobItem->SetAppearance(Look::PROGRESS, true, LookTime);
                               jobItem->MoveContainerOffset(RunningLift, 0.1f, 0.2f);
                           }});
    // The clock that measured the wait now measures the work, so it must start again from 0.
    job.passedTime = 0;
    if (job.timeBar) {
        job.timeBar->SetDirection(1);
        job.timeBar->SetCurrentValue(1);
        job.timeBar->SetAlertMessageVisible(false);
    }
    job.SetResourceSlotsDisabled();
    HandOverResources();
    job.onProgressStarted();
    PlayOn(job, job.inProgressAudioClip);
    if (const auto manager = Manager())
        manager->onJobProgressStarted(jobItem);
}

void JobItemInProgressState::HandOverResources() {
    const Ref<JobsBook> book = JobsBook::Current();
    const Ref<ResourceCharacterSlotList> sitters =
        book ? book->GetComponentInChildren<ResourceCharacterSlotList>(Search::WithInactive)
             : Ref<ResourceCharacterSlotList>();
    const Ref<ResourceKidKitSlotList> kits =
        book ? book->GetComponentInChildren<ResourceKidKitSlotList>(Search::WithInactive)
             : Ref<ResourceKidKitSlotList>();
    for (const Ref<ResourceItem>& item : jobItem->ResourceItems()) {
        item->SetInUseState();
        Ref<ResourceItem> standIn;
        if (const auto sitter = item.As<ResourceCharacterItem>(); sitter && sitters)
            standIn = sitters->AddResourceToSlot(sitter->characterType);
        else if (const auto kit = item.As<ResourceKidKitItem>(); kit && kits)
            standIn = kits->AddResourceToSlot(kit->kidKitType);
        if (standIn) {
            standIn->SetWaitingForAvailableState(jobItem);
            // Kept so that the complete state can free these very items when the job ends.
            m_NextResourceItems.push_back(standIn);
        }
        item->ownerSlot = {};
    }
}

void JobItemInProgressState::OnFrame() {
    JobItem& job = *jobItem;
    const float duration = job.familyData.jobDurationTime;
    // Held at the duration, so the clock can't run past the end however long the frame is.
    job.passedTime = std::min(job.passedTime + Time::Delta() * job.timeFactor, duration);
    // 3 of 12 seconds gives 0.25. A job with no duration counts as fully done and completes on its
    // first frame.
    const float progress = duration > 0 ? std::clamp(job.passedTime / duration, 0.0f, 1.0f) : 1;
    if (job.timeBar)
        job.timeBar->AnimateValueTo(progress, BarSpeed);
    // Also runs on the last frame, so listeners get a progress of 1 before onProgressCompleted.
    job.onProgressUpdated(progress);
    if (job.passedTime < duration)
        return;
    if (job.timeBar)
        job.timeBar->SetCurrentValue(1);
    job.onProgressCompleted();
    if (const auto manager = Manager())
        manager->onJobProgressCompleted(jobItem);
    job.SetCompletedState(std::move(m_NextResourceItems));
}

void JobItemInProgressState::OnPointerDown(const PointerEvent& pointer) {
    JobItem& job = *jobItem;
    // Presses stop counting once the clock has reached the end, even if OnFrame has yet to finish
    // the job.
    if (!job.isInteractionEnabled || job.passedTime >= job.familyData.jobDurationTime)
        return;
    job.PlayBounce(RandomUtil::GetRange(0.3f, 0.5f));
    // Only moves the clock ahead and stops at the duration. Completion is left to the next
    // OnFrame, so its events are raised in one place.
    job.passedTime = std::min(job.passedTime + GameConstants::jobInteractionAddTime,
                              job.familyData.jobDurationTime);
    if (!job.PressParticleSystemTemplates.empty()) {
        if (const Ref<JobsBook> book = JobsBook::Current()) {
            // Made under the book and not the card, so the burst can play out even if the card
            // shrinks and goes meanwhile.
            const Ref<SceneObject> burst = Instantiate(
                RandomUtil::GetValue(job.PressParticleSystemTemplates), book->GetObject());
            const Ref<Canvas> canvas =
                job.rootCanvas ? job.rootCanvas : job.GetComponentInParent<Canvas>();
            const std::optional<Vector2> local =
                ScreenPoints::ToLocal(book->GetObject(), pointer.position,
                                      canvas ? canvas->GetViewCamera() : Ref<Camera>());
            // If the press can't be turned into a point on the book, the burst appears at the
            // book's origin.
            burst->SetLocalPosition(Vector3(local.value_or(Vector2())));
            Destroy(burst, PressBurstLife);
        }
    }
    PlayOn(job, job.progressPressedAudioClip, 1, SoundChance::GetRange(0.9f, 1.1f));
    job.onProgressPressed();
}

void JobItemCompleteState::Startup() {
    constexpr float CountDownTime = 0.2f;
    constexpr float OverlayAlpha = 0.8f;
    constexpr float MessageDelay = 0.15f;
    constexpr float PayDelay = 0.1f;
    JobItem& job = *jobItem;
    job.status = Status::COMPLETED;
    WaitForFrameEnd(this,
                    {this, [this] { jobItem->SetAppearance(Look::COMPLETE, true, LookTime); }});
    for (const Ref<ResourceItem>& item : job.ResourceItems())
        item->SetCompletedState();
    // The callback is bound to the label it hides, with its own reference, so it doesn't rely on
    // this state when the count ends.
    if (job.cashInfo)
        job.cashInfo->AnimateValueTo(
            0, CountDownTime, {job.cashInfo, [cash = job.cashInfo] { cash->SetVisible(false); }});
    for (const Ref<ResourceItem>& item : job.ResourceItems()) {
        if (item->rewardInfo && item->rewardInfo->IsVisible()) {
            // Copied for the callback, which runs after this loop and its item reference are gone.
            const Ref<ResourceRewardInfo> badge = item->rewardInfo;
            badge->AnimateValueTo(0, CountDownTime, {badge, [badge] { badge->SetVisible(false); }});
        } else {
            item->SetRequiresInfoVisible(false);
        }
    }
    PlayOn(job, job.completedAudioClip);
    job.SetResourceSlotsDisabled();
    const JobRewardResultStatus reward = job.GetRewardResultStatus();
    // Read once, so the message and the coins that PayOut makes later come to the same sum. The
    // label counting down to 0 above has no effect on it.
    m_Total = job.cash.Total();
    job.SetOverlayAlpha(OverlayAlpha, true, 0, LookTime);
    job.ShowResultRewardMessage(reward, m_Total, MessageDelay);
    // The card stays for at least the 0.2 s of its shrink, so after 0.1 s the coins can still
    // start from its position.
    DelayCallback(this, PayDelay, {this, &JobItemCompleteState::PayOut});
    FlyTick();
    // These were queued when the work began and become usable only now, while the items on the
    // card are merely shown as completed. Entries that are gone by now are skipped.
    for (const Ref<ResourceItem>& standIn : nextResourceItems) {
        if (!standIn)
            continue;
        standIn->SetAvailableState();
        standIn->PlayBounce(5);
        standIn->UpdateSlotInventoryInfo();
    }
    const auto wait = MakeDelay(GameConstants::jobCompleteWaitTime);
    const auto shrink =
        MakeMotion<ScaleMotion>({0.2f, Back::easeOut}, Vector3(1, 0, 1), job.GetObject());
    // As with an expired card, the slot opens when the shrink starts and the card is removed when
    // it ends.
    shrink->onStart = {this, &JobItemCompleteState::OnLeaveStarted};
    shrink->onComplete = {this, &JobItemCompleteState::OnLeft};
    MotionsOf(job)->Add(MakeSequence({wait, shrink}, MotionTarget(job.GetObject())), false);
    job.onCompleted();
}

// Sends the card's tick to the book's count of jobs left. The job is counted in the tick's
// onComplete, so when no tick flies, jobsCompleted stays as it is.
void JobItemCompleteState::FlyTick() {
    const Ref<JobsBook> book = JobsBook::Current();
    // Without the count of jobs left on show, as in the tutorial, no job is counted.
    if (!book || !book->progressInfo || !book->progressInfo->IsVisible())
        return;
    const Ref<JobCompeleteIcon> tick =
        jobItem->GetComponentInChildren<JobCompeleteIcon>(Search::WithInactive);
    if (!tick) {
        Log::Error("[JobItem] The card of {} has no tick", jobItem->familyData.name);
        return;
    }
    // Moved out of the card before it flies; as the card's child it would be flattened by the
    // shrink and destroyed with the card.
    tick->SetParent(book->GetObject());
    tick->targetPosition = book->progressInfo->TargetWorldPosition();
    // Bound to Forever with a free function, since the card and this state may be gone when the
    // tick lands.
    tick->onComplete = {Forever, &CountCompletedJob};
    tick->Play();
}

// Splits the pay into coins that fly to the cash display. The session's cash goes up as each coin
// lands, not here, so without a book, a display or a template nothing is added.
void JobItemCompleteState::PayOut() {
    const Ref<JobsBook> book = JobsBook::Current();
    const Ref<BabysitterHeroesTemplateManager> templates =
        BabysitterHeroesTemplateManager::Instance();
    if (!book || !book->cashInfo || !templates || !templates->CashIconTemplate)
        return;
    int left = m_Total;
    // If CoinValue were 10, a total of 25 would give coins of 10, 10 and 5, starting at 0, 1 and 2
    // times CoinInterval. A total of 0 gives none. CoinValue must be above 0 or the loop would not
    // end.
    for (int index = 0; left > 0; ++index) {
        const int value = std::min(left, CoinValue);
        left -= value;
        // Placed under the book, so a coin with a long delay isn't lost when the card goes.
        const Ref<CashIcon> coin =
            Instantiate<CashIcon>(templates->CashIconTemplate, book->GetObject());
        coin->GetObject()->SetPosition(jobItem->GetObject()->GetPosition());
        coin->GetObject()->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(10, 20)});
        coin->value = value;
        coin->startDelay = CoinInterval * float(index);
        coin->targetPosition = book->cashInfo->IconWorldPosition();
        coin->targetAngle =
            book->cashInfo->iconTransform ? book->cashInfo->iconTransform->GetEulerAngles().z : 0;
        coin->onComplete = {book->cashInfo, [coin, value] {
                                if (const auto manager = Manager()) {
                                    // Added before the display is told, so each landing counts
                                    // towards the true session total, even when the count for the
                                    // coin before it is still running.
                                    manager->sessionData.cash += value;
                                    // Looked up again at landing, because the book that was open
                                    // when the coin left may have closed.
                                    if (const Ref<JobsBook> current = JobsBook::Current();
                                        current && current->cashInfo) {
                                        const Ref<CashInfo> display = current->cashInfo;
                                        display->AnimateValueTo(manager->sessionData.cash, 0.3f);
                                        display->PlayBounce(0);
                                        display->PlayIconBounce(0);
                                        display->FadeOutHighlight(1, 0.05f, 0.2f);
                                        display->PlayMoveShine(0.7f, 0.7f);
                                    }
                                    PlayOn(*coin, coin->addedAudioClip);
                                    manager->onCashAdded();
                                }
                                // The callback holds a reference to the coin that owns it;
                                // clearing it breaks that circle. It must be the last statement,
                                // since it lets go of the captured coin and value.
                                coin->onComplete = {};
                            }};
        PlayOn(*book, coin->whooshAudioClip, 0.2f, SoundChance::GetRange(0.9f, 1.1f));
        coin->Play();
    }
}

// Opens the slot while the card is still shrinking. Nothing is counted here, as the tick takes
// care of that.
void JobItemCompleteState::OnLeaveStarted() {
    jobItem->ResetSlotStatusToEmpty();
}

void JobItemCompleteState::OnLeft() {
    // Held in a local because RemoveCard destroys the card, and the item is still needed for
    // onJobCompleted, which comes after onJobRemoved and onJobsChanged.
    const Ref<JobItem> job = jobItem;
    RemoveCard(job);
    if (const auto manager = Manager())
        manager->onJobCompleted(job);
}

void JobItemPromptNewFamilyState::Startup() {
    JobItem& job = *jobItem;
    job.isPrompted = true;
    // Set before AnimateIn pauses the game, because the delays and motions of this state have to
    // go on through that pause. Shutdown takes the lock off again.
    job.SetPauseGroupLocked(true);
    AnimateIn();
}

void JobItemPromptNewFamilyState::AnimateIn() {
    constexpr float OverlayAlpha = 0.7f;
    constexpr float ComeDelay = 0.2f;
    constexpr float PromptScale = 1.15f;
    JobItem& job = *jobItem;
    if (const auto manager = Manager()) {
        // The matching Resume comes in AnimateOut, once the card is back in its slot and waiting.
        manager->Pause();
        if (manager->hud) {
            helpMessage = manager->hud->ShowHelpMessage(
                BabysitterHeroesUtils::GetPressTypeString() + " To Continue");
            helpMessage->PlayPulse();
        }
    }
    if (job.NewFamilyMessageTemplate) {
        // Made now but kept hidden until the card starts to grow, so it doesn't show ahead of the
        // card.
        newFamilyMessage = Instantiate<JobItemNewFamilyMessage>(job.NewFamilyMessageTemplate,
                                                                job.containerTransform);
        newFamilyMessage->SetVisible(false);
    }
    const Ref<JobSlotStatusInfo> info = job.currentSlot->statusInfo;
    info->SetVisible(true);
    // Locked after it is shown; AnimateOut undoes this in the opposite order, unlocking before it
    // hides.
    info->isVisibleLocked = true;
    if (const Ref<JobsBook> book = JobsBook::Current())
        book->SetOverlayAlpha(OverlayAlpha, true, 0, LookTime);
    // Hidden before the change of parent, so the move into the book and the short wait under the
    // growing overlay aren't seen.
    job.SetVisible(false);
    job.SetParentToJobsBook();
    DelayCallback(
        this, ComeDelay,
        {this, [this] {
             JobItem& card = *jobItem;
             card.SetVisible(true);
             card.HideAllMessages();
             // Sets the highlight to full at once so that the next call has something to fade,
             // which makes a short flash as the card appears.
             card.SetHighlightAlpha(1, false);
             card.SetHighlightAlpha(0, true, 0.05f, LookTime);
             const Ref<RectTransform> rect = card.GetRect();
             // Moves only up or down, keeping the card's own x: from (120, -80) it goes to (120,
             // 0).
             const auto move = MakeMotion<AnchoredPositionMotion>(
                 {0.4f, Back::easeOut}, Vector2(rect->GetAnchoredPosition().x, 0), rect);
             move->SetEaseParams(3, 0);
             const auto scale = MakeMotion<ScaleMotion>(
                 {0.4f, Back::easeOut}, Vector3(PromptScale, PromptScale, 1), card.GetObject());
             scale->onStart = {this, [this] {
                                   if (!newFamilyMessage)
                                       return;
                                   newFamilyMessage->SetVisible(true);
                                   newFamilyMessage->PlayShow();
                                   newFamilyMessage->GetObject()->SetSiblingIndex(0);
                               }};
             scale->onComplete = {this, [this] {
                                      isAnimatedIn = true;
                                      jobItem->onNewFamilyTransitionInDone();
                                      // Presses count only from a second after the card has
                                      // settled, so a tap already on its way doesn't dismiss the
                                      // prompt unread.
                                      DelayCallback(
                                          this, 1, {this, [this] { isInteractionEnabled = true; }});
                                  }};
             MotionsOf(card)->Add(move, false);
             MotionsOf(card)->Add(scale, false);
         }});
    job.onNewFamilyTransitionInStarted();
}

// Waits for a press anywhere on the screen, by mouse or by a touch that begins in this frame; a
// finger already resting there doesn't count. The card's own interaction flag must be on as well.
void JobItemPromptNewFamilyState::OnFrame() {
    if (isAnimatingOut || !isInteractionEnabled || !jobItem->isInteractionEnabled)
        return;
    const bool pressed = Input::WasPressed(MouseButton::Primary) ||
                         std::ranges::any_of(Input::GetTouches(), [](const Touch& touch) {
                             return touch.phase == TouchPhase::Began;
                         });
    if (pressed)
        AnimateOut();
}

void JobItemPromptNewFamilyState::AnimateOut() {
    // Set first, so further presses during the way out can't start it again.
    isAnimatingOut = true;
    if (helpMessage)
        helpMessage->AnimateOut();
    if (newFamilyMessage) {
        // A show still playing may no longer report back once the message is told to hide.
        newFamilyMessage->onShowDone = {};
        const Ref<JobItemNewFamilyMessage> message = newFamilyMessage;
        // The message removes its own object when it has hidden. The callback is bound to the
        // message and holds its own reference, so it works without this state.
        newFamilyMessage->onHideDone = {message, [message] { Destroy(message->GetObject()); }};
        newFamilyMessage->PlayHide();
    }
    if (const Ref<JobsBook> book = JobsBook::Current())
        book->SetOverlayAlpha(0, true, 0, 0.5f);
    DelayCallback(this, 0.1f,
                  {this, [this] {
                       JobItem& card = *jobItem;
                       const Ref<RectTransform> rect = card.GetRect();
                       const auto move = MakeMotion<AnchoredPositionMotion>({0.3f, Back::easeOut},
                                                                            Vector2(), rect);
                       move->SetEaseParams(3, 0);
                       // The card joins its slot as the move starts, so the target of (0, 0) means
                       // the slot's origin and not the book's.
                       move->onStart = {this, [this] { jobItem->SetParentToSlot(); }};
                       const auto scale = MakeMotion<ScaleMotion>({0.4f, Bounce::easeOut},
                                                                  Vector3::One, card.GetObject());
                       // Tied to the scale because it lasts 0.4 s against 0.3 s for the move, so
                       // the card is in place when the state changes.
                       scale->onComplete = {
                           this, [this] {
                               // The card and its slot's info are copied first, because
                               // SetWaitingState ends this state and its members shouldn't be used
                               // afterwards.
                               const Ref<JobItem> card = jobItem;
                               const Ref<JobSlotStatusInfo> info = card->currentSlot->statusInfo;
                               card->SetWaitingState();
                               info->SetAlpha(0, true, 0, 0.4f, {info, [info] {
                                                                     info->isVisibleLocked = false;
                                                                     info->SetVisible(false);
                                                                 }});
                               // Resumed after the waiting state has set its clocks to 0, so the
                               // family's wait begins with the game running again.
                               if (const auto manager = Manager())
                                   manager->Resume();
                               card->onNewFamilyTransitionOutDone();
                           }};
                       MotionsOf(card)->Add(move, false);
                       MotionsOf(card)->Add(scale, false);
                   }});
    jobItem->onNewFamilyTransitionOutStarted();
}

void JobItemPromptNewFamilyState::Shutdown() {
    jobItem->isPrompted = false;
    jobItem->SetPauseGroupLocked(false);
    if (newFamilyMessage) {
        // Both callbacks are dropped before the object goes, so a message cut off while hiding
        // doesn't call back and destroy itself a second time. If it has already hidden and gone,
        // the test above skips this.
        newFamilyMessage->onShowDone = {};
        newFamilyMessage->onHideDone = {};
        Destroy(newFamilyMessage->GetObject());
    }
    if (helpMessage)
        Destroy(helpMessage->GetObject());
}

}
