/*
 * Shows a comic post as a row of panel pictures that arrive one by one. Initialize keeps the post
 * and its screen, then LoadFromComic clears the old row, creates a view per panel and requests
 * each picture, which the callback hands to that view. OnFrame shows or hides the scroll buttons
 * to match the current layout, and Scroll turns a press into a change of the 0..1 scroll position.
 */
#include "hub/newsfeed/newsfeed_comic_content.h"

#include "engine/ui/graphics/image.h"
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
// Slightly below 1, so a position that stops just short of the end, such as 0.995, still hides the
// next button.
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
    // The view owns the picture it was given, so a sprite shared with anything else must not be
    // passed to SetPanel.
    if (const Ref<Sprite> sprite = m_Image->GetSprite())
        ComicCreation::DestroyPicture(sprite);
    Destroy(GetObject());
}

// Defined here because the header only forward-declares ComicPreviewRequester, and the unique_ptr
// needs the complete type to delete it.
Play_Newsfeed_ComicContent::Play_Newsfeed_ComicContent() = default;
Play_Newsfeed_ComicContent::~Play_Newsfeed_ComicContent() = default;

void Play_Newsfeed_ComicContent::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                            const std::shared_ptr<NewsfeedPostModel>& post) {
    m_Screen = screen;
    m_Post = post;
    // The requester is made once and reused for later posts. Without a preview creator it stays
    // null and no panels are built.
    if (!m_Requester && screen && screen->GetComicPreviewCreator())
        m_Requester = std::make_unique<ComicCreation::ComicPreviewRequester>(
            screen->GetComicPreviewCreator());
    LoadFromComic(post->Comic);
}

void Play_Newsfeed_ComicContent::LoadFromComic(const std::shared_ptr<ComicCreation::Comic>& comic) {
    CleanUp();
    // Stored before the early return, so EditPost can still pass the comic on when no previews can
    // be made.
    m_PostComic = comic;
    if (!comic || !m_Requester)
        return;
    const bool isSingle = comic->panels.size() == 1;
    // A lone panel goes to the centred parent if there is one; OnFrame then hides both buttons, as
    // they need more than one panel.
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
    // The scroll position is a fraction of the overflow, not of the content. With panels 592 wide,
    // spacing 8, content 2200 and a view of 1000, one step is 600 / 1200 = 0.5, so two presses go
    // from start to end.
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
