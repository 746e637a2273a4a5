/*
 * Shows an open comic post as one large panel that can be swiped, a strip of thumbnails and a pair
 * of page counters. The content object hands the comic to the display and then to the strip, and
 * both request pictures that fill in as they arrive. The display holds the current index; swipes,
 * page buttons and thumbnail taps change it through SetCurrentPanel, whose event brings the page
 * text and the highlight into line. The display needs its preview creator before a comic is
 * loaded, since the strip borrows it from there.
 */
#include "hub/newsfeed/newsfeed_comic_detail.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/comics/comic_preview_creator.h"
#include "hub/newsfeed/newsfeed_post_model.h"
#include "hub/newsfeed/newsfeed_screen.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_ComicPreviewPanel, Engine::Behaviour,
             Fields(m_Rect, m_Image), Methods(OnPressed))
LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_ComicDisplay, Engine::Behaviour,
             Fields(m_PanelTransform, m_PanelImage, m_TransitionPanel, m_TransitionImage,
                    m_PanelScrollSpeed))
LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_ComicPreview, Engine::Behaviour,
             Fields(m_Display, m_ScrollRect, m_Viewport, m_ThumbnailParent, m_ThumbnailTemplate,
                    m_LeftArrow, m_RightArrow),
             Methods(OnLeftArrowPressed, OnRightArrowPressed))
LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_ComicContent, Engine::Behaviour,
             Fields(m_LeftPageText, m_RightPageText, m_LeftPageButton, m_RightPageButton, m_Display,
                    m_Preview, m_ComicTitleText, m_OverlayTitleText),
             Methods(IncrementCurrentPanel, DecrementCurrentPanel, EditPost))

namespace Hub {

namespace {

/// A press counts as a tap while the pointer stays this near, squared, to where it began.
constexpr float TapTolerance = 1e-10f;
/// In the strip's 0..1 position: how near its ends the arrows go.
constexpr float ArrowStart = 0.001f;
constexpr float ArrowEnd = 0.999f;
/// The page button and number at an end of the comic.
const Color EndColour(0.5f, 0.5f, 0.5f, 1);

// The null test covers the object itself. Callers that pass m_TransitionPanel->GetObject() need
// the panel to be set already.
void SetDetailShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void DestroyIfAny(Ref<Sprite> sprite) {
    if (sprite)
        ComicCreation::DestroyPicture(sprite);
}

}

// References that were set beforehand are kept; the thumbnail's own components are used just for
// the ones left empty.
void Play_Newsfeed_DetailView_ComicPreviewPanel::OnCreate() {
    if (!m_Rect)
        m_Rect = GetRect();
    if (!m_Image)
        m_Image = GetComponent<Image>();
}

// Runs from the picture callback in ComicPreview::SetComic, so a thumbnail has neither owner nor
// picture until its own has been drawn.
void Play_Newsfeed_DetailView_ComicPreviewPanel::Initialize(
    Ref<Play_Newsfeed_DetailView_ComicPreview> owner, Ref<Sprite> sprite) {
    m_Owner = owner;
    m_Image->SetSprite(sprite);
}

Ref<Sprite> Play_Newsfeed_DetailView_ComicPreviewPanel::GetSprite() const {
    return m_Image ? m_Image->GetSprite() : nullptr;
}

// The size is the whole highlight: 120 by 90 grows to 200 by 150, which keeps the 4:3 shape.
void Play_Newsfeed_DetailView_ComicPreviewPanel::SetSelected(bool selected) {
    m_Selected = selected;
    m_Rect->SetSize(selected ? SelectedSize : NormalSize);
}

void Play_Newsfeed_DetailView_ComicPreviewPanel::OnPressed() {
    // A tap that comes before Initialize finds no owner and does nothing.
    if (m_Owner)
        m_Owner->OnPanelPressed(this);
}

// The image is emptied after its sprite is destroyed, so a second call, such as the one from
// OnDestroy after the strip's CleanUp, finds nothing left to destroy.
void Play_Newsfeed_DetailView_ComicPreviewPanel::CleanUpTextures() {
    if (!m_Image)
        return;
    DestroyIfAny(m_Image->GetSprite());
    m_Image->SetSprite(nullptr);
}

// Defined here and not in the header, where ComicPreviewRequester is just a forward declaration:
// std::unique_ptr needs the full type to delete it.
Play_Newsfeed_DetailView_ComicDisplay::Play_Newsfeed_DetailView_ComicDisplay() = default;
Play_Newsfeed_DetailView_ComicDisplay::~Play_Newsfeed_DetailView_ComicDisplay() = default;

void Play_Newsfeed_DetailView_ComicDisplay::OnCreate() {
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive))
        m_Canvas = canvas->GetRootCanvas();
    SetDetailShown(m_TransitionPanel->GetObject(), false);
}

