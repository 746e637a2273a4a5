#pragma once

#include "engine/content/asset.h"

namespace Engine {

class AudioMixer;

/// Names one group of a mixer, for a source to play through. In content:
/// `{mixer: hub/audio/main, name: SFX}`. An empty one leaves the level as it is.
struct AudioGroup {
    Ref<AudioMixer> mixer;
    std::string name;

    explicit operator bool() const { return bool(mixer); }
    /// What the group and those above it multiply a sound by.
    float GetGain() const;

    LUM_RECORD(AudioGroup)
};

/// A tree of named groups, each with a level in decibels that a parameter may expose.
class AudioMixer final : public DataAsset {
public:
    /// At this level and below, a group is silent.
    static constexpr float SilentDecibels = -80;

    struct Group {
        std::string name;
        /// A group that is listed earlier; empty for a root.
        std::string parent;
        /// The name by which code sets the level; several groups may share one.
        std::string parameter;
        float decibels = 0;

        LUM_RECORD(Group)
    };

    /// Empty when there is no such group.
    AudioGroup FindGroup(std::string_view name);
    /// False, and none, when no group exposes the parameter.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> GetDecibels(std::string_view parameter) const;

    float GetGain(std::string_view group) const;

private:
    void Read(const Node& node, Reader& reader) override;

    std::vector<Group> m_Groups;

    LUM_TYPE(AudioMixer)
};

}
