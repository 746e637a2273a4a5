#include "hub/newsfeed/newsfeed_comic_content.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/comics/comic_preview_creator.h"
#include "hub/newsfeed/newsfeed_post_model.h"
#include "hub/newsfeed/newsfeed_screen.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_ComicPanelView, Engine::Behaviour,
             Fields(m_Image, m_Spinner, m_ErrorText))
LUM_DESCRIBE(Hub::Play_Newsfeed_ComicContent, Engine::Behaviour,
             Fields(m_PanelParent, m_CentredPanelParent, m_PanelTemplate, m_ScrollView,
                    m_BackButton, m_NextButton, m_PanelSpacing),
             Methods(BackPressed, NextPressed, EditPost))

namespace Hub {

namespace {

/// Where the scroll counts as at an end, in its 0..1 position.
constexpr float ScrollStart = 0;
constexpr float ScrollEnd = 0.99f;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

void Play_Newsfeed_ComicPanelView::OnCreate() {
    m_Image->SetEnabled(false);
    SetShown(m_Spinner, true);
    SetShown(m_ErrorText, false);
}

void Play_Newsfeed_ComicPanelView::SetPanel(Ref<Sprite> sprite) {
    SetShown(m_Spinner, false);
    m_Image->SetSprite(sprite);
    m_Image->SetEnabled(bool(sprite));
    SetShown(m_ErrorText, !sprite);
}

void Play_Newsfeed_ComicPanelView::Cleanup() {
    if (const Ref<Sprite> sprite = m_Image->GetSprite())
        ComicCreation::DestroyPicture(sprite);
    Destroy(GetObject());
}

Play_Newsfeed_ComicContent::Play_Newsfeed_ComicContent() = default;
Play_Newsfeed_ComicContent::~Play_Newsfeed_ComicContent() = default;

void Play_Newsfeed_ComicContent::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                            const std::shared_ptr<NewsfeedPostModel>& post) {
    m_Screen = screen;
    m_Post = post;
    if (!m_Requester && screen && screen->GetComicPreviewCreator())
        m_Requester = std::make_unique<ComicCreation::ComicPreviewRequester>(
            screen->GetComicPreviewCreator());
    LoadFromComic(post->Comic);
}

void Play_Newsfeed_ComicContent::LoadFromComic(const std::shared_ptr<ComicCreation::Comic>& comic) {
    CleanUp();
    m_PostComic = comic;
    if (!comic || !m_Requester)
        return;
    const bool isSingle = comic->panels.size() == 1;
    const Ref<SceneObject> parent =
        isSingle && m_CentredPanelParent ? m_CentredPanelParent : m_PanelParent;
    for (const std::shared_ptr<ComicCreation::ComicPanel>& panel : comic->panels) {
        const Ref<SceneObject> made = Instantiate(m_PanelTemplate, parent);
        made->SetActive(true);
        const auto view = made->GetComponent<Play_Newsfeed_ComicPanelView>();
        m_Panels.push_back(view);
        m_Requester->RequestPanel(panel, PanelWidth,
                                  {view, [view](Ref<Sprite> sprite) { view->SetPanel(sprite); }});
    }
    if (m_ScrollView)
        m_ScrollView->SetHorizontalPosition(ScrollStart);
}

void Play_Newsfeed_ComicContent::CleanUp() {
    if (m_Requester)
        m_Requester->Cleanup();
    for (const Ref<Play_Newsfeed_ComicPanelView>& view : m_Panels) {
        if (view)
            view->Cleanup();
    }
    m_Panels.clear();
}

void Play_Newsfeed_ComicContent::OnFrame() {
    if (!m_ScrollView)
        return;
    const float content = m_PanelParent->GetRect()->GetSize().x;
    const float view = m_ScrollView->GetRect()->GetSize().x;
    const bool scrolls = content > view && m_Panels.size() > 1;
    const float position = m_ScrollView->GetHorizontalPosition();
    SetShown(m_BackButton, scrolls && position > ScrollStart);
    SetShown(m_NextButton, scrolls && position < ScrollEnd);
}

void Play_Newsfeed_ComicContent::Scroll(float panels) {
    if (!m_ScrollView || m_Panels.empty() || !m_Panels.front())
        return;
    const float overflow =
        m_PanelParent->GetRect()->GetSize().x - m_ScrollView->GetRect()->GetSize().x;
    if (overflow <= 0)
        return;
    const float step =
        (m_Panels.front()->GetRect()->GetSize().x + m_PanelSpacing) / overflow * panels;
    m_ScrollView->SetHorizontalPosition(
        std::clamp(m_ScrollView->GetHorizontalPosition() + step, 0.f, 1.f));
}

void Play_Newsfeed_ComicContent::BackPressed() {
    Scroll(-1);
}

void Play_Newsfeed_ComicContent::NextPressed() {
    Scroll(1);
}

void Play_Newsfeed_ComicContent::EditPost() {
    if (m_Screen && m_Post)
        m_Screen->EditComicPost(m_PostComic, m_Post);
}

}

LUM_DESCRIBE(Hub::Play_Newsfeed_ComicThumbnail, Engine::Behaviour,
             Fields(m_Image, m_SelectedSize, m_NormalSize), Methods(OnPress))
LUM_DESCRIBE(Hub::Play_Newsfeed_ComicPager, Engine::Behaviour,
             Fields(m_Display, m_PageText, m_LeftButton, m_RightButton, m_ThumbnailParent,
                    m_ThumbnailTemplate, m_Strip, m_LeftArrow, m_RightArrow),
             Methods(IncrementCurrentPanel, DecrementCurrentPanel, OnLeftArrowPressed,
                     OnRightArrowPressed))

