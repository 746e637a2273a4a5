/*
 * Keeps sitters and kid kits in step with the slots that hold them, both in the side panel and on
 * job cards. The link is stored twice, as the item's allocatedSlot and the slot's allocatedItem,
 * and SetAllocatedSlot and ClearAllocatedSlot change both sides. A move runs from Pickup, which
 * frees the slot and hangs the item under the jobs book, through SetSelectedSlot, which aims it,
 * to Drop, which allocates the new slot, reparents the item and settles a clash with an item
 * already there. Stack counts are read from the scene tree, so reparenting has to come before
 * counting. Invalidate works out the bonus and the badges from the aimed-at slot, and the
 * remaining methods animate looks through motions filed under ids.
 */
#include "minigames/job_board/resources.h"
#include "minigames/job_board/board_motions.h"

#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/mask.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/sorting_override.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/template_manager.h"

LUM_DESCRIBE(Tullova::ResourceSlot, Engine::Behaviour,
             Fields(onContentsChanged, resourceType, highlight, quantityInfo, statusInfo,
                    borderShape, overlayShape, contentsTransform, canvasGroup),
             Watched(allocatedItem, id, isAvailable, isAllocated, isTarget, isVisible))
LUM_DESCRIBE(Tullova::ResourceCharacterSlot, Tullova::ResourceSlot, Fields(characterType))
LUM_DESCRIBE(Tullova::ResourceKidKitSlot, Tullova::ResourceSlot, Fields(kidKitType))
LUM_DESCRIBE(Tullova::ResourceItemState, Engine::Behaviour)
LUM_DESCRIBE(Tullova::PausedResourceItemState, Tullova::ResourceItemState)
LUM_DESCRIBE(Tullova::ResourceItemAvailableState, Tullova::PausedResourceItemState,
             Watched(targetPosition, dragOffset, lastDragTime, hasDragMoved, touchFingerId))
LUM_DESCRIBE(Tullova::ResourceItemInUseState, Tullova::PausedResourceItemState)
LUM_DESCRIBE(Tullova::ResourceItemResettingState, Tullova::PausedResourceItemState)
LUM_DESCRIBE(Tullova::ResourceItemCompletedState, Tullova::ResourceItemState)
LUM_DESCRIBE_ENUM(Tullova::ResourceItem::StatusOption, NONE, IN_USE, RESETTING, AVAILABLE)
LUM_DESCRIBE_ENUM(Tullova::ResourceItem::SlotResourceMatchStatus, NONE, MATCH, NO_MATCH)
LUM_DESCRIBE(Tullova::ResourceItem, Engine::Behaviour,
             Fields(ActiveLineEffectTemplate, onPressed, onReleased, onAllocateChanged,
                    onJobAllocated, onJobDeallocated, droppedAudioClip, pickupAudioClip,
                    shakeAudioClip, resourceType, hitAreaTransform, contentsTransform, icon, mask,
                    maskShape, shadowShape, requiresInfo, rewardInfo, highlightObject, canvasGroup),
             Watched(statusOption, ownerSlot, lastAllocatedSlot, selectedSlot, allocatedSlot, cash,
                     slotMatchStatus, isDragging, isPulsing, isPickedUp, isInteractionEnabled))
LUM_DESCRIBE(Tullova::ResourceCharacterItem, Tullova::ResourceItem, Fields(characterType))
LUM_DESCRIBE(Tullova::ResourceKidKitItem, Tullova::ResourceItem, Fields(kidKitType))

