/*
 * Shows a comic's panels as rows of small pictures, one row for reordering while editing and one
 * for the finished comic. A press on a strip button starts the DragPanel routine, which shuffles
 * the strip's own list while the button is held and hands the new order to the editor after
 * release; a release without a drag opens a menu for the pressed panel. Pictures come from the
 * preview creator through callbacks, possibly after the strip has changed, and whoever holds a
 * picture must destroy it.
 */
#include "hub/comics/comic_panel_strip.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"

#include "hub/comics/comic_displays.h"
#include "hub/comics/comic_editor.h"
#include "hub/comics/comic_preview_creator.h"

LUM_DESCRIBE(Hub::ComicCreation::ComicPanelButton, Engine::Behaviour, Fields(image, rectTransform),
             Watched(PanelIndex))
LUM_DESCRIBE(Hub::ComicCreation::ComicPanelReorderer, Engine::Behaviour,
             Fields(panelButtonTemplate, panelButtonParent, draggingParent, previewCreator, editor,
                    m_AddPanelButton, m_Dropdown),
             Methods(OpenSelectedPanel, CloneSelectedPanel, DeleteSelectedPanel),
             Watched(m_Dragging, m_SelectedIndex))
LUM_DESCRIBE(Hub::ComicCreation::FinishPanelButton, Engine::Behaviour, Fields(m_Image),
             Methods(OnPress))
LUM_DESCRIBE(Hub::ComicCreation::FinishComicPanel, Engine::Behaviour,
             Fields(m_PanelButtonParent, m_PanelButtonTemplate, m_ComicEditor, m_PreviewCreator,
                    m_AddPanelButton),
             Methods(NewPanel))

