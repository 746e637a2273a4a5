#pragma once

#include "engine/animation/tween/easing.h"
#include "engine/render/virtual_camera/viewpoint.h"

namespace Engine {

class Camera;

/// Stands beside a `Camera` and carries it to whichever `Viewpoint` ranks first. It cuts to its
/// first viewpoint and blends to later ones; while there is none, the camera stays where it is.
/// While a `ClipPlayer` on the camera's object plays, the clip moves the camera: a blend that runs
/// ends, and once the clip is over the camera cuts to the viewpoint that ranks first, so a clip
/// that ends on that viewpoint hands over without a jump.
class CameraDirector final : public Behaviour {
public:
    Ref<Camera> GetCamera() const;
    /// The viewpoint that is shown, or being blended to.
    Ref<Viewpoint> GetLive() const { return m_Live; }
    /// Also while a clip moves the camera, so that whoever waits for the camera to settle waits
    /// for the clip.
    bool IsBlending() const { return m_Blend.has_value() || IsMovedByClip(); }

    float GetBlendSeconds() const { return m_BlendSeconds; }
    void SetBlendSeconds(float seconds) { m_BlendSeconds = seconds; }
    /// While set, every change is a cut, and a blend that is running ends.
    bool IsCutting() const { return m_Cutting; }
    void SetCutting(bool cutting) { m_Cutting = cutting; }

    static void UpdateAll();

private:
    struct Blend {
        /// Goes on following its targets, enabled or not. None leaves `from` as it stands.
        Ref<Viewpoint> source;
        CameraShot from;
        float seconds = 0;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Update();
    bool IsMovedByClip() const;
    void SwitchTo(Ref<Viewpoint> next);
    CameraShot ShotOf(Viewpoint& viewpoint) const;
    CameraShot Blended(const CameraShot& to);
    void Show(const CameraShot& shot);

    float m_BlendSeconds = 1;
    Ease m_BlendEase = Ease::InOutSine;
    bool m_Cutting = false;

    Ref<Viewpoint> m_Live;
    std::optional<Blend> m_Blend;
    std::optional<CameraShot> m_Shown;
    /// The camera's own field of view, while a viewpoint's stands in for it.
    std::optional<float> m_OwnFieldOfView;

    LUM_TYPE(CameraDirector)
};

}
