#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
class Sprite;
}

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace World {

class FadeUnderInterface;
class HoveringIcon;
class PlayerInteractable;

/// The one screen that draws every hovering icon.
class IHoveringIconScreen {
public:
    virtual ~IHoveringIconScreen() = default;

    virtual void AddIcon(Ref<HoveringIcon> icon, float scale) = 0;
    virtual void ShowIcon(Ref<HoveringIcon> icon) = 0;
    virtual void HideIcon(Ref<HoveringIcon> icon) = 0;
    virtual void ChangeToAltIcon(Ref<HoveringIcon> icon) = 0;
    virtual void SetNotification(Ref<HoveringIcon> icon, bool show) = 0;
};

/// A button that floats over a prop while the local player is near, or on the map view.
class HoveringIcon : public Behaviour {
public:
    /// From the local player, as last measured.
    float Distance = 0;
    bool InRange = false;
    /// Its prop is talking with the local player, close up, where its button would stand in the
    /// way: the button stays away until the talk ends.
    bool InTalk = false;

    void SetVisible(bool visible);
    void SetNotification(bool show);
    void DisplayAltSprites();

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    Ref<Sprite> GetPressedSprite() const { return m_PressedSprite; }
    Ref<Sprite> GetAltSprite() const { return m_AltSprite; }
    Ref<Sprite> GetAltPressedSprite() const { return m_AltPressedSprite; }
    Ref<PlayerInteractable> GetInteractable() const { return m_Interactable; }
    bool ShowsNormally() const { return m_ShowNormally; }
    bool ShowsInWorldMap() const { return m_ShowInWorldMap; }
    bool FadesOnProximity() const { return m_FadeOnProximity; }
    float GetFadeDistance() const { return m_FadeDistance; }
    float GetHoveringIconScale() const { return m_HoveringIconScale; }
    bool IsInteractable() const { return m_IsInteractable; }
    /// The name over its prop that its button keeps clear of; none where it keeps clear of none.
    Ref<FadeUnderInterface> GetClearOf() const { return m_ClearOf; }
    /// Where on the screen, in pixels from the bottom left, the foot of the middle of its button
    /// `size` pixels large stands: over its prop, or, where that would lie over the name that it
    /// floats over, as a portal's, just clear above the name, which would fade under it. By the
    /// screen's edge it slides along, no further than its foot stays under it, to stand whole
    /// within the screen's left and right edges. None while its prop stands behind the camera.
    std::optional<Vector2> FindScreenPoint(const Camera& camera, Vector2 size) const;

private:
    void OnEnable() override { SetVisible(true); }
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { SetVisible(false); }
    /// Opens it when no icon has yet.
    Ref<IHoveringIconScreen> RequireScreen() const;

    static inline Ref<IHoveringIconScreen> s_UIScreen;

    Ref<vyxEventUI_ScreenObject> m_UIScreen;
    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_PressedSprite;
    Ref<Sprite> m_AltSprite;
    Ref<Sprite> m_AltPressedSprite;
    float m_VisibleDistance = 5;
    Ref<PlayerInteractable> m_Interactable;
    bool m_ShowNormally = false;
    bool m_ShowInWorldMap = false;
    bool m_FadeOnProximity = false;
    float m_FadeDistance = 3;
    float m_HoveringIconScale = 1;
    bool m_IsInteractable = true;
    bool m_Notification = false;
    /// The name over its prop that its button keeps clear of on the screen; optional.
    Ref<FadeUnderInterface> m_ClearOf;

    bool m_Visible = true;
    int m_NumFrameDelay = 0;

    LUM_TYPE(HoveringIcon)
};

}
