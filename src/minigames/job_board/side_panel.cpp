/*
 * Builds, lays out and animates the side panel's two lists of slots, and tiles the rings along its
 * edge. CreateSlot fills a list from templates, the list's UpdateLayout then places its slots and
 * sets its own height, and the panel's UpdateLayout reads those heights to stack the lists, so the
 * calls belong in that order. The panel keeps rest positions that its slides start from or return
 * to. Motions are started here and run on by the motion framework.
 */
#include "minigames/job_board/side_panel.h"
#include "minigames/job_board/board_motions.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/template_manager.h"

LUM_DESCRIBE(Tullova::ResourceSlotList, Engine::Behaviour,
             Fields(itemWidth, itemHeight, padding, columns, contentsTransform, canvasGroup),
             Watched(isVisible))
LUM_DESCRIBE(Tullova::ResourceCharacterSlotList, Tullova::ResourceSlotList,
             Fields(SlotTemplate, ItemTemplate, ResourceStatusTemplate))
LUM_DESCRIBE(Tullova::ResourceKidKitSlotList, Tullova::ResourceSlotList,
             Fields(SlotTemplate, ItemTemplate, ResourceStatusTemplate))
LUM_DESCRIBE(Tullova::BabysitterHeroesResourcesSidePanel, Engine::Behaviour,
             Fields(resourceCharacterList, resourceKidKitList, contentsTransform, canvasGroup),
             Watched(contentOriginPosition, charactersListOriginPosition, kidKitListOriginPosition))
LUM_DESCRIBE(Tullova::SidePanelRingBinder, Engine::Behaviour,
             Fields(TileTemplate, itemHeight, itemPadding, containerTransform), Methods(Tile))

