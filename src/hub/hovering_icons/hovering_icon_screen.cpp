#include "hub/hovering_icons/hovering_icon_screen.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "world/cameras/selfie_camera.h"
#include "world/fading/fade_under_interface.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(Hub::Play_HoveringIcon_UIScreen_Icon, Engine::Behaviour,
             Fields(m_Image, m_Backing, m_Notification, m_PopInEffectDuration, m_PopInEffect),
             Watched(m_PopInProgress))
LUM_DESCRIBE(Hub::Play_HoveringIcon_UIScreen, Engine::Behaviour, Fields(m_HoveringIconTemplate))

namespace Hub {

using World::HoveringIcon;
using IconWidget = Play_HoveringIcon_UIScreen_Icon;

namespace {

constexpr Vector2 OffScreen{-1000, -1000};
/// Of its whole size, how small an icon stands where the interface over it leaves it less room,
/// still large enough to tap; with less room than that it fades away under the interface.
constexpr float SmallestFit = 0.7f;
/// Pixels that an icon keeps clear of a piece of the interface over it: one fitted to the room
/// to the pixel would touch the piece, and the camera's least move would fade it away there.
constexpr float FitSpare = 1;
/// Of their size, how far apart two icons side by side, or one over the other, stand at least: a
/// gap that a child sees, rather than two buttons that run into one.
constexpr float GapBeside = 0.1f;
/// Of its whole size, how small an icon stands beside another seen from above, where it is not
/// tapped but read as what stands there; closer, the farther of the two gives way.
constexpr float SmallestBeside = 0.6f;

}

void IconWidget::Initialize(Ref<HoveringIcon> a_Icon, Ref<Play_HoveringIcon_UIScreen> a_UIScreen,
                            bool a_altSprites) {
    m_Icon = a_Icon;
    m_UIScreen = a_UIScreen;
    m_isShowingAltSprites = a_altSprites;
    ShowSprite(false);
    m_Notification->SetActive(false);
    // It stands over the name wherever the name goes, so the name makes no room for it.
    if (const Ref<World::FadeUnderInterface> name = a_Icon ? a_Icon->GetClearOf() : nullptr)
        name->SetFollower(GetObject());
}

void IconWidget::SetWholeSize(Vector2 size) {
    m_WholeSize = size;
    GetRect()->SetSize(size);
}

void IconWidget::SetNotification(bool a_Notification) {
    m_ShowNotification = a_Notification;
    m_Notification->SetActive(m_ShowNotification && m_Image->IsEnabled());
}

bool IconWidget::IsVisible() const {
    if (!m_Icon || !Enabled || m_Icon->InTalk || Play_HoveringIcon_UIScreen::HideAll)
        return false;
    return Play_HoveringIcon_UIScreen::InWorldMap ? m_Icon->ShowsInWorldMap()
                                                  : m_Icon->ShowsNormally() && m_Icon->InRange;
}

void IconWidget::OnFrame() {
    if (!m_Icon)
        return Destroy(GetObject());
    if (!IsVisible() && m_PopInProgress <= 0)
        return SetDrawn(false);
    FollowProp();
    if (m_Icon->FadesOnProximity()) {
        const float fadeDistance = m_Icon->GetFadeDistance();
        const float alpha = m_Icon->Distance < fadeDistance ? m_Icon->Distance / fadeDistance : 1;
        m_Image->SetAlpha(alpha);
        if (m_Backing)
            m_Backing->SetTint(Color::White.WithAlpha(alpha));
    }
    Pop();
}

void IconWidget::FollowProp() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const float pixelsPerUnit = m_Image->GetCanvas()->GetScaleFactor();
    Vector2 whole;
    std::optional<Vector2> point = FindFoot(*camera, whole);
    float fit = point ? FindFit(*point, whole) : 1;
    // Seen from above, the icons stand close together: each as large as leaves it clear of the
    // others, or out of the way of a nearer one.
    bool givesWay = false;
    if (point && Play_HoveringIcon_UIScreen::InWorldMap) {
        const std::optional<float> beside = FindFitBeside(*camera, *point, whole);
        givesWay = !beside;
        fit = std::min(fit, beside.value_or(1));
    }
    if (const Ref<World::FadeUnderInterface> fade = GetComponent<World::FadeUnderInterface>())
        fade->HoldFaded(givesWay);
    // Smaller, it may stand clear of the name lower down, with more room still.
    if (fit < 1)
        point = m_Icon->FindScreenPoint(*camera, whole * fit);
    if (GetRect()->GetSize() != m_WholeSize * fit)
        GetRect()->SetSize(m_WholeSize * fit);
    GetRect()->SetAnchoredPosition(point ? *point / pixelsPerUnit : OffScreen);
}

