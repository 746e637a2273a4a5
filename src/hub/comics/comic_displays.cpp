/*
 * Shows a comic's elements and backgrounds on screen. Initialize ties a display to a ComicElement,
 * gets its picture if it has one, and then InitializeBase applies the stored position, rotation,
 * scale and flip. The setters write to the element and the transform together, so an edit lands
 * directly in the comic, and they need an element to be set first. Sizes are fractions of the
 * parent's area, taken from the sprite's shape or the measured words, so these must be known
 * before the element is placed. Catalogue sprites are held through a handle that has to be given
 * back.
 */
#include "hub/comics/comic_displays.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"

#include "hub/comics/comic_editor.h"
#include "hub/comics/comic_element_editor.h"
#include "hub/comics/pictures.h"
#include "hub/newsfeed/newsfeed_post_model.h"

LUM_DESCRIBE(Hub::ComicCreation::ComicElementDisplay, Engine::Behaviour,
             Fields(m_RectTransform, m_ComicTransform))
LUM_DESCRIBE(Hub::ComicCreation::ComicImageDisplay, Hub::ComicCreation::ComicElementDisplay,
             Fields(image))
LUM_DESCRIBE(Hub::ComicCreation::ComicTextDisplay, Hub::ComicCreation::ComicElementDisplay,
             Fields(text))
LUM_DESCRIBE(Hub::ComicCreation::ComicSpeechDisplay, Hub::ComicCreation::ComicElementDisplay,
             Fields(image, text))
LUM_DESCRIBE(Hub::ComicCreation::BackgroundDisplay, Engine::Behaviour,
             Fields(m_RectTransform, m_Image, m_Fitter))

