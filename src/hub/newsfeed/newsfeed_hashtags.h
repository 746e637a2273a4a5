#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget_forward.h"

namespace Hub {

class Play_Newsfeed_BrandHashtagManager;
class Play_Newsfeed_UIScreen;

/// One brand's hashtag in a creator's brand menu; pressing it gives the post that brand.
class Play_Newsfeed_HashtagButton : public Behaviour {
public:
    void Initialize(Ref<Play_Newsfeed_BrandHashtagManager> picker, const std::string& brandId,
                    const std::string& brandName);
    void OnPress();

    const std::string& BrandId() const { return m_BrandId; }
    const std::string& BrandName() const { return m_BrandName; }

private:
    void OnCreate() override;

    Ref<Text> m_Text;
    Ref<Button> m_Button;
    std::string m_BrandId;
    std::string m_BrandName;
    Ref<Play_Newsfeed_BrandHashtagManager> m_Picker;

    LUM_TYPE(Play_Newsfeed_HashtagButton)
};

/// How a creator gives its post a brand: a button that opens a menu of every brand's hashtag,
/// and a text that names the one picked. Nothing is picked each time it shows again.
class Play_Newsfeed_BrandHashtagManager : public Behaviour {
public:
    static constexpr std::string_view ClubName = "Wrenfield Comic Club";

    /// When the player picks a brand from the menu.
    Event<> OnBrandPicked;

    void Initialise(Ref<Play_Newsfeed_UIScreen> screen);
    /// Picks a brand by its id, which need not be in the brand table, and puts the menu away.
    void ToggleHashtag(const std::string& brandId);
    void ShowHideHashtagMenu(bool show);
    /// The menu button.
    void ToggleHashtagMenu();
    void UpdateHashtags();
    void PopulateHashtagMenu();

    /// The picked brand's id; empty while none is picked.
    const std::string& SelectedBrand() const { return m_SelectedHashtag; }
    bool IsShowingHashtagMenu() const { return m_isShowingHashtagMenu; }
    const std::vector<Ref<Play_Newsfeed_HashtagButton>>& HashtagButtons() const {
        return m_HashtagButtons;
    }

private:
    void OnEnable() override;
    /// Escape, or a phone's back key, folds the open menu away before it closes the creator.
    void OnFrame() override;
    void ShowMenuButtonSprite(bool selected);

    std::string m_SelectedHashtag;
    bool m_isShowingHashtagMenu = false;
    std::vector<Ref<Play_Newsfeed_HashtagButton>> m_HashtagButtons;
    Ref<Play_Newsfeed_UIScreen> m_Newsfeed_UI;

    Ref<Image> m_MenuButtonImage;
    Ref<Sprite> m_SelectedSprite;
    Ref<Sprite> m_UnselectedSprite;
    /// A sheet over the rest of the screen that holds the list of brands, as `ui/sheet`.
    Ref<SceneObject> m_HashtagMenu;
    Ref<SceneObject> m_HashtagMenuContent;
    Ref<Play_Newsfeed_HashtagButton> m_HashtagButtonTemplate;
    Ref<Text> m_SelectedBrandText;
    /// What the text says while no brand is picked.
    std::string m_NoBrandText;

    LUM_TYPE(Play_Newsfeed_BrandHashtagManager)
};

}