namespace Tullova {

using namespace Dudu;
using namespace Dudu::ComponentExtensions;
using Match = ResourceItem::SlotResourceMatchStatus;

namespace {

// Each id stands for one kind of motion in the owner's motion manager, so removing one, such as
// the shadow fade, leaves the others running.
constexpr char ShakeId[] = "shake";
constexpr char ScaleBounceId[] = "scaleBounce";
constexpr char ScaleToId[] = "scaleTo";
constexpr char ScalePulseEndId[] = "scalePulseEnd";
constexpr char ShadowAlphaId[] = "shadowAlpha";
constexpr char MoveOffsetId[] = "moveOffset";
constexpr char BorderColorId[] = "borderColor";
constexpr char OverlayColorId[] = "overlayColor";
constexpr char ResourceAnimateInId[] = "animateIn";

constexpr float PickedUpScale = 1.2f;
constexpr float PickupTime = 0.7f;
constexpr float LiftTime = 0.5f;
constexpr float LiftOffset = 8;
constexpr float FadeTime = 0.5f;
constexpr float ResourceShakeDegrees = 5;
constexpr float ResourceShakeTime = 0.2f;

// Goes from world to screen to canvas through the canvas's own view camera. Without a canvas the
// world point comes back unchanged, so the result is then not in canvas space.
Vector3 ToCanvasPosition(const Ref<Canvas>& rootCanvas, Vector3 world) {
    if (!rootCanvas)
        return world;
    const Ref<Camera> camera = rootCanvas->GetViewCamera();
    const Vector2 screen = ScreenPoints::FromWorld(world, camera);
    return CanvasExtensions::ScreenToCanvasPosition(rootCanvas, screen);
}

/// The picture of the type that a job slot asks for.
Ref<Template> IconFor(const ResourceSlot& slot) {
    // The base slot knows only the broad resource type, so the concrete class decides which
    // template to fetch. Any other kind of slot gives an empty template, which Invalidate tests
    // for before it builds a badge.
    const Ref<BabysitterHeroesTemplateManager> templates =
        BabysitterHeroesTemplateManager::Instance();
    if (const auto* sitter = dynamic_cast<const ResourceCharacterSlot*>(&slot))
        return templates->GetResourceCharacterIconTemplate(sitter->characterType);
    if (const auto* kit = dynamic_cast<const ResourceKidKitSlot*>(&slot))
        return templates->GetResourceKidKitIconTemplate(kit->kidKitType);
    return {};
}

}

void ResourceSlot::OnCreate() {
    // One counter serves both kinds of slot, so a sitter slot and a kit slot never share an id
    // within a run.
    id = slotId++;
    MotionsOf(*this);
}

void ResourceSlot::OnStart() {
    rootCanvas = GetComponentInParent<Canvas>();
    if (rootCanvas)
        rootCanvas = rootCanvas->GetRootCanvas();
    // Sets the first count without the bounce that UpdateInventoryInfo plays. The number shows
    // from two items up: a stack of 1 hides it, a stack of 2 shows it.
    if (quantityInfo) {
        const int count = ResourcesCount();
        quantityInfo->SetVisible(count > 1);
        quantityInfo->SetCurrentValue(count);
    }
}

// Repeating the call for the same item raises no events. A different item takes over without the
// former one being told; that one keeps its own allocatedSlot until CheckSwapAllocatedSlot or a
// later move sends it on.
void ResourceSlot::SetAllocated(Ref<ResourceItem> item) {
    if (isAllocated && allocatedItem == item)
        return;
    // The fields change before the events run, so listeners that read the slot see the new holder.
    isAllocated = true;
    allocatedItem = item;
    onContentAdded(item);
    onContentsChanged();
}

// Only the current holder can empty the slot. If B has settled on A's place, allocatedItem is B,
// so A's later departure changes nothing here and B stays counted.
void ResourceSlot::SetDeallocated(Ref<ResourceItem> item) {
    if (!isAllocated || allocatedItem != item)
        return;
    isAllocated = false;
    allocatedItem = {};
    onContentRemoved(item);
    onContentsChanged();
}

// Reads the scene tree rather than allocatedItem, so an item counts where it is parented, even if
// another item holds the slot.
std::vector<Ref<ResourceItem>> ResourceSlot::ResourceItems() const {
    std::vector<Ref<ResourceItem>> items =
        contentsTransform->GetComponentsInChildren<ResourceItem>(Search::WithInactive);
    // Objects already marked for destruction are left out, or they would still swell the stack's
    // count.
    std::erase_if(items,
                  [](const Ref<ResourceItem>& item) { return item->GetObject()->IsDoomed(); });
    return items;
}

// Call it after an item has been reparented, since the count comes from the children of
// contentsTransform.
void ResourceSlot::UpdateInventoryInfo() {
    if (!quantityInfo)
        return;
    const int count = ResourcesCount();
    quantityInfo->SetVisible(count > 1);
    quantityInfo->SetCurrentValue(count);
    quantityInfo->PlayBounce(1);
}

// Inactive parents are searched too, so the card is found even while it is hidden.
Ref<JobItem> ResourceSlot::GetJobItem() const {
    return GetComponentInParent<JobItem>(Search::WithInactive);
}

Vector3 ResourceSlot::WorldPosition() const {
    return GetObject()->GetPosition();
}

// Falls back to the nearest canvas above when OnStart has not yet found the root one.
Vector3 ResourceSlot::CanvasPosition() const {
    return ToCanvasPosition(rootCanvas ? rootCanvas : GetComponentInParent<Canvas>(),
                            WorldPosition());
}

// Changes the alpha only. The object stays active, and the items in it still count.
void ResourceSlot::SetVisible(bool value) {
    isVisible = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

// Pulsing is switched on by the start of the fade, so the glow already pulses while it appears.
void ResourceSlot::FadeHighlightIn() {
    if (!highlight)
        return;
    highlight->SetAlpha(1, true, 0, FadeTime, {this, [this] { highlight->SetPulseEnabled(true); }});
}

void ResourceSlot::FadeHighlightOut() {
    if (!highlight)
        return;
    // Pulsing stops only when the fade has finished, so the glow does not freeze while it is still
    // seen.
    highlight->SetAlpha(0, true, 0, FadeTime, {},
                        {this, [this] { highlight->SetPulseEnabled(false); }});
}

// A running fade is removed even when the new colour is set at once; otherwise it would go on and
// overwrite that colour in later frames.
void ResourceSlot::SetBorderColor(Color color, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(BorderColorId);
    if (!borderShape)
        return;
    if (!isAnimated) {
        borderShape->SetColor(color);
        return;
    }
    AddMotionById(*this,
                  MakeMotion<ColorGraphicMotion>({.duration = duration, .startDelay = startDelay},
                                                 borderShape, color),
                  BorderColorId);
}

// Works like SetBorderColor but under its own id, so border and overlay can fade at the same time
// without cancelling each other.
void ResourceSlot::SetOverlayColor(Color color, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(OverlayColorId);
    if (!overlayShape)
        return;
    if (!isAnimated) {
        overlayShape->SetColor(color);
        return;
    }
    AddMotionById(*this,
                  MakeMotion<ColorGraphicMotion>({.duration = duration, .startDelay = startDelay},
                                                 overlayShape, color),
                  OverlayColorId);
}

// Puts the slot in its starting pose at once: unseen, 1.25 times its size and slightly turned. The
// turn straightens in 0.3 seconds while the scale springs back over a full second.
void ResourceSlot::AnimateIn(float startDelay) {
    constexpr float StartScale = 1.25f;
    constexpr float SpringTime = 1;
    constexpr float TurnTime = 0.3f;
    const Ref<SceneObject> object = GetObject();
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    object->SetLocalScale(Vector3::One * StartScale);
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 5)});
    const auto scale =
        MakeMotion<ScaleMotion>({SpringTime, Elastic::easeOut}, Vector3::One, object);
    const auto turn = MakeMotion<RotationMotion>({TurnTime}, Vector3(), object, true);
    const auto group = MakeGroup({scale, turn}, MotionTarget(object));
    group->startDelay = startDelay;
    // The slot becomes visible only when the group starts, after startDelay, so slots given
    // growing delays appear one after another. isVisible is not touched.
    group->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(1);
                      }};
    AddMotionById(*this, group, ResourceAnimateInId);
}

