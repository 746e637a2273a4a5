/*
 * Wipes a cover over the screen or away from it by scaling a mask object, whose circle `IrisCover`
 * cuts out of its own mesh. `AnimateIn` shrinks the hole until the cover is whole, and
 * `AnimateOut` grows it and then switches the cover off. Both go through `Wipe`, which needs a
 * `MotionManager` on the same object. `IrisCover` watches the mask by itself, and also asks the
 * transition above it whether a wipe is running, to decide about the pointer.
 */
#include "minigames/framework/effects/mask_transition.h"

#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Dudu::MaskTransition, Engine::Behaviour,
             Fields(maskObject, backgroundObject, closedScale, openingStartScale, openScale,
                    soundName, isPauseable),
             Methods(SetAnimatedIn, SetAnimatedOut))
LUM_DESCRIBE(Dudu::IrisCover, Engine::Graphic, Fields(maskObject, steps))

namespace Dudu {

float MaskTransition::GetOpenScale() const {
    // A narrower screen gets a larger hole: an open scale of 2 at a ratio of 0.5 gives 4. The
    // floor keeps the division from reaching zero.
    return openScale / std::max(GameUtil::GetScreenMinAspectRatio(), 0.01f);
}

bool MaskTransition::IsWiping() const {
    const Ref<MotionManager> motions = GetComponent<MotionManager>();
    // A paused wipe doesn't count as running, so the hole lets the pointer through while it is
    // held.
    return motions && motions->IsEnabled() && !motions->isPaused && motions->IsAnimating();
}

void MaskTransition::SetAnimatedIn() {
    LetPointerThroughHole();
    maskObject->SetLocalScale({closedScale, closedScale, 1});
}

void MaskTransition::SetAnimatedOut() {
    LetPointerThroughHole();
    const float open = GetOpenScale();
    maskObject->SetLocalScale({open, open, 1});
}

void MaskTransition::SetMaskVisible(bool value) {
    maskObject->SetActive(value);
}

void MaskTransition::AnimateOut(float startDelay, float duration, Action<> onStart,
                                Action<> onComplete) {
    Wipe(openingStartScale, GetOpenScale(), startDelay, duration, true, std::move(onStart),
         std::move(onComplete));
}

void MaskTransition::AnimateIn(float startDelay, float duration, Action<> onStart,
                               Action<> onComplete) {
    Wipe(GetOpenScale(), closedScale, startDelay, duration, false, std::move(onStart),
         std::move(onComplete));
}

void MaskTransition::Wipe(float fromScale, float toScale, float startDelay, float duration,
                          bool hidesCover, Action<> onStart, Action<> onComplete) {
    LetPointerThroughHole();
    backgroundObject->SetActive(true);
    // When closing, the hole must show from the start, or the solid cover would hide the scene
    // during the delay. When opening, the mask is left to `Started`, so a mask that was off keeps
    // the cover whole until then.
    if (!hidesCover)
        maskObject->SetActive(true);
    maskObject->SetLocalScale(Vector3::One * fromScale);
    const auto wipe = MakeMotion<ScaleMotion>({.duration = duration, .startDelay = startDelay},
                                              Vector3{toScale, toScale, 1}, maskObject);
    wipe->onStart = {this, [this, onStart] { Started(onStart); }};
    wipe->onComplete = {this, [this, hidesCover, onComplete] {
                            // An `IrisCover` without an active mask is solid, so after closing
                            // this shuts the last bit of hole. After opening, the cover has to go
                            // as well, or it would fill the screen again.
                            maskObject->SetActive(false);
                            if (hidesCover)
                                backgroundObject->SetActive(false);
                            onComplete();
                        }};
    // A game's pause reaches the wipe's motions by themselves too, not only through this.
    const Ref<MotionManager> motions = GetComponent<MotionManager>();
    motions->isPauseable = isPauseable;
    // A pause left from before would hold this wipe for good, since `Resume` does nothing when the
    // wipe is not pauseable.
    if (!isPauseable)
        motions->isPaused = false;
    motions->Add(wipe);
}

void MaskTransition::LetPointerThroughHole() {
    for (const Ref<Graphic>& graphic :
         maskObject->GetComponentsInChildren<Graphic>(Search::WithInactive))
        graphic->SetTakesPointer(false);
}

void MaskTransition::Started(Action<> onStart) {
    // The mask goes on before the sound and the callback, so the callback already finds the hole
    // open.
    maskObject->SetActive(true);
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>(); player && !soundName.empty())
        player->PlayAudio(soundName);
    onStart();
}

