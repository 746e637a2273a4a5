#pragma once

#include "engine/animation/humanoid_ik.h"
#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
}

namespace Dudu {
class NumberMotion;
}

namespace Brinkwell::MazeNavigation {

/// Eases one of the face's blend shapes, on the 0 to 100 scale.
std::shared_ptr<Dudu::NumberMotion> BlendFaceShape(Behaviour& owner,
                                                   const Ref<SkinnedMeshRenderer>& face,
                                                   int shapeIndex, float weight, float duration,
                                                   float startDelay);

/// Wren blinks every seven or eight seconds.
class CharacterEyeBlink : public Behaviour, public Dudu::IPauseable {
public:
    struct BlendShapeNames {
        static constexpr int LEFT_EYE_LID = 0;
        static constexpr int RIGHT_EYE_LID = 1;
    };
    static constexpr float BlinkSeconds = 0.05f;

    bool isEnabled = true;
    bool isWaiting = true;
    bool isClosed = false;
    float waitTime = 0;
    float minOpenTime = 7;
    float maxOpenTime = 8;
    float minCloseTime = 0.05f;
    float maxCloseTime = 0.1f;
    Ref<SkinnedMeshRenderer> skinMeshRenderer;

    void OpenEyes(float startDelay, float duration);
    void CloseEyes(float startDelay, float duration);
    /// Eases one shape of the face to `weight` (0 to 100), replacing a blend of it that runs.
    std::shared_ptr<Dudu::NumberMotion> BlendProperty(int shapeIndex, float weight, float duration,
                                                      float startDelay);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CharacterEyeBlink)
};

/// Wren's mouth shapes, eased one at a time: open, closed, a smile, a frown, her teeth out.
class CharacterMouthBlendShape : public Behaviour {
public:
    struct BlendShapeNames {
        static constexpr int MOUTH_OPEN = 2;
        static constexpr int MOUTH_CLOSE = 3;
        static constexpr int MOUTH_SMILE = 4;
        static constexpr int MOUTH_FROWN = 5;
        static constexpr int MOUTH_TEETH_OUT = 6;
    };

    Ref<SkinnedMeshRenderer> skinMeshRenderer;

    /// Eases one shape of the face to `weight` (0 to 100), replacing a blend of it that runs.
    std::shared_ptr<Dudu::NumberMotion> BlendProperty(int shapeIndex, float weight, float duration,
                                                      float startDelay);

protected:
    void OnCreate() override;

    LUM_TYPE(CharacterMouthBlendShape)
};

/// Wren's mouth opens and closes a little with each breath.
class CharacterMouthBreathing : public Behaviour, public Dudu::IPauseable {
public:
    struct BlendShapeNames {
        static constexpr int MOUTH_OPEN = 2;
        static constexpr int MOUTH_CLOSE = 3;
    };

    bool isEnabled = true;
    /// Radians.
    float mouthPosition = 0;
    float openAmount = 0.2f;
    float closeAmount = 0.8f;
    /// Radians a second.
    float breathingSpeed = 2;
    Ref<SkinnedMeshRenderer> skinMeshRenderer;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CharacterMouthBreathing)
};

/// Turns Wren's head toward what she looks at, in the humanoid IK pass after each pose. The look
/// components fade `lookWeight` in and out; it keeps running while the game is paused, when the
/// held pose holds the look too.
class CharacterAnimatorHeadLookIK : public Behaviour {
public:
    Ref<SceneObject> lookAtTarget;
    /// Euler degrees added to the neck while the look is on.
    Vector3 facingAngles;
    Ref<Animator> characterAnimator;
    /// 0 to 1.
    float lookWeight = 0;
    bool isEnabled = false;

protected:
    void OnCreate() override;

private:
    void OnIKPass();

    Ref<HumanoidIK> m_Humanoid;

    LUM_TYPE(CharacterAnimatorHeadLookIK)
};

/// Added as Wren sets off or raises her map: her head stops looking at the camera and turns back
/// ahead, and then this goes.
class CharacterLookAtDirection : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CharacterAnimatorHeadLookIK> headLookIK;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CharacterLookAtDirection)
};

}
