/*
 * Drives the blend shapes of a face and the turn of a head. The eye and mouth-shape components
 * send their eased changes through BlendFaceShape, which runs them as motions on a MotionManager,
 * while breathing writes its weights straight to the mesh each frame. Head look works inside the
 * humanoid IK pass, after OnCreate has checked the bones it needs. CharacterLookAtDirection shares
 * that component's lookWeight and isEnabled: it fades the weight out, switches the look off and
 * then removes itself.
 */
#include "minigames/brinkwell/maze/face.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterEyeBlink, Engine::Behaviour,
             Fields(isEnabled, minOpenTime, maxOpenTime, minCloseTime, maxCloseTime,
                    skinMeshRenderer),
             Watched(isWaiting, isClosed, waitTime))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterMouthBreathing, Engine::Behaviour,
             Fields(isEnabled, openAmount, closeAmount, breathingSpeed, skinMeshRenderer),
             Watched(mouthPosition))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterMouthBlendShape, Engine::Behaviour,
             Fields(skinMeshRenderer))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterAnimatorHeadLookIK, Engine::Behaviour,
             Fields(lookAtTarget, facingAngles, characterAnimator, lookWeight, isEnabled))
LUM_DESCRIBE(Brinkwell::MazeNavigation::CharacterLookAtDirection, Engine::Behaviour,
             Fields(headLookIK))