// Keeps the requester when the same creator is set again, so reopening the view does not drop
// requests that are under way. A null creator leaves no requester, and SetComic then shows
// nothing.
void Play_Newsfeed_DetailView_ComicDisplay::SetPreviewCreator(
    Ref<ComicCreation::ComicPreviewCreator> creator) {
    if (creator == m_PreviewCreator && m_Requester)
        return;
    m_PreviewCreator = creator;
    m_Requester =
        creator ? std::make_unique<ComicCreation::ComicPreviewRequester>(creator) : nullptr;
}

// Screen pixels per layout unit. It is used as a divisor, so a missing canvas or a scale of zero
// or less gives 1.
float Play_Newsfeed_DetailView_ComicDisplay::CanvasScale() const {
    const float scale = m_Canvas ? m_Canvas->GetScaleFactor() : 1;
    return scale > 0 ? scale : 1;
}

// Any index may be asked for. UpdateHelperPanel relies on this at the ends, where the neighbour is
// -1 or one past the last panel and null means an empty picture.
Ref<Sprite> Play_Newsfeed_DetailView_ComicDisplay::SpriteAt(int index) const {
    return index >= 0 && index < int(m_PanelSprites.size()) ? m_PanelSprites[index] : nullptr;
}

void Play_Newsfeed_DetailView_ComicDisplay::SetComic(
    const std::shared_ptr<ComicCreation::Comic>& comic, int renderWidth) {
    m_Comic = comic;
    // Must come before CleanUp: the old panels are still listed, so index 0 is accepted and
    // listeners hear of the return to the first panel. Once the list is empty the call would do
    // nothing.
    SetCurrentPanel(0);
    CleanUp();
    if (!comic || !m_Requester)
        return;
    for (size_t index = 0; index < comic->panels.size(); ++index) {
        // The slot is added before the request, so a picture delivered at once already has its
        // place.
        m_PanelSprites.emplace_back();
        // The callback captures the index and not a reference to the slot, because the vector may
        // move its elements as it grows.
        m_Requester->RequestPanel(comic->panels[index], renderWidth,
                                  {this, [this, index](Ref<Sprite> sprite) {
                                       // The list was emptied or shortened while the picture was
                                       // being drawn. No slot will own the sprite, so it is
                                       // destroyed here.
                                       if (index >= m_PanelSprites.size())
                                           return DestroyIfAny(sprite);
                                       m_PanelSprites[index] = sprite;
                                       // SetCurrentPanel can run before the picture exists and
                                       // then shows null; this puts the picture up once it
                                       // arrives.
                                       if (int(index) == m_CurrentPanel)
                                           m_PanelImage->SetSprite(sprite);
                                       // The picture may be the neighbour that a drag is already
                                       // showing.
                                       UpdateHelperPanel();
                                   }});
    }
}

// Raises OnPanelChanged for an accepted index even if it is the current one, and does nothing at
// all for one out of range. The strip's offset is left alone, since WrapAround calls this in the
// middle of a movement.
void Play_Newsfeed_DetailView_ComicDisplay::SetCurrentPanel(int index) {
    if (index < 0 || index >= int(m_PanelSprites.size()))
        return;
    m_CurrentPanel = index;
    m_PanelImage->SetSprite(m_PanelSprites[index]);
    OnPanelChanged();
}

// Returns the display to its empty state without raising OnPanelChanged. The references are tested
// since this also runs from OnDestroy, and it can be called repeatedly because the list is emptied
// after its sprites are destroyed.
void Play_Newsfeed_DetailView_ComicDisplay::CleanUp() {
    if (m_Requester)
        m_Requester->Cleanup();
    for (const Ref<Sprite>& sprite : m_PanelSprites)
        DestroyIfAny(sprite);
    m_PanelSprites.clear();
    m_CurrentPanel = 0;
    m_IsDragging = false;
    // The settling routine writes the offset each frame, so it has to stop before the offset is
    // put back to 0.
    StopRoutine(m_Settle);
    m_IsSettling = false;
    if (m_PanelImage)
        m_PanelImage->SetSprite(nullptr);
    if (m_TransitionImage)
        m_TransitionImage->SetSprite(nullptr);
    if (m_PanelTransform)
        SetOffset(0);
    if (m_TransitionPanel)
        SetDetailShown(m_TransitionPanel->GetObject(), false);
}

