/*
 * Declares the four behaviours that show a comic post: a thumbnail, the strip that holds the
 * thumbnails, the large panel display and the content object that ties them together. The content
 * object listens to the display's events and forwards the current index to the strip, while the
 * strip sends taps straight to the display. Display and thumbnails own the sprites they receive,
 * and each behaviour that holds pictures releases them in OnDestroy.
 */
#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class ScrollView;
class Text;
}

namespace Hub {

class Play_Newsfeed_UIScreen;
class NewsfeedPostModel;

namespace ComicCreation {
struct Comic;
class ComicPreviewCreator;
class ComicPreviewRequester;
}

class Play_Newsfeed_DetailView_ComicPreview;

/// One panel's small picture in the strip under an open comic; a tap shows that panel.
class Play_Newsfeed_DetailView_ComicPreviewPanel : public Behaviour {
public:
    static constexpr Vector2 SelectedSize = {200, 150};
    static constexpr Vector2 NormalSize = {120, 90};

    // Needs m_Image to be set, as the sprite is written to it without a test.
    void Initialize(Ref<Play_Newsfeed_DetailView_ComicPreview> owner, Ref<Sprite> sprite);
    bool IsSelected() const { return m_Selected; }
    void SetSelected(bool selected);
    void OnPressed();
    void CleanUpTextures();
    Ref<Sprite> GetSprite() const;

private:
    void OnCreate() override;
    // Frees the sprite if the object goes without the strip having cleaned it up.
    void OnDestroy() override { CleanUpTextures(); }

    Ref<RectTransform> m_Rect;
    Ref<Image> m_Image;

    // Null until the thumbnail's picture arrives.
    Ref<Play_Newsfeed_DetailView_ComicPreview> m_Owner;
    bool m_Selected = false;

