#pragma once

#include "hub/comics/pictures.h"

namespace Engine {
class Button;
class Canvas;
class Image;
class Template;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

class Play_Selfie_Panel;

/// One picture of the gallery: it shows a spinner until its download ends.
class Play_Selfie : public Behaviour {
public:
    void Initialize(Pictures::Picture picture, std::string name, Ref<Play_Selfie_Panel> panel);
    void OnClick();
    /// Waiting for the server to delete it.
    void SetToDelete();
    /// The server refused; it stays, and cannot be deleted again.
    void SetToError();
    void SetSelfieButtonActive(bool active);

    const Pictures::Picture& Picture() const { return m_Selfie; }
    const std::string& GetPictureName() const { return PictureName; }
    bool IsBeingDeleted() const { return m_IsBeingDeleted; }
    Ref<SceneObject> BackgroundHighlight() const { return m_BackgroundHighlight; }

private:
    void OnDestroy() override;
    void OnSpriteDownload_Complete();
    void ShowPicture(const Ref<Sprite>& sprite);
    void Forget();

    Ref<Button> m_SelfieButton;
    Ref<SceneObject> m_BackgroundHighlight;
    Ref<Image> m_Picture;
    Ref<Image> m_LoadingImage;
    Ref<Image> m_ErrorImage;

    Pictures::Picture m_Selfie;
    bool m_IsBeingDeleted = false;
    std::string PictureName;
    Ref<Play_Selfie_Panel> ParentScreen;

    LUM_TYPE(Play_Selfie)
};

/// The selfie screen: a shutter that takes the picture and stores it in the player's gallery, and
/// the gallery itself, with a large view of the chosen picture and a way to delete it.
class Play_Selfie_Panel : public Behaviour {
public:
    Ref<Canvas> GetCanvas() const { return m_Canvas; }

    void TakePicture();
    void ToggleGalleryMode();
    void ActivateGalleryMode();
    void Select(Ref<Play_Selfie> selfie);
    void DeleteSelected();
    void PopulateGallery();
    void ExitSelfieMode();
    void Destroy();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnOpened();
    void ApplyGalleryMode();
    void GetUploadResponse(const ServerRequest& request, const ServerResponse& response);
    void OnDeleteAnswered(Ref<Play_Selfie> selfie, const ServerResponse& response);

    Ref<Canvas> m_Canvas;
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    std::vector<Ref<SceneObject>> m_GalleryObjects;
    Ref<SceneObject> m_SelfieParent;
    Ref<Template> m_SelfieTemplate;
    Ref<Image> m_SelfiePreview;
    Ref<SceneObject> m_SelectedSelfieObject;
    Ref<SceneObject> m_GalleryFullPopup;
    Ref<Button> m_SelfieButton;
    Ref<SceneObject> m_SelfieLoadingAnimation;

    bool m_GalleryMode = false;
    Ref<Play_Selfie> m_SelectedSelfie;
    std::vector<Ref<Play_Selfie>> m_Selfies;

    LUM_TYPE(Play_Selfie_Panel)
};

}
