#pragma once

#include "minigames/dragon/base/skarnel_clock.h"
#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Text;
}

namespace Dudu {
class UICircleShape;
}

namespace Camouflage {

/// A penalty's "+10s" by the clock: it lands spinning from four times its size, counts up, and
/// rises away.
class CamouflageClockAddTime : public Skarnel::SkarnelClockAddTime {
public:
    CamouflageClockAddTime() {
        fadeInTime = 0.15f;
        countTime = 0.6f;
        startTilt = 45;
        startScale = 4;
    }

    LUM_TYPE(CamouflageClockAddTime)
};

/// The seconds that the search has taken, penalties included.
class CamouflageClock : public Skarnel::SkarnelClock {
public:
    CamouflageClock() { replacesAddedTime = false; }

    /// The penalty counts as time at once, and its label shows beside any still showing.
    void AddPenaltyTime(float timeValue, CamouflageSessionData& session);

    LUM_TYPE(CamouflageClock)
};

/// The hint: its circle fills while it recharges, it bounces once it may be pressed, and a press
/// slides the view to an object still to find.
class CamouflageHintButton : public Dudu::DefaultButton, public Dudu::IPauseable {
public:
    /// Drawn as a fan from its start angle round to 360: 360 draws nothing, 0 the whole disc.
    Ref<Dudu::UICircleShape> maskCircle;
    /// The recharge, set from the level.
    float waitDurationTime = 10;
    float passedTime = 0;
    bool isActive = false;
    bool isReady = false;

    /// Recharges from empty; it cannot be pressed until it is full.
    void StartClock();
    void StopClock() { isActive = isReady = false; }
    void ResetToStart();
    void SetDisabled(bool value) { SetAlpha(value ? 0.5f : 1); }
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void SetStartAngle(float angle);

    LUM_TYPE(CamouflageHintButton)
};

/// How many objects are still to find.
class CamouflageRemainingItemInfo : public Behaviour {
public:
    Ref<Text> numTextField;
    /// A tick that stands in the badge in place of the number once every object is found.
    Ref<SceneObject> doneObject;

    /// The number is drawn only while some remain; then the tick shows.
    void SetCurrentValue(int value);
    void PlayBounce();

    LUM_TYPE(CamouflageRemainingItemInfo)
};

/// Flashes behind an entry of the list when an object of its kind is found, and goes.
class CamouflageHiddenItemFoundHighlight : public Behaviour {
public:
    Ref<Image> backgroundImage;

private:
    void OnCreate() override;

    LUM_TYPE(CamouflageHiddenItemFoundHighlight)
};

/// One kind of object in the list of things to find: its picture and how many remain, struck
/// through and grey once none do.
class CamouflageHiddenItem : public Behaviour {
public:
    Ref<Template> FoundHighlightTemplate;
    Ref<Text> qtyTextField;
    Ref<SceneObject> strikeLine;
    Ref<SceneObject> qtyContainerObject;
    Ref<SceneObject> imageContainerTransform;
    Ref<CanvasGroup> iconContainerCanvasGroup;
    Ref<Image> containerImage;
    /// Its sprite is the container's once none remain.
    Ref<Image> inactiveContainerImage;
    bool isInView = false;
    /// 0 in view; below 0 left of the view, above 0 right of it.
    float distanceFromView = 0;
    CamouflageHiddenSceneItemData data;

    int Id() const { return data.id; }
    /// Shows the count and the kind's picture.
    void SetData(const CamouflageHiddenSceneItemData& record);
    /// An object found: one of this kind updates the count, bounces and flashes.
    void OnItemFound(const CamouflageHiddenSceneItemData& record);
    void Refresh();
    void PlayBounce();
    void PlayHighlight();

private:
    void OnCreate() override;
    void SetGrey(bool value);

    LUM_TYPE(CamouflageHiddenItem)
};

/// The strip of kinds to find along the bottom of the HUD: it scrolls sideways when they do not
/// all fit, and seeks out the entry of an object just found.
class CamouflageHiddenItemList : public Behaviour {
public:
    Ref<Template> ItemTemplate;
    /// The scrolled content, anchored at its left edge.
    Ref<RectTransform> containerTransform;
    float itemWidth = 170;
    float itemPadding = 20;
    std::vector<Ref<CamouflageHiddenItem>> currentItems;
    Ref<ScrollView> scrollRect;
    float viewDistanceBuffer = 5;
    Ref<CamouflageHiddenItem> seekingItem;

    /// One entry for each kind, in order.
    void SetData(const std::vector<CamouflageHiddenSceneItemData>& records);
    /// Scrolls until the entry of that kind is in view, unless another is being sought; a kind
    /// without an entry throws.
    void ScrollToItem(int itemId, const CamouflageHiddenSceneItemData& record);
    bool IsScrollingToItem() const { return bool(seekingItem); }
    void ClearContents();
    /// The content's width for so many entries.
    float ContentWidth(int count) const;

private:
    void OnFrame() override;
    void CheckInView();

    LUM_TYPE(CamouflageHiddenItemList)
};

}