namespace Hub::ComicCreation {

namespace {

Ref<ComicAssetManager> DisplayAssets() {
    return ComicAssetManager::Instance();
}

// Null for an unknown key and also when there is no catalogue, so a caller that gets an asset may
// use DisplayAssets() without a check.
Ref<ComicAsset> FindAsset(const std::string& key) {
    return DisplayAssets() ? DisplayAssets()->GetAsset(key) : nullptr;
}

// The handle is released even when the manager has already gone.
void Release(ComicAssetManager::SpriteHandle& handle) {
    if (DisplayAssets())
        DisplayAssets()->UnloadSprite(handle);
    handle.Release();
}

/// The sprite's shape as a vector of length 1.
Vector2 UnitShape(const Sprite& sprite) {
    const Vector2 size = sprite.GetSize();
    // A 400 by 300 sprite becomes (1.33, 1) and then (0.8, 0.6). Without a height the division is
    // skipped and the result is flat.
    return size.y > 0 ? Vector2(size.x / size.y, 1).Normalized() : Vector2(1, 0);
}

/// An image that shows nothing would be a white box.
void Show(Image& image, Ref<Sprite> sprite) {
    image.SetSprite(sprite);
    image.SetEnabled(bool(sprite));
}

}

std::optional<std::string> UserPictureAddress(const std::string& key) {
    return MediaAddressOf(key);
}

void ComicElementDisplay::OnCreate() {
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
}

// The position is the element's centre. At (0.5, 0.5) with a size of (0.2, 0.1) the anchors run
// from (0.4, 0.45) to (0.6, 0.55), and zero offsets make the rectangle fill them exactly.
void ComicElementDisplay::SetPosition(Vector2 position) {
    m_Element->Position = position;
    const Vector2 half = Size() / 2;
    m_RectTransform->SetAnchors(position - half, position + half);
    m_RectTransform->SetOffsets({}, {});
}

void ComicElementDisplay::SetRotation(float degrees) {
    m_Element->Rotation = degrees;
    const Vector3 angles = GetObject()->GetLocalEulerAngles();
    GetObject()->SetLocalEulerAngles({angles.x, angles.y, degrees});
}

// The limited value is what the element stores. The sign of x carries the flip, so 1.5 on a
// flipped element gives a local scale of (-1.5, 1.5).
void ComicElementDisplay::SetScale(float scale) {
    const float s = std::max(scale, MinimumScale);
    m_Element->Scale = s;
    const float z = GetObject()->GetLocalScale().z;
    GetObject()->SetLocalScale({m_Element->Flipped ? -s : s, s, z});
}

// Returns at once when called from InitializeBase, which passes the element's own value; there
// SetScale has already done the mirroring.
void ComicElementDisplay::SetFlipped(bool flipped) {
    if (flipped == m_Element->Flipped)
        return;
    m_Element->Flipped = flipped;
    Vector3 scale = GetObject()->GetLocalScale();
    scale.x = flipped ? -std::abs(scale.x) : std::abs(scale.x);
    GetObject()->SetLocalScale(scale);
}

void ComicElementDisplay::Initialize(std::shared_ptr<ComicElement> a_Element,
                                     Ref<RectTransform> a_ComicTransform,
                                     Action<> a_OnInitialized) {
    m_ComicTransform = a_ComicTransform;
    m_Element = std::move(a_Element);
    InitializeBase(a_OnInitialized);
}

// Needs m_Element and, for pictures, the sprite already in place, because SetPosition reads
// Size(). The callback runs last, when the layout is complete.
void ComicElementDisplay::InitializeBase(Action<> a_OnInitialized) {
    SetPosition(m_Element->Position);
    SetRotation(m_Element->Rotation);
    SetScale(m_Element->Scale);
    SetFlipped(m_Element->Flipped);
    m_RectTransform->SetAnchorMax(m_RectTransform->GetAnchorMin() + Size());
    m_RectTransform->SetOffsets({}, {});
    a_OnInitialized();
}

void ComicElementDisplay::RefitHandle() {
    if (!ComicEditor || !ComicEditor->ElementEditor())
        return;
    const Ref<ComicElementEditor> handle = ComicEditor->ElementEditor();
    // The handle may belong to another element, which must not be refitted from here.
    if (handle->ElementDisplay() == this)
        handle->UpdateHandleTransform();
}

void ComicElementDisplay::OnPointerDown(const PointerEvent& pointer) {
    if (ComicEditor)
        ComicEditor->OnPointerDown(this, pointer);
}

void ComicElementDisplay::OnPointerUp(const PointerEvent&) {
    if (ComicEditor)
        ComicEditor->SetMouseDown(false);
}

// Until a sprite is there the full BaseAnchorSize stands in. Afterwards the diagonal of the shape
// is constant, so wide and tall pictures look about equally large.
Vector2 ComicImageDisplay::Size() const {
    if (!image || !image->GetSprite())
        return BaseAnchorSize;
    return Vector2::Scale(UnitShape(*image->GetSprite()), BaseAnchorSize);
}

// The image lets go of the sprite before its load is given back.
void ComicImageDisplay::ClearSprite() {
    if (image)
        Show(*image, nullptr);
    Release(m_SpriteHandle);
}

void ComicImageDisplay::ShowSprite(Ref<Sprite> sprite) {
    if (image)
        Show(*image, sprite);
}

// An empty key ends at once without any layout, a catalogue key loads through the manager, and any
// other key is tried as a player's picture. Each path that runs to its end calls a_OnInitialized,
// with or without a picture.
void ComicImageDisplay::Initialize(std::shared_ptr<ComicElement> a_Element,
                                   Ref<RectTransform> a_ComicTransform, Action<> a_OnInitialized) {
    if (image && image->GetSprite())
        ClearSprite();
    m_ComicTransform = a_ComicTransform;
    m_Element = std::move(a_Element);
    if (m_Element->AssetKey.empty()) {
        a_OnInitialized();
        return;
    }
    const Ref<ComicAsset> asset = FindAsset(m_Element->AssetKey);
    if (!asset) {
        const std::optional<std::string> address = UserPictureAddress(m_Element->AssetKey);
        // The sprite goes first, since InitializeBase lays the element out by its shape.
        const auto arrived = [this, a_OnInitialized](Ref<Sprite> sprite) {
            ShowSprite(sprite);
            InitializeBase(a_OnInitialized);
        };
        if (!address) {
            Log::Error("[Pictures] Download images [{}] www had error refused: not a picture name.",
                       m_Element->AssetKey);
            // The element is still placed, unseen and at its base size, so the comic's loading can
            // go on.
            arrived(nullptr);
            return;
        }
        // Bound to Forever so that the caller hears back even if the display has gone meanwhile.
        // For that reason self is tested before arrived, which uses the display.
        Pictures::Instance()->LoadUserPictureSprite(
            *address, {Forever, [self = Ref<ComicImageDisplay>(this), arrived,
                                 a_OnInitialized](Ref<Sprite> sprite) {
                           if (self && self->image)
                               arrived(sprite);
                           else
                               a_OnInitialized();
                       }});
        return;
    }
    // The callback may run before the handle is assigned, so it must not rely on m_SpriteHandle.
    m_SpriteHandle =
        DisplayAssets()->LoadSprite(asset, {this, [this, a_OnInitialized](Ref<Sprite> sprite) {
                                                ShowSprite(sprite);
                                                InitializeBase(a_OnInitialized);
                                            }});
}

void ComicTextDisplay::SetText(std::string words) {
    m_Element->Text = std::move(words);
    text->SetText(m_Element->Text);
    // Measured without a width limit, so the words are not wrapped.
    const Vector2 preferred = text->GetPreferredSize(Math::Infinity);
    const Vector2 area = m_ComicTransform->GetSize();
    // Words 300 wide in a comic 1200 wide take 0.25 of it; an area without extent gives 0 instead
    // of a division by zero.
    m_Size = {area.x > 0 ? preferred.x / area.x : 0, area.y > 0 ? preferred.y / area.y : 0};
    RefitHandle();
}

void ComicTextDisplay::Initialize(std::shared_ptr<ComicElement> a_Element,
                                  Ref<RectTransform> a_ComicTransform, Action<> a_OnInitialized) {
    m_ComicTransform = a_ComicTransform;
    m_Element = std::move(a_Element);
    // Gets an empty callback, because the words are not measured yet; a_OnInitialized runs at the
    // end instead.
    InitializeBase({});
    // Has to precede SetText, whose measurement depends on it. A comic 1200 wide gets size 12.
    text->SetFontSize(m_ComicTransform->GetWidth() / 100);
    SetText(m_Element->Text);
    // The first placing came before the words were measured, so the element is centred again with
    // its real size.
    SetPosition(m_Element->Position);
    a_OnInitialized();
}

// Here the longer side is 1, unlike a picture's constant diagonal: 400 by 200 gives (1, 0.5) of
// BaseAnchorSize.
Vector2 ComicSpeechDisplay::Size() const {
    if (!image || !image->GetSprite())
        return BaseAnchorSize;
    const Vector2 size = image->GetSprite()->GetSize();
    const Vector2 shape =
        size.x > size.y ? Vector2(1, size.y / size.x) : Vector2(size.x / size.y, 1);
    return Vector2::Scale(shape, BaseAnchorSize);
}

void ComicSpeechDisplay::SetFlipped(bool flipped) {
    if (flipped == m_Element->Flipped)
        return;
    m_Element->Flipped = flipped;
    Vector3 scale = GetObject()->GetLocalScale();
    // The words are mirrored back only if the bubble's sign really changes. Going from 1.5 to -1.5
    // turns their x from 1 to -1, and the two minuses cancel so that they stay readable.
    const bool turned = (scale.x < 0) != flipped;
    scale.x = flipped ? -std::abs(scale.x) : std::abs(scale.x);
    GetObject()->SetLocalScale(scale);
    if (turned) {
        Vector3 words = text->GetObject()->GetLocalScale();
        words.x = -words.x;
        text->GetObject()->SetLocalScale(words);
    }
}

// Needs no measuring, as the bubble's size comes from its picture and the words fit themselves
// into it.
void ComicSpeechDisplay::SetText(std::string words) {
    m_Element->Text = std::move(words);
    text->SetText(m_Element->Text);
}

void ComicSpeechDisplay::ReleaseSprite() {
    Release(m_SpriteHandle);
}

void ComicSpeechDisplay::ShowSprite(Ref<Sprite> sprite) {
    if (image)
        Show(*image, sprite);
}

void ComicSpeechDisplay::Initialize(std::shared_ptr<ComicElement> a_Element,
                                    Ref<RectTransform> a_ComicTransform, Action<> a_OnInitialized) {
    if (image && image->GetSprite()) {
        Show(*image, nullptr);
        ReleaseSprite();
    }
    m_ComicTransform = a_ComicTransform;
    m_Element = std::move(a_Element);
    text->SetText(m_Element->Text);
    text->SetAutoSize(true);
    // One 64th of the height, so 640 gives 10.
    text->SetFontSize(m_ComicTransform->GetHeight() * 0.015625f);
    // Done here because SetFlipped returns early during InitializeBase, while SetScale mirrors the
    // whole bubble.
    if (m_Element->Flipped)
        text->GetObject()->SetLocalScale({-1, 1, 1});
    const Ref<ComicAsset> asset = FindAsset(m_Element->AssetKey);
    if (!asset) {
        // A bubble without an asset still shows its words, at the base size.
        InitializeBase(a_OnInitialized);
        return;
    }
    // With the default anchors, a bubble 200 by 100 keeps its words between 20 and 180 across and
    // 20 and 90 up.
    text->GetObject()->GetComponent<RectTransform>()->SetAnchors(asset->SpeechAnchorMin(),
                                                                 asset->SpeechAnchorMax());
    text->GetObject()->GetComponent<RectTransform>()->SetOffsets({}, {});
    m_SpriteHandle =
        DisplayAssets()->LoadSprite(asset, {this, [this, a_OnInitialized](Ref<Sprite> s) {
                                                ShowSprite(s);
                                                InitializeBase(a_OnInitialized);
                                            }});
}

void BackgroundDisplay::OnCreate() {
    if (!m_RectTransform)
        m_RectTransform = GetComponent<RectTransform>();
}

Ref<Sprite> BackgroundDisplay::GetSprite() const {
    return m_Image ? m_Image->GetSprite() : nullptr;
}

void BackgroundDisplay::SetSprite(Ref<Sprite> sprite) {
    Show(*m_Image, sprite);
    // A 1600 by 900 sprite sets an aspect of about 1.78; without a sprite the fitter keeps its
    // last one.
    if (sprite && m_Fitter && sprite->GetSize().y > 0)
        m_Fitter->SetAspect(sprite->GetSize().x / sprite->GetSize().y);
}

// A press on the background clears the selection, but only where an editor is attached.
void BackgroundDisplay::OnPointerDown(const PointerEvent&) {
    if (ComicEditor)
        ComicEditor->DeselectElement();
}

}
