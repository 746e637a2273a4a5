// Small components that only content names.

#include "core/build_info/vyx_build_info.h"
#include "engine/animation/animator/animator.h"
#include "engine/ui/text/text.h"

namespace Core {

// One parameter to set, where type picks the value field that counts: with Kind::Int and intValue
// 3, ApplyTo calls SetInt(name, 3) and ignores the other values.
struct AnimatorParameterOverride {
    enum class Kind { Float, Int, Bool, Trigger };

    std::string name;
    Kind type = Kind::Float;
    bool boolValue = false;
    bool triggerValue = false;
    float floatValue = 0;
    int intValue = 0;

    void ApplyTo(Animator& animator) const {
        switch (type) {
        case Kind::Float:
            return animator.SetFloat(name, floatValue);
        case Kind::Int:
            return animator.SetInt(name, intValue);
        case Kind::Bool:
            return animator.SetBool(name, boolValue);
        case Kind::Trigger:
            // False is not skipped; it resets the trigger.
            return triggerValue ? animator.SetTrigger(name) : animator.ResetTrigger(name);
        }
    }

    LUM_RECORD(AnimatorParameterOverride)
};

/// Gives the animator of its object other starting values than its graph has.
class AnimatorParameterOverridesHelper : public Behaviour {
    void OnCreate() override {
        const Ref<Animator> animator = GetComponent<Animator>();
        // The animator is part of the condition, so an object without one is passed over.
        // Overrides apply in list order, so the later of two with the same name and type wins.
        for (size_t i = 0; animator && i < m_Parameters.size(); ++i)
            m_Parameters[i].ApplyTo(*animator);
    }

    std::vector<AnimatorParameterOverride> m_Parameters;

    LUM_TYPE(AnimatorParameterOverridesHelper)
};

/// Writes the build's version into a label.
class VersionNumberDisplay : public Behaviour {
    void OnCreate() override {
        const std::string& version = vyxBuildInfo::Instance()->GetFullBuildVersion();
        // Copied, unlike version, because an empty revision is replaced below.
        std::string revision = vyxBuildInfo::Instance()->GetVersionControlRevision();
        // With version 1.2 and no revision, the label reads "Version 1.2 (rev Dev Build)", and the
        // log line gets the same substitute.
        if (revision.empty())
            revision = "Dev Build";
        m_VersionLabel->SetText(fmt::format("Version {} (rev {})", version, revision));
        Log::Info("This build is version [{}] revision [{}].", version, revision);
    }

    // Must be set before OnCreate runs, which writes to it at once.
    Ref<Text> m_VersionLabel;

    LUM_TYPE(VersionNumberDisplay)
};

/// A designer's remark on an object.
class Notes : public Component {
    std::string m_Notes;

    LUM_TYPE(Notes)
};

}

LUM_DESCRIBE_ENUM(Core::AnimatorParameterOverride::Kind, Float, Int, Bool, Trigger)
LUM_DESCRIBE_RECORD(Core::AnimatorParameterOverride,
                    Fields(name, type, boolValue, triggerValue, floatValue, intValue))
LUM_DESCRIBE(Core::AnimatorParameterOverridesHelper, Engine::Behaviour, Fields(m_Parameters))
LUM_DESCRIBE(Core::VersionNumberDisplay, Engine::Behaviour, Fields(m_VersionLabel))
LUM_DESCRIBE(Core::Notes, Engine::Component, Fields(m_Notes))
