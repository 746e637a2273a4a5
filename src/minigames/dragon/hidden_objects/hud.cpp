/*
 * Runs the search HUD: penalties on the clock, the recharging hint button, the count of objects
 * left, and the strip of kinds to find. The strip's SetData creates and places an entry for each
 * record; each entry then listens to the manager's onItemFound and reacts only to its own id. New
 * counts arrive inside the records, so nothing here subtracts from them. A seek runs over several
 * frames: ScrollToItem picks the entry, OnFrame steers the scroll view, and CheckInView supplies
 * the distances both depend on. The strip must be filled before ScrollToItem is called, since a
 * kind without an entry throws.
 */
#include "minigames/dragon/hidden_objects/hud.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"

LUM_DESCRIBE(Camouflage::CamouflageClockAddTime, Skarnel::SkarnelClockAddTime)
LUM_DESCRIBE(Camouflage::CamouflageClock, Skarnel::SkarnelClock)
LUM_DESCRIBE(Camouflage::CamouflageHintButton, Dudu::DefaultButton,
             Fields(maskCircle, waitDurationTime), Watched(passedTime, isActive, isReady))
LUM_DESCRIBE(Camouflage::CamouflageRemainingItemInfo, Engine::Behaviour,
             Fields(numTextField, doneObject))
LUM_DESCRIBE(Camouflage::CamouflageHiddenItemFoundHighlight, Engine::Behaviour,
             Fields(backgroundImage))
LUM_DESCRIBE(Camouflage::CamouflageHiddenItem, Engine::Behaviour,
             Fields(FoundHighlightTemplate, qtyTextField, strikeLine, qtyContainerObject,
                    imageContainerTransform, iconContainerCanvasGroup, containerImage,
                    inactiveContainerImage),
             Watched(isInView, distanceFromView, data))
LUM_DESCRIBE(Camouflage::CamouflageHiddenItemList, Engine::Behaviour,
             Fields(ItemTemplate, containerTransform, itemWidth, itemPadding, scrollRect,
                    viewDistanceBuffer),
             Watched(currentItems, seekingItem))

