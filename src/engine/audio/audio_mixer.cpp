/*
 * Works out how loud a mixer's groups are. Read enforces that parents are listed before their
 * children, and GetGain depends on that order to climb from a group to its root in one pass.
 * Levels are changed through parameters, and the gain is computed anew for each request.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/content/node.h"
#include "engine/object/describe.h"

LUM_DESCRIBE_RECORD(Engine::AudioGroup, Fields(mixer, name))
LUM_DESCRIBE_RECORD(Engine::AudioMixer::Group, Fields(name, parent, parameter, decibels))
LUM_DESCRIBE(Engine::AudioMixer, Engine::DataAsset, Fields(m_Groups))

namespace Engine {

namespace {

constexpr float LoudestDecibels = 20;

}

float AudioGroup::GetGain() const {
    return mixer ? mixer->GetGain(name) : 1;
}

void AudioMixer::Read(const Node& node, Reader& reader) {
    DataAsset::Read(node, reader);
    // The empty name stands for the parent of roots. It also makes a group without a name fail as
    // a duplicate.
    std::set<std::string> earlier{""};
    for (const Group& group : m_Groups) {
        if (!earlier.contains(group.parent))
            node.Fail(fmt::format("the group '{}' must come after its parent", group.name));
        if (!earlier.insert(group.name).second)
            node.Fail("each group needs a name of its own");
    }
}

AudioGroup AudioMixer::FindGroup(std::string_view name) {
    const auto found = std::ranges::find(m_Groups, name, &Group::name);
    return found == m_Groups.end() ? AudioGroup() : AudioGroup{this, found->name};
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    // Also turns away an empty parameter, which would otherwise match the groups that expose none.
    if (!GetDecibels(parameter))
        return false;
    for (Group& group : m_Groups) {
        if (group.parameter == parameter)
            group.decibels = decibels;
    }
    return true;
}

std::optional<float> AudioMixer::GetDecibels(std::string_view parameter) const {
    const auto found = std::ranges::find(m_Groups, parameter, &Group::parameter);
    if (parameter.empty() || found == m_Groups.end())
        return std::nullopt;
    return found->decibels;
}

float AudioMixer::GetGain(std::string_view group) const {
    float decibels = 0;
    // Going backwards meets a group before its parent. A group at -6 under one at -14 adds up to
    // -20, a gain of 0.1. An unknown name matches nothing and gives 1.
    for (auto next = m_Groups.rbegin(); next != m_Groups.rend(); ++next) {
        if (next->name != group)
            continue;
        // Written as a negation so that a level that is not a number is silent too.
        if (!(next->decibels > SilentDecibels))
            return 0;
        decibels += std::min(next->decibels, LoudestDecibels);
        group = next->parent;
    }
    return std::pow(10.f, decibels / 20);
}

}