std::optional<Vector2> IconWidget::FindFoot(const Camera& camera, Vector2& whole) const {
    // As large as it stands, or will once it has popped in.
    const float scale = std::max(1.f, GetObject()->GetLocalScale().x);
    whole = m_WholeSize * m_Image->GetCanvas()->GetScaleFactor() * scale;
    return m_Icon->FindScreenPoint(camera, whole);
}

std::optional<float> IconWidget::FindFitBeside(const Camera& camera, Vector2 foot,
                                               Vector2 whole) const {
    if (!m_UIScreen)
        return 1;
    const float depth = camera.WorldToScreenPoint(m_Icon->GetObject()->GetPosition()).z;
    float fit = 1;
    for (const auto& [icon, other] : m_UIScreen->m_Icons) {
        // One that fades away under a piece of the interface leaves its room to the others.
        const Ref<World::FadeUnderInterface> otherFade =
            other ? other->GetComponent<World::FadeUnderInterface>() : nullptr;
        if (!other || other.Get() == this || !other->IsVisible() ||
            (otherFade && otherFade->IsUnderInterface()))
            continue;
        Vector2 otherWhole;
        const std::optional<Vector2> otherFoot = other->FindFoot(camera, otherWhole);
        if (!otherFoot)
            continue;
        const float beside = FitBeside(foot, whole, *otherFoot, otherWhole);
        if (beside >= SmallestBeside) {
            fit = std::min(fit, beside);
            continue;
        }
        // Too close to stand both, the farther gives way; of two as far, the later in the layer.
        const float otherDepth = camera.WorldToScreenPoint(icon->GetObject()->GetPosition()).z;
        if (depth > otherDepth ||
            (depth == otherDepth &&
             GetObject()->GetSiblingIndex() > other->GetObject()->GetSiblingIndex()))
            return std::nullopt;
    }
    return fit;
}

float IconWidget::FitBeside(Vector2 foot, Vector2 whole, Vector2 otherFoot, Vector2 otherWhole) {
    const float across = (whole.x + otherWhole.x) / 2 * (1 + GapBeside);
    const float acrossFit = across > 0 ? std::abs(foot.x - otherFoot.x) / across : 1;
    // Each stands up from its foot: the lower reaches up toward the higher.
    const float lowerHeight = (foot.y <= otherFoot.y ? whole.y : otherWhole.y) * (1 + GapBeside);
    const float upFit = lowerHeight > 0 ? std::abs(foot.y - otherFoot.y) / lowerHeight : 1;
    return Math::Clamp(std::max(acrossFit, upFit), 0, 1);
}

float IconWidget::FindFit(Vector2 foot, Vector2 whole) const {
    const Ref<World::FadeUnderInterface> fade = GetComponent<World::FadeUnderInterface>();
    const std::optional<float> headroom = fade ? fade->FindHeadroom(foot, whole.x) : std::nullopt;
    return headroom ? FitUnder(*headroom, whole.y) : 1;
}

float IconWidget::FitUnder(float headroom, float height) {
    const float room = headroom - FitSpare;
    if (room >= height || height <= 0)
        return 1;
    const float fit = room / height;
    return fit >= SmallestFit ? fit : 1;
}

