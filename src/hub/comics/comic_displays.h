#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "hub/comics/comic.h"
#include "hub/comics/comic_assets.h"

namespace Engine {
class AspectFitter;
class Image;
class Text;
}

namespace Hub::ComicCreation {

class ComicEditor;

/// Shows one element of a panel, laid out by anchors against the comic area: (0, 0) its lower left
/// and (1, 1) its upper right. Every change is written straight into the element. Without an
/// editor it ignores the pointer, as in the pictures that the preview renderer takes.
class ComicElementDisplay : public Behaviour, public PressHandler {
public:
    /// Width over height of a panel.
    static constexpr float AspectRatio = 4.0f / 3.0f;
    /// One tenth of the panel's width, as a square.
    static constexpr Vector2 BaseAnchorSize{0.1f, 0.1f * AspectRatio};
    static constexpr float MinimumScale = 0.2f;

    Vector2 Position() const { return m_Element->Position; }
    void SetPosition(Vector2 position);
    float Rotation() const { return m_Element->Rotation; }
    void SetRotation(float degrees);
    float Scale() const { return m_Element->Scale; }
    /// Never below `MinimumScale`.
    void SetScale(float scale);
    bool Flipped() const { return m_Element->Flipped; }
    virtual void SetFlipped(bool flipped);
    /// Normalised, before `Scale`.
    virtual Vector2 Size() const { return BaseAnchorSize; }

    /// Lays it out from the element; `a_OnInitialized` may run in a later frame, or not at all
    /// when the display is gone first.
    virtual void Initialize(std::shared_ptr<ComicElement> a_Element,
                            Ref<RectTransform> a_ComicTransform, Action<> a_OnInitialized);

    Ref<RectTransform> GetRectTransform() const { return m_RectTransform; }
    Ref<RectTransform> ComicTransform() const { return m_ComicTransform; }
    const std::shared_ptr<ComicElement>& Element() const { return m_Element; }
    Ref<ComicEditor> GetComicEditor() const { return ComicEditor; }
    void SetComicEditor(Ref<class ComicEditor> editor) { ComicEditor = editor; }

protected:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    /// Lays it out once its picture, if any, is known.
    void InitializeBase(Action<> a_OnInitialized);
    void RefitHandle();

    Ref<class ComicEditor> ComicEditor;
    Ref<RectTransform> m_RectTransform;
    Ref<RectTransform> m_ComicTransform;
    std::shared_ptr<ComicElement> m_Element = std::make_shared<ComicElement>();

    LUM_TYPE(ComicElementDisplay)
};

/// A picture from the catalogue, of the player or of another player.
class ComicImageDisplay final : public ComicElementDisplay {
public:
    /// A unit vector of the picture's shape, times the base size.
    Vector2 Size() const override;
    void Initialize(std::shared_ptr<ComicElement> a_Element, Ref<RectTransform> a_ComicTransform,
                    Action<> a_OnInitialized) override;

private:
    void OnDestroy() override { ClearSprite(); }
    void ClearSprite();
    void ShowSprite(Ref<Sprite> sprite);

    Ref<Image> image;
    ComicAssetManager::SpriteHandle m_SpriteHandle;

    LUM_TYPE(ComicImageDisplay)
};

/// Free words on the panel; its size is that of the words.
class ComicTextDisplay final : public ComicElementDisplay {
public:
    Vector2 Size() const override { return m_Size; }
    const std::string& Text() const { return m_Element->Text; }
    void SetText(std::string words);
    void Initialize(std::shared_ptr<ComicElement> a_Element, Ref<RectTransform> a_ComicTransform,
                    Action<> a_OnInitialized) override;

private:
    Ref<Engine::Text> text;
    Vector2 m_Size;

    LUM_TYPE(ComicTextDisplay)
};

/// A bubble with words inside the part of its picture that the catalogue names. The words stay
/// readable when the bubble is mirrored.
class ComicSpeechDisplay final : public ComicElementDisplay {
public:
    /// The longer side of the picture fills the base size.
    Vector2 Size() const override;
    void SetFlipped(bool flipped) override;
    const std::string& Text() const { return m_Element->Text; }
    void SetText(std::string words);
    void Initialize(std::shared_ptr<ComicElement> a_Element, Ref<RectTransform> a_ComicTransform,
                    Action<> a_OnInitialized) override;

private:
    void OnDestroy() override { ReleaseSprite(); }
    void ReleaseSprite();
    void ShowSprite(Ref<Sprite> sprite);

    Ref<Image> image;
    Ref<Engine::Text> text;
    ComicAssetManager::SpriteHandle m_SpriteHandle;

    LUM_TYPE(ComicSpeechDisplay)
};

/// The picture behind a panel. A tap on it clears the editor's selection.
class BackgroundDisplay final : public Behaviour, public PressHandler {
public:
    Ref<Sprite> GetSprite() const;
    void SetSprite(Ref<Sprite> sprite);
    ComicAssetManager::SpriteHandle& SpriteHandle() { return m_SpriteHandle; }
    void SetSpriteHandle(ComicAssetManager::SpriteHandle handle) { m_SpriteHandle = handle; }
    Ref<RectTransform> GetRectTransform() const { return m_RectTransform; }
    Ref<ComicEditor> GetComicEditor() const { return ComicEditor; }
    void SetComicEditor(Ref<class ComicEditor> editor) { ComicEditor = editor; }

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override;

    ComicAssetManager::SpriteHandle m_SpriteHandle;
    Ref<RectTransform> m_RectTransform;
    Ref<Image> m_Image;
    Ref<AspectFitter> m_Fitter;
    Ref<class ComicEditor> ComicEditor;

    LUM_TYPE(BackgroundDisplay)
};

/// The address of another player's picture, or none for a key that cannot be one.
std::optional<std::string> UserPictureAddress(const std::string& key);

}