float Play_Newsfeed_DetailView_ComicDisplay::GetOffset() const {
    return m_PanelTransform->GetAnchoredPosition().x;
}

void Play_Newsfeed_DetailView_ComicDisplay::SetOffset(float offset) {
    m_PanelTransform->SetAnchoredPosition({offset, m_PanelTransform->GetAnchoredPosition().y});
}

bool Play_Newsfeed_DetailView_ComicDisplay::IsTransitionShown() const {
    return m_TransitionPanel->GetObject()->IsActive();
}

// Keeps the address of the event, and OnFrame reads the pointer's position and movement through it
// until OnPanelEndDrag lets go of it.
void Play_Newsfeed_DetailView_ComicDisplay::OnPanelBeginDrag(const PointerEvent& pointer) {
    m_Pointer = &pointer;
    m_DragStartPointerX = pointer.position.x;
    // The drag continues from wherever the strip stands. Caught at -120 while settling, it starts
    // from -120 and does not jump to the centre.
    m_DragStartOffset = GetOffset();
    m_LastMovementX = 0;
    m_IsDragging = true;
    // A settling routine left running would fight the finger over the offset.
    StopRoutine(m_Settle);
    m_IsSettling = false;
    // The neighbour has to be active first, because UpdateHelperPanel returns early for a hidden
    // one.
    SetDetailShown(m_TransitionPanel->GetObject(), true);
    UpdateHelperPanel();
}

void Play_Newsfeed_DetailView_ComicDisplay::OnFrame() {
    if (m_IsDragging && m_Pointer) {
        // Frames without movement are skipped, so a finger that rests before letting go still has
        // its last direction on record.
        if (m_Pointer->movement.x != 0)
            m_LastMovementX = m_Pointer->movement.x;
        // Pixels become layout units. At a scale of 2, a finger 300 pixels right of its start
        // moves the strip by 150 units from where the drag began.
        float offset =
            (m_Pointer->position.x - m_DragStartPointerX) / CanvasScale() + m_DragStartOffset;
        // With no panels this is -1, so both tests below hold at index 0 and the strip stays
        // centred.
        const int last = int(m_PanelSprites.size()) - 1;
        // No pulling past either end.
        if ((offset < 0 && m_CurrentPanel >= last) || (offset > 0 && m_CurrentPanel <= 0))
            offset = 0;
        SetOffset(offset);
    }
    // Runs outside drags too: the settling routine just moves the offset and leaves the change of
    // panel to this call.
    WrapAround();
}

// Swaps the neighbour in as the current panel without a visible jump. With a width of 600, an
// offset of 320 on panel 2 has panel 1 drawn at -280; the step makes panel 1 current at -280, the
// same place on screen.
void Play_Newsfeed_DetailView_ComicDisplay::WrapAround() {
    const float width = Width();
    const float offset = GetOffset();
    if (offset > width / 2) {
        SetOffset(offset - width);
        // Moved along with the offset, or the next dragged frame would compute 320 again and step
        // once more.
        m_DragStartOffset -= width;
        // While settling, a target of 600 becomes 0, so the routine carries on in the same
        // direction to the centre of the new panel.
        m_TargetOffset -= width;
        SetCurrentPanel(m_CurrentPanel - 1);
    } else if (offset < -width / 2) {
        SetOffset(offset + width);
        m_DragStartOffset += width;
        m_TargetOffset += width;
        SetCurrentPanel(m_CurrentPanel + 1);
    }
    UpdateHelperPanel();
}