void IconWidget::Pop() {
    const bool isVisible = IsVisible();
    if (isVisible && m_PopInProgress >= m_PopInEffectDuration)
        return;
    const float step = isVisible ? Time::Delta() : -Time::Delta();
    m_PopInProgress = Math::Clamp(m_PopInProgress + step, 0, m_PopInEffectDuration);
    SetDrawn(isVisible || m_PopInProgress > 0);
    GetObject()->SetLocalScale(Vector3::One *
                               m_PopInEffect.Evaluate(m_PopInProgress / m_PopInEffectDuration));
}

void IconWidget::SetDrawn(bool isDrawn) {
    m_Image->SetEnabled(isDrawn);
    if (m_Backing)
        m_Backing->SetEnabled(isDrawn);
    SetNotification(m_ShowNotification);
}

void IconWidget::ShowSprite(bool isPressed) {
    const bool isAlt = m_isShowingAltSprites && m_Icon->GetAltSprite();
    const Ref<Sprite> resting = isAlt ? m_Icon->GetAltSprite() : m_Icon->GetSprite();
    const Ref<Sprite> pressed = isAlt ? m_Icon->GetAltPressedSprite() : m_Icon->GetPressedSprite();
    m_Image->SetSprite(isPressed && pressed ? pressed : resting);
}

bool IconWidget::TakesInput() const {
    const Ref<World::SelfieCamera> selfie = World::SelfieCamera::Instance();
    return m_Icon && m_Icon->IsInteractable() && !(selfie && selfie->IsSwitchedOn());
}

void IconWidget::OnPointerDown(const PointerEvent&) {
    if (TakesInput())
        ShowSprite(true);
}

void IconWidget::OnPointerUp(const PointerEvent&) {
    if (TakesInput())
        ShowSprite(false);
}

void IconWidget::OnPointerClick(const PointerEvent&) {
    const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer();
    if (player && IsVisible() && TakesInput() && m_Icon->GetInteractable())
        m_Icon->GetInteractable()->MoveAndInteract(player);
}

void Play_HoveringIcon_UIScreen::AddIcon(Ref<HoveringIcon> a_Icon, float a_Scale) {
    if (const Ref<IconWidget> former = FindWidget(a_Icon))
        Destroy(former->GetObject());
    const Ref<IconWidget> widget = Instantiate(m_HoveringIconTemplate, GetObject());
    const Ref<SceneObject> prop =
        a_Icon->GetInteractable() ? a_Icon->GetInteractable()->GetObject() : a_Icon->GetObject();
    widget->GetObject()->SetName(prop->GetName() + " Icon");
    widget->Initialize(a_Icon, this, false);
    widget->SetWholeSize(widget->GetRect()->GetSize() * a_Scale);
    m_Icons[a_Icon] = widget;
}

void Play_HoveringIcon_UIScreen::ShowIcon(Ref<HoveringIcon> a_Icon) {
    if (const Ref<IconWidget> widget = FindWidget(a_Icon))
        widget->Enabled = true;
}

void Play_HoveringIcon_UIScreen::HideIcon(Ref<HoveringIcon> a_Icon) {
    if (const Ref<IconWidget> widget = FindWidget(a_Icon))
        widget->Enabled = false;
}

void Play_HoveringIcon_UIScreen::ChangeToAltIcon(Ref<HoveringIcon> a_Icon) {
    if (const Ref<IconWidget> widget = FindWidget(a_Icon))
        widget->Initialize(a_Icon, this, true);
}

void Play_HoveringIcon_UIScreen::SetNotification(Ref<HoveringIcon> a_Icon,
                                                 bool a_ShowNotification) {
    if (const Ref<IconWidget> widget = FindWidget(a_Icon))
        widget->SetNotification(a_ShowNotification);
}

Ref<IconWidget> Play_HoveringIcon_UIScreen::FindWidget(Ref<HoveringIcon> icon) const {
    const auto found = m_Icons.find(icon);
    return found == m_Icons.end() ? nullptr : found->second;
}

}
