#pragma once

// The wardrobe and bookshelf tabs, to which no button leads, and their widgets.

#include "avatar/store/store_item.h"

namespace Engine {
class Image;
class Text;
}

namespace Hub {

class Play_PlayerProfile_UIScreen;

/// Three sub-tab buttons, of which the chosen one is coloured.
class Play_PlayerProfile_WardrobeScreen : public Behaviour {
public:
    void OpenShirtsTab() { Highlight(m_ShirtsButton); }
    void OpenPantsTab() { Highlight(m_PantsButton); }
    void OpenShoesTab() { Highlight(m_ShoesButton); }

private:
    void Highlight(Ref<Image> chosen);

    Ref<Image> m_ShirtsButton, m_PantsButton, m_ShoesButton;
    Color m_WardrobeTabSelectedColor = Color::White;

    LUM_TYPE(Play_PlayerProfile_WardrobeScreen)
};

/// A set of clothes, with a bar that rises as it is collected.
class Play_PlayerProfile_Clothing_Set : public Behaviour {
public:
    Ref<Play_PlayerProfile_UIScreen> PlayerProfile;
    Avatar::StoreItem Item;

    void Initialize(Ref<Play_PlayerProfile_UIScreen> profile, const Avatar::StoreItem& item);
    float GetProgress() const { return m_Progress; }
    void SetProgress(float progress);
    void LoadImage(const std::string& a_URL);

private:
    Ref<Image> m_Image;
    Ref<RectTransform> m_ProgressBar;
    float m_Progress = 0;

    LUM_TYPE(Play_PlayerProfile_Clothing_Set)
};

/// A book on the shelf.
class Play_PlayerProfile_Book : public Behaviour {
public:
    Ref<Play_PlayerProfile_UIScreen> PlayerProfile;
    Ref<Text> m_Text;
    Ref<Image> m_Image;

    LUM_TYPE(Play_PlayerProfile_Book)
};

}