// Picks where the strip comes to rest: one width to either side if the last movement and the
// offset point the same way and a panel exists there, else the centre. Let go at 100 while moving
// right, it goes on to the previous panel; pulled back left before release, it returns to 0.
void Play_Newsfeed_DetailView_ComicDisplay::OnPanelEndDrag(const PointerEvent& pointer) {
    m_IsDragging = false;
    // The release can bring a movement that OnFrame has not seen yet.
    if (m_Pointer && m_Pointer->movement.x != 0)
        m_LastMovementX = m_Pointer->movement.x;
    const float travel = (pointer.position.x - pointer.pressPosition.x) / CanvasScale();
    const float width = Width();
    const int last = int(m_PanelSprites.size()) - 1;
    m_TargetOffset = 0;
    if (m_LastMovementX > 0 && travel + m_DragStartOffset > 0 && m_CurrentPanel > 0)
        m_TargetOffset = width;
    else if (m_LastMovementX < 0 && travel + m_DragStartOffset < 0 && m_CurrentPanel < last)
        m_TargetOffset = -width;
    m_Pointer = nullptr;
    StopRoutine(m_Settle);
    // Set before the start, so that a routine with no distance to cover cannot have its final
    // false overwritten.
    m_IsSettling = true;
    m_Settle = StartRoutine(MoveToPosX());
}

// Moves at a steady speed, with the offset and target read afresh on each lap because WrapAround
// shifts both between frames. At speed 3000, scale 1 and 0.02 seconds a frame, a step is 60 units.
Routine Play_Newsfeed_DetailView_ComicDisplay::MoveToPosX() {
    while (GetOffset() != m_TargetOffset) {
        const float step = Time::Delta() * m_PanelScrollSpeed / CanvasScale();
        const float offset = GetOffset();
        const float gap = m_TargetOffset - offset;
        // A gap no larger than the step lands exactly on the target. Without that the offset would
        // swing around it and the loop's inequality might never end.
        SetOffset(std::abs(gap) <= step ? m_TargetOffset : offset + std::copysign(step, gap));
        UpdateHelperPanel();
        co_await NextFrame();
    }
    SetDetailShown(m_TransitionPanel->GetObject(), false);
    m_IsSettling = false;
}

// Keeps the second picture one full width from the current one, on the side being uncovered. With
// a width of 600 and an offset of 100, the previous panel sits at -500. An offset of exactly 0
// counts as the next panel's side.
void Play_Newsfeed_DetailView_ComicDisplay::UpdateHelperPanel() {
    if (!m_TransitionPanel->GetObject()->IsActive())
        return;
    const float width = Width();
    const float offset = GetOffset();
    const Vector2 at = m_PanelTransform->GetAnchoredPosition();
    const int neighbour = offset > 0 ? m_CurrentPanel - 1 : m_CurrentPanel + 1;
    m_TransitionPanel->SetAnchoredPosition({offset > 0 ? at.x - width : at.x + width, at.y});
    m_TransitionImage->SetSprite(SpriteAt(neighbour));
}

void Play_Newsfeed_DetailView_ComicDisplay::OnPanelClicked(const PointerEvent& pointer) {
    const Vector2 moved = pointer.position - pointer.pressPosition;
    // Both sides are squared, which saves a root. A move of a single pixel gives 1, far above the
    // limit, so a swipe never passes as a press.
    if (moved.x * moved.x + moved.y * moved.y < TapTolerance)
        OnPress();
}

void Play_Newsfeed_DetailView_ComicPreview::SetComic(
    const std::shared_ptr<ComicCreation::Comic>& comic) {
    // The same comic keeps its thumbnails and selection, which avoids drawing them all again.
    if (comic == m_Comic && !m_Panels.empty())
        return;
    CleanUp();
    m_Comic = comic;
    // Made on the first comic, when the display should hold its creator. With none there, the
    // strip stays empty and the next call tries again.
    if (!m_Requester && m_Display && m_Display->GetPreviewCreator())
        m_Requester =
            std::make_unique<ComicCreation::ComicPreviewRequester>(m_Display->GetPreviewCreator());
    if (!comic || !m_Requester)
        return;
    for (const std::shared_ptr<ComicCreation::ComicPanel>& panel : comic->panels) {
        const Ref<SceneObject> made = Instantiate(m_ThumbnailTemplate, m_ThumbnailParent);
        // Makes the copy visible even if the template itself is kept inactive.
        made->SetActive(true);
        const auto thumbnail = made->GetComponent<Play_Newsfeed_DetailView_ComicPreviewPanel>();
        thumbnail->SetSelected(false);
        m_Requester->RequestPanel(panel, ThumbnailWidth,
                                  {thumbnail, [this, thumbnail](Ref<Sprite> sprite) {
                                       thumbnail->Initialize(this, sprite);
                                   }});
        m_Panels.push_back(thumbnail);
    }
    // No panel has this index, so the call below has no old thumbnail to shrink.
    m_SelectedPanel = -1;
    SetSelectedPanel(0);
    if (m_ScrollRect)
        m_ScrollRect->SetHorizontalPosition(0);
}