namespace Tullova {

using namespace Dudu;

namespace {

constexpr char PanelAnimateInId[] = "animateIn";
// Shared by the slide in and the slide out, so that SetAnimatedOut can remove whichever is running
// by one id.
constexpr char MovePositionId[] = "movePosition";

/// The slot, its greyed picture and its items, for either kind of list.
template <class Slot, class Item, class Type>
Ref<Slot> MakeSlot(const Ref<Template>& slotTemplate, const Ref<Template>& statusTemplate,
                   Ref<SceneObject> contents, Type type, Ref<Template> iconTemplate) {
    const Ref<Slot> slot = Instantiate<Slot>(slotTemplate, contents);
    slot->GetObject()->SetName(fmt::format("{} Slot", EnumName(type)));
    // The branch is chosen at compile time because each slot class is only asked for its own type
    // field; an ordinary if would need both fields in both classes.
    if constexpr (std::is_same_v<Type, ResourceCharacterType>)
        slot->characterType = type;
    else
        slot->kidKitType = type;
    // The status goes under the same parent as the items and is made before any of them, since
    // MakeItem needs the finished slot.
    const Ref<ResourceStatusInfo> status =
        Instantiate<ResourceStatusInfo>(statusTemplate, slot->contentsTransform);
    if (status->icon)
        status->icon->CreateContent(iconTemplate);
    slot->statusInfo = status;
    return slot;
}

/// Items made so far, for names that tell each one apart.
int s_ItemCount = 0;

template <class Item, class Slot, class Type>
Ref<Item> MakeItem(const Ref<Template>& itemTemplate, const Ref<Slot>& slot, Type type) {
    const Ref<Item> item = Instantiate<Item>(itemTemplate, slot->contentsTransform);
    // One counter serves sitters and kits alike and goes up before use, so the first item made
    // gets 1 and a number isn't reused when a list is filled again.
    item->GetObject()->SetName(fmt::format("{} {}", EnumName(type), ++s_ItemCount));
    item->ownerSlot = slot;
    item->SetType(type);
    item->SetAllocatedSlot(slot);
    return item;
}

}

// Hiding works through the canvas group's alpha and input, and the object itself isn't
// deactivated. The panel's UpdateLayout reads isVisible, so call that afterwards to make the
// sitters take or give up the centre.
void ResourceSlotList::SetVisible(bool value) {
    isVisible = value;
    if (canvasGroup) {
        canvasGroup->SetAlpha(value ? 1 : 0);
        canvasGroup->SetInteractable(value);
        canvasGroup->SetTakesPointer(value);
    }
}

void ResourceSlotList::SetAnchoredPosition(Vector2 position) {
    GetRect()->SetAnchoredPosition(position);
}

// The height is whatever UpdateLayout last set, so a list whose slots have changed must be laid
// out before this is read.
float ResourceSlotList::DisplayHeight() const {
    return GetRect()->GetHeight() + DisplayMargin;
}

void ResourceSlotList::ClearSlots() {
    contentsTransform->DestroyChildren();
}

void ResourceSlotList::UpdateLayout() {
    const std::vector<Ref<ResourceSlot>> slots = Slots();
    // Positions are slot centres, hence the half sizes. With the default 150 by 150 slots and
    // padding of 10, the first slot sits at (75, -75), the second at (235, -75) and the third
    // starts a new row at (75, -235).
    float x = itemWidth * 0.5f;
    float y = -itemHeight * 0.5f;
    for (int index = 0; index < int(slots.size()); ++index) {
        const Ref<ResourceSlot>& slot = slots[index];
        if (!slot->isVisible)
            continue;
        slot->GetRect()->SetAnchoredPosition({x, y});
        // The row breaks by the slot's place in the list, hidden slots counted.
        if (index % columns == 1) {
            y -= itemHeight + padding;
            x = itemWidth * 0.5f;
        } else {
            x += itemWidth + padding;
        }
    }
    // Two slots share a row and an odd one takes a row of its own. Three slots at the default
    // sizes give 2 rows: 2 * 160 + 130 = 450, less the padding below the last row, is 440. An
    // empty list keeps just the header's 130.
    const int rows = int(std::ceil(float(slots.size()) * 0.5f));
    float height = float(rows) * (itemHeight + padding) + HeaderHeight;
    if (!slots.empty())
        height -= padding;
    GetRect()->SetHeight(height);
}

void ResourceSlotList::AnimateIn(float startDelay) {
    constexpr float StartScale = 1.1f;
    constexpr float StartAlpha = 0.4f;
    const Ref<SceneObject> object = GetObject();
    // The list is fully transparent through the delay. When the group starts, onStart lifts the
    // alpha to 0.4 and the fade takes it on to 1, so the enlarged, tilted list isn't seen waiting.
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    object->SetLocalScale(Vector3::One * StartScale);
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(3, 5)});
    // The three motions run for different times: the tilt settles in 0.3 seconds and the fade in
    // 0.2, while the elastic scale goes on to 0.7.
    std::vector<MotionPtr> motions = {
        MakeMotion<ScaleMotion>({0.7f, Elastic::easeOut}, Vector3::One, object),
        MakeMotion<RotationMotion>({0.3f}, Vector3(), object, true)};
    if (canvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 1.0f, canvasGroup));
    const auto group = MakeGroup(motions, MotionTarget(object));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          if (canvasGroup)
                              canvasGroup->SetAlpha(StartAlpha);
                      }};
    AddMotionById(*this, group, PanelAnimateInId);
}

Ref<ResourceCharacterSlot> ResourceCharacterSlotList::CreateSlot(ResourceCharacterType type,
                                                                 int resourceCount) {
    const Ref<ResourceCharacterSlot> slot = MakeSlot<ResourceCharacterSlot, ResourceCharacterItem>(
        SlotTemplate, ResourceStatusTemplate, contentsTransform, type,
        BabysitterHeroesTemplateManager::Instance()->GetResourceCharacterIconTemplate(type));
    // The slot is listed before it is filled. The items are handed the slot directly, so no search
    // by type happens here, and a count of zero or less leaves an empty slot that can still take
    // items later.
    slots.push_back(slot);
    for (int count = 0; count < resourceCount; ++count)
        AddResourceToSlot(type, slot)->SetAvailableState();
    return slot;
}

Ref<ResourceCharacterItem>
ResourceCharacterSlotList::AddResourceToSlot(ResourceCharacterType type,
                                             Ref<ResourceCharacterSlot> slot) {
    return MakeItem<ResourceCharacterItem>(ItemTemplate, slot, type);
}

// Null entries are passed over in the search. A type without a slot throws, so CreateSlot must
// have run for it first.
Ref<ResourceCharacterItem>
ResourceCharacterSlotList::AddResourceToSlot(ResourceCharacterType type) {
    const auto found = std::ranges::find_if(
        slots, [type](const auto& slot) { return slot && slot->characterType == type; });
    if (found == slots.end())
        throw std::runtime_error(
            fmt::format("The side panel has no slot for the sitter {}", EnumName(type)));
    return AddResourceToSlot(type, *found);
}

