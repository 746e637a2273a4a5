#pragma once

#include "engine/engine.h"

namespace Engine {
class Canvas;
class Graphic;
}

namespace Tullova {

using namespace Lumtree;

class CashInfo;
class JobItem;
class JobItemList;
class ResourceCharacterItem;
class ResourceItem;
class ResourceKidKitItem;

/// The game board: the column of job slots, the side panel of sitters and kid kits, and the
/// overlay that dims it. It knows which item the player drags, so that only one drags at a time.
class JobsBook : public Behaviour {
public:
    Ref<CashInfo> cashInfo;
    Ref<JobItemList> jobsList;
    /// The one being dragged, or none.
    Ref<ResourceItem> selectedResourceItem;
    Ref<Graphic> overlayShape;
    Ref<Canvas> currentCanvas;

    /// The one of the level being played, else the first in the scene.
    static Ref<JobsBook> Current();

    bool CanDragResourceItem(const Ref<ResourceItem>& item) const {
        return !selectedResourceItem || selectedResourceItem == item;
    }
    /// A fade replaces the one before.
    void SetOverlayAlpha(float value, bool isAnimated, float startDelay = 0, float duration = 0.5f);
    std::vector<Ref<JobItem>> JobItems() const;
    /// Every card has been paid or has expired.
    bool IsAllJobsDone() const;
    std::vector<Ref<ResourceItem>> ResourceItems() const;
    std::vector<Ref<ResourceCharacterItem>> ResourceCharacterItems() const;
    std::vector<Ref<ResourceKidKitItem>> ResourceKidKitItems() const;

private:
    void OnCreate() override;

    LUM_TYPE(JobsBook)
};

}
