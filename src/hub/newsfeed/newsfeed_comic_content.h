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
