/*
 * Builds the displays for one panel of a comic at a time and writes the player's edits into the
 * comic's shared data. LoadPanel tears down the old displays, then makes a background and one
 * display per element. Later edits go through the selected display or the panel's element list,
 * whose order has to match the sibling order of the displays. A new element joins the comic only
 * once its display reports that it is laid out. Code that touches the panel reads it through
 * Panel(), so a comic must be set and m_CurrentPanel must be in range first.
 */
#include "hub/comics/comic_editor.h"
#include "core/helpers/helper_functions.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

#include "hub/comics/comic_asset_list.h"
#include "hub/comics/comic_creator.h"
#include "hub/comics/comic_displays.h"
#include "hub/comics/comic_element_editor.h"
#include "hub/comics/comic_panel_strip.h"

LUM_DESCRIBE(Hub::ComicCreation::ComicEditor, Engine::Behaviour,
             Fields(m_PanelTemplate, m_BackgroundTemplate, m_ImageDisplayTemplate,
                    m_TextDisplayTemplate, m_SpeechDisplayTemplate, m_DisplayParent, m_TextMenu,
                    m_TextInput, m_AddTextButton, m_RemoveButton, m_ReorderButtons, m_FlipButton,
                    m_AddCustomImageButton, m_AssetList, panelReorderer, m_PanelButtonParent,
                    m_PanelsButtonImage, m_BackButtonImage, m_PanelsButtonOpenColour,
                    m_ElementEditor, m_FinishPanel, m_ComicCreator, m_ActiveOverlay),
             Methods(RenameComic, AddText, RemoveElement, FlipElement, MoveToTop, MoveUp, MoveDown,
                     MoveToBottom, EditText, ApplyText, CloseTextMenu, AddPanel, ToggleAssetList,
                     TogglePanelsPanel, ToggleFinishPanel, UploadImage, DeselectElement),
             Watched(m_CurrentPanel, m_Enabled, m_CanAddCustomImage))