// Destroys the scene objects only: isAllocated and allocatedItem keep their values, and no event
// is raised.
void ResourceSlot::ClearContents() {
    contentsTransform->DestroyChildren();
}

// A kid kit fails the cast and gives false before any sitter field is read. A sitter must agree in
// both resourceType and characterType.
bool ResourceCharacterSlot::IsMatch(const ResourceItem& item) const {
    const auto* sitter = dynamic_cast<const ResourceCharacterItem*>(&item);
    return sitter && item.resourceType == resourceType && sitter->characterType == characterType;
}

bool ResourceKidKitSlot::IsMatch(const ResourceItem& item) const {
    const auto* kit = dynamic_cast<const ResourceKidKitItem*>(&item);
    return kit && item.resourceType == resourceType && kit->kidKitType == kidKitType;
}

// GetComponent looks on the state's own object, so a state has to be added to the same object as
// its item.
void ResourceItemState::OnCreate() {
    resourceItem = GetComponent<ResourceItem>();
}

void ResourceItem::OnCreate() {
    // The rest position from which MoveOffsetTo measures and to which MoveOffsetToCenter returns.
    // It has to be read before the first lift moves the contents.
    contentsOriginPosition = contentsTransform ? contentsTransform->GetLocalPosition() : Vector3();
    MotionsOf(*this);
    // Records the sorting of the canvases inside the item, leaving out one on the item itself,
    // which the sorting override handles as currentCanvas. Canvases that join the item later are
    // not in the map and so are not lifted with it.
    for (const Ref<Canvas>& canvas : GetComponentsInChildren<Canvas>(Search::WithInactive)) {
        if (canvas->GetObject() != GetObject())
            canvasSortingOrderDictionary[canvas] = {EnumName(canvas->GetSortingLayer()),
                                                    canvas->GetSortingOrder()};
    }
}

void ResourceItem::OnStart() {
    rootCanvas = GetComponentInParent<Canvas>();
    if (rootCanvas)
        rootCanvas = rootCanvas->GetRootCanvas();
}

// The player is looked up among the parents at each call, so the item must hang below one to be
// heard. Pickup and Drop call this after they have reparented the item.
void ResourceItem::PlaySound(const Ref<AudioClip>& clip) {
    if (!clip)
        return;
    if (const Ref<AudioPlayer> player = GetComponentInParent<AudioPlayer>())
        player->PlayAudio(clip);
}

