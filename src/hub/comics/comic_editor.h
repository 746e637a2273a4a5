/*
 * Declares the editor that holds a shared comic and shows one of its panels through a set of
 * displays. SetComic comes first: it loads panel 0, and the element and panel methods do nothing
 * without a comic. Pointer events from the displays set the selection, which the remove, flip,
 * move and text methods then act on. The panel strip, the element editor and the finish panel are
 * separate objects that the editor tells about changes.
 */
#pragma once

#include "engine/platform/picture_picker.h"
#include "engine/ui/pointer/pointer_event.h"
#include "hub/comics/comic.h"
#include "hub/comics/comic_assets.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Template;
}

namespace Hub {
class Play_Newsfeed_ComicCreator;
}

namespace Hub::ComicCreation {

class BackgroundDisplay;
class ComicAssetList;
class ComicElementDisplay;
class ComicElementEditor;
class ComicPanelReorderer;
class FinishComicPanel;

/// The panel on show: its rectangle, its background and a display for each element.
struct ComicPanelDisplay {
    Ref<RectTransform> Parent;
    Ref<BackgroundDisplay> Background;
    // Ordered by display reference, not by stacking; the stacking order is that of the panel's own
    // `elements` list.
    std::map<Ref<ComicElementDisplay>, std::shared_ptr<ComicElement>> Elements;
};

/// Edits one comic, a panel at a time: adds, selects, moves, restacks and removes elements, sets
/// backgrounds, and adds, copies, removes and reorders panels. Each change goes straight into the
/// comic that it was given; the creator posts it.
class ComicEditor : public Behaviour {
public:
    static constexpr int MaxPanels = 16;
    // Counted per panel, not over the whole comic.
    static constexpr int MaxElements = 50;
    /// The longest side of a picture from the player's files.
    static constexpr int MaxCustomImageSide = 1024;
    // Multiplies the base size: a tenth of the panel's width becomes three tenths.
    static constexpr float NewImageScale = 3;
    static constexpr float NewWordsScale = 2;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Gives 0 without a comic, so a range check against it also covers that case.
    int PanelCount() const { return m_Comic ? int(m_Comic->panels.size()) : 0; }
    std::vector<std::shared_ptr<ComicPanel>> ComicPanels() const;
    const ComicPanelDisplay& PanelDisplay() const { return m_PanelDisplay; }
    int CurrentPanel() const { return m_CurrentPanel; }
    const std::shared_ptr<Comic>& GetComic() const { return m_Comic; }
    Ref<ComicElementEditor> ElementEditor() const { return m_ElementEditor; }
    Ref<ComicElementDisplay> SelectedElement() const { return m_SelectedElement; }
    // Not a plain getter: it also updates the upload button.
    bool CanAddCustomImage();
    void SetCanAddCustomImage(bool canAdd);
    bool IsMouseDown() const { return m_MouseDown; }
    void SetMouseDown(bool down) { m_MouseDown = down; }

    // The comic is shared with the caller, who sees each edit at once. An earlier comic is
    // unloaded first.
    void SetComic(std::shared_ptr<Comic> newComic);
    void Unload();
    void CloseEditor() { Unload(); }
    // Only hides the editor's object; the comic and its displays stay until Unload.
    void Close();
    // Replaces the displays and clears the selection, even when the index turns out to be out of
    // range.
    void LoadPanel(int index);
    void UnloadPanel();
    void RenameComic(std::string a_Name);

    void AddImage(Ref<ComicAsset> asset);
    void AddSpeech(Ref<ComicAsset> asset);
    void AddText();
    /// None clears the background.
    void SetBackground(Ref<ComicAsset> asset);
    void SelectElement(Ref<ComicElementDisplay> element);
    void DeselectElement();
    /// With nothing selected, takes the background away.
    void RemoveElement();
    void FlipElement();
    void MoveToTop();
    void MoveUp();
    void MoveDown();
    void MoveToBottom();
    void EditText();
    void ApplyText();
    void CloseTextMenu();

    // Selects the element, then goes on as the overload below, which ignores a press while nothing
    // is selected.
    void OnPointerDown(Ref<ComicElementDisplay> element, const PointerEvent& pointerData);
    void OnPointerDown(const PointerEvent& pointerData);
    void OnPointerUp() { m_MouseDown = false; }

