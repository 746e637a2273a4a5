/*
 * Hands out copies of effect templates from one current pool, and reuses a free copy before it
 * instantiates another. The pool created last is the current one. It fills its stock at its start,
 * and a request that finds no usable pool creates one on the spot.
 */
#include "engine/render/spawn_pool.h"

#include "engine/engine.h"
#include "engine/render/particles.h"

LUM_DESCRIBE(Engine::SpawnPool, Engine::Component, Fields(m_Templates, m_Copies))

namespace Engine {

namespace {

Ref<SpawnPool> currentPool;

bool IsFree(const Ref<SceneObject>& copy) {
    const Ref<Particles> particles = copy->GetComponent<Particles>();
    return !copy->IsActiveSelf() || (particles && !particles->IsAlive());
}

}

void SpawnPool::OnCreate() {
    currentPool = this;
}

void SpawnPool::OnStart() {
    for (const Ref<Template>& effect : m_Templates) {
        // Copies handed out before the start count too: with `m_Copies` at 2 and one already made,
        // one more is added.
        while (std::ssize(m_Stock[effect]) < m_Copies)
            AddCopy(effect)->SetActive(false);
    }
    m_IsStocked = true;
}

Ref<SceneObject> SpawnPool::AddCopy(Ref<Template> effect) {
    const Ref<SceneObject> copy = Instantiate(effect, GetObject());
    m_Stock[effect].push_back(copy);
    return copy;
}

bool SpawnPool::IsReady() {
    return !currentPool || currentPool->m_IsStocked;
}

Ref<SceneObject> SpawnPool::Take(Ref<Template> effect) {
    // This relies on `OnCreate` running within `AddComponent`, which makes the new pool current
    // before the next line uses it.
    if (!currentPool || currentPool->IsDoomed())
        SceneObject::Create("Spawn Pool")->AddComponent<SpawnPool>()->m_IsStocked = true;
    std::vector<Ref<SceneObject>>& copies = currentPool->m_Stock[effect];
    // Destroyed copies have to go first, as `IsFree` dereferences every one it looks at.
    std::erase_if(copies, [](const Ref<SceneObject>& copy) { return !copy || copy->IsDoomed(); });

    const auto free = std::ranges::find_if(copies, IsFree);
    const bool isReused = free != copies.end();
    const Ref<SceneObject> copy = isReused ? *free : currentPool->AddCopy(effect);
    // A copy whose particles have died may still be active. Only by going off and on again does it
    // restart.
    if (isReused)
        copy->SetActive(false);
    copy->SetActive(true);
    return copy;
}

Ref<SceneObject> SpawnPool::Take(Ref<Template> effect, Vector3 position) {
    const Ref<SceneObject> copy = Take(effect);
    copy->SetPosition(position);
    return copy;
}

}