namespace Brinkwell::MazeNavigation {

// `face` must be set, because its current weight is read at once as the start of the blend. That
// happens before `startDelay` has passed, so the blend starts from the weight at the time of the
// call.
std::shared_ptr<Dudu::NumberMotion> BlendFaceShape(Behaviour& owner,
                                                   const Ref<SkinnedMeshRenderer>& face,
                                                   int shapeIndex, float weight, float duration,
                                                   float startDelay) {
    const auto motion =
        Dudu::MakeMotion<Dudu::NumberMotion>({.duration = duration, .startDelay = startDelay});
    motion->SetParameters(face->GetBlendShapeWeight(shapeIndex), weight);
    // One motion a shape of a face: a new blend of that shape replaces the one that runs. The
    // face's address, offset by the shape, stands for the pair.
    motion->targetObject =
        Dudu::MotionTarget::At(reinterpret_cast<const char*>(face.Get()) + shapeIndex);
    motion->onApply.Add(&owner, [face, shapeIndex](float value) {
        if (face)
            face->SetBlendShapeWeight(shapeIndex, value);
    });
    // A manager found on the way up the hierarchy is shared, so blends from several components of
    // one character can meet there and replace each other by target.
    Ref<Dudu::MotionManager> motions = owner.GetComponentInParent<Dudu::MotionManager>();
    if (!motions)
        motions = owner.AddComponent<Dudu::MotionManager>();
    motions->Add(motion);
    return motion;
}

void CharacterEyeBlink::OnCreate() {
    if (!skinMeshRenderer)
        skinMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
    // Starts in the open phase, so with the default range the first blink comes after 7 to 8
    // seconds.
    isWaiting = true;
    waitTime = Random::Range(minOpenTime, maxOpenTime);
}

void CharacterEyeBlink::OnFrame() {
    if (!isEnabled || !isWaiting)
        return;
    // Clamped at 0, so the frame that uses up the wait also starts the lid movement: 0.01 s left
    // and a 0.016 s frame gives 0 and falls through.
    waitTime = std::max(0.0f, waitTime - Time::Delta());
    if (waitTime > 0)
        return;
    // The new wait counts from the start of the lid movement, not its end. A closed wait of 0.05
    // to 0.1 s includes the 0.05 s closing, which leaves the lids fully shut for roughly 0 to 0.05
    // s.
    if (isClosed) {
        waitTime = Random::Range(minOpenTime, maxOpenTime);
        OpenEyes(0, BlinkSeconds);
    } else {
        waitTime = Random::Range(minCloseTime, maxCloseTime);
        CloseEyes(0, BlinkSeconds);
    }
}

void CharacterEyeBlink::CloseEyes(float startDelay, float duration) {
    // Set at once, even if `startDelay` holds the lids back. A call from outside leaves waitTime
    // alone, so with 3 s left OnFrame opens the eyes again 3 s later.
    isClosed = true;
    for (const int lid : {BlendShapeNames::LEFT_EYE_LID, BlendShapeNames::RIGHT_EYE_LID})
        BlendProperty(lid, 100, duration, startDelay);
}

void CharacterEyeBlink::OpenEyes(float startDelay, float duration) {
    isClosed = false;
    for (const int lid : {BlendShapeNames::LEFT_EYE_LID, BlendShapeNames::RIGHT_EYE_LID})
        BlendProperty(lid, 0, duration, startDelay);
}

std::shared_ptr<Dudu::NumberMotion>
CharacterEyeBlink::BlendProperty(int shapeIndex, float weight, float duration, float startDelay) {
    return BlendFaceShape(*this, skinMeshRenderer, shapeIndex, weight, duration, startDelay);
}

void CharacterMouthBlendShape::OnCreate() {
    if (!skinMeshRenderer)
        skinMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
}

std::shared_ptr<Dudu::NumberMotion> CharacterMouthBlendShape::BlendProperty(int shapeIndex,
                                                                            float weight,
                                                                            float duration,
                                                                            float startDelay) {
    return BlendFaceShape(*this, skinMeshRenderer, shapeIndex, weight, duration, startDelay);
}

void CharacterMouthBreathing::OnCreate() {
    if (!skinMeshRenderer)
        skinMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
}

void CharacterMouthBreathing::OnFrame() {
    if (!isEnabled || !skinMeshRenderer)
        return;
    mouthPosition += breathingSpeed * Time::Delta();
    const float c = std::cos(mouthPosition);
    // The cosine's sign picks the shape, so at most one weight is above 0. With the defaults,
    // phase 0 gives open 1 * 100 * 0.2 = 20 and close 0; phase pi gives open 0 and close 80. At 2
    // radians a second a full breath takes about 3.14 s. These writes compete with any blend of
    // the same two shapes on this mesh.
    skinMeshRenderer->SetBlendShapeWeight(BlendShapeNames::MOUTH_OPEN,
                                          std::max(0.0f, c) * 100 * openAmount);
    skinMeshRenderer->SetBlendShapeWeight(BlendShapeNames::MOUTH_CLOSE,
                                          std::abs(std::min(0.0f, c)) * 100 * closeAmount);
}

void CharacterAnimatorHeadLookIK::OnCreate() {
    if (!characterAnimator)
        characterAnimator = GetComponent<Animator>();
    m_Humanoid = GetOrAddComponent<HumanoidIK>();
    // Checked once here because OnIKPass uses the neck without a test. The throw comes before the
    // pass is hooked up.
    if (!characterAnimator || !m_Humanoid->GetBone(HumanBone::Neck) ||
        !m_Humanoid->GetBone(HumanBone::Head))
        throw std::runtime_error(fmt::format("\"{}\" has no animated neck and head to look with",
                                             GetObject()->GetName()));
    m_Humanoid->OnIKPass.Add(this, &CharacterAnimatorHeadLookIK::OnIKPass);
}

void CharacterAnimatorHeadLookIK::OnIKPass() {
    if (!isEnabled || !lookAtTarget)
        return;
    const Ref<SceneObject> neck = m_Humanoid->GetBone(HumanBone::Neck);
    // Multiplies onto the neck's present rotation, so it relies on a fresh pose before each pass;
    // otherwise the turn would add up. The angles apply in full whatever lookWeight is, until
    // isEnabled goes false.
    neck->SetLocalRotation(neck->GetLocalRotation() * Quaternion::Euler(facingAngles));
    m_Humanoid->SetLookAtPosition(lookAtTarget->GetPosition());
    m_Humanoid->SetLookAtWeight(lookWeight);
}

void CharacterLookAtDirection::OnCreate() {
    if (!headLookIK)
        headLookIK = GetComponent<CharacterAnimatorHeadLookIK>();
}

void CharacterLookAtDirection::OnFrame() {
    if (headLookIK) {
        // Takes off a share of what is left: at 60 frames a second about 13%, so 1 becomes 0.87,
        // then 0.75. Such steps only approach 0, hence the approximate test and the snap to 0
        // below.
        headLookIK->lookWeight = Math::Lerp(headLookIK->lookWeight, 0.0f, Time::Delta() * 8);
        if (!Math::Approximately(headLookIK->lookWeight, 0))
            return;
        headLookIK->lookWeight = 0;
        headLookIK->isEnabled = false;
    }
    // Reached once the fade is done, or on the first frame if there is no head look to fade.
    Destroy(Ref<CharacterLookAtDirection>(this));
}

}