// Builds a new vector of base class references on each call; changing the result leaves the list's
// own slots as they are.
std::vector<Ref<ResourceSlot>> ResourceCharacterSlotList::Slots() const {
    return {slots.begin(), slots.end()};
}

// Gathers from the objects beneath this list and not from the slots vector, so an item moved out
// of the list's hierarchy is left out, while an inactive one is still found.
std::vector<Ref<ResourceCharacterItem>> ResourceCharacterSlotList::Items() const {
    return GetComponentsInChildren<ResourceCharacterItem>(Search::WithInactive);
}

Ref<ResourceKidKitSlot> ResourceKidKitSlotList::CreateSlot(ResourceKidKitType type,
                                                           int resourceCount) {
    const Ref<ResourceKidKitSlot> slot = MakeSlot<ResourceKidKitSlot, ResourceKidKitItem>(
        SlotTemplate, ResourceStatusTemplate, contentsTransform, type,
        BabysitterHeroesTemplateManager::Instance()->GetResourceKidKitIconTemplate(type));
    slots.push_back(slot);
    for (int count = 0; count < resourceCount; ++count)
        AddResourceToSlot(type, slot)->SetAvailableState();
    return slot;
}

// As with sitters, the item comes back without an available state; CreateSlot sets that itself for
// the items it makes.
Ref<ResourceKidKitItem> ResourceKidKitSlotList::AddResourceToSlot(ResourceKidKitType type,
                                                                  Ref<ResourceKidKitSlot> slot) {
    return MakeItem<ResourceKidKitItem>(ItemTemplate, slot, type);
}

// Works like the sitter list's search: the first slot of the type wins, and a type without one
// throws.
Ref<ResourceKidKitItem> ResourceKidKitSlotList::AddResourceToSlot(ResourceKidKitType type) {
    const auto found = std::ranges::find_if(
        slots, [type](const auto& slot) { return slot && slot->kidKitType == type; });
    if (found == slots.end())
        throw std::runtime_error(
            fmt::format("The side panel has no slot for the kid kit {}", EnumName(type)));
    return AddResourceToSlot(type, *found);
}

std::vector<Ref<ResourceSlot>> ResourceKidKitSlotList::Slots() const {
    return {slots.begin(), slots.end()};
}

// The rest positions are read from the authored layout before anything here moves the panel. The
// slides add their offset to contentOriginPosition and not to the current position, so repeated
// calls don't drift.
void BabysitterHeroesResourcesSidePanel::OnCreate() {
    if (contentsTransform)
        contentOriginPosition = contentsTransform->GetRect()->GetAnchoredPosition();
    if (resourceCharacterList)
        charactersListOriginPosition = resourceCharacterList->GetRect()->GetAnchoredPosition();
    if (resourceKidKitList)
        kidKitListOriginPosition = resourceKidKitList->GetRect()->GetAnchoredPosition();
}

void BabysitterHeroesResourcesSidePanel::SetInteractionEnabled(bool value) {
    if (canvasGroup)
        canvasGroup->SetInteractable(value);
}

void BabysitterHeroesResourcesSidePanel::UpdateLayout() {
    constexpr float Gap = 50;
    constexpr float TopMargin = 80;
    // With the kits hidden the sitters take the centre, and the stored origins stay as they were.
    if (!resourceKidKitList->IsVisible()) {
        resourceCharacterList->SetAnchoredPosition({0, 0});
        return;
    }
    const float sitters = resourceCharacterList->DisplayHeight();
    const float kits = resourceKidKitList->DisplayHeight();
    // The two lists and the gap form one block, centred 80 below the origin when the lists pivot
    // on their centres. For display heights of 490 and 330, y is 870 / 2 - 80 - 245 = 110, and the
    // kits go to 110 - 245 - 50 - 165 = -350.
    const float y = (sitters + kits + Gap) * 0.5f - TopMargin - sitters * 0.5f;
    // Storing the results replaces what OnCreate read, so MoveCharacterListToOriginPosition heads
    // for the latest layout.
    charactersListOriginPosition = {0, y};
    kidKitListOriginPosition = {0, y - sitters * 0.5f - Gap - kits * 0.5f};
    resourceCharacterList->SetAnchoredPosition(charactersListOriginPosition);
    resourceKidKitList->SetAnchoredPosition(kidKitListOriginPosition);
}