    LUM_TYPE(Play_Newsfeed_DetailView_ComicPreviewPanel)
};

/// An open comic's panels one at a time. The picture follows a finger sideways, showing the
/// neighbour beside it, and settles on whichever panel it is let go over.
class Play_Newsfeed_DetailView_ComicDisplay : public Behaviour,
                                              public DragHandler,
                                              public ClickHandler {
public:
    // Raised by a click whose pointer stayed where it was pressed, so not at the end of a swipe.
    Event<> OnPress;
    // Raised by SetCurrentPanel for every index it accepts, including the current one. CleanUp
    // resets the index without raising it.
    Event<> OnPanelChanged;

    // Both are defined in the source file, where the requester held by std::unique_ptr is a
    // complete type.
    Play_Newsfeed_DetailView_ComicDisplay();
    ~Play_Newsfeed_DetailView_ComicDisplay() override;

    void SetPreviewCreator(Ref<ComicCreation::ComicPreviewCreator> creator);
    Ref<ComicCreation::ComicPreviewCreator> GetPreviewCreator() const { return m_PreviewCreator; }
    // Replaces the comic and requests each panel's picture at renderWidth. A null comic, or a
    // display without a creator, is left with no panels.
    void SetComic(const std::shared_ptr<ComicCreation::Comic>& comic, int renderWidth);
    int GetCurrentPanel() const { return m_CurrentPanel; }
    /// Beyond the ends it does nothing.
    void SetCurrentPanel(int index);
    // Counts panels whose pictures are still being drawn, so page numbers are right from the
    // start.
    int GetPanelCount() const { return int(m_PanelSprites.size()); }

    void OnPanelBeginDrag(const PointerEvent& pointer);
    void OnPanelEndDrag(const PointerEvent& pointer);
    void OnPanelClicked(const PointerEvent& pointer);
    void CleanUp();

    /// The strip's offset across, in layout units; 0 is centred.
    float GetOffset() const;
    // True from the release of a drag until the strip reaches its target or is caught again.
    bool IsSettling() const { return m_IsSettling; }
    bool IsTransitionShown() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { CleanUp(); }

    bool PrepareDrag(const PointerEvent&) override { return true; }
    void OnBeginDrag(const PointerEvent& pointer) override { OnPanelBeginDrag(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { OnPanelEndDrag(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { OnPanelClicked(pointer); }

    float CanvasScale() const;
    // Read from the layout on each use, so a resized view takes effect on the next frame.
    float Width() const { return m_PanelTransform->GetWidth(); }
    void SetOffset(float offset);
    /// Steps onto the neighbour once the strip is more than half a width off centre.
    void WrapAround();
    void UpdateHelperPanel();
    // Ends by hiding the neighbour and clearing m_IsSettling; stopping it early leaves both to the
    // caller.
    Routine MoveToPosX();
    Ref<Sprite> SpriteAt(int index) const;

    // Carries the current panel; its horizontal position is the offset that drags and settling
    // change.
    Ref<RectTransform> m_PanelTransform;
    Ref<Image> m_PanelImage;
    // Carries the neighbour and is active just while the strip is dragged or settling.
    Ref<RectTransform> m_TransitionPanel;
    Ref<Image> m_TransitionImage;
    // In screen pixels a second, as MoveToPosX divides it by the canvas scale.
    float m_PanelScrollSpeed = 3000;

    Ref<ComicCreation::ComicPreviewCreator> m_PreviewCreator;
    std::unique_ptr<ComicCreation::ComicPreviewRequester> m_Requester;
    Ref<Canvas> m_Canvas;
    std::shared_ptr<ComicCreation::Comic> m_Comic;
    // One slot for each panel, in the comic's order, null until its picture arrives. The sprites
    // are owned here and destroyed by CleanUp.
    std::vector<Ref<Sprite>> m_PanelSprites;
    int m_CurrentPanel = 0;

    // Set from the start of a drag to its end, and read each frame in between.
    Ref<const PointerEvent> m_Pointer;
    bool m_IsDragging = false;
    // In screen pixels, unlike the offset below, which is in layout units.
    float m_DragStartPointerX = 0;
    float m_DragStartOffset = 0;
    // The last sideways movement that was not zero; its sign decides which way a released strip
    // may go.
    float m_LastMovementX = 0;
    bool m_IsSettling = false;
    // Either 0 or one width to a side when settling begins, and shifted by a width when WrapAround
    // changes the panel.
    float m_TargetOffset = 0;
    RoutineHandle m_Settle;

    LUM_TYPE(Play_Newsfeed_DetailView_ComicDisplay)
};

/// The sideways strip of small pictures of every panel of an open comic.
class Play_Newsfeed_DetailView_ComicPreview : public Behaviour {
public:
    // Equal to the width of SelectedSize, so an enlarged thumbnail is not stretched beyond its
    // requested width.
    static constexpr int ThumbnailWidth = 200;
    // In layout units; ScrollBy turns it into a share of the overflow.
    static constexpr float ArrowStep = 260;

    void SetComic(const std::shared_ptr<ComicCreation::Comic>& comic);
    int GetSelectedPanel() const { return m_SelectedPanel; }
    // An index without a thumbnail is stored all the same, and then no thumbnail is enlarged.
    void SetSelectedPanel(int index);
    void OnPanelPressed(Ref<Play_Newsfeed_DetailView_ComicPreviewPanel> panel);
    void OnLeftArrowPressed() { ScrollBy(-ArrowStep); }
    void OnRightArrowPressed() { ScrollBy(ArrowStep); }
    void CleanUp();
    const std::vector<Ref<Play_Newsfeed_DetailView_ComicPreviewPanel>>& GetPanels() const {
        return m_Panels;
    }

private:
    void OnFrame() override;
    void OnDestroy() override { CleanUp(); }
    float Overflow() const;
    void ScrollBy(float units);
    Ref<Play_Newsfeed_DetailView_ComicPreviewPanel> PanelAt(int index) const;

    // Gives the strip its preview creator and receives the index of a tapped thumbnail.
    Ref<Play_Newsfeed_DetailView_ComicDisplay> m_Display;
    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_Viewport;
    Ref<SceneObject> m_ThumbnailParent;
    // Copied once for each panel; the copy must carry a ComicPreviewPanel component.
    Ref<SceneObject> m_ThumbnailTemplate;
    Ref<SceneObject> m_LeftArrow;
    Ref<SceneObject> m_RightArrow;

    std::unique_ptr<ComicCreation::ComicPreviewRequester> m_Requester;
    // In the comic's order, so a position here is also the display's panel index.
    std::vector<Ref<Play_Newsfeed_DetailView_ComicPreviewPanel>> m_Panels;
    std::shared_ptr<ComicCreation::Comic> m_Comic;
    int m_SelectedPanel = 0;

    LUM_TYPE(Play_Newsfeed_DetailView_ComicPreview)
};

/// A comic post in the detail view: its title, the panel display with its page buttons and
/// numbers, and the strip of every panel.
class Play_Newsfeed_DetailView_ComicContent : public Behaviour {
public:
    static constexpr int DisplayWidth = 600;

    // The post must not be null. The screen may be, and the display then keeps the creator it had.
    void Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                    const std::shared_ptr<NewsfeedPostModel>& post);
    void IncrementCurrentPanel();
    void DecrementCurrentPanel();
    void EditPost();
    void CleanUp();
    void UpdatePageText();
    bool IsInitialised() const { return m_IsInitialised; }

private:
    void OnCreate() override;
    void OnDisplayPressed();
    void OnPanelChanged();
    void LoadComic(const std::shared_ptr<ComicCreation::Comic>& comic);
    void PaintEnd(const Ref<Text>& text, const Ref<Button>& button, bool atEnd);

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    Ref<Text> m_LeftPageText;
    Ref<Text> m_RightPageText;
    Ref<Button> m_LeftPageButton;
    Ref<Button> m_RightPageButton;
    Ref<Play_Newsfeed_DetailView_ComicDisplay> m_Display;
    Ref<Play_Newsfeed_DetailView_ComicPreview> m_Preview;
    Ref<Text> m_ComicTitleText;
    Ref<Text> m_OverlayTitleText;

    // Null when the post has no comic or after CleanUp, which also blocks EditPost.
    std::shared_ptr<ComicCreation::Comic> m_PostComic;
    std::shared_ptr<NewsfeedPostModel> m_PostModel;
    // Lets display events reach the strip once a comic has been loaded into both.
    bool m_IsInitialised = false;
    // The colours away from an end, taken from the left side in OnCreate and restored by PaintEnd.
    Color m_PageTextColour;
    Color m_PageButtonColour;

    LUM_TYPE(Play_Newsfeed_DetailView_ComicContent)
};

}