    void AddPanel();
    void ClonePanel(int a_Index);
    void RemovePanel(int a_Index);
    /// Each entry names the panel, by its present index, that goes to that place.
    void ReorderPanels(const std::vector<int>& newOrder);

    void ToggleAssetList();
    void TogglePanelsPanel();
    void ToggleFinishPanel();
    bool IsFinishPanelShown() const;
    void UpdateButtons();

    void UploadImage();
    void LoadImageFromFile(std::string a_FilePath);
    /// The picture that the player picked, shrunk to fit `MaxCustomImageSide`.
    void AddCustomImage(Ref<Texture> texture);

private:
    void OnCreate() override;

    Ref<ComicElementDisplay> MakeDisplay(ComicElementType type);
    void AddPicture(ComicElementType type, Ref<ComicAsset> asset, float scale);
    // `then` runs when the display is laid out, possibly in a later frame, and is what puts the
    // element into the comic.
    void AddElement(std::shared_ptr<ComicElement> element, Action<Ref<ComicElementDisplay>> then);
    void OnElementAdded(Ref<ComicElementDisplay> display, std::shared_ptr<ComicElement> element,
                        bool editsText);
    void LoadBackground(const std::shared_ptr<ComicPanel>& panel);
    void RefreshStripPicture();
    // `to` counts in the element list and `childIndex` among the panel's children, where the
    // background comes first; for the same place the second is one higher.
    void Restack(int to, int childIndex);
    int SelectedIndex() const;
    void ForgetCustomImageIfUnused(const std::string& key);
    Routine RefreshWhenReleased();
    Routine LoadImageRoutine(std::string path);
    void OnPhotoPicked(const std::filesystem::path& path);
    void OnPhotoCancelled();
    const std::shared_ptr<ComicPanel>& Panel() const;

    std::shared_ptr<Comic> m_Comic;
    // An index into the comic's panels. Methods that remove or reorder panels must adjust it,
    // since Panel() uses it unchecked.
    int m_CurrentPanel = 0;
    ComicPanelDisplay m_PanelDisplay;
    // Null when nothing is selected, in which case RemoveElement clears the background instead.
    Ref<ComicElementDisplay> m_SelectedElement;
    bool m_Enabled = false;
    bool m_CanAddCustomImage = true;
    // RefreshWhenReleased waits in each frame until this is false, so a press that never clears it
    // would leave the strip picture stale.
    bool m_MouseDown = false;
    // Held while the player is choosing; both the picked and the cancelled callback reset it.
    Ref<PicturePicker> m_PhotoPicker;

    Ref<Template> m_PanelTemplate;
    Ref<Template> m_BackgroundTemplate;
    Ref<Template> m_ImageDisplayTemplate;
    Ref<Template> m_TextDisplayTemplate;
    Ref<Template> m_SpeechDisplayTemplate;
    // Holds the panel's object and is also the area against which the elements are laid out.
    Ref<RectTransform> m_DisplayParent;
    Ref<SceneObject> m_TextMenu;
    Ref<InputField> m_TextInput;
    Ref<SceneObject> m_AddTextButton;
    Ref<SceneObject> m_RemoveButton;
    std::vector<Ref<SceneObject>> m_ReorderButtons;
    Ref<SceneObject> m_FlipButton;
    Ref<Button> m_AddCustomImageButton;
    Ref<ComicAssetList> m_AssetList;
    Ref<ComicPanelReorderer> panelReorderer;
    Ref<SceneObject> m_PanelButtonParent;
    Ref<Image> m_PanelsButtonImage;
    Ref<Image> m_BackButtonImage;
    Color m_PanelsButtonOpenColour = Color::FromRgb(0xFF8A3D);
    Ref<ComicElementEditor> m_ElementEditor;
    Ref<FinishComicPanel> m_FinishPanel;
    Ref<Play_Newsfeed_ComicCreator> m_ComicCreator;
    Ref<SceneObject> m_ActiveOverlay;

    LUM_TYPE(ComicEditor)
};

}
