/*
 * Moves an item between panel and job slots, one state at a time. While available it follows the
 * pointer, is drawn to matching slots and glides home when let go; in use it glides to its
 * allocated slot and drops there once; while resetting its mask fills with the job's progress.
 * Velocity, slots and the dragging flag live on the item, so they outlast a change of state, and
 * the book's selectedResourceItem marks the item being dragged. Startup sets the look and the
 * subscriptions, OnStart finds the first target, and Shutdown takes back what must not linger.
 */
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/resources.h"

// The four states of a sitter or kid kit, and the drag of an available one.

namespace Tullova {

namespace {

/// The first finger that came down in this frame.
const Touch* FindNewTouch() {
    // Entries marked as mouse are passed over here and in FindTouch, so the mouse is handled
    // through its button alone.
    for (const Touch& touch : Input::GetTouches()) {
        if (!touch.isMouse && touch.phase == TouchPhase::Began)
            return &touch;
    }
    return nullptr;
}

// Any phase counts, so a finger is held for as long as it is listed.
const Touch* FindTouch(int fingerId) {
    for (const Touch& touch : Input::GetTouches()) {
        if (!touch.isMouse && touch.fingerId == fingerId)
            return &touch;
    }
    return nullptr;
}

/// A busy item takes no drag, so it gets no pointer events: it watches for a press on itself, and
/// shakes with its place in the panel to say that it is at work.
void ShakeWhenPressed(ResourceItem& item) {
    // A new finger wins over the mouse when both are there in one frame.
    const Touch* touch = Input::IsTouchSupported() ? FindNewTouch() : nullptr;
    if ((!touch && !Input::WasPressed(MouseButton::Primary)) || !item.hitAreaTransform)
        return;
    const Vector2 press = touch ? touch->position : Input::GetMousePosition();
    if (!ScreenPoints::IsInside(item.hitAreaTransform, press))
        return;
    item.PlayShake(1, 4);
    if (item.ownerSlot && item.ownerSlot->statusInfo)
        item.ownerSlot->statusInfo->PlayShake(1);
}

bool IsAnyFingerDown() {
    return std::ranges::any_of(Input::GetTouches(),
                               [](const Touch& touch) { return !touch.isMouse; });
}

/// The angle in degrees between two directions in the plane; 0 when either has no length.
float AngleBetween(Vector2 a, Vector2 b) {
    // A vector without length has no direction to normalize.
    if (a.Length() == 0 || b.Length() == 0)
        return 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(Vector2::Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f);
    return std::acos(cosine) * Math::RadToDeg;
}

/// How far a finger lifts the item above itself, so that the finger does not hide it.
float FingerLiftHeight() {
    // The lift grows with the shorter side of the screen in inches: 1080 by 1920 at 400 dpi is 2.7
    // inches, so 2.7 times FingerLiftPerInch. Without a window or a known dpi the fixed FingerLift
    // is used, which also avoids dividing by zero.
    const Window* window = Window::GetOpen();
    const float dpi = window ? window->GetDpi() : 0;
    if (dpi == 0)
        return ResourceItemAvailableState::FingerLift;
    return std::min(float(Screen::GetWidth()) / dpi, float(Screen::GetHeight()) / dpi) *
           ResourceItemAvailableState::FingerLiftPerInch;
}

}

void ResourceItemAvailableState::Startup() {
    ResourceItem& item = *resourceItem;
    item.statusOption = ResourceItem::StatusOption::AVAILABLE;
    item.SetOwnerAsAllocatedSlot();
    item.SetInteractionEnabled(true);
    item.SetRewardInfoVisible(false);
    if (item.ownerSlot && item.ownerSlot->statusInfo)
        item.ownerSlot->statusInfo->SetDragging();
    if (item.icon) {
        item.icon->SetBorderVisible(true);
        item.icon->SetBorderColor(Color::White);
    }
    // Each subscription made here has its Remove in Shutdown; one added on one side only would
    // leave a handler bound to a state that has gone.
    if (const auto manager = BabysitterHeroesGameManager::Instance()) {
        manager->onJobsChanged.Add(this, &ResourceItemAvailableState::InvalidateTargetSlots);
        manager->onJobExpired.Add(this, &ResourceItemAvailableState::OnJobExpired);
        manager->onResourceSlotAllocationChanged.Add(
            this, &ResourceItemAvailableState::OnAllocationChanged);
    }
}

void ResourceItemAvailableState::Shutdown() {
    if (const auto manager = BabysitterHeroesGameManager::Instance()) {
        manager->onJobsChanged.Remove(this, &ResourceItemAvailableState::InvalidateTargetSlots);
        manager->onJobExpired.Remove(this, &ResourceItemAvailableState::OnJobExpired);
        manager->onResourceSlotAllocationChanged.Remove(
            this, &ResourceItemAvailableState::OnAllocationChanged);
    }
    // A state that goes in mid-drag lets the book take another item.
    if (resourceItem && resourceItem->isDragging) {
        resourceItem->isDragging = false;
        // Cleared only while it still names this item, so that another item's selection survives.
        if (jobsBook && jobsBook->selectedResourceItem == resourceItem)
            jobsBook->selectedResourceItem = {};
    }
}

// An item that starts away from its allocated slot is picked up, so that RestMotionStep carries it
// there and drops it on arrival.
void ResourceItemAvailableState::OnStart() {
    jobsBook = JobsBook::Current();
    ResourceItem& item = *resourceItem;
    item.selectedSlot = item.allocatedSlot;
    if (item.selectedSlot) {
        targetPosition = LocalTarget(*item.selectedSlot);
        const Vector3 position = item.GetObject()->GetLocalPosition().WithZ(0);
        if (Vector3::Distance(position, targetPosition) > GameConstants::nearSlotDistance)
            item.Pickup();
    }
    InvalidateTargetSlots();
    // OnFrame waits for this, since the book, the target and the slot list are not set earlier.
    m_IsPrepared = true;
}

// Lists the open job slots of the item's own type, whether or not they match it in full;
// DragMotionStep weighs that later. It also runs whenever the jobs change.
void ResourceItemAvailableState::InvalidateTargetSlots() {
    availableSlots.clear();
    // An event can arrive before OnStart has found the book.
    if (!jobsBook)
        jobsBook = JobsBook::Current();
    if (jobsBook) {
        for (const Ref<JobItem>& job : jobsBook->JobItems()) {
            for (const Ref<ResourceSlot>& slot : job->ResourceSlots()) {
                if (slot->resourceType == resourceItem->resourceType && slot->isAvailable)
                    availableSlots.push_back(slot);
            }
        }
    }
    // The item's present slot stays a target even when it is closed or belongs to no job, so that
    // it can be put back; the search keeps it from being listed twice.
    if (resourceItem->allocatedSlot &&
        std::ranges::find(availableSlots, resourceItem->allocatedSlot) == availableSlots.end())
        availableSlots.push_back(resourceItem->allocatedSlot);
}

Vector3 ResourceItemAvailableState::LocalTarget(const ResourceSlot& slot) const {
    return resourceItem->GetScreenToLocalPosition(slot).WithZ(0);
}

// Input goes first, so a drag that begins or ends in this frame already moves by the right step.
void ResourceItemAvailableState::OnFrame() {
    if (!m_IsPrepared)
        return;
    InputStep();
    if (resourceItem->isDragging)
        DragMotionStep();
    else
        RestMotionStep();
}

bool ResourceItemAvailableState::IsPressedDown() const {
    return Input::WasPressed(MouseButton::Primary) ||
           (Input::IsTouchSupported() && FindNewTouch() != nullptr);
}

// Prefers the new finger to the mouse, as InputStep does, so that the point tested is the one that
// starts the drag.
bool ResourceItemAvailableState::IsPressWithinBounds() const {
    const ResourceItem& item = *resourceItem;
    if (!item.hitAreaTransform)
        return false;
    const Touch* touch = Input::IsTouchSupported() ? FindNewTouch() : nullptr;
    const Vector2 press = touch ? touch->position : Input::GetMousePosition();
    return ScreenPoints::IsInside(item.hitAreaTransform, press);
}

// A touch drag lasts as long as the noted finger does; other fingers on the screen do not keep it
// alive.
bool ResourceItemAvailableState::IsPressed() const {
    if (isTouchInteraction)
        return FindTouch(touchFingerId) != nullptr;
    return Input::IsHeld(MouseButton::Primary);
}

Vector3 ResourceItemAvailableState::PressScreenPosition() const {
    if (isTouchInteraction) {
        if (const Touch* touch = FindTouch(touchFingerId))
            return Vector3(touch->position);
        // With the finger gone, the last noted position stands in, so the item does not jump to
        // the mouse.
        return lastDragMovePosition;
    }
    return Vector3(Input::GetMousePosition());
}

void ResourceItemAvailableState::InputStep() {
    ResourceItem& item = *resourceItem;
    if (!item.isInteractionEnabled) {
        // Interaction can be switched off in the middle of a drag, which then ends as if let go.
        if (item.isDragging)
            DragEnded();
        return;
    }
    if (IsPressedDown() && IsPressWithinBounds()) {
        const Touch* touch = Input::IsTouchSupported() ? FindNewTouch() : nullptr;
        isTouchInteraction = touch != nullptr;
        touchFingerId = touch ? touch->fingerId : -1;
        // The kind of press and the finger id are noted first, because DragStarted reads
        // PressScreenPosition, which depends on both.
        DragStarted();
    }
    if (!item.isDragging)
        return;
    if (IsPressed())
        DragUpdated();
    else
        DragEnded();
}

// Does nothing when a drag is already running, interaction is off or the book refuses the item.
// The listeners are called last, when the drag state is complete.
void ResourceItemAvailableState::DragStarted() {
    ResourceItem& item = *resourceItem;
    if (item.isDragging || !item.isInteractionEnabled ||
        (jobsBook && !jobsBook->CanDragResourceItem(resourceItem)))
        return;
    item.isDragging = true;
    if (jobsBook)
        jobsBook->selectedResourceItem = resourceItem;
    dragDirection = {};
    // Until the pointer has really moved, ShouldSettle refuses, so a mere press does not pull the
    // item into a slot.
    hasDragMoved = false;
    lastDragTime = 0;
    lastDragMovePosition = PressScreenPosition();
    item.StopShake();
    item.SetAllocatedSlotToLast();
    item.onPressed();
    if (const auto manager = BabysitterHeroesGameManager::Instance())
        manager->onResourcePressed(resourceItem);
}

// Measures from the last counted position, not from the last frame, so trembling is ignored while
// slow movement adds up: steps of 0.4 times DragMoveDistance in one direction count at the third,
// at 1.2. Each counted move restarts the resting time that ShouldSettle reads.
void ResourceItemAvailableState::DragUpdated() {
    if (!resourceItem->isInteractionEnabled)
        return;
    const Vector3 press = PressScreenPosition();
    if (Vector3::Distance(press, lastDragMovePosition) > DragMoveDistance) {
        lastDragTime = 0;
        dragDirection = (press - lastDragMovePosition).Normalized();
        lastDragMovePosition = press;
        hasDragMoved = true;
    }
}

void ResourceItemAvailableState::DragEnded() {
    ResourceItem& item = *resourceItem;
    if (!item.isDragging || (jobsBook && !jobsBook->CanDragResourceItem(resourceItem)))
        return;
    lastDragTime = 0;
    item.isDragging = false;
    if (jobsBook)
        jobsBook->selectedResourceItem = {};
    // Let go over a slot, the item tries to take or swap it; over nothing, it heads back to its
    // owner slot.
    if (item.selectedSlot)
        item.CheckSwapAllocatedSlot();
    else
        item.SetSelectedSlotAsOwner();
    // Worked out after the slot is final. RestMotionStep tests for arrival before it refreshes the
    // target, so the pointer's old target left here could pass for arrival and drop the item too
    // soon.
    if (item.selectedSlot)
        targetPosition = LocalTarget(*item.selectedSlot);
    item.onReleased();
    if (const auto manager = BabysitterHeroesGameManager::Instance())
        manager->onResourceReleased(resourceItem);
}

// Tells whether a dragged item should leave the pointer for the slot. The pointer must have moved
// and then rested for dragSnapWaitTime, and the slot must be a matching target. After that one of
// three is enough: the slot is very close, the last movement headed towards it within magnetic
// reach, or the pointer has rested for dragSnapMaxWaitTime.
bool ResourceItemAvailableState::ShouldSettle(const ResourceSlot& slot,
                                              Vector3 canvasPosition) const {
    if (!hasDragMoved || lastDragTime < GameConstants::dragSnapWaitTime || !slot.isTarget ||
        !slot.IsMatch(*resourceItem))
        return false;
    // Takes off the finger lift, so that distance and angle are measured from the point under the
    // finger and not from the raised item.
    const Vector2 underPointer = (canvasPosition - dragOffset).XY();
    const Vector2 toSlot = slot.CanvasPosition().XY() - underPointer;
    const float distance = toSlot.Length();
    const float angle = AngleBetween(dragDirection.XY(), toSlot);
    return distance <= SnapDistance ||
           (angle <= GameConstants::dragMagneticAngleBetween &&
            distance <= GameConstants::magneticSlotDistance) ||
           lastDragTime >= GameConstants::dragSnapMaxWaitTime;
}

// The velocity is kept on the item between frames, so a new target or smoothing time bends the
// movement instead of restarting it. Depth is held at 0.
Vector3 ResourceItemAvailableState::MoveTowards(Vector3 target, float smoothTime) {
    ResourceItem& item = *resourceItem;
    const Vector3 position = item.GetObject()->GetLocalPosition().WithZ(0);
    const Vector3 moved = Vector3::SmoothDamp(position, target, item.velocity, smoothTime,
                                              GameConstants::moveMaxSpeed, Time::Delta());
    item.GetObject()->SetLocalPosition(moved.WithZ(0));
    return moved;
}

void ResourceItemAvailableState::DragMotionStep() {
    ResourceItem& item = *resourceItem;
    // Time since the last counted movement; DragUpdated sets it back to 0.
    lastDragTime += Time::Delta();
    const Vector3 canvasPosition = item.CanvasPosition();

    // Aim: a matching slot within reach comes first, then the nearest.
    Ref<ResourceSlot> aimed;
    float aimedDistance = 0;
    bool aimedMatches = false;
    for (const Ref<ResourceSlot>& slot : availableSlots) {
        // A job that has started or ended since the list was made takes nothing more.
        if (!slot || (!slot->isAvailable && slot != item.allocatedSlot))
            continue;
        const float distance = Vector3::Distance(slot->CanvasPosition(), canvasPosition);
        if (distance > GameConstants::magneticSlotDistance)
            continue;
        // Matching outweighs distance: with both in reach, a matching slot 80 away beats another
        // 20 away, while of two matching ones at 80 and 50 the nearer wins.
        const bool matches = slot->IsMatch(item);
        if (!aimed || (matches && !aimedMatches) ||
            (matches == aimedMatches && distance < aimedDistance)) {
            aimed = slot;
            aimedDistance = distance;
            aimedMatches = matches;
        }
    }
    // Also set when nothing is in reach, so that letting go there sends the item home through
    // DragEnded.
    item.SetSelectedSlot(aimed);

    if (aimed && ShouldSettle(*aimed, canvasPosition)) {
        const Vector2 underPointer = (canvasPosition - dragOffset).XY();
        if (Vector2::Distance(underPointer, aimed->CanvasPosition().XY()) <=
            GameConstants::nearSlotDistance)
            item.Drop(aimed);
        targetPosition = LocalTarget(*aimed);
        // The lift shrinks to nothing while settling, so that the item comes to rest on the slot
        // and not above it.
        dragOffset =
            Vector3::SmoothDamp(dragOffset, Vector3(), item.offsetVelocity,
                                GameConstants::dragOffsetTime, OffsetMaxSpeed, Time::Delta());
        MoveTowards(targetPosition + dragOffset, GameConstants::magneticSnapTime);
        return;
    }
    // Only a finger hides the item, so with the mouse the offset does not grow.
    if (IsAnyFingerDown())
        dragOffset =
            Vector3::SmoothDamp(dragOffset, Vector3(0, FingerLiftHeight(), 0), item.offsetVelocity,
                                GameConstants::dragOffsetTime, OffsetMaxSpeed, Time::Delta());
    // Settling may have dropped the item into a slot earlier in this same drag, so it is lifted
    // again before it follows the pointer.
    item.Pickup();
    targetPosition = item.GetScreenToLocalPosition(PressScreenPosition()).WithZ(0);
    MoveTowards(targetPosition + dragOffset, GameConstants::dragTargetTime);
}

void ResourceItemAvailableState::RestMotionStep() {
    ResourceItem& item = *resourceItem;
    // A job that started or expired while the item was on its way no longer takes it.
    if (item.isPickedUp && item.selectedSlot && item.selectedSlot->isTarget &&
        (!item.selectedSlot->isAvailable || !item.selectedSlot->GetJobItem()))
        item.SetSelectedSlotAsOwner();
    // Without an owner slot to fall back on there is nowhere to go, and the item stays where it
    // is.
    if (!item.selectedSlot) {
        item.SetSelectedSlotAsOwner();
        if (!item.selectedSlot)
            return;
    }
    const Vector3 position = item.GetObject()->GetLocalPosition();
    // Tested per axis, so the reach is a square around the target that the last step aimed at.
    if (std::abs(position.x - targetPosition.x) <= GameConstants::nearSlotDistance &&
        std::abs(position.y - targetPosition.y) <= GameConstants::nearSlotDistance)
        item.Drop(item.selectedSlot);
    // Worked out anew each frame, so that a slot that shifts on the screen is still reached.
    targetPosition = LocalTarget(*item.selectedSlot);
    MoveTowards(targetPosition, GameConstants::snapTargetTime);
}

void ResourceItemInUseState::Startup() {
    ResourceItem& item = *resourceItem;
    item.statusOption = ResourceItem::StatusOption::IN_USE;
    item.SetInteractionEnabled(false);
    item.ShowLineEffects();
    if (item.allocatedSlot)
        item.allocatedSlot->FadeHighlightOut();
}

// Takes down the line effects that Startup put up, whichever state follows.
void ResourceItemInUseState::Shutdown() {
    resourceItem->RemoveLineEffects();
}

void ResourceItemInUseState::OnStart() {
    ResourceItem& item = *resourceItem;
    if (item.allocatedSlot)
        m_Target = item.GetScreenToLocalPosition(*item.allocatedSlot).WithZ(0);
}

void ResourceItemInUseState::OnFrame() {
    ResourceItem& item = *resourceItem;
    ShakeWhenPressed(item);
    // Read before the move, so the drop test below judges where the item stood when the frame
    // began.
    const Vector3 position = item.GetObject()->GetLocalPosition().WithZ(0);
    item.GetObject()->SetLocalPosition(
        Vector3::SmoothDamp(position, m_Target, item.velocity, GameConstants::snapTargetTime,
                            GameConstants::moveMaxSpeed, Time::Delta())
            .WithZ(0));
    // When Drop refuses, the flag stays false and the next frame tries again. Once it succeeds the
    // target becomes local zero, the same resting point that the resetting state glides to.
    if (!m_HasDropped &&
        Vector3::Distance(position, m_Target) < GameConstants::magneticSlotDistance &&
        item.allocatedSlot && item.Drop(item.allocatedSlot)) {
        m_HasDropped = true;
        m_Target = {};
    }
}

// The mask starts empty, and OnFrame fills it as the job's time passes.
void ResourceItemResettingState::Startup() {
    ResourceItem& item = *resourceItem;
    item.statusOption = ResourceItem::StatusOption::RESETTING;
    item.SetInteractionEnabled(false);
    item.SetMaskEnabled(true);
    item.SetMaskAmount(0);
    if (item.ownerSlot && item.ownerSlot->statusInfo)
        item.ownerSlot->statusInfo->SetIsWaiting();
}

// Gives back interaction and leaves the mask off and full, so no half-filled mask carries over to
// the next state.
void ResourceItemResettingState::Shutdown() {
    resourceItem->SetInteractionEnabled(true);
    resourceItem->SetMaskEnabled(false);
    resourceItem->SetMaskAmount(1);
}

void ResourceItemResettingState::OnFrame() {
    constexpr float MaskSpeed = 10;
    ResourceItem& item = *resourceItem;
    ShakeWhenPressed(item);
    const Vector3 position = item.GetObject()->GetLocalPosition();
    // The target repeats the present z, so only x and y move.
    item.GetObject()->SetLocalPosition(Vector3::SmoothDamp(
        position, Vector3(0, 0, position.z), item.velocity, GameConstants::snapTargetTime,
        GameConstants::moveMaxSpeed, Time::Delta()));
    if (!jobItem)
        return;
    const float duration = jobItem->familyData.jobDurationTime;
    // The filled share is passed time over duration, at most 1: 15 of 60 seconds gives 0.25, and
    // 90 of 60 gives 1. A job without duration counts as full, which avoids dividing by zero.
    item.AnimateValueTo(duration > 0 ? std::min(jobItem->passedTime / duration, 1.0f) : 1,
                        MaskSpeed);
}

// Leaves statusOption and interaction as the state before set them.
void ResourceItemCompletedState::Startup() {
    resourceItem->RemoveLineEffects();
}

}
