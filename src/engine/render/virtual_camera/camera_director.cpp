/*
 * Moves each camera to the best viewpoint once a frame. `Update` picks the viewpoint, starts a
 * blend if it changed, mixes the two shots and writes the result to the camera and its object. The
 * last shot written is kept in `m_Shown`: a blend starts from it, and while it is empty a change
 * of viewpoint is a cut.
 */
#include "engine/render/virtual_camera/camera_director.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE(Engine::CameraDirector, Engine::Behaviour,
             Fields(m_BlendSeconds, m_BlendEase, m_Cutting), Watched(m_Live))
LUM_FRAME_STEP(Cameras, &Engine::CameraDirector::UpdateAll)

namespace Engine {

namespace {

std::vector<Ref<CameraDirector>> g_Directors;

}

Ref<Camera> CameraDirector::GetCamera() const {
    return GetComponent<Camera>();
}

void CameraDirector::UpdateAll() {
    // Viewpoints move first, so that every director reads this frame's places.
    Viewpoint::UpdateAll();
    for (const Ref<CameraDirector>& director : g_Directors) {
        Guarded([&] { director->Update(); });
    }
}

void CameraDirector::OnEnable() {
    g_Directors.push_back(this);
}

void CameraDirector::OnDisable() {
    std::erase(g_Directors, Ref(this));
    // `m_OwnFieldOfView` is kept, since the camera may still have a viewpoint's angle, which would
    // otherwise be taken for its own.
    m_Live = {};
    m_Blend.reset();
    m_Shown.reset();
}

void CameraDirector::Update() {
    const Ref<Viewpoint> best = Viewpoint::FindBest();
    if (!best) {
        // `m_Shown` stays, so the next viewpoint is blended to from where the camera was left.
        m_Live = {};
        m_Blend.reset();
        return;
    }
    if (IsMovedByClip()) {
        // With the live viewpoint up to date and `m_Shown` empty, the first frame after the clip
        // cuts, even if the best viewpoint changes just then.
        m_Live = best;
        m_Blend.reset();
        m_Shown.reset();
        return;
    }
    if (best != m_Live) {
        SwitchTo(best);
    }
    Show(Blended(ShotOf(*best)));
}

void CameraDirector::SwitchTo(Ref<Viewpoint> next) {
    if (m_Shown) {
        // A blend that is interrupted hands over the place that it has reached.
        const Ref<Viewpoint> source = m_Blend ? nullptr : m_Live;
        m_Blend = Blend{source, *m_Shown, next->m_BlendSeconds.value_or(m_BlendSeconds)};
    }
    m_Live = next;
}

bool CameraDirector::IsMovedByClip() const {
    const Ref<ClipPlayer> clip = GetComponent<ClipPlayer>();
    return clip && clip->IsEnabled() && clip->IsPlaying();
}

CameraShot CameraDirector::ShotOf(Viewpoint& viewpoint) const {
    CameraShot shot = viewpoint.Update();
    if (shot.fieldOfView <= 0) {
        shot.fieldOfView = m_OwnFieldOfView.value_or(GetCamera()->GetFieldOfView());
    }
    return shot;
}

CameraShot CameraDirector::Blended(const CameraShot& to) {
    // Time advances inside the condition, so the first frame of a blend already moves. A length of
    // 0 ends here at once and never reaches the division below.
    if (!m_Blend || m_Cutting || (m_Blend->elapsed += Time::Delta()) >= m_Blend->seconds) {
        m_Blend.reset();
        return to;
    }
    if (m_Blend->source) {
        m_Blend->from = ShotOf(*m_Blend->source);
    }
    const CameraShot& from = m_Blend->from;
    const float share = ApplyEase(m_BlendEase, m_Blend->elapsed / m_Blend->seconds);
    // By angles, so that the horizon stays level between two level shots.
    const Vector3 fromAngles = from.rotation.ToEuler();
    Vector3 angles = to.rotation.ToEuler();
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = Math::LerpAngle(fromAngles[axis], angles[axis], share);
    }
    return {Vector3::Lerp(from.position, to.position, share), Quaternion::Euler(angles),
            Math::Lerp(from.fieldOfView, to.fieldOfView, share)};
}

void CameraDirector::Show(const CameraShot& shot) {
    const Ref<Camera> camera = GetCamera();
    // With an own angle of 60 and a shot of 40, 60 is remembered and the camera gets 40. A later
    // shot of 60 clears the memory. It must be read before the camera's angle is overwritten.
    const float own = m_OwnFieldOfView.value_or(camera->GetFieldOfView());
    m_OwnFieldOfView = shot.fieldOfView == own ? std::nullopt : std::optional(own);
    camera->SetFieldOfView(shot.fieldOfView);
    GetObject()->SetPose(shot.position, shot.rotation);
    m_Shown = shot;
}

}