namespace Hub::ComicCreation {

namespace {

void DestroyTextureOf(Ref<Image> image) {
    if (image)
        DestroyPicture(image->GetSprite());
}

}

void ComicPanelButton::OnCreate() {
    if (!rectTransform)
        rectTransform = GetComponent<RectTransform>();
}

Ref<Sprite> ComicPanelButton::GetSprite() const {
    return image ? image->GetSprite() : nullptr;
}

void ComicPanelButton::SetSprite(Ref<Sprite> sprite) {
    if (image)
        image->SetSprite(sprite);
}

void ComicPanelButton::OnPointerDown(const PointerEvent& pointer) {
    if (Reorderer)
        Reorderer->OnPanelSelected(this, pointer);
}

void ComicPanelButton::OnPointerUp(const PointerEvent&) {
    if (Reorderer)
        Reorderer->OnPanelDeselected();
}

// Compares pointers, not contents, so two panels that look the same keep separate buttons. Gives
// -1 for a panel without a button.
int ComicPanelReorderer::FindPair(const std::shared_ptr<ComicPanel>& panel) const {
    const auto found = std::ranges::find(panels, panel, &PanelPair::Panel);
    return found == panels.end() ? -1 : int(found - panels.begin());
}

void ComicPanelReorderer::UpdatePanels() {
    const std::vector<std::shared_ptr<ComicPanel>> ps = editor->ComicPanels();
    // Runs backwards so that erasing a pair does not shift the ones still to be checked.
    for (int i = int(panels.size()) - 1; i >= 0; --i) {
        if (std::ranges::find(ps, panels[i].Panel) != ps.end())
            continue;
        if (panels[i].Button) {
            // The picture goes before the button, since the button is the way to reach it.
            DestroyTextureOf(panels[i].Button->GetImage());
            Destroy(panels[i].Button->GetObject());
        }
        panels.erase(panels.begin() + i);
    }
    for (int i = 0; i < int(ps.size()); ++i) {
        if (FindPair(ps[i]) >= 0)
            continue;
        const Ref<ComicPanelButton> button =
            Instantiate<ComicPanelButton>(panelButtonTemplate, panelButtonParent->GetObject());
        button->GetObject()->SetName(button->GetObject()->GetName() + std::to_string(i));
        button->Reorderer = this;
        panels.push_back({button, ps[i]});
    }
    // FindPair cannot give -1 here, as the loop above has added a pair for each panel that lacked
    // one.
    for (int i = 0; i < int(ps.size()); ++i)
        panels[FindPair(ps[i])].Button->PanelIndex = i;
    UpdatePanelPositions();
    for (int i = 0; i < int(ps.size()); ++i)
        UpdatePanelSprite(i);
}

void ComicPanelReorderer::UpdatePanelSprite(int index) {
    const std::vector<std::shared_ptr<ComicPanel>> ps = editor->ComicPanels();
    if (index < 0 || index >= int(ps.size()) || !previewCreator)
        return;
    const std::shared_ptr<ComicPanel> panel = ps[index];
    previewCreator->GetPreview(panel,
                               {this,
                                [this, index, panel](Ref<Sprite> sprite) {
                                    const std::vector<std::shared_ptr<ComicPanel>> now =
                                        editor->ComicPanels();
                                    // By the time the picture arrives, the panel may have been
                                    // moved or removed. The captured index and panel must still
                                    // match the comic; otherwise the picture has no taker and is
                                    // destroyed here.
                                    if (index >= int(now.size()) || now[index] != panel ||
                                        index >= int(panels.size()) || !panels[index].Button) {
                                        DestroyPicture(sprite);
                                        return;
                                    }
                                    // The button's former picture is released before the new one
                                    // replaces it, or nothing would be left pointing to it.
                                    DestroyTextureOf(panels[index].Button->GetImage());
                                    panels[index].Button->SetSprite(sprite);
                                }},
                               PictureWidth);
}

void ComicPanelReorderer::UpdatePanelPositions() {
    // The slot width is measured on the first button, so there must be at least one.
    if (panels.empty())
        return;
    const float slot =
        panels[0].Button->GetRectTransform()->GetHeight() * ComicElementDisplay::AspectRatio +
        SlotGap;
    for (int i = 0; i < int(panels.size()); ++i) {
        // The held button follows the pointer in DragPanel; placing it here would pull it back to
        // its slot on each frame.
        if (panels[i].Button == panelBeingDragged)
            continue;
        const Ref<RectTransform> rect = panels[i].Button->GetRectTransform();
        // With a slot of 130 and three panels, the buttons stand at 10, 140 and 270, the add
        // button at 400, and the row is 520 wide.
        rect->SetAnchoredPosition({slot * float(i) + SlotGap, rect->GetAnchoredPosition().y});
    }
    const float count = float(panels.size());
    if (m_AddPanelButton)
        m_AddPanelButton->SetAnchoredPosition({slot * count + SlotGap, 0});
    panelButtonParent->SetWidth(slot * (count + 1));
}

void ComicPanelReorderer::ApplyPanelPositions() {
    const std::vector<std::shared_ptr<ComicPanel>> ps = editor->ComicPanels();
    std::vector<int> newOrder;
    for (const PanelPair& pair : panels) {
        const auto found = std::ranges::find(ps, pair.Panel);
        // Entry i is the comic's present index of the panel now at place i in the strip. If the
        // comic holds A, B, C and the strip shows C, A, B, the order is {2, 0, 1}. A panel no
        // longer in the comic gives -1.
        newOrder.push_back(found == ps.end() ? -1 : int(found - ps.begin()));
    }
    editor->ReorderPanels(newOrder);
}

void ComicPanelReorderer::OnPanelSelected(Ref<ComicPanelButton> panel,
                                          const PointerEvent& a_EventData) {
    if (m_Dragging) {
        Log::Error("Attempted to drag two panels at once");
        return;
    }
    m_PanelPressedEventData = &a_EventData;
    if (m_Dropdown)
        m_Dropdown->GetObject()->SetActive(false);
    // The held button and m_Dragging must both be set before the routine starts: DragPanel takes
    // its button from the one and loops on the other.
    panelBeingDragged = panel;
    const auto found = std::ranges::find(panels, panel, &PanelPair::Button);
    m_SelectedIndex = int(found - panels.begin());
    m_Dragging = true;
    StartRoutine(DragPanel());
}

Vector2 ComicPanelReorderer::PointerIn(const RectTransform& rect) const {
    const Vector2 screen = m_PanelPressedEventData ? m_PanelPressedEventData->position : Vector2();
    return ScreenPoints::ToLocal(rect.GetObject(), screen).value_or(Vector2());
}

Routine ComicPanelReorderer::DragPanel() {
    const Ref<ComicPanelButton> button = panelBeingDragged;
    const Ref<RectTransform> rect = button->GetRectTransform();
    button->GetObject()->SetParent(draggingParent->GetObject());
    // Measured after the change of parent, so that the button's place and the pointer are in the
    // same coordinates and the picture does not jump under the finger.
    mouseOffset = rect->GetAnchoredPosition().x - PointerIn(*draggingParent).x;
    const float w = rect->GetWidth();
    int current = button->PanelIndex;
    while (m_Dragging && button) {
        rect->SetAnchoredPosition({PointerIn(*draggingParent).x + mouseOffset, 0});
        // Moves the button into the row for a moment to read its x in the row's coordinates, then
        // back. This counts on SetParent keeping the button's place on screen.
        button->GetObject()->SetParent(panelButtonParent->GetObject());
        const float x = rect->GetAnchoredPosition().x;
        button->GetObject()->SetParent(draggingParent->GetObject());
        const int last = int(panels.size()) - 1;
        // An x of 290 with a width of 120 gives 2.4, hence place 2; beyond either end the nearest
        // end is used. The max keeps the clamp's bounds in order should the list be empty.
        const int n = std::clamp(int(std::nearbyint(x / w)), 0, std::max(last, 0));
        MoveHeldPanel(current, n);
        UpdatePanelPositions();
        co_await NextFrame();
    }
    if (button)
        button->GetObject()->SetParent(panelButtonParent->GetObject());
    // Cleared before the layout, so that UpdatePanelPositions no longer skips this button and
    // drops it into its slot.
    panelBeingDragged = nullptr;
    UpdatePanelPositions();
    ApplyPanelPositions();
}

// Takes the held pair out and puts it back at target, which must lie within the list. With A, B,
// C, D, moving 0 to 2 gives B, C, A, D, and places 0 to 2 are renumbered; the others have not
// moved. current is updated for the caller's next frame.
void ComicPanelReorderer::MoveHeldPanel(int& current, int target) {
    if (target == current || current < 0 || current >= int(panels.size()))
        return;
    const PanelPair held = panels[current];
    panels.erase(panels.begin() + current);
    panels.insert(panels.begin() + target, held);
    for (int i = std::min(current, target); i <= std::max(current, target); ++i)
        panels[i].Button->PanelIndex = i;
    current = target;
}

void ComicPanelReorderer::OnPanelDeselected() {
    // Just ends the loop: DragPanel puts the button back and passes the order on when it next
    // resumes.
    m_Dragging = false;
    if (m_PanelPressedEventData && m_PanelPressedEventData->isDragging)
        return;
    // OnPanelSelected stores the list's size as the index when it does not find the button, and
    // the list may have shrunk since, so the range is checked.
    if (!m_Dropdown || m_SelectedIndex < 0 || m_SelectedIndex >= int(panels.size()))
        return;
    const Ref<RectTransform> pressed = panels[m_SelectedIndex].Button->GetRectTransform();
    m_Dropdown->GetObject()->SetActive(true);
    m_Dropdown->SetAnchoredPosition(
        {pressed->GetAnchoredPosition().x + pressed->GetWidth() / 2, 0});
}

// The menu's actions use the strip place found at the last press, which is why they take no
// argument.
void ComicPanelReorderer::OpenSelectedPanel() {
    editor->LoadPanel(m_SelectedIndex);
    if (m_Dropdown)
        m_Dropdown->GetObject()->SetActive(false);
}

void ComicPanelReorderer::CloneSelectedPanel() {
    editor->ClonePanel(m_SelectedIndex);
    if (m_Dropdown)
        m_Dropdown->GetObject()->SetActive(false);
}

void ComicPanelReorderer::DeleteSelectedPanel() {
    editor->RemovePanel(m_SelectedIndex);
    if (m_Dropdown)
        m_Dropdown->GetObject()->SetActive(false);
}

// Runs when the picture arrives, not when the button is made. Until then m_FinishPanel is unset
// and OnPress does nothing.
void FinishPanelButton::Initialize(Ref<FinishComicPanel> a_FinishPanel, Ref<Sprite> a_Sprite,
                                   int a_Index) {
    m_Image->SetSprite(a_Sprite);
    m_Index = a_Index;
    m_FinishPanel = a_FinishPanel;
}

void FinishPanelButton::OnPress() {
    if (m_FinishPanel)
        m_FinishPanel->SelectPanel(m_Index);
}

void FinishPanelButton::OnDestroy() {
    // The picture was made for this button alone.
    DestroyTextureOf(m_Image);
}

// Rebuilds the row from scratch, and a null comic leaves it empty. Destroying the old buttons is
// enough to release their pictures, as OnDestroy does that.
void FinishComicPanel::UpdatePanels(std::shared_ptr<Comic> a_Comic) {
    m_Comic = std::move(a_Comic);
    for (const Ref<FinishPanelButton>& button : m_PanelButtons) {
        if (button)
            Destroy(button->GetObject());
    }
    m_PanelButtons.clear();
    const int count = m_Comic ? int(m_Comic->panels.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const Ref<FinishPanelButton> button =
            Instantiate<FinishPanelButton>(m_PanelButtonTemplate, m_PanelButtonParent->GetObject());
        m_PreviewCreator->GetPreview(
            m_Comic->panels[i],
            {button,
             [this, button, i](Ref<Sprite> sprite) { button->Initialize(this, sprite, i); }},
            PictureWidth);
        m_PanelButtons.push_back(button);
    }
    // New buttons are added behind the existing children, so the add button has to be moved to the
    // end again.
    if (m_AddPanelButton)
        m_AddPanelButton->GetObject()->SetAsLastSibling();
}

// a_Index is the place the panel had at the last UpdatePanels, so the row must be rebuilt after
// the comic's panels change.
void FinishComicPanel::SelectPanel(int a_Index) {
    m_ComicEditor->LoadPanel(a_Index);
    m_ComicEditor->ToggleFinishPanel();
}

void FinishComicPanel::NewPanel() {
    m_ComicEditor->AddPanel();
    m_ComicEditor->ToggleFinishPanel();
}

}