void ResourceItem::SetAvailableState() {
    SetState<ResourceItemAvailableState>();
}

void ResourceItem::SetInUseState() {
    SetState<ResourceItemInUseState>();
}

void ResourceItem::SetCompletedState() {
    SetState<ResourceItemCompletedState>();
}

// The job is handed over before the state's Startup runs, so Startup can already rely on jobItem.
void ResourceItem::SetWaitingForAvailableState(Ref<JobItem> jobItem) {
    SetState<ResourceItemResettingState>(
        [jobItem](ResourceItemResettingState& state) { state.jobItem = jobItem; });
}

// Does nothing on a second call, so the sound, the growth and the lift cannot start twice. Call
// SetAllocatedSlotToLast before this if the old place is to be remembered, since allocatedSlot is
// emptied here.
bool ResourceItem::Pickup() {
    if (isPickedUp)
        return false;
    isPickedUp = true;
    ClearAllocatedSlot();
    SetParentToJobsBook();
    // Has to follow the reparenting, because the count looks at the stack's children. Lifting one
    // of three then shows 2, and lifting one of two hides the number.
    UpdateSlotInventoryInfo();
    SetRenderingSortingOverride(SortingLayerName::DEFAULT, 5);
    const auto grow = MakeMotion<ScaleMotion>(
        {PickupTime, Elastic::easeOut}, Vector3(PickedUpScale, PickedUpScale, 1), GetObject());
    AddMotionById(*this, grow, ScaleToId);
    SetShadowAlpha(1, true, 0, LiftTime);
    MoveOffsetTo(LiftOffset, true, 0, LiftTime);
    PlaySound(pickupAudioClip);
    return true;
}

// With an empty slot the item ends the pickup but stays under its present parent, as there is no
// allocated slot to move it to.
bool ResourceItem::Drop(Ref<ResourceSlot> slot) {
    if (!isPickedUp)
        return false;
    isPickedUp = false;
    // Comes before the reparenting, which reads allocatedSlot to find the new parent.
    SetAllocatedSlot(slot);
    ClearRenderingSortingOverride();
    SetParentToAllocatedSlot();
    UpdateSlotInventoryInfo();
    // The swap counts the slot's children, so this item must already be among them. It is skipped
    // while isDragging is still set.
    if (!isDragging)
        CheckSwapAllocatedSlot();
    AddMotionById(*this,
                  MakeMotion<ScaleMotion>({PickupTime, Bounce::easeOut}, Vector3::One, GetObject()),
                  ScaleToId);
    SetShadowAlpha(0, true, 0, LiftTime);
    MoveOffsetToCenter(true, 0, LiftTime);
    PlaySound(droppedAudioClip);
    return true;
}

void ResourceItem::ClearAllocatedSlot() {
    if (!allocatedSlot)
        return;
    // Kept in a local because allocatedSlot is emptied before the search for another item in that
    // slot.
    const Ref<ResourceSlot> left = allocatedSlot;
    // The slot's own events run here, while allocatedSlot still names it. onAllocateChanged
    // follows only when both sides are up to date.
    left->SetDeallocated(this);
    allocatedSlot = {};
    // An item that settled on a filled place and moved on leaves the place to the one still in
    // it, or the card would never count as staffed.
    for (const Ref<ResourceItem>& other : left->ResourceItems()) {
        // This item may still be a child of the slot, so it is passed over. The other must also
        // name the slot as its own; merely lying in its contents is not enough.
        if (other != this && other->allocatedSlot == left) {
            left->SetAllocated(other);
            break;
        }
    }
    onAllocateChanged();
}

// A move between two slots raises onAllocateChanged twice: first from ClearAllocatedSlot, with no
// slot, then at the end with the new one. The badges are not refreshed here, so SwapToSlot calls
// Invalidate itself.
void ResourceItem::SetAllocatedSlot(Ref<ResourceSlot> slot) {
    if (slot == allocatedSlot)
        return;
    ClearAllocatedSlot();
    // The aim is set directly, without the highlight fades that SetSelectedSlot plays.
    selectedSlot = allocatedSlot = slot;
    if (slot)
        slot->SetAllocated(this);
    // The manager is told even when the new slot is empty. A bare ClearAllocatedSlot, as in
    // Pickup, does not reach it.
    if (const auto manager = BabysitterHeroesGameManager::Instance())
        manager->onResourceSlotAllocationChanged(slot);
    onAllocateChanged();
}

