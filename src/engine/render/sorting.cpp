/*
 * Keeps a map from scene objects to their running sorting groups, filled on enable and emptied on
 * disable, so that the groups around an object are found by walking up its parents.
 */
#include "engine/render/sorting.h"

#include "engine/engine.h"

LUM_DESCRIBE_ENUM(Engine::SortingLayer, Background, Default, Foreground, UI, Overlay)
LUM_DESCRIBE(Engine::SortedComponent, Engine::Component, Fields(m_SortingLayer, m_SortingOrder))
LUM_DESCRIBE(Engine::SortingGroup, Engine::SortedComponent)

namespace Engine {

namespace {

std::unordered_map<const SceneObject*, const SortingGroup*> runningGroups;

}

void SortedComponent::SetSortingLayer(std::string_view name) {
    const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(name);
    if (!layer)
        throw std::invalid_argument(fmt::format("There is no sorting layer '{}'", name));
    m_SortingLayer = *layer;
}

std::vector<const SortingGroup*> SortingGroup::Around(const SceneObject& object) {
    std::vector<const SortingGroup*> groups;
    // With no group running, the walk ends before its first step.
    for (const SceneObject* at = &object; at && !runningGroups.empty();
         at = at->GetParent().Get()) {
        // The walk goes from the inside out, so each find is put at the front to end up outermost
        // first.
        if (const auto found = runningGroups.find(at); found != runningGroups.end())
            groups.insert(groups.begin(), found->second);
    }
    return groups;
}

void SortingGroup::OnEnable() {
    runningGroups[GetObject().Get()] = this;
}

void SortingGroup::OnDisable() {
    runningGroups.erase(GetObject().Get());
}

}