Ref<Play_Newsfeed_DetailView_ComicPreviewPanel>
Play_Newsfeed_DetailView_ComicPreview::PanelAt(int index) const {
    return index >= 0 && index < int(m_Panels.size()) ? m_Panels[index] : nullptr;
}

// Shrinks the old thumbnail before growing the new one, so choosing the same index again still
// ends with it selected. With no thumbnails the index is just remembered.
void Play_Newsfeed_DetailView_ComicPreview::SetSelectedPanel(int index) {
    if (m_Panels.empty()) {
        m_SelectedPanel = index;
        return;
    }
    if (const auto old = PanelAt(m_SelectedPanel))
        old->SetSelected(false);
    m_SelectedPanel = index;
    if (const auto chosen = PanelAt(index))
        chosen->SetSelected(true);
}

void Play_Newsfeed_DetailView_ComicPreview::OnPanelPressed(
    Ref<Play_Newsfeed_DetailView_ComicPreviewPanel> panel) {
    const auto found = std::ranges::find(m_Panels, panel);
    if (found == m_Panels.end())
        return;
    const int index = int(found - m_Panels.begin());
    // The display raises OnPanelChanged here, which may already move the highlight; the call below
    // then repeats it harmlessly and also covers a strip without a display.
    if (m_Display)
        m_Display->SetCurrentPanel(index);
    SetSelectedPanel(index);
}

// How much wider the thumbnails are than the window onto them, in layout units. Zero or less means
// that everything fits.
float Play_Newsfeed_DetailView_ComicPreview::Overflow() const {
    if (!m_ScrollRect || !m_Viewport)
        return 0;
    return m_ThumbnailParent->GetRect()->GetWidth() - m_Viewport->GetWidth();
}

void Play_Newsfeed_DetailView_ComicPreview::ScrollBy(float units) {
    const float overflow = Overflow();
    if (overflow <= 0)
        return;
    // The scroll position runs from 0 to 1, so units are divided by the overflow: 260 units over
    // 1040 move it by 0.25, and from 0.9 the result is held at 1. The test above also rules out a
    // missing scroll view and division by zero.
    m_ScrollRect->SetHorizontalPosition(
        std::clamp(m_ScrollRect->GetHorizontalPosition() + units / overflow, 0.f, 1.f));
}

void Play_Newsfeed_DetailView_ComicPreview::OnFrame() {
    const bool overflows = Overflow() > 0;
    const float position = m_ScrollRect ? m_ScrollRect->GetHorizontalPosition() : 0;
    SetDetailShown(m_LeftArrow, overflows && position >= ArrowStart);
    SetDetailShown(m_RightArrow, overflows && position <= ArrowEnd);
}

void Play_Newsfeed_DetailView_ComicPreview::CleanUp() {
    if (m_Requester)
        m_Requester->Cleanup();
    for (const auto& panel : m_Panels) {
        if (!panel)
            continue;
        // Sprites go before the objects that show them; the thumbnail's own OnDestroy then finds
        // its image empty.
        panel->CleanUpTextures();
        Destroy(panel->GetObject());
    }
    m_Panels.clear();
    m_Comic = nullptr;
}

void Play_Newsfeed_DetailView_ComicContent::OnCreate() {
    m_Display->OnPress.Add(this, &Self::OnDisplayPressed);
    m_Display->OnPanelChanged.Add(this, &Self::OnPanelChanged);
    // The left side's colours stand for both sides, and they have to be read before PaintEnd first
    // greys anything.
    m_PageTextColour = m_LeftPageText->GetColor();
    if (const auto image = m_LeftPageButton->GetComponent<Image>())
        m_PageButtonColour = image->GetColor();
}