namespace Camouflage {
namespace {

using namespace Dudu;

// The share of the remaining angle closed per second: a frame of 0.02 s moves the disc 0.02 * 20 =
// 40% of the way to its goal.
constexpr float RefillFollowRate = 20;
constexpr float ReadyPulseOffset = 0.2f;
constexpr float ReadyPulseSeconds = 0.13f;
constexpr int ReadyPulseRepeats = 3;
constexpr float PressedVolume = 6;
constexpr float CounterBounceScale = 1.3f;
constexpr float CounterBounceSeconds = 1.5f;
constexpr float HighlightAlpha = 0.5f;
constexpr float HighlightWidth = 1.2f;
constexpr float HighlightShrinkSeconds = 0.2f;
constexpr float HighlightFadeSeconds = 0.4f;
constexpr float HighlightFadeDelay = 0.1f;
constexpr float EntryBounceScale = 1.2f;
constexpr float EntryBounceSeconds = 0.2f;
// Scroll speed for each unit of distance left, so a seek slows down as it nears the entry.
constexpr float SeekRate = 10;

// Silent when the running mini-game is not a SkarnelMiniGameBaseManager.
void PlayHudSound(std::string_view name, float volume = 1) {
    if (const Ref<Skarnel::SkarnelMiniGameBaseManager> manager =
            Minigames::MiniGameBase::Instance().As<Skarnel::SkarnelMiniGameBaseManager>())
        manager->PlayAudio(std::string(name), volume);
}

Ref<MotionManager> HudDriver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

}

void CamouflageClock::AddPenaltyTime(float timeValue, CamouflageSessionData& session) {
    session.passedTime += timeValue;
    ShowAddedTime(timeValue);
}

void CamouflageHintButton::SetStartAngle(float angle) {
    if (!maskCircle)
        return;
    maskCircle->startAngle = angle;
    // The angle is written straight to a field, so the mesh has to be marked for rebuilding by
    // hand.
    maskCircle->MarkMeshDirty();
}

void CamouflageHintButton::StartClock() {
    passedTime = 0;
    isActive = true;
    isReady = false;
    SetInteractionEnabled(false);
    // An angle of 0 is the whole disc. The follow in OnFrame then swings it quickly towards 360,
    // so the disc is seen to empty before it slowly refills.
    SetStartAngle(0);
}

void CamouflageHintButton::ResetToStart() {
    passedTime = 0;
    isActive = isReady = false;
    SetInteractionEnabled(false);
    SetAlpha(1);
    SetStartAngle(0);
}

void CamouflageHintButton::OnFrame() {
    if (isReady || !isActive)
        return;
    passedTime += Time::Delta();
    // A wait of zero or less counts as done, which avoids the division and makes the button ready
    // on its first active frame.
    const float done = waitDurationTime > 0 ? std::min(passedTime / waitDurationTime, 1.f) : 1.f;
    // With a wait of 10 s, 2.5 s passed gives done = 0.25 and a goal of 270, so a quarter of the
    // disc is drawn.
    const float goal = (1 - done) * 360;
    if (passedTime >= waitDurationTime) {
        SetInteractionEnabled(true);
        isReady = true;
        passedTime = waitDurationTime;
        // The last step jumps to the goal, because the early return above stops the follow from
        // running once isReady is set.
        SetStartAngle(goal);
        HudDriver(GetObject())
            ->Add(MotionUtil::ScalePulse(ReadyPulseOffset, ReadyPulseSeconds, ReadyPulseRepeats,
                                         GetObject()));
        PlayHudSound("shake");
        return;
    }
    // The angle closes part of the gap each frame instead of jumping. The cap at 1 keeps a frame
    // longer than 0.05 s from overshooting the goal.
    if (maskCircle)
        SetStartAngle(maskCircle->startAngle + (goal - maskCircle->startAngle) *
                                                   std::min(Time::Delta() * RefillFollowRate, 1.f));
}

void CamouflageHintButton::OnPointerClick(const PointerEvent& pointer) {
    if (!MayClick(pointer))
        return;
    // The recharge is not restarted here: isReady stays set until StartClock, StopClock or
    // ResetToStart is called.
    onClicked();
    PlayHudSound("hintPressed", PressedVolume);
}

void CamouflageRemainingItemInfo::SetCurrentValue(int value) {
    if (!numTextField)
        return;
    numTextField->SetText(std::to_string(value));
    numTextField->SetEnabled(value > 0);
    if (doneObject)
        doneObject->SetActive(value <= 0);
}

void CamouflageRemainingItemInfo::PlayBounce() {
    const Ref<SceneObject> self = GetObject();
    // The scale is set outright, so a bounce that interrupts another starts from the same size and
    // does not build on it.
    self->SetLocalScale({CounterBounceScale, CounterBounceScale, 1});
    HudDriver(self)->Add(
        MakeMotion<ScaleMotion>({CounterBounceSeconds, Elastic::easeOut}, Vector3::One, self));
}

// The flash runs itself from creation. The fade waits 0.1 s and lasts 0.4 s, so it outlasts the
// 0.2 s shrink, and the object is destroyed when the group completes.
void CamouflageHiddenItemFoundHighlight::OnCreate() {
    const Ref<SceneObject> self = GetObject();
    self->SetLocalScale({HighlightWidth, 1, 1});
    std::vector<MotionPtr> parts{
        MakeMotion<ScaleMotion>({HighlightShrinkSeconds}, Vector3::One, self)};
    if (backgroundImage) {
        backgroundImage->SetAlpha(HighlightAlpha);
        parts.push_back(MakeMotion<AlphaImageMotion>(
            {HighlightFadeSeconds, Quadratic::easeOut, HighlightFadeDelay}, 0.f, backgroundImage));
    }
    const auto flash = MakeGroup(parts, self);
    flash->onComplete = {this, [this] { Destroy(GetObject()); }};
    HudDriver(self)->Add(flash, false);
}

// Without a manager the entry can still be filled and shown, but finds do not reach it.
void CamouflageHiddenItem::OnCreate() {
    if (const Ref<CamouflageGameManager> manager = CamouflageGameManager::Instance())
        manager->onItemFound.Add(this, &CamouflageHiddenItem::OnItemFound);
    SetGrey(false);
}

// Inactive images are included, so a part that is switched on later already has the right look.
void CamouflageHiddenItem::SetGrey(bool value) {
    for (const Ref<Image>& image :
         GetObject()->GetComponentsInChildren<Image>(Search::WithInactive))
        image->SetGrey(value);
}

// Each call adds another picture under the container, so an entry is meant to be filled once, as
// the strip's SetData does.
void CamouflageHiddenItem::SetData(const CamouflageHiddenSceneItemData& record) {
    data = record;
    if (qtyTextField)
        qtyTextField->SetText(std::to_string(data.qty));
    const Ref<CamouflageTemplateManager> pictures = CamouflageTemplateManager::Instance();
    if (!pictures)
        throw std::logic_error("The list of things to find has no pictures in its scene");
    Instantiate(pictures->GetHiddenObjectImageTemplate(data.id), imageContainerTransform);
}

void CamouflageHiddenItem::OnItemFound(const CamouflageHiddenSceneItemData& record) {
    if (record.id != data.id)
        return;
    data = record;
    // Refresh comes before PlayHighlight so that greying the entry on its last find does not also
    // grey the new flash, which becomes a child of the entry.
    Refresh();
    PlayBounce();
    PlayHighlight();
}

void CamouflageHiddenItem::Refresh() {
    if (qtyTextField)
        qtyTextField->SetText(std::to_string(data.qty));
    // Only a count of exactly 0 retires the entry; the steps below strike it through, hide the
    // count and swap the container's sprite.
    if (data.qty != 0)
        return;
    if (strikeLine)
        strikeLine->SetActive(true);
    if (qtyContainerObject)
        qtyContainerObject->SetActive(false);
    PlayHudSound("itemTypeComplete");
    if (containerImage && inactiveContainerImage)
        containerImage->SetSprite(inactiveContainerImage->GetSprite());
    SetGrey(true);
}

void CamouflageHiddenItem::PlayBounce() {
    const Ref<SceneObject> self = GetObject();
    self->SetLocalScale(Vector3::One * EntryBounceScale);
    const Ref<SceneObject> parent = self->GetParent();
    // Entries under one parent share that parent's driver; the entry's own is used only when it
    // has no parent.
    HudDriver(parent ? parent : self)
        ->Add(MakeMotion<ScaleMotion>({EntryBounceSeconds, Back::easeOut}, Vector3::One, self),
              false);
}

void CamouflageHiddenItem::PlayHighlight() {
    // As first sibling the flash is drawn behind the entry's other children.
    if (FoundHighlightTemplate)
        Instantiate(FoundHighlightTemplate, GetObject())->SetAsFirstSibling();
}

// There is one gap fewer than entries: three at 170 with padding 20 take 190 * 3 - 20 = 550. The
// test for zero avoids a width of -20.
float CamouflageHiddenItemList::ContentWidth(int count) const {
    return count > 0 ? (itemWidth + itemPadding) * float(count) - itemPadding : 0;
}

void CamouflageHiddenItemList::SetData(const std::vector<CamouflageHiddenSceneItemData>& records) {
    // Earlier entries are only forgotten here, not destroyed. Call ClearContents first when
    // refilling the strip.
    currentItems.clear();
    seekingItem = {};
    for (size_t i = 0; i < records.size(); ++i) {
        const auto item = Instantiate(ItemTemplate, containerTransform->GetObject())
                              ->GetComponent<CamouflageHiddenItem>();
        item->SetData(records[i]);
        const Ref<RectTransform> rect = item->GetObject()->GetRect();
        // Positions are centres, counted from the content's left edge: 85, 275, 465 and so on with
        // the default sizes.
        rect->SetAnchoredPosition(
            {itemWidth / 2 + (itemWidth + itemPadding) * float(i), rect->GetAnchoredPosition().y});
        currentItems.push_back(item);
    }
    const float width = ContentWidth(int(records.size()));
    containerTransform->SetWidth(width);
    const float viewWidth = GetObject()->GetRect()->GetSize().x;
    // Content that fits is centred: 550 in a view of 800 starts at 400 - 275 = 125. Content of
    // exactly the view's width counts as not fitting and starts at 0.
    const bool fits = width < viewWidth;
    if (fits) {
        containerTransform->SetAnchoredPosition(
            {viewWidth / 2 - width / 2, containerTransform->GetAnchoredPosition().y});
    } else {
        containerTransform->SetAnchoredPosition({0, containerTransform->GetAnchoredPosition().y});
    }
    if (scrollRect) {
        // This must be set before CheckInView, which reads IsHorizontal to decide whether anything
        // can be out of view.
        scrollRect->SetHorizontal(!fits);
        scrollRect->StopMovement();
    }
    CheckInView();
}

void CamouflageHiddenItemList::ClearContents() {
    for (const Ref<CamouflageHiddenItem>& item : currentItems) {
        if (item)
            Destroy(item->GetObject());
    }
    currentItems.clear();
    // Dropped with the entries, so that OnFrame does not go on chasing one that is gone.
    seekingItem = {};
}

void CamouflageHiddenItemList::CheckInView() {
    const float width = ContentWidth(int(currentItems.size()));
    const float viewWidth = GetObject()->GetRect()->GetSize().x;
    const bool scrolls = scrollRect && scrollRect->IsHorizontal();
    // How far the content has moved left. Eight entries are 1500 wide, so in a view of 800 a
    // scroll position of 0.5 gives 350.
    const float shift = scrolls ? scrollRect->GetHorizontalPosition() * (width - viewWidth) : 0;
    for (size_t i = 0; i < currentItems.size(); ++i) {
        const Ref<CamouflageHiddenItem>& item = currentItems[i];
        if (!scrolls) {
            item->isInView = true;
            item->distanceFromView = 0;
            continue;
        }
        const float left = (itemWidth + itemPadding) * float(i);
        const float right = left + itemWidth;
        // The buffer forgives an overhang of just under 5 units. A seek slows as it closes in, so
        // without this slack it would creep towards the edge.
        item->isInView =
            left > shift - viewDistanceBuffer && right < viewWidth + shift + viewDistanceBuffer;
        item->distanceFromView = 0;
        if (item->isInView)
            continue;
        // With a shift of 350 in a view of 800, entry 1 spans 190 to 360 and gets 190 - 350 =
        // -160, while entry 6 spans 1140 to 1310 and gets 1310 - 1150 = 160.
        if (shift > left)
            item->distanceFromView = left - shift;
        if (right > viewWidth + shift)
            item->distanceFromView = right - (viewWidth + shift);
    }
}

void CamouflageHiddenItemList::ScrollToItem(int itemId, const CamouflageHiddenSceneItemData&) {
    // A seek under way wins: the new request is dropped, not queued, and its id is not even looked
    // up.
    if (seekingItem)
        return;
    const auto item = std::ranges::find(currentItems, itemId, &CamouflageHiddenItem::Id);
    if (item == currentItems.end())
        throw std::out_of_range(fmt::format("The list of things to find has no kind {}", itemId));
    // OnFrame refreshes the flags only during movement or a seek, so they are brought up to date
    // before being trusted.
    CheckInView();
    if (!(*item)->isInView)
        seekingItem = *item;
}

void CamouflageHiddenItemList::OnFrame() {
    const bool moving = scrollRect && scrollRect->GetVelocity().x != 0;
    if (!moving && !seekingItem)
        return;
    CheckInView();
    if (!seekingItem || !scrollRect)
        return;
    if (seekingItem->isInView) {
        // Stops the strip at once; otherwise the speed left from the last step could carry the
        // entry on past the edge.
        scrollRect->SetVelocity({0, 0});
        seekingItem = {};
    } else {
        // The sign is reversed because the content moves against the view: an entry 160 to the
        // right gives -1600, which pulls the content left.
        scrollRect->SetVelocity({-SeekRate * seekingItem->distanceFromView, 0});
    }
}

}
