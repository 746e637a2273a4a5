/*
 * Turns frame time into OnTick beats, from a single component that is kept across scenes.
 */
#include "network/objects/network_tick.h"

LUM_DESCRIBE(Network::NetworkTick, Engine::Behaviour)

namespace Network {

namespace {

Ref<NetworkTick> Tick;

void CreateTick() {
    // Runs at every start, so a tick that still exists is kept.
    if (Tick)
        return;
    const Ref<SceneObject> host = SceneObject::Create("Network Tick");
    Tick = host->AddComponent<NetworkTick>();
    Scenes::Keep(host);
}

}

LUM_AT_EVERY_START(BeforeFirstScene, &CreateTick)

void NetworkTick::OnFrame() {
    m_Accumulated += Time::Delta();
    if (m_Accumulated < m_Interval)
        return;
    // Missed beats are dropped, not made up: 0.35 s at an interval of 0.1 gives one beat and
    // carries about 0.05 over.
    m_Accumulated = std::fmod(m_Accumulated, m_Interval);
    OnTick();
}

}
