#pragma once

#include "minigames/job_board/game_data.h"

namespace Engine {
class CanvasGroup;
}

namespace Tullova {

class ResourceCharacterItem;
class ResourceCharacterSlot;
class ResourceKidKitItem;
class ResourceKidKitSlot;
class ResourceSlot;

/// A grid of side panel slots, one for each sitter or kit type of the level, each stacking the
/// items of its type.
class ResourceSlotList : public Behaviour {
public:
    float itemWidth = 150;
    float itemHeight = 150;
    float padding = 10;
    /// Where rows break: after every slot whose index leaves 1 over by this.
    int columns = 2;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isVisible = true;

    virtual std::vector<Ref<ResourceSlot>> Slots() const = 0;
    void SetVisible(bool value);
    bool IsVisible() const { return isVisible; }
    bool IsEmpty() const { return Slots().empty(); }
    void SetAnchoredPosition(Vector2 position);
    /// Its height with room around it.
    float DisplayHeight() const;
    void ClearSlots();
    void UpdateLayout();
    void AnimateIn(float startDelay);

    /// Above the rows, for the list's title.
    static constexpr float HeaderHeight = 130;
    static constexpr float DisplayMargin = 50;

    LUM_TYPE(ResourceSlotList)
};

class ResourceCharacterSlotList : public ResourceSlotList {
public:
    Ref<Template> SlotTemplate;
    Ref<Template> ItemTemplate;
    Ref<Template> ResourceStatusTemplate;
    std::vector<Ref<ResourceCharacterSlot>> slots;

    /// A stack of `resourceCount` available sitters of that type.
    Ref<ResourceCharacterSlot> CreateSlot(ResourceCharacterType characterType, int resourceCount);
    /// The new item's state is the caller's to set.
    Ref<ResourceCharacterItem> AddResourceToSlot(ResourceCharacterType characterType,
                                                 Ref<ResourceCharacterSlot> slot);
    /// Into the first slot of that type.
    Ref<ResourceCharacterItem> AddResourceToSlot(ResourceCharacterType characterType);
    std::vector<Ref<ResourceSlot>> Slots() const override;
    std::vector<Ref<ResourceCharacterItem>> Items() const;

    LUM_TYPE(ResourceCharacterSlotList)
};

class ResourceKidKitSlotList : public ResourceSlotList {
public:
    Ref<Template> SlotTemplate;
    Ref<Template> ItemTemplate;
    Ref<Template> ResourceStatusTemplate;
    std::vector<Ref<ResourceKidKitSlot>> slots;

    Ref<ResourceKidKitSlot> CreateSlot(ResourceKidKitType kidKitType, int resourceCount);
    Ref<ResourceKidKitItem> AddResourceToSlot(ResourceKidKitType kidKitType,
                                              Ref<ResourceKidKitSlot> slot);
    Ref<ResourceKidKitItem> AddResourceToSlot(ResourceKidKitType kidKitType);
    std::vector<Ref<ResourceSlot>> Slots() const override;

    LUM_TYPE(ResourceKidKitSlotList)
};

/// The side panel: the sitters above the kid kits, sliding in from the right when play opens.
class BabysitterHeroesResourcesSidePanel : public Behaviour {
public:
    Ref<ResourceCharacterSlotList> resourceCharacterList;
    Ref<ResourceKidKitSlotList> resourceKidKitList;
    Ref<SceneObject> contentsTransform;
    Ref<CanvasGroup> canvasGroup;
    Vector2 contentOriginPosition;
    Vector2 charactersListOriginPosition;
    Vector2 kidKitListOriginPosition;

    void SetInteractionEnabled(bool value);
    void UpdateLayout();
    void CenterCharacterResourceList();
    void MoveCharacterListToOriginPosition(float startDelay);
    void SetAnimatedOut();
    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);

    /// How far to the right the panel waits out of view.
    static constexpr float OutOfViewOffset = 700;

private:
    void OnCreate() override;

    LUM_TYPE(BabysitterHeroesResourcesSidePanel)
};

/// The rings down the side panel's edge, as on a binder: as many tiles as the panel's height
/// takes, set again whenever the window changes its size.
class SidePanelRingBinder : public Behaviour {
public:
    Ref<Template> TileTemplate;
    float itemHeight = 0;
    float itemPadding = 0;
    Ref<SceneObject> containerTransform;

    /// Fills the binder's height with tiles, and centres them along it.
    void Tile();

private:
    void OnStart() override;
    void OnDestroy() override;

    LUM_TYPE(SidePanelRingBinder)
};

}