void Play_Newsfeed_DetailView_ComicContent::Initialize(
    Ref<Play_Newsfeed_UIScreen> screen, const std::shared_ptr<NewsfeedPostModel>& post) {
    m_Screen = screen;
    m_PostModel = post;
    // Has to come before LoadComic, because both the display and the strip need the creator to
    // request pictures.
    if (screen)
        m_Display->SetPreviewCreator(screen->GetComicPreviewCreator());
    LoadComic(post->Comic);
    m_ComicTitleText->SetText(post->Title);
    m_OverlayTitleText->SetText(post->Title);
    // Needed here because the display's event comes, if at all, before the new panels are listed.
    UpdatePageText();
    // One panel needs no paging. With none the counter would read 1/0, and hiding it keeps that
    // off the screen.
    const bool pages = m_PostComic && m_PostComic->panels.size() > 1;
    SetDetailShown(m_LeftPageButton->GetObject(), pages);
    SetDetailShown(m_RightPageButton->GetObject(), pages);
    SetDetailShown(m_LeftPageText->GetObject(), pages);
    SetDetailShown(m_RightPageText->GetObject(), pages);
}

void Play_Newsfeed_DetailView_ComicContent::LoadComic(
    const std::shared_ptr<ComicCreation::Comic>& comic) {
    // The post logs a missing comic as it reads it; such a post shows no panels.
    if (!comic) {
        m_PostComic = nullptr;
        m_Display->SetComic(nullptr, DisplayWidth);
        m_Preview->SetComic(nullptr);
        return;
    }
    m_PostComic = comic;
    m_Display->SetComic(comic, DisplayWidth);
    m_Preview->SetComic(comic);
    // Set after both parts hold the comic; until then panel events leave the strip's highlight
    // alone.
    m_IsInitialised = true;
}

void Play_Newsfeed_DetailView_ComicContent::OnDisplayPressed() {
    if (m_IsInitialised)
        m_Preview->SetSelectedPanel(m_Display->GetCurrentPanel());
}

void Play_Newsfeed_DetailView_ComicContent::OnPanelChanged() {
    UpdatePageText();
    // The strip's highlight follows a swipe too.
    if (m_IsInitialised)
        m_Preview->SetSelectedPanel(m_Display->GetCurrentPanel());
}

// Greys and disables one side when there is nowhere further to go. The colours are written both
// ways, so a side recovers once the reader moves off the end.
void Play_Newsfeed_DetailView_ComicContent::PaintEnd(const Ref<Text>& text,
                                                     const Ref<Button>& button, bool atEnd) {
    text->SetColor(atEnd ? EndColour : m_PageTextColour);
    if (const auto image = button->GetComponent<Image>())
        image->SetColor(atEnd ? EndColour : m_PageButtonColour);
    button->SetInteractable(!atEnd);
}

// Indices count from 0 and page numbers from 1: the first of three panels reads 1/3 and disables
// the left side, and index 2 reads 3/3 and disables the right.
void Play_Newsfeed_DetailView_ComicContent::UpdatePageText() {
    const int count = m_Display->GetPanelCount();
    const int current = m_Display->GetCurrentPanel();
    const std::string page = fmt::format("{}/{}", current + 1, count);
    m_LeftPageText->SetText(page);
    m_RightPageText->SetText(page);
    PaintEnd(m_LeftPageText, m_LeftPageButton, current <= 0);
    PaintEnd(m_RightPageText, m_RightPageButton, current >= count - 1);
}

void Play_Newsfeed_DetailView_ComicContent::IncrementCurrentPanel() {
    m_Display->SetCurrentPanel(m_Display->GetCurrentPanel() + 1);
    // Reads the index back instead of adding 1 again, since the display ignores a step past the
    // end and the highlight must stay with it.
    m_Preview->SetSelectedPanel(m_Display->GetCurrentPanel());
}

void Play_Newsfeed_DetailView_ComicContent::DecrementCurrentPanel() {
    m_Display->SetCurrentPanel(m_Display->GetCurrentPanel() - 1);
    m_Preview->SetSelectedPanel(m_Display->GetCurrentPanel());
}

void Play_Newsfeed_DetailView_ComicContent::EditPost() {
    if (m_Screen && m_PostModel && m_PostComic)
        m_Screen->EditComicPost(m_PostComic, m_PostModel);
}

// The post and screen are kept, but with m_PostComic null EditPost does nothing until another
// comic is loaded.
void Play_Newsfeed_DetailView_ComicContent::CleanUp() {
    m_Display->CleanUp();
    m_Preview->CleanUp();
    m_PostComic = nullptr;
    m_IsInitialised = false;
}

}