void ResourceItem::SetSelectedSlot(Ref<ResourceSlot> slot) {
    if (slot == selectedSlot)
        return;
    // Only slots on job cards glow; aiming at the side panel just puts out the previous glow.
    if (selectedSlot && selectedSlot->isTarget)
        selectedSlot->FadeHighlightOut();
    selectedSlot = slot;
    if (selectedSlot && selectedSlot->isTarget)
        selectedSlot->FadeHighlightIn();
    // Runs after selectedSlot has changed, since the match and the bonus are read from it.
    Invalidate();
}

// Must run before Pickup empties allocatedSlot. A side panel slot is stored as none, so a later
// swap sends the other item home instead of into this item's stack.
void ResourceItem::SetAllocatedSlotToLast() {
    lastAllocatedSlot = IsAllocatedToTarget() ? allocatedSlot : Ref<ResourceSlot>();
}

// If A leaves card 1 and lands on B's place on card 2, B moves to A's old place on card 1. If A
// came from its stack, or was put back on the very slot it left, B goes to its own stack.
void ResourceItem::CheckSwapAllocatedSlot() {
    if (!IsAllocatedToTarget() || allocatedSlot->ResourcesCount() <= 1)
        return;
    Ref<ResourceItem> other;
    for (const Ref<ResourceItem>& item : allocatedSlot->ResourceItems()) {
        if (item != this) {
            other = item;
            break;
        }
    }
    if (!other)
        return;
    // The other item takes the place that this one left, if that is still open; else it goes
    // home.
    if (lastAllocatedSlot && lastAllocatedSlot != other->allocatedSlot &&
        lastAllocatedSlot->isAvailable && lastAllocatedSlot->GetJobItem())
        other->SwapToSlot(lastAllocatedSlot);
    else
        other->ResetToOwnerSlot();
}

// Moves an item that was not picked up, so there is no sound and no lift. The order matters: the
// parent follows from the allocation, the count from the parent, and the badges from the new aim.
// With an empty slot the item is freed but keeps its parent.
void ResourceItem::SwapToSlot(Ref<ResourceSlot> slot) {
    SetAllocatedSlot(slot);
    SetParentToAllocatedSlot();
    UpdateSlotInventoryInfo();
    Invalidate();
}

// Takes the item out of its slot's children, so the slot stops counting it while it is carried.
void ResourceItem::SetParentToJobsBook() {
    const Ref<JobsBook> book = JobsBook::Current();
    if (book && GetObject()->GetParent() != book->GetObject())
        GetObject()->SetParent(book->GetObject(), true);
}

void ResourceItem::SetParentToAllocatedSlot() {
    if (allocatedSlot && GetObject()->GetParent() != allocatedSlot->contentsTransform)
        GetObject()->SetParent(allocatedSlot->contentsTransform, true);
}

// Refreshes the item's own stack whichever slot it enters or leaves, as that is where the number
// is shown.
void ResourceItem::UpdateSlotInventoryInfo() {
    if (ownerSlot)
        ownerSlot->UpdateInventoryInfo();
}

void ResourceItem::Invalidate() {
    // Badges appear only for places on job cards. Aimed at its stack, or at nothing, the item
    // falls through to the reset at the end.
    if (selectedSlot && selectedSlot->isTarget) {
        const Match status = SlotMatchesType(selectedSlot.Get());
        const Ref<JobItem> job = selectedSlot->GetJobItem();
        // A slot that belongs to no card gives a bonus of 0.
        const int bonus = job ? job->familyData.cashResourceBonus : 0;
        // A match that moves to another family's card still brings that family's bonus.
        if (status != slotMatchStatus || (status == Match::MATCH && cash != bonus)) {
            slotMatchStatus = status;
            // Example: an item that matches a card with a bonus of 5 and then a matching card with
            // 8 keeps the status MATCH, but 5 differs from 8, so cash becomes 8 and the badge
            // counts to it.
            if (status == Match::MATCH) {
                cash = bonus;
                if (rewardInfo) {
                    rewardInfo->AnimateValueTo(cash, RewardCountTime);
                    SetRewardInfoVisible(true);
                    PlayTickBounce();
                }
                if (requiresInfo)
                    requiresInfo->SetAlpha(0);
                return;
            }
            if (status == Match::NONE)
                return;
            cash = 0;
            if (rewardInfo) {
                // The count-up is stopped first, so it cannot write over the zero.
                rewardInfo->StopAnimateValueTo();
                rewardInfo->SetCurrentValue(0);
                SetRewardInfoVisible(false);
            }
            if (requiresInfo) {
                requiresInfo->SetAlpha(1);
                // Removes the picture left by an earlier slot before the one wanted now is built
                // below.
                requiresInfo->ClearContents();
            }
        } else if (status != Match::NO_MATCH) {
            // An unchanged match with the same bonus ends here, so repeated calls do not restart
            // the count or the bounce.
            return;
        }
        // Reached on each call while the item does not match, because the aim may have gone from
        // one wrong slot to another that asks for something else. CreateContent refuses a picture
        // already shown, so the badge bounces only when the picture changes.
        if (requiresInfo) {
            if (const Ref<Template> wanted = IconFor(*selectedSlot);
                wanted && requiresInfo->CreateContent(wanted))
                PlayRequiresInfoBounce();
        }
        return;
    }
    // Without an earlier match or mismatch there is nothing to undo.
    if (slotMatchStatus == Match::NONE)
        return;
    cash = 0;
    slotMatchStatus = Match::NONE;
    if (rewardInfo) {
        rewardInfo->SetCurrentValue(0);
        rewardInfo->StopAnimateValueTo();
        SetRewardInfoVisible(false);
    }
    if (requiresInfo)
        requiresInfo->SetAlpha(0);
}