void BabysitterHeroesResourcesSidePanel::CenterCharacterResourceList() {
    resourceCharacterList->SetAnchoredPosition({0, 0});
}

// Starts from wherever the list is, such as the centre after CenterCharacterResourceList, and
// glides to its place above the kits.
void BabysitterHeroesResourcesSidePanel::MoveCharacterListToOriginPosition(float startDelay) {
    constexpr float MoveTime = 0.6f;
    const auto move = MakeMotion<AnchoredPositionMotion>(
        {.duration = MoveTime, .ease = Back::easeOut, .startDelay = startDelay},
        charactersListOriginPosition, resourceCharacterList->GetRect());
    MotionsOf(*this)->Add(move);
}

void BabysitterHeroesResourcesSidePanel::SetAnimatedOut() {
    // A slide still running would go on writing the position and pull the panel away from where it
    // is put next.
    MotionsOf(*this)->RemoveById(MovePositionId);
    contentsTransform->GetRect()->SetAnchoredPosition(contentOriginPosition +
                                                      Vector2(OutOfViewOffset, 0));
}

void BabysitterHeroesResourcesSidePanel::AnimateIn(float startDelay) {
    constexpr float SlideTime = 0.4f;
    // Placed out of view at once and not when the motion starts, so the panel stays hidden through
    // startDelay.
    contentsTransform->GetRect()->SetAnchoredPosition(contentOriginPosition +
                                                      Vector2(OutOfViewOffset, 0));
    AddMotionById(*this,
                  MakeMotion<AnchoredPositionMotion>(
                      {.duration = SlideTime, .ease = Back::easeOut, .startDelay = startDelay},
                      contentOriginPosition, contentsTransform->GetRect()),
                  MovePositionId);
}

// Unlike AnimateIn, this sets no starting position: the panel leaves from where it stands.
void BabysitterHeroesResourcesSidePanel::AnimateOut(float startDelay) {
    constexpr float SlideTime = 0.4f;
    AddMotionById(*this,
                  MakeMotion<AnchoredPositionMotion>(
                      {.duration = SlideTime, .ease = Back::easeOut, .startDelay = startDelay},
                      contentOriginPosition + Vector2(OutOfViewOffset, 0),
                      contentsTransform->GetRect()),
                  MovePositionId);
}

void SidePanelRingBinder::OnStart() {
    Tile();
    if (const Ref<WindowResizeManager> resizes = WindowResizeManager::Instance())
        resizes->onDimensionsChanged.Add(this, &SidePanelRingBinder::Tile);
}

// Undoes the subscription from OnStart, so that a later resize doesn't call into a destroyed
// binder. The manager may already be gone by then.
void SidePanelRingBinder::OnDestroy() {
    if (const Ref<WindowResizeManager> resizes = WindowResizeManager::Instance())
        resizes->onDimensionsChanged.Remove(this, &SidePanelRingBinder::Tile);
}

void SidePanelRingBinder::Tile() {
    if (!containerTransform || !TileTemplate)
        return;
    // Each call starts over, otherwise the tiles of the former size would remain under the new
    // ones.
    containerTransform->DestroyChildren();
    const float height = GetRect()->GetHeight();
    float y = 0;
    // A tile is placed while its top is still within the height, so the last may run past the end.
    // With a height of 100, tiles of 30 and padding of 10, tiles go at 0, -40 and -80, and the
    // loop stops with y at 120.
    for (bool isFirst = true;; isFirst = false) {
        if (!isFirst)
            y += itemPadding;
        // A tile that takes no room would never fill the binder.
        if (y > height || (!isFirst && itemHeight + itemPadding <= 0))
            break;
        const Ref<SceneObject> tile = Instantiate(TileTemplate, containerTransform);
        tile->SetName(TileTemplate->GetRoot()->GetName());
        tile->GetRect()->SetAnchoredPosition({0, -y});
        y += itemHeight;
    }
    // Here y also counts the padding added before the loop stopped. In the example above, (100 -
    // 120) * -0.5 raises the container by 10, sharing the overrun between both ends.
    containerTransform->GetRect()->SetAnchoredPosition({0, (height - y) * -0.5f});
}

}
