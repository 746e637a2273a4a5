#pragma once

#include "core/singletons/component_singleton.h"

namespace Core {

/// A scene singleton that keeps a growing pool of components on its own object. A component goes
/// back to the pool by being disabled. A subclass lists `m_poolResizeAmount` among its fields.
template <class Manager, class Pooled>
class ComponentPoolManager : public ComponentSingleton<Manager> {
public:
    /// Enabled and ready for use.
    Ref<Pooled> GetFreeComponent() {
        size_t index = 0;
        while (index < m_pool.size() && m_pool[index]->IsEnabled())
            ++index;
        if (index == m_pool.size())
            IncreasePoolSize(m_pool);
        m_pool[index]->SetEnabled(true);
        return m_pool[index];
    }

protected:
    void OnCreate() override {
        ComponentSingleton<Manager>::OnCreate();
        IncreasePoolSize(m_pool);
    }

    virtual void InitComponent(Ref<Pooled> component) { component->SetEnabled(false); }

    void IncreasePoolSize(std::vector<Ref<Pooled>>& pool) {
        for (int i = 0; i < std::max(m_poolResizeAmount, 1); ++i) {
            const Ref<Pooled> component = this->template AddComponent<Pooled>();
            InitComponent(component);
            pool.push_back(component);
        }
    }

    std::vector<Ref<Pooled>> m_pool;
    int m_poolResizeAmount = 10;
};

}