void ResourceItem::SetRewardInfoVisible(bool value) {
    if (rewardInfo)
        rewardInfo->SetVisible(value);
}

void ResourceItem::SetRequiresInfoVisible(bool value) {
    if (requiresInfo)
        requiresInfo->SetVisible(value);
}

void ResourceItem::PlayTickBounce() {
    if (rewardInfo)
        rewardInfo->PlayBounce();
}

void ResourceItem::PlayRequiresInfoBounce() {
    if (requiresInfo)
        requiresInfo->PlayBounce();
}

void ResourceItem::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    // Both flags go together: the item stops reacting and stops taking the pointer.
    if (canvasGroup) {
        canvasGroup->SetInteractable(value);
        canvasGroup->SetTakesPointer(value);
    }
    // The borders follow the flag, so an item that cannot be handled is also drawn without them.
    if (icon)
        icon->SetBorderVisible(value);
    if (requiresInfo)
        requiresInfo->SetBorderVisible(value);
}

Vector3 ResourceItem::WorldPosition() const {
    return GetObject()->GetPosition();
}

Vector3 ResourceItem::ScreenPosition() const {
    const Ref<Canvas> canvas = rootCanvas ? rootCanvas : GetComponentInParent<Canvas>();
    return Vector3(
        ScreenPoints::FromWorld(WorldPosition(), canvas ? canvas->GetViewCamera() : Ref<Camera>()));
}

Vector3 ResourceItem::CanvasPosition() const {
    return ToCanvasPosition(rootCanvas ? rootCanvas : GetComponentInParent<Canvas>(),
                            WorldPosition());
}

// The answer holds only for the present parent and has to be worked out again after a reparenting.
// If the point cannot be converted, the parent's origin is returned, which a caller cannot tell
// from a real hit there.
Vector3 ResourceItem::GetScreenToLocalPosition(Vector3 screenPoint) const {
    const Ref<SceneObject> parent = GetObject()->GetParent();
    const Ref<Canvas> canvas = rootCanvas ? rootCanvas : GetComponentInParent<Canvas>();
    const std::optional<Vector2> local = ScreenPoints::ToLocal(
        parent, screenPoint.XY(), canvas ? canvas->GetViewCamera() : Ref<Camera>());
    return Vector3(local.value_or(Vector2()));
}

// Passes through screen space, so slot and item may sit under quite different parents.
Vector3 ResourceItem::GetScreenToLocalPosition(const ResourceSlot& slot) const {
    const Ref<Canvas> canvas = rootCanvas ? rootCanvas : GetComponentInParent<Canvas>();
    return GetScreenToLocalPosition(Vector3(ScreenPoints::FromWorld(
        slot.WorldPosition(), canvas ? canvas->GetViewCamera() : Ref<Camera>())));
}

// The amount scales a base of 5 degrees, so 2 asks for 10. The rotation is set to zero first, or a
// shake that interrupts another would start from a tilted pose.
void ResourceItem::PlayShake(float amount, int repeatTotal) {
    MotionsOf(*this)->RemoveById(ShakeId);
    contentsTransform->SetLocalEulerAngles({});
    AddMotionById(*this,
                  MotionUtil::Shake(amount * ResourceShakeDegrees, ResourceShakeTime, repeatTotal,
                                    contentsTransform),
                  ShakeId);
    PlaySound(shakeAudioClip);
}

void ResourceItem::StopShake() {
    constexpr float ReturnTime = 0.6f;
    const Ref<MotionManager> motions = MotionsOf(*this);
    // Without a motion under the shake id there is no tilt to undo, so no return is started.
    if (std::ranges::none_of(motions->GetMotions(),
                             [](const MotionPtr& motion) { return motion->id == ShakeId; }))
        return;
    // The return turn uses the shake's own id, so a new PlayShake removes it as well.
    AddMotionById(
        *this,
        MakeMotion<RotationMotion>({ReturnTime, Back::easeOut}, Vector3(), contentsTransform, true),
        ShakeId);
}

