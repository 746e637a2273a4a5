#pragma once

#include "engine/base/math/matrix.h"
#include "engine/engine.h"

#include <mutex>

/// The records that describe baked animations, and the singleton base of their managers.
namespace Core::AnimationCombiner {

struct AnimationEvent {
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
    std::string objectParameter;
    float time = 0;
};

struct AnimationInfo {
    std::string animationName;
    int animationNameHash = 0;
    int totalFrame = 0;
    int fps = 0;
    int animationIndex = 0;
    int textureIndex = 0;
    bool rootMotion = false;
    std::vector<Vector3> velocity;
    std::vector<Vector3> angularVelocity;
    std::vector<AnimationEvent> eventList;
};

struct ExtraBoneInfo {
    std::vector<std::string> extraBone;
    std::vector<Matrix4> extraBindPose;
};

/// The crowd demo's switch between one animation and several.
struct Spawner {
    static inline bool m_doMultipleAnims = false;
};

struct ComparerHash {
    bool operator()(const AnimationInfo& first, const AnimationInfo& second) const {
        return first.animationNameHash < second.animationNameHash;
    }
};

/// A component that is found in the scenes, or else made and kept, when first asked for.
template <class T>
class Singleton : public Behaviour {
public:
    static Ref<T> Instance() {
        const std::lock_guard guard(s_Lock);
        if (!s_Instance)
            s_Instance = FindComponent<T>();
        if (!s_Instance) {
            const Ref<SceneObject> host =
                SceneObject::Create(fmt::format("(singleton) {}", T::StaticType().GetName()));
            Scenes::Keep(host);
            s_Instance = host->AddComponent<T>();
        }
        return s_Instance;
    }

    /// Whether an instance has been destroyed.
    static bool IsDestroy() { return s_ApplicationIsQuitting; }

protected:
    void OnDestroy() override { s_ApplicationIsQuitting = true; }

private:
    static inline Ref<T> s_Instance;
    /// The create hook of a new instance may ask for it again.
    static inline std::recursive_mutex s_Lock;
    static inline bool s_ApplicationIsQuitting = false;
};

}
