#pragma once

#include "engine/physics3d/collider.h"

namespace Engine {
class Image;
class Sprite;
}

namespace World {

/// The tour's pointer: an arrow that bobs, or a little picture that plays its frames. Walking into
/// its volume tells the tour.
class DedodiviVidavu_Pointer : public Behaviour, public TriggerListener {
public:
    Event<> m_OnTriggerEnter;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Ref<Collider> other) override;

    float GetLoopLength() const { return m_UseAnim ? m_AnimAnimTime : m_ArrowAnimTime; }

    Ref<SceneObject> m_ArrowPointerObject;
    Ref<SceneObject> m_AnimPointerObject;
    /// Height over the loop, from 0 to 1.
    Curve m_ArrowAnimationCurve;
    /// From 0 for the first frame to 1 for the last, over the loop.
    Curve m_AnimAnimationCurve;
    Ref<Image> m_AnimImage;
    std::vector<Ref<Sprite>> m_AnimSprites;
    bool m_UseAnim = false;
    /// Seconds a loop.
    float m_ArrowAnimTime = 1;
    float m_AnimAnimTime = 1;

    float m_CurrentAnimTimer = 0;

    LUM_TYPE(DedodiviVidavu_Pointer)
};

}