// The amount is ignored and the bounce has a fixed size. It scales the contents, not the item's
// object, so it does not disturb the growth from Pickup. Resetting to full size first keeps quick
// repeats from building on a half-finished bounce.
void ResourceItem::PlayBounce(float) {
    MotionsOf(*this)->RemoveById(ScaleBounceId);
    contentsTransform->SetLocalScale(Vector3::One);
    AddMotionById(*this, MotionUtil::ScaleBounce(0.1f, 0.1f, 0.05f, contentsTransform),
                  ScaleBounceId);
}

void ResourceItem::PlayPulse() {
    if (isPulsing)
        return;
    isPulsing = true;
    if (!GetComponent<ScalePulse>())
        AddComponent<ScalePulse>();
    // Drops the return to normal size left by an earlier StopPulse, which would otherwise pull
    // against the new pulse.
    MotionsOf(*this)->RemoveById(ScalePulseEndId);
}

void ResourceItem::StopPulse() {
    constexpr float ReturnTime = 0.3f;
    if (!isPulsing)
        return;
    isPulsing = false;
    // Removed at once rather than later: PlayPulse adds a pulse only if it finds none, so a
    // lingering one would leave a quick restart without its effect.
    if (const Ref<ScalePulse> pulse = GetComponent<ScalePulse>())
        DestroyNow(pulse);
    AddMotionById(
        *this, MakeMotion<ScaleMotion>({ReturnTime, Elastic::easeOut}, Vector3::One, GetObject()),
        ScalePulseEndId);
}

// Only the alpha changes; the shadow keeps its colour. A running fade is removed first, as in
// SetBorderColor.
void ResourceItem::SetShadowAlpha(float alpha, bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(ShadowAlphaId);
    if (!shadowShape)
        return;
    if (!isAnimated) {
        shadowShape->SetColor(shadowShape->GetColor().WithAlpha(alpha));
        return;
    }
    AddMotionById(*this,
                  MakeMotion<AlphaGraphicMotion>({.duration = duration, .startDelay = startDelay},
                                                 alpha, shadowShape),
                  ShadowAlphaId);
}

// Measured from the rest position, not the current one, so asking twice for 8 still gives 8 above
// rest. Only the contents move, which leaves the item's own position free for dragging.
void ResourceItem::MoveOffsetTo(float value, bool isAnimated, float startDelay, float duration) {
    const Vector3 target = contentsOriginPosition + Vector3(0, value, 0);
    MotionsOf(*this)->RemoveById(MoveOffsetId);
    if (!isAnimated) {
        contentsTransform->SetLocalPosition(target);
        return;
    }
    const auto move = MakeMotion<PositionMotion>(
        {.duration = duration, .ease = Back::easeOut, .startDelay = startDelay}, target,
        contentsTransform, true);
    move->SetEaseParams(3, 0);
    AddMotionById(*this, move, MoveOffsetId);
}

// Shares its id with MoveOffsetTo, so a lift and a return cancel each other instead of both moving
// the contents.
void ResourceItem::MoveOffsetToCenter(bool isAnimated, float startDelay, float duration) {
    MotionsOf(*this)->RemoveById(MoveOffsetId);
    if (!isAnimated) {
        contentsTransform->SetLocalPosition(contentsOriginPosition);
        return;
    }
    AddMotionById(*this,
                  MakeMotion<PositionMotion>({.duration = duration, .startDelay = startDelay},
                                             contentsOriginPosition, contentsTransform, true),
                  MoveOffsetId);
}

void ResourceItem::SetRenderingSortingOverride(std::string_view layerName, int sortingOrder) {
    currentCanvas = Dudu::SetSortingOverride(GetObject(), currentCanvas, layerName, sortingOrder);
    for (const auto& [canvas, sorting] : canvasSortingOrderDictionary) {
        // A canvas recorded in OnCreate may have been destroyed since, for example with a replaced
        // picture.
        if (!canvas)
            continue;
        canvas->SetSortingLayer(currentCanvas->GetSortingLayer());
        // Adds to the recorded order, not the current one, so repeated calls do not pile up. With
        // an override of 5, an inner canvas recorded at 2 is drawn at 7, still above the item's
        // own.
        canvas->SetSortingOrder(sortingOrder + sorting.sortingOrder);
    }
}

