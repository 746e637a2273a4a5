#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// In drawing order. `ParseEnum<SortingLayer>` finds one by its name.
enum class SortingLayer { Background = -1, Default, Foreground, UI, Overlay };

struct SortOrder {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

/// A component that has a place in the order in which see-through things are drawn.
class SortedComponent : public Component {
public:
    SortingLayer GetSortingLayer() const { return m_SortingLayer; }
    void SetSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }
    /// Throws for an unknown name.
    void SetSortingLayer(std::string_view name);
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    SortOrder GetSortOrder() const { return {m_SortingLayer, m_SortingOrder}; }

private:
    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;

    LUM_TYPE(SortedComponent)
};

/// Everything under it is sorted among itself, and then drawn as one thing at the group's place.
class SortingGroup final : public SortedComponent {
public:
    /// The running groups on and above an object, outermost first.
    static std::vector<const SortingGroup*> Around(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    LUM_TYPE(SortingGroup)
};

}
