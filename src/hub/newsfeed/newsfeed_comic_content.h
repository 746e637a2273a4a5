#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class Text;
}

namespace Hub {

class Play_Newsfeed_UIScreen;
class NewsfeedPostModel;

namespace ComicCreation {
struct Comic;
class ComicPreviewRequester;
}

/// One panel's picture in a comic post, with a spinner until it comes.
class Play_Newsfeed_ComicPanelView : public Behaviour {
public:
    /// None shows that the picture could not be made.
    void SetPanel(Ref<Sprite> sprite);
    void Cleanup();

private:
    void OnCreate() override;

    Ref<Image> m_Image;
    Ref<SceneObject> m_Spinner;
    Ref<SceneObject> m_ErrorText;

    LUM_TYPE(Play_Newsfeed_ComicPanelView)
};

/// The panels of a comic post side by side, scrolled a panel at a time.
class Play_Newsfeed_ComicContent : public Behaviour {
public:
    static constexpr int PanelWidth = 600;

    Play_Newsfeed_ComicContent();
    ~Play_Newsfeed_ComicContent() override;

    void Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                    const std::shared_ptr<NewsfeedPostModel>& post);
    void LoadFromComic(const std::shared_ptr<ComicCreation::Comic>& comic);
    void CleanUp();
    void BackPressed();
    void NextPressed();
    void EditPost();

private:
    void OnFrame() override;
    void OnDestroy() override { CleanUp(); }
    void Scroll(float panels);

    Ref<SceneObject> m_PanelParent;
    Ref<SceneObject> m_CentredPanelParent;
    Ref<SceneObject> m_PanelTemplate;
    Ref<ScrollView> m_ScrollView;
    Ref<SceneObject> m_BackButton;
    Ref<SceneObject> m_NextButton;
    float m_PanelSpacing = 8;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    std::shared_ptr<NewsfeedPostModel> m_Post;
    std::shared_ptr<ComicCreation::Comic> m_PostComic;
    std::unique_ptr<ComicCreation::ComicPreviewRequester> m_Requester;
    std::vector<Ref<Play_Newsfeed_ComicPanelView>> m_Panels;

    LUM_TYPE(Play_Newsfeed_ComicContent)
};

}

namespace Hub {

class Play_Newsfeed_ComicPager;

/// One panel's small picture under the comic pager; a tap shows that panel.
class Play_Newsfeed_ComicThumbnail : public Behaviour {
public:
    void Initialize(Ref<Play_Newsfeed_ComicPager> pager, int index);
    void SetPicture(Ref<Sprite> sprite);
    void SetSelected(bool selected);
    void OnPress();
    void Cleanup();

private:
    Ref<Image> m_Image;
    Vector2 m_SelectedSize = {200, 150};
    Vector2 m_NormalSize = {120, 90};

    Ref<Play_Newsfeed_ComicPager> m_Pager;
    int m_Index = 0;

    LUM_TYPE(Play_Newsfeed_ComicThumbnail)
};

/// A comic post in the detail view: one panel at a time, with its number, page buttons and a strip
/// of small pictures of every panel.
class Play_Newsfeed_ComicPager : public Behaviour {
public:
    static constexpr int DisplayWidth = 600;
    static constexpr int ThumbnailWidth = 200;

    Play_Newsfeed_ComicPager();
    ~Play_Newsfeed_ComicPager() override;

    void Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                    const std::shared_ptr<NewsfeedPostModel>& post);
    int GetCurrentPanel() const { return m_CurrentPanel; }
    /// Beyond the ends it does nothing.
    void SetCurrentPanel(int index);
    void IncrementCurrentPanel() { SetCurrentPanel(m_CurrentPanel + 1); }
    void DecrementCurrentPanel() { SetCurrentPanel(m_CurrentPanel - 1); }
    /// The strip's arrows move it along by a few thumbnails.
    void OnLeftArrowPressed() { ScrollStrip(-ArrowStep); }
    void OnRightArrowPressed() { ScrollStrip(ArrowStep); }
    void CleanUp();

private:
    static constexpr float ArrowStep = 260;

    void OnFrame() override;
    void OnDestroy() override { CleanUp(); }
    void UpdatePageText();
    /// How much wider the thumbnails are than the strip's window; 0 when they all fit.
    float StripOverflow() const;
    void ScrollStrip(float units);

    Ref<Image> m_Display;
    Ref<Text> m_PageText;
    Ref<Button> m_LeftButton;
    Ref<Button> m_RightButton;
    Ref<SceneObject> m_ThumbnailParent;
    Ref<SceneObject> m_ThumbnailTemplate;
    Ref<ScrollView> m_Strip;
    Ref<SceneObject> m_LeftArrow;
    Ref<SceneObject> m_RightArrow;

    std::unique_ptr<ComicCreation::ComicPreviewRequester> m_Requester;
    std::vector<Ref<Sprite>> m_Slots;
    std::vector<Ref<Play_Newsfeed_ComicThumbnail>> m_Thumbnails;
    int m_CurrentPanel = 0;

    LUM_TYPE(Play_Newsfeed_ComicPager)
};

}