namespace Hub::ComicCreation {

namespace {

// An unset reference is skipped, so callers can pass optional objects without testing them first.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

void ComicEditor::OnCreate() {
    // SetEnabled ignores a call that changes nothing, so the flag has to start from the object's
    // real state.
    m_Enabled = GetObject()->IsActiveSelf();
}

std::vector<std::shared_ptr<ComicPanel>> ComicEditor::ComicPanels() const {
    // The vector is a copy but its panels are shared: reordering the result leaves the comic
    // alone, while changing a panel in it changes the comic.
    return m_Comic ? m_Comic->panels : std::vector<std::shared_ptr<ComicPanel>>();
}

const std::shared_ptr<ComicPanel>& ComicEditor::Panel() const {
    // Checks nothing, so callers make sure that there is a comic and that m_CurrentPanel is in
    // range. The reference points into the comic's vector and must not be held across a call that
    // adds, removes or reorders panels.
    return m_Comic->panels[m_CurrentPanel];
}

void ComicEditor::SetEnabled(bool enabled) {
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    GetObject()->SetActive(enabled);
    UpdateButtons();
    if (!enabled)
        SetShown(m_TextMenu, false);
}

void ComicEditor::SetComic(std::shared_ptr<Comic> newComic) {
    if (m_Comic)
        Unload();
    m_Comic = std::move(newComic);
    LoadPanel(0);
    panelReorderer->UpdatePanels();
    UpdateButtons();
    // Asks for uploads to be allowed again; the setter still refuses while an existing post is
    // being edited.
    SetCanAddCustomImage(true);
}

void ComicEditor::Unload() {
    // With the comic gone first, PanelCount() is 0 and RefreshStripPicture does nothing while the
    // displays are taken down.
    m_Comic = nullptr;
    UnloadPanel();
}

void ComicEditor::Close() {
    GetObject()->SetActive(false);
}

void ComicEditor::RenameComic(std::string a_Name) {
    if (m_Comic)
        m_Comic->name = std::move(a_Name);
}

void ComicEditor::UnloadPanel() {
    if (m_PanelDisplay.Background) {
        // The background's sprite handle is given back here, before its object goes. Image and
        // speech displays release their own handles in OnDestroy. The catalogue may already be
        // gone, hence the check.
        if (ComicAssetManager::Instance())
            ComicAssetManager::Instance()->UnloadSprite(m_PanelDisplay.Background->SpriteHandle());
        Destroy(m_PanelDisplay.Background->GetObject());
    }
    for (const auto& [display, element] : m_PanelDisplay.Elements) {
        if (display)
            Destroy(display->GetObject());
    }
    if (m_PanelDisplay.Parent)
        Destroy(m_PanelDisplay.Parent->GetObject());
    // Empties the record of the destroyed displays, so that AddElement, SetBackground and
    // RemoveElement see that no panel is on show and return.
    m_PanelDisplay = {};
    DeselectElement();
}

void ComicEditor::LoadPanel(int index) {
    // Runs before the range check, so a bad index leaves no panel on show while m_CurrentPanel
    // keeps its old value.
    UnloadPanel();
    if (index < 0 || index >= PanelCount()) {
        Log::Error("LoadPanel received index out of range");
        return;
    }
    m_CurrentPanel = index;
    const Ref<RectTransform> parent =
        Instantiate(m_PanelTemplate, m_DisplayParent->GetObject())->GetComponent<RectTransform>();
    // Below the element handle, which shares the comic area.
    parent->GetObject()->SetAsFirstSibling();
    const Ref<BackgroundDisplay> background =
        Instantiate<BackgroundDisplay>(m_BackgroundTemplate, parent->GetObject());
    background->SetComicEditor(this);
    m_PanelDisplay = {parent, background, {}};
    LoadBackground(Panel());
    // Displays are made in list order, after the background, so element i becomes child i + 1 of
    // the panel. Restack and the Move methods count on that offset.
    for (const std::shared_ptr<ComicElement>& element : Panel()->elements) {
        const Ref<ComicElementDisplay> display = MakeDisplay(element->Type);
        display->Initialize(element, m_DisplayParent, {});
        // These elements are already in the comic, so they are recorded at once instead of waiting
        // for the callback as AddElement does.
        m_PanelDisplay.Elements[display] = element;
    }
}

void ComicEditor::LoadBackground(const std::shared_ptr<ComicPanel>& panel) {
    const Ref<BackgroundDisplay> background = m_PanelDisplay.Background;
    // A panel without a background key keeps the look that the template gives it.
    if (panel->backgroundAssetKey.empty() || !ComicAssetManager::Instance())
        return;
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    // The callback holds the background that asked for the picture, not whatever m_PanelDisplay
    // names later, so a late picture can't land on another panel's background.
    background->SetSpriteHandle(catalogue->LoadSprite(
        catalogue->GetAsset(panel->backgroundAssetKey),
        {background, [background](Ref<Sprite> sprite) { background->SetSprite(sprite); }}));
}

Ref<ComicElementDisplay> ComicEditor::MakeDisplay(ComicElementType type) {
    // A type other than Text or Image falls through to the speech template.
    const Ref<Template> made = type == ComicElementType::Text    ? m_TextDisplayTemplate
                               : type == ComicElementType::Image ? m_ImageDisplayTemplate
                                                                 : m_SpeechDisplayTemplate;
    const Ref<ComicElementDisplay> display =
        Instantiate<ComicElementDisplay>(made, m_PanelDisplay.Parent->GetObject());
    // Set before the caller runs Initialize, because a display without an editor ignores the
    // pointer.
    display->SetComicEditor(this);
    return display;
}

void ComicEditor::AddElement(std::shared_ptr<ComicElement> element,
                             Action<Ref<ComicElementDisplay>> then) {
    if (!m_Comic || !m_PanelDisplay.Parent)
        return;
    // The display exists from here on, but the element enters the comic only in `then`. If the
    // panel is unloaded before the layout is done, the callback may never run and the element is
    // simply dropped.
    const Ref<ComicElementDisplay> display = MakeDisplay(element->Type);
    display->Initialize(element, m_DisplayParent, {display, [display, then] { then(display); }});
}

void ComicEditor::OnElementAdded(Ref<ComicElementDisplay> display,
                                 std::shared_ptr<ComicElement> element, bool editsText) {
    m_PanelDisplay.Elements[display] = element;
    // Added at the end of the list, which is the top of the stack. This has to come before the
    // selection, since SelectedIndex looks the element up in this list, and EditText in turn needs
    // the selection.
    Panel()->elements.push_back(element);
    SelectElement(display);
    if (editsText)
        EditText();
}

void ComicEditor::AddPicture(ComicElementType type, Ref<ComicAsset> asset, float scale) {
    if (!m_Comic || !asset)
        return;
    // Starts in the middle of the panel, unrotated and unflipped. The asset's name becomes the
    // element's key, by which the catalogue finds the picture again.
    const auto element = std::make_shared<ComicElement>(type, Vector2{0.5f, 0.5f}, 0, scale, false,
                                                        asset->GetName(), "");
    const bool editsText = type == ComicElementType::SpeechBubble;
    AddElement(element, {this, [this, element, editsText](Ref<ComicElementDisplay> display) {
                             OnElementAdded(display, element, editsText);
                             // Refreshed inside the callback, because the element is not part of
                             // the panel before then.
                             RefreshStripPicture();
                         }});
}

void ComicEditor::AddImage(Ref<ComicAsset> asset) {
    AddPicture(ComicElementType::Image, asset, NewImageScale);
}

void ComicEditor::AddSpeech(Ref<ComicAsset> asset) {
    AddPicture(ComicElementType::SpeechBubble, asset, NewWordsScale);
}

void ComicEditor::AddText() {
    // With 49 elements the test 49 > 49 fails and one more is allowed; with 50 the call does
    // nothing.
    if (!m_Comic || int(Panel()->elements.size()) > MaxElements - 1)
        return;
    const auto element = std::make_shared<ComicElement>(ComicElementType::Text, Vector2{0.5f, 0.5f},
                                                        0, NewWordsScale, false, "", "");
    // The strip is not refreshed here, as the new element has no words yet. ApplyText does it, or
    // RemoveElement when the words stay empty.
    AddElement(element, {this, [this, element](Ref<ComicElementDisplay> display) {
                             OnElementAdded(display, element, true);
                         }});
}

void ComicEditor::SetBackground(Ref<ComicAsset> asset) {
    if (!m_Comic || !m_PanelDisplay.Background)
        return;
    const Ref<BackgroundDisplay> background = m_PanelDisplay.Background;
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    // The old handle is released before LoadSprite's result replaces it below; afterwards nothing
    // here would still refer to it.
    if (catalogue)
        catalogue->UnloadSprite(background->SpriteHandle());
    if (!asset) {
        Panel()->backgroundType = AssetReferenceType::ID;
        Panel()->backgroundAssetKey.clear();
        background->SetSprite(nullptr);
    } else {
        // The reference type is stored beside the key, so a background from a Picture asset is
        // told apart from those named by ID.
        Panel()->backgroundType = asset->Type() == ComicAssetType::Picture
                                      ? AssetReferenceType::Picture
                                      : AssetReferenceType::ID;
        Panel()->backgroundAssetKey = asset->GetName();
        if (catalogue)
            background->SetSpriteHandle(catalogue->LoadSprite(
                asset,
                {background, [background](Ref<Sprite> sprite) { background->SetSprite(sprite); }}));
    }
    RefreshStripPicture();
}

void ComicEditor::SelectElement(Ref<ComicElementDisplay> element) {
    m_SelectedElement = element;
    SetShown(m_AssetList ? m_AssetList->GetObject() : nullptr, false);
    UpdateButtons();
    if (m_ElementEditor && element)
        m_ElementEditor->SetElement(element, element->Element());
    UpdateButtons();
}

void ComicEditor::DeselectElement() {
    // Cleared before UpdateButtons, which decides from m_SelectedElement which buttons to show.
    m_SelectedElement = nullptr;
    SetShown(m_ActiveOverlay, false);
    UpdateButtons();
    if (m_ElementEditor)
        m_ElementEditor->RemoveElement();
}

void ComicEditor::UpdateButtons() {
    // Add stays at hand while a thing is picked, so that a second one needs no tap on the empty
    // panel first; new words wait, as the picked thing's own Words button stands beside it.
    const bool selected = bool(m_SelectedElement);
    SetShown(m_AddTextButton, !selected);
    SetShown(m_RemoveButton, selected);
    SetShown(m_FlipButton, selected);
    for (const Ref<SceneObject>& button : m_ReorderButtons)
        SetShown(button, selected);
}

void ComicEditor::OnPointerDown(Ref<ComicElementDisplay> element, const PointerEvent& pointerData) {
    // Selecting comes first, because the overload below returns at once when nothing is selected.
    // Pressing the selected element again does not set up the element editor anew.
    if (m_SelectedElement != element)
        SelectElement(element);
    OnPointerDown(pointerData);
}

void ComicEditor::OnPointerDown(const PointerEvent&) {
    if (!m_SelectedElement)
        return;
    m_MouseDown = true;
    // The strip picture is redrawn once when the press ends, not in each frame of a drag.
    StartRoutine(RefreshWhenReleased());
}

Routine ComicEditor::RefreshWhenReleased() {
    while (m_MouseDown)
        co_await NextFrame();
    RefreshStripPicture();
}

void ComicEditor::RefreshStripPicture() {
    if (panelReorderer && m_Comic)
        panelReorderer->UpdatePanelSprite(m_CurrentPanel);
}

int ComicEditor::SelectedIndex() const {
    const auto& elements = Panel()->elements;
    // Compares pointers, not contents, so two elements with equal values are still told apart.
    // Gives -1 when the element is not in the current panel; a selection must exist.
    const auto found = std::ranges::find(elements, m_SelectedElement->Element());
    return found == elements.end() ? -1 : int(found - elements.begin());
}

void ComicEditor::RemoveElement() {
    if (!m_Comic || !m_PanelDisplay.Background)
        return;
    if (!m_SelectedElement) {
        Panel()->backgroundAssetKey.clear();
        if (ComicAssetManager::Instance())
            ComicAssetManager::Instance()->UnloadSprite(m_PanelDisplay.Background->SpriteHandle());
        m_PanelDisplay.Background->SetSprite(nullptr);
        UpdateButtons();
        RefreshStripPicture();
        return;
    }
    // Local copies keep the display and the element at hand after they leave the list, the map and
    // the selection.
    const Ref<ComicElementDisplay> display = m_SelectedElement;
    const std::shared_ptr<ComicElement> element = display->Element();
    // The element must leave the panel before the next call, which would otherwise find it still
    // using its own picture.
    std::erase(Panel()->elements, element);
    ForgetCustomImageIfUnused(element->AssetKey);
    m_PanelDisplay.Elements.erase(display);
    Destroy(display->GetObject());
    DeselectElement();
    RefreshStripPicture();
}

void ComicEditor::ForgetCustomImageIfUnused(const std::string& key) {
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    const Ref<ComicAsset> asset = catalogue ? catalogue->GetAsset(key) : nullptr;
    if (!asset || asset->Type() != ComicAssetType::CustomImage)
        return;
    // Searches the whole comic, since ClonePanel copies keys and the same custom image can
    // therefore stand in several panels.
    for (const std::shared_ptr<ComicPanel>& panel : m_Comic->panels) {
        for (const std::shared_ptr<ComicElement>& other : panel->elements) {
            if (other->AssetKey == key)
                return;
        }
    }
    catalogue->RemoveCustomImage(asset);
    // Removing the picture makes room in the catalogue, so uploading may be offered again.
    SetCanAddCustomImage(true);
}

void ComicEditor::FlipElement() {
    if (!m_SelectedElement)
        return;
    m_SelectedElement->SetFlipped(!m_SelectedElement->Flipped());
    RefreshStripPicture();
}

void ComicEditor::Restack(int to, int childIndex) {
    auto& elements = Panel()->elements;
    const int from = SelectedIndex();
    const std::shared_ptr<ComicElement> element = elements[from];
    elements.erase(elements.begin() + from);
    // `to` is the place after the removal. Moving B from 1 to 2 in A B C D first gives A C D, then
    // A C B D.
    elements.insert(elements.begin() + to, element);
    RefreshStripPicture();
    m_SelectedElement->GetObject()->SetSiblingIndex(childIndex);
}

void ComicEditor::MoveToTop() {
    if (!m_Comic || !m_SelectedElement)
        return;
    const int i = SelectedIndex();
    const int n = int(Panel()->elements.size());
    // Nothing to do when the element is already on top or, with -1, not in the panel.
    if (i >= n - 1 || i < 0)
        return;
    // The list ends at n - 1 but the children at n, because the background is child 0. With four
    // elements that is list place 3 and child 4.
    Restack(n - 1, n);
}

void ComicEditor::MoveUp() {
    if (!m_Comic || !m_SelectedElement)
        return;
    const int i = SelectedIndex();
    if (i >= int(Panel()->elements.size()) - 1 || i < 0)
        return;
    // Element 1 goes to list place 2 and, counting the background, to child 3.
    Restack(i + 1, i + 2);
}

void ComicEditor::MoveDown() {
    if (!m_Comic || !m_SelectedElement)
        return;
    const int i = SelectedIndex();
    if (i <= 0)
        return;
    Restack(i - 1, i);
}

void ComicEditor::MoveToBottom() {
    if (!m_Comic || !m_SelectedElement)
        return;
    if (SelectedIndex() <= 0)
        return;
    // Child 1 is the lowest place for an element; child 0 would put it behind the background.
    Restack(0, 1);
}

void ComicEditor::EditText() {
    const Ref<ComicElementDisplay> selected = m_SelectedElement;
    if (!selected)
        return;
    // Pictures have no words, so the menu stays closed for them.
    if (!selected.As<ComicTextDisplay>() && !selected.As<ComicSpeechDisplay>())
        return;
    m_TextInput->SetTextQuietly(selected->Element()->Text);
    SetShown(m_TextMenu, true);
}

void ComicEditor::ApplyText() {
    SetShown(m_TextMenu, false);
    const std::string cleaned = HelperFunctions::RemoveInvalidPunctuation(m_TextInput->GetText());
    if (const Ref<ComicTextDisplay> text = m_SelectedElement.As<ComicTextDisplay>()) {
        // A text element without words would show nothing, so it is removed, and RemoveElement
        // refreshes the strip itself. A speech bubble still has its picture and is kept with empty
        // words.
        if (m_TextInput->GetText().empty()) {
            RemoveElement();
            return;
        }
        text->SetText(cleaned);
    } else if (const Ref<ComicSpeechDisplay> speech = m_SelectedElement.As<ComicSpeechDisplay>()) {
        speech->SetText(cleaned);
    }
    RefreshStripPicture();
}

void ComicEditor::CloseTextMenu() {
    SetShown(m_TextMenu, false);
    // AddText puts its element into the panel before anything is typed, so closing the menu
    // without words has to take it out again. Words applied earlier are left as they were.
    if (const Ref<ComicTextDisplay> text = m_SelectedElement.As<ComicTextDisplay>();
        text && text->Element()->Text.empty())
        RemoveElement();
}

void ComicEditor::AddPanel() {
    if (!m_Comic || PanelCount() >= MaxPanels)
        return;
    m_Comic->panels.push_back(std::make_shared<ComicPanel>());
    panelReorderer->UpdatePanels();
    LoadPanel(PanelCount() - 1);
}

void ComicEditor::ClonePanel(int a_Index) {
    if (!m_Comic || PanelCount() > MaxPanels - 1 || a_Index < 0 || a_Index >= PanelCount())
        return;
    const ComicPanel& original = *m_Comic->panels[a_Index];
    const auto copy = std::make_shared<ComicPanel>();
    copy->backgroundType = original.backgroundType;
    copy->backgroundAssetKey = original.backgroundAssetKey;
    // Each element is copied, not shared, so that editing the clone leaves the original panel
    // alone. The clone goes to the end of the comic, not next to its source.
    for (const std::shared_ptr<ComicElement>& element : original.elements)
        copy->elements.push_back(std::make_shared<ComicElement>(*element));
    m_Comic->panels.push_back(copy);
    panelReorderer->UpdatePanels();
    LoadPanel(PanelCount() - 1);
}

void ComicEditor::RemovePanel(int a_Index) {
    // The last panel can't be removed, so a comic that has panels keeps at least one.
    if (!m_Comic || PanelCount() <= 1 || a_Index < 0 || a_Index >= PanelCount())
        return;
    m_Comic->panels.erase(m_Comic->panels.begin() + a_Index);
    // Must happen before LoadPanel. With panel 2 on show, removing 0 gives 1, which is the same
    // panel; removing 2 also gives 1, the panel before it. Removing 0 while it is on show stays at
    // 0, now the next panel.
    if (m_CurrentPanel >= a_Index)
        m_CurrentPanel = std::max(m_CurrentPanel - 1, 0);
    LoadPanel(m_CurrentPanel);
    panelReorderer->UpdatePanels();
}

void ComicEditor::ReorderPanels(const std::vector<int>& newOrder) {
    if (!m_Comic)
        return;
    const auto& old = m_Comic->panels;
    // Built apart from the comic, so an invalid index returns with the old order untouched. For
    // panels A B C, the order 2, 0, 1 gives C A B.
    std::vector<std::shared_ptr<ComicPanel>> reordered;
    for (const int index : newOrder) {
        if (index < 0 || index >= int(newOrder.size()) || index >= int(old.size())) {
            Log::Error("ReorderPanels received invalid input");
            return;
        }
        reordered.push_back(old[index]);
    }
    // Keeps the index on the panel that is on show, so no reload is needed: in the example above A
    // moves from 0 to 1. It reads `old`, which refers to the comic's own vector, so it must come
    // before the move below.
    if (m_CurrentPanel >= 0 && m_CurrentPanel < int(old.size())) {
        const auto found = std::ranges::find(reordered, old[m_CurrentPanel]);
        if (found != reordered.end())
            m_CurrentPanel = int(found - reordered.begin());
    }
    m_Comic->panels = std::move(reordered);
}

void ComicEditor::ToggleAssetList() {
    if (m_AssetList)
        SetShown(m_AssetList->GetObject(), !m_AssetList->GetObject()->IsActiveSelf());
}

void ComicEditor::TogglePanelsPanel() {
    if (!m_PanelButtonParent)
        return;
    const bool shown = !m_PanelButtonParent->IsActiveSelf();
    m_PanelButtonParent->SetActive(shown);
    // An open strip gets the open colour. A closed one takes the back button's colour, or white
    // when there is no back button image.
    if (m_PanelsButtonImage)
        m_PanelsButtonImage->SetColor(shown               ? m_PanelsButtonOpenColour
                                      : m_BackButtonImage ? m_BackButtonImage->GetColor()
                                                          : Color::White);
}

void ComicEditor::ToggleFinishPanel() {
    if (!m_FinishPanel)
        return;
    const bool shown = !m_FinishPanel->GetObject()->IsActiveSelf();
    m_FinishPanel->GetObject()->SetActive(shown);
    // The finish panel is given the comic each time it opens, so it shows the edits made since the
    // last time.
    if (shown)
        m_FinishPanel->UpdatePanels(m_Comic);
}

bool ComicEditor::IsFinishPanelShown() const {
    return m_FinishPanel && m_FinishPanel->GetObject()->IsActiveSelf();
}

bool ComicEditor::CanAddCustomImage() {
    // Asking also brings the button into line with the flag, which is why this is not const.
    if (m_AddCustomImageButton)
        m_AddCustomImageButton->SetInteractable(m_CanAddCustomImage);
    return m_CanAddCustomImage;
}

void ComicEditor::SetCanAddCustomImage(bool canAdd) {
    // Editing an existing post overrides the caller: no custom image can be added then, whatever
    // `canAdd` says.
    const bool editing = m_ComicCreator && m_ComicCreator->IsEditingExistingPost();
    m_CanAddCustomImage = canAdd && !editing;
    if (m_AddCustomImageButton)
        m_AddCustomImageButton->SetInteractable(m_CanAddCustomImage);
}

}
