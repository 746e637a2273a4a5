#pragma once

#include "hub/newsfeed/newsfeed_post_model.h"

namespace Engine {
class Image;
class ScrollView;
class Text;
class Toggle;
}

namespace Hub {

class Play_Newsfeed_UIScreen;

/// The shade over the posts while the filters are out. It fades in and out, and catches taps only
/// while it is on.
class Play_Newsfeed_BackgroundBlocker : public Behaviour {
public:
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_Enabled = false;
    Ref<Image> m_Image;
    float m_Opacity = 0.5f;
    /// Seconds.
    float m_FadeDuration = 1;

    LUM_TYPE(Play_Newsfeed_BackgroundBlocker)
};

/// The filters' panel, which slides in from the side over the shaded posts, and the newsfeed's
/// create menu and back button around it.
class Play_Newsfeed_Sidebar : public Behaviour {
public:
    bool GetShowFilters() const { return m_ShowFilters; }
    void SetShowFilters(bool show);
    bool GetShowCreateMenu() const { return m_ShowCreateMenu; }
    void SetShowCreateMenu(bool show);
    bool GetTheaterMode() const { return m_TheaterMode; }
    void SetTheaterMode(bool on);

    void FilterButtonPressed() { SetShowFilters(true); }
    void CreateButtonPressed();
    void PostsBackgroundBlockerPressed() { SetShowFilters(false); }
    void BackButtonPressed();

private:
    void OnFrame() override;

    bool m_ShowCreateMenu = false;
    bool m_TheaterMode = false;
    bool m_ShowFilters = false;
    /// Seconds for the whole way in or out.
    float m_SlideDuration = 1;
    Ref<Play_Newsfeed_UIScreen> m_Screen;
    Ref<SceneObject> m_CreateMenu;
    Ref<Play_Newsfeed_BackgroundBlocker> m_PostsBlocker;
    Ref<RectTransform> m_SlidingPanel;
    std::vector<Ref<SceneObject>> m_HideInTheaterMode;

    LUM_TYPE(Play_Newsfeed_Sidebar)
};

/// A sideways row of filter tags with an arrow at each end while it is wider than its window.
class Play_Newsfeed_FilterTagList : public Behaviour {
public:
    static constexpr float ArrowStep = 512;

    void OnLeftArrowPressed() { ScrollBy(-ArrowStep); }
    void OnRightArrowPressed() { ScrollBy(ArrowStep); }

private:
    void OnFrame() override;
    void ScrollBy(float units);

    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_ScrollRectTransform;
    Ref<RectTransform> m_Viewport;
    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_LeftArrow;
    Ref<RectTransform> m_RightArrow;

    LUM_TYPE(Play_Newsfeed_FilterTagList)
};

/// A tag in the filter tag list, naming a post type or a brand.
class Play_Newsfeed_FilterTag : public Behaviour {
public:
    enum class FilterType { PostType = 0, Brand = 1 };

    void Initialize(const std::string& filterId, const std::string& filterName, FilterType type,
                    Ref<Play_Newsfeed_UIScreen> screen);
    void OnRemoved() {}
    const std::string& FilterId() const { return m_FilterId; }
    const std::string& FilterName() const { return m_FilterName; }
    FilterType GetFilterType() const { return m_Type; }

private:
    std::string m_FilterId;
    std::string m_FilterName;
    FilterType m_Type = FilterType::PostType;
    Ref<Text> m_Text;
    Ref<Play_Newsfeed_UIScreen> m_Screen;

    LUM_TYPE(Play_Newsfeed_FilterTag)
};

/// A chip that names a brand, on or off.
class Play_Newsfeed_BrandFilter : public Behaviour {
public:
    void Initialize(const std::string& brandId, const std::string& brandName,
                    Ref<Play_Newsfeed_UIScreen> screen);
    void OnToggled() {}
    bool IsEnabled() const;
    void SetEnabled(bool on);
    const std::string& BrandId() const { return m_BrandId; }
    const std::string& BrandName() const { return m_BrandName; }

private:
    std::string m_BrandId;
    std::string m_BrandName;
    Ref<Toggle> m_Toggle;
    Ref<Text> m_Text;
    Ref<Play_Newsfeed_UIScreen> m_Screen;

    LUM_TYPE(Play_Newsfeed_BrandFilter)
};

/// A chip that names a kind of post, on or off.
class Play_Newsfeed_PostTypeFilter : public Behaviour {
public:
    /// A kind of post as the filters name it.
    struct PostType {
        std::string Name;
        NewsfeedContentType ContentType = NewsfeedContentType::Status;

        LUM_RECORD(PostType)
    };

    void Initialize(const PostType& postType, Ref<Play_Newsfeed_UIScreen> screen);
    void OnToggled() {}
    bool IsEnabled() const;
    void SetEnabled(bool on);
    const PostType& GetPostType() const { return m_PostType; }

private:
    PostType m_PostType;
    Ref<Toggle> m_Toggle;
    Ref<Text> m_Text;
    Ref<Play_Newsfeed_UIScreen> m_Screen;

    LUM_TYPE(Play_Newsfeed_PostTypeFilter)
};

}