namespace Hub {

void Play_Newsfeed_ComicThumbnail::Initialize(Ref<Play_Newsfeed_ComicPager> pager, int index) {
    m_Pager = pager;
    m_Index = index;
    SetSelected(false);
}

void Play_Newsfeed_ComicThumbnail::SetPicture(Ref<Sprite> sprite) {
    m_Image->SetSprite(sprite);
}

void Play_Newsfeed_ComicThumbnail::SetSelected(bool selected) {
    GetRect()->SetSize(selected ? m_SelectedSize : m_NormalSize);
}

void Play_Newsfeed_ComicThumbnail::OnPress() {
    if (m_Pager)
        m_Pager->SetCurrentPanel(m_Index);
}

void Play_Newsfeed_ComicThumbnail::Cleanup() {
    if (const Ref<Sprite> sprite = m_Image->GetSprite())
        ComicCreation::DestroyPicture(sprite);
    Destroy(GetObject());
}

Play_Newsfeed_ComicPager::Play_Newsfeed_ComicPager() = default;
Play_Newsfeed_ComicPager::~Play_Newsfeed_ComicPager() = default;

void Play_Newsfeed_ComicPager::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                          const std::shared_ptr<NewsfeedPostModel>& post) {
    CleanUp();
    if (!m_Requester && screen && screen->GetComicPreviewCreator())
        m_Requester = std::make_unique<ComicCreation::ComicPreviewRequester>(
            screen->GetComicPreviewCreator());
    const std::shared_ptr<ComicCreation::Comic> comic = post->Comic;
    if (!comic || !m_Requester)
        return UpdatePageText();
    for (size_t index = 0; index < comic->panels.size(); ++index) {
        const std::shared_ptr<ComicCreation::ComicPanel>& panel = comic->panels[index];
        m_Slots.emplace_back();
        m_Requester->RequestPanel(panel, DisplayWidth,
                                  {this, [this, index](Ref<Sprite> sprite) {
                                       if (index >= m_Slots.size())
                                           return ComicCreation::DestroyPicture(sprite);
                                       m_Slots[index] = sprite;
                                       if (int(index) == m_CurrentPanel)
                                           m_Display->SetSprite(sprite);
                                   }});
        const Ref<SceneObject> made = Instantiate(m_ThumbnailTemplate, m_ThumbnailParent);
        made->SetActive(true);
        const auto thumbnail = made->GetComponent<Play_Newsfeed_ComicThumbnail>();
        thumbnail->Initialize(this, int(index));
        m_Thumbnails.push_back(thumbnail);
        m_Requester->RequestPanel(
            panel, ThumbnailWidth,
            {thumbnail, [thumbnail](Ref<Sprite> sprite) { thumbnail->SetPicture(sprite); }});
    }
    SetCurrentPanel(0);
    if (m_Strip)
        m_Strip->SetHorizontalPosition(0);
}

float Play_Newsfeed_ComicPager::StripOverflow() const {
    if (!m_Strip || !m_Strip->GetContent() || !m_Strip->GetViewport())
        return 0;
    return std::max(0.f, m_Strip->GetContent()->GetSize().x - m_Strip->GetViewport()->GetSize().x);
}

void Play_Newsfeed_ComicPager::ScrollStrip(float units) {
    const float overflow = StripOverflow();
    if (overflow <= 0)
        return;
    m_Strip->SetHorizontalPosition(
        std::clamp(m_Strip->GetHorizontalPosition() + units / overflow, 0.f, 1.f));
}

void Play_Newsfeed_ComicPager::OnFrame() {
    const bool overflows = StripOverflow() > 0;
    const float position = m_Strip ? m_Strip->GetHorizontalPosition() : 0;
    if (m_LeftArrow)
        m_LeftArrow->SetActive(overflows && position >= 0.001f);
    if (m_RightArrow)
        m_RightArrow->SetActive(overflows && position <= 0.999f);
}

void Play_Newsfeed_ComicPager::SetCurrentPanel(int index) {
    if (index < 0 || index >= int(m_Slots.size()))
        return UpdatePageText();
    if (m_CurrentPanel < int(m_Thumbnails.size()))
        m_Thumbnails[m_CurrentPanel]->SetSelected(false);
    m_CurrentPanel = index;
    m_Thumbnails[index]->SetSelected(true);
    m_Display->SetSprite(m_Slots[index]);
    UpdatePageText();
}

void Play_Newsfeed_ComicPager::UpdatePageText() {
    const int count = int(m_Slots.size());
    m_PageText->SetText(count ? fmt::format("{}/{}", m_CurrentPanel + 1, count) : "");
    m_PageText->GetObject()->SetActive(count > 1);
    m_LeftButton->GetObject()->SetActive(count > 1);
    m_RightButton->GetObject()->SetActive(count > 1);
    m_LeftButton->SetInteractable(m_CurrentPanel > 0);
    m_RightButton->SetInteractable(m_CurrentPanel < count - 1);
}

void Play_Newsfeed_ComicPager::CleanUp() {
    if (m_Requester)
        m_Requester->Cleanup();
    for (const Ref<Sprite>& sprite : m_Slots) {
        if (sprite)
            ComicCreation::DestroyPicture(sprite);
    }
    m_Slots.clear();
    for (const Ref<Play_Newsfeed_ComicThumbnail>& thumbnail : m_Thumbnails) {
        if (thumbnail)
            thumbnail->Cleanup();
    }
    m_Thumbnails.clear();
    m_CurrentPanel = 0;
    if (m_Display)
        m_Display->SetSprite(nullptr);
}

}
