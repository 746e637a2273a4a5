#pragma once

// The store screen's list buttons and tabs.

#include "avatar/store/store_item.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Avatar {

class Play_Store_UIScreen;

/// One of the goods in the store's list.
class Play_Store_Item : public Behaviour {
public:
    void Initialize(bool owned, const StoreItem& item, Ref<Play_Store_UIScreen> screen);
    const StoreItem& GetItem() const { return m_Item; }

    void OnClick();
    void SetOwned(bool owned);
    void SetSelected(bool isSelected);
    void ToggleTutorialArrow(bool enabled) { m_TutorialArrow->SetActive(enabled); }

    /// It came with this version of the game, and has not been looked at.
    bool IsNew() const { return m_IsNew; }
    bool HasViewed() const;
    void SetViewed();
    std::string GetViewedSaveKey() const { return "STORE_VIEWED_" + m_Item.UniqueID; }

private:
    /// The icon is asked for only now, so goods that are filtered out load nothing.
    void OnStart() override;
    void SetNew(bool isNew);

    Ref<SceneObject> m_NormalBackgroundImage;
    Ref<SceneObject> m_SelectedBackgroundImage;
    Ref<Image> m_Image;
    Ref<Text> m_NameText;
    Ref<Text> m_PriceText;
    /// The token beside the price, which an owned item has no need of.
    Ref<SceneObject> m_PriceIcon;
    Ref<SceneObject> m_NewParent;
    Ref<Button> m_Button;
    Ref<SceneObject> m_TutorialArrow;

    StoreItem m_Item;
    Ref<Play_Store_UIScreen> m_Play_Store_UIScreen;
    bool m_IsNew = false;
    bool m_HasLoadedImage = false;

    LUM_TYPE(Play_Store_Item)
};

/// What the two kinds of tab share: a category, and a look for each state.
class Play_Store_CategoryTab : public Behaviour {
public:
    const std::string& GetCategory() const { return m_Category; }
    void ShowSelected(bool selected);

protected:
    Ref<Play_Store_UIScreen> m_UIScreen;

private:
    std::string m_Category;
    Ref<Image> m_Image;
    /// Whether the states differ in colour rather than in sprite.
    bool m_UseColor = false;
    Ref<Sprite> m_SelectedSprite;
    Ref<Sprite> m_NotSelectedSprite;
    Color m_SelectedColor = Color::White;
    Color m_NotSelectedColor = Color::White;

    LUM_TYPE(Play_Store_CategoryTab)
};

/// Outfits or furniture.
class Play_Store_PrimaryCategoryTab : public Play_Store_CategoryTab {
public:
    void OnClick();

    LUM_TYPE(Play_Store_PrimaryCategoryTab)
};

/// One slot; with an empty category, all of them.
class Play_Store_SecondaryCategoryTab : public Play_Store_CategoryTab {
public:
    void OnClick();

    LUM_TYPE(Play_Store_SecondaryCategoryTab)
};

}
