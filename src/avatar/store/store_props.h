#pragma once

// The island props that lead to the store or give clothes away.

#include "engine/engine.h"

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace World {
class PlayerInteractable;
}

namespace Avatar {

class ClothingMeshComponent;

/// Hears the taps on its prop while it is enabled.
class TappedProp : public Behaviour {
public:
    virtual void OnClick() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// By default the one on its own object.
    Ref<World::PlayerInteractable> m_Interactable;

    LUM_TYPE(TappedProp)
};

/// A stall that opens the store.
class StoreFront : public TappedProp {
public:
    void OnClick() override;

private:
    Ref<vyxEvent> m_OpenUIEvent;

    LUM_TYPE(StoreFront)
};

/// Gives one item of clothing, once.
class FreeClothingInteractable : public TappedProp {
public:
    void OnClick() override;

private:
    std::string m_ClothingName;
    Ref<ClothingMeshComponent> m_Clothing;
    std::string m_PopupTitle;
    /// In both, {0} is the clothing's name.
    std::string m_NotOwnedItemText =
        "<b>Congratulations! The </b>{0}<b> has been added to your inventory!</b>";
    std::string m_AlreadyOwnedItemText =
        "<b>You've already collected the </b>{0}<b>. Check your inventory to equip it!</b>";
    Ref<vyxEventUI_ScreenObject> m_PopupUI;

    LUM_TYPE(FreeClothingInteractable)
};

}