void MaskTransition::Pause() {
    if (isPauseable)
        GetComponent<MotionManager>()->Pause();
}

void MaskTransition::Resume() {
    if (isPauseable)
        GetComponent<MotionManager>()->Resume();
}

void IrisCover::OnLateFrame() {
    const bool shown = maskObject && maskObject->IsActive();
    // A hidden mask counts as zero, so moving it while it is off causes no rebuild. The mesh is
    // marked only when this value or the mask's state differs from the last frame.
    const Vector3 mask =
        shown ? maskObject->GetPosition() + maskObject->GetWorldScale() : Vector3();
    if (shown != m_LastShown || mask != m_LastMask)
        MarkMeshDirty();
    m_LastShown = shown;
    m_LastMask = mask;
}

std::optional<IrisCover::Hole> IrisCover::FindHole() const {
    if (!maskObject || !maskObject->IsActive())
        return std::nullopt;
    const Ref<RectTransform> hole = maskObject->GetRect();
    // A mask without a rectangle counts as 1 wide, so its scale alone sets the size.
    const float holeWidth = hole ? hole->GetWidth() : 1;
    const Vector3 center = GetObject()->InverseTransformPoint(maskObject->GetPosition());
    // Brings the radius into this graphic's own units: a width of 100 at mask scale 3 under an own
    // scale of 1.5 gives 100.
    return Hole{.center = center.XY(),
                .radius = holeWidth / 2 * maskObject->GetWorldScale().x /
                          std::max(GetObject()->GetWorldScale().x, 0.0001f)};
}

bool IrisCover::TakesPointerAt(Vector2 local) const {
    // During a wipe the whole cover takes the pointer, hole included; afterwards only the part
    // outside the hole does.
    if (const Ref<MaskTransition> wipe = GetComponentInParent<MaskTransition>();
        wipe && wipe->IsWiping())
        return true;
    const std::optional<Hole> hole = FindHole();
    return !hole || (local - hole->center).Length() > hole->radius;
}

void IrisCover::BuildMesh(UiMesh& mesh) {
    const Rect rect = GetLocalRect();
    const Color color = GetColor();
    const std::optional<Hole> hole = FindHole();
    if (!hole) {
        mesh.AddRect(rect, {}, color);
        return;
    }
    const Vector2 center = hole->center;
    const float radius = hole->radius;
    // The ring must reach the corner farthest from the hole's centre. For an 800 by 600 rectangle
    // with the hole in the middle that is 500, and 504 with the margin, which helps because the
    // straight outer edges run inside the circle.
    float reach = 0;
    for (const Vector2 corner :
         {rect.Min(), rect.Max(), Vector2{rect.x, rect.YMax()}, Vector2{rect.XMax(), rect.y}})
        reach = std::max(reach, (corner - center).Length());
    reach += 4;
    // The hole is larger than the whole rectangle, so there is nothing left to draw.
    if (radius >= reach)
        return;
    const int count = std::max(steps, 8);
    for (int step = 0; step < count; ++step) {
        const Vector2 from = Vector2::Right.Rotated(360.0f * float(step) / float(count));
        const Vector2 to = Vector2::Right.Rotated(360.0f * float(step + 1) / float(count));
        // Each step adds a four-sided piece between the hole's edge (a, b) and the outer edge (c,
        // d), split into two triangles along a to c.
        const int a = mesh.AddVertex(center + from * radius, {}, color);
        const int b = mesh.AddVertex(center + to * radius, {}, color);
        const int c = mesh.AddVertex(center + to * reach, {}, color);
        const int d = mesh.AddVertex(center + from * reach, {}, color);
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
    }
}

}