void ResourceItem::ClearRenderingSortingOverride() {
    if (!currentCanvas)
        return;
    Dudu::ClearSortingOverride(currentCanvas);
    for (const auto& [canvas, sorting] : canvasSortingOrderDictionary) {
        if (!canvas)
            continue;
        // The layer was recorded by name; one that cannot be parsed falls back to the default
        // layer.
        canvas->SetSortingLayer(
            ParseEnum<SortingLayer>(sorting.sortingLayerName).value_or(SortingLayer::Default));
        canvas->SetSortingOrder(sorting.sortingOrder);
    }
}

void ResourceItem::ShowLineEffects() {
    // The earlier effect goes first, so an item holds one at most.
    RemoveLineEffects();
    if (!ActiveLineEffectTemplate)
        return;
    lineEffectObject = Instantiate(ActiveLineEffectTemplate, GetObject());
    // Round the picture, under the badges on its edge: the bonus and what the slot asks for.
    if (contentsTransform)
        lineEffectObject->SetSiblingIndex(contentsTransform->GetSiblingIndex() + 1);
}

void ResourceItem::RemoveLineEffects() {
    if (lineEffectObject)
        Destroy(lineEffectObject);
    lineEffectObject = {};
}

void ResourceItem::SetMaskEnabled(bool value) {
    if (mask)
        mask->SetEnabled(value);
    if (maskShape) {
        maskShape->SetEnabled(value);
        maskShape->MarkMeshDirty();
    }
}

void ResourceItem::SetMaskAmount(float value) {
    if (!maskShape)
        return;
    // Turns the shown share into the angle where the circle begins: 1 gives 0 degrees, 0.25 gives
    // 270 and 0 gives 360, which leaves nothing. The value is not clamped, so callers keep it
    // between 0 and 1.
    maskShape->startAngle = (1 - value) * 360;
    maskShape->MarkMeshDirty();
}

// One step of an easing, to be called each frame. With a speed of 5 and a frame of 0.02 seconds it
// covers a tenth of the gap: from 360 degrees towards 180, for a value of 0.5, it goes to 342. The
// steps shrink near the target, so use SetMaskAmount where the exact value matters.
void ResourceItem::AnimateValueTo(float value, float speed) {
    if (!maskShape)
        return;
    maskShape->startAngle =
        Math::Lerp(maskShape->startAngle, (1 - value) * 360, Time::Delta() * speed);
    maskShape->MarkMeshDirty();
}

void ResourceItem::SetHighlightVisible(bool value) {
    if (!highlightObject)
        return;
    highlightObject->SetActive(value);
    // The pulse is looked up after the object has been switched on, and is rewound so that the
    // highlight always begins the same way.
    if (value) {
        if (const Ref<ColorGraphicPulse> pulse =
                highlightObject->GetComponentInChildren<ColorGraphicPulse>())
            pulse->ResetToStart();
    }
}

void ResourceItem::SetDisplayOrderToFront() {
    // The children include the item itself, so the last index is one less than their number: 3
    // among four. The item must have a parent.
    GetObject()->SetSiblingIndex(int(GetObject()->GetParent()->GetChildren().size()) - 1);
}

// Halts the item's motions only. The current state is a separate component with its own Pause.
void ResourceItem::Pause() {
    MotionsOf(*this)->Pause();
}

void ResourceItem::Resume() {
    MotionsOf(*this)->Resume();
}

// Does not compare the new type with the aimed-at slot; the match and the badges change when
// Invalidate next runs.
void ResourceCharacterItem::SetType(ResourceCharacterType type) {
    characterType = type;
    if (icon)
        icon->CreateContent(
            BabysitterHeroesTemplateManager::Instance()->GetResourceCharacterIconTemplate(type));
}

// An empty slot fails the cast and counts as NO_MATCH before it is read. The result is never NONE,
// which Invalidate uses for an item not aimed at a job.
Match ResourceCharacterItem::SlotMatchesType(const ResourceSlot* slot) const {
    const auto* sitterSlot = dynamic_cast<const ResourceCharacterSlot*>(slot);
    if (!sitterSlot || slot->resourceType != resourceType ||
        sitterSlot->characterType != characterType)
        return Match::NO_MATCH;
    return Match::MATCH;
}

void ResourceKidKitItem::SetType(ResourceKidKitType type) {
    kidKitType = type;
    if (icon)
        icon->CreateContent(
            BabysitterHeroesTemplateManager::Instance()->GetResourceKidKitIconTemplate(type));
}

// Follows the sitter's rule: a sitter's place, or no slot at all, is a mismatch whatever kit this
// is.
Match ResourceKidKitItem::SlotMatchesType(const ResourceSlot* slot) const {
    const auto* kitSlot = dynamic_cast<const ResourceKidKitSlot*>(slot);
    if (!kitSlot || slot->resourceType != resourceType || kitSlot->kidKitType != kidKitType)
        return Match::NO_MATCH;
    return Match::MATCH;
}

}
