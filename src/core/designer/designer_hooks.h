#pragma once

#include "engine/engine.h"

namespace Core {

/// Republishes its own object's moments as events.
class ComponentHook : public Behaviour {
public:
    Event<> OnUpdateEvent;
    Event<> OnLateUpdateEvent;
    Event<> OnFixedUpdateEvent;
    Event<bool> OnApplicationPausedEvent;
    Event<bool> OnApplicationFocusEvent;

private:
    void OnFrame() override { OnUpdateEvent(); }
    void OnLateFrame() override { OnLateUpdateEvent(); }
    void OnPhysicsStep() override { OnFixedUpdateEvent(); }
    void OnAppPause(bool paused) override { OnApplicationPausedEvent(paused); }
    void OnAppFocus(bool focused) override { OnApplicationFocusEvent(focused); }

    LUM_TYPE(ComponentHook)
};

/// Calls a method by name on another object at chosen moments of its own life.
class SendMessageHelper : public Behaviour {
public:
    void DoSendMessage();

private:
    void OnCreate() override { SendIf(m_SendOnAwake); }
    void OnEnable() override { SendIf(m_SendOnEnable); }
    void OnStart() override;
    void OnDisable() override { SendIf(m_SendOnDisable); }
    void OnDestroy() override { SendIf(m_SendOnDestroy); }
    void SendIf(bool wanted);

    Ref<SceneObject> m_TargetSceneObject;
    std::string m_MethodToCall;
    bool m_SendOnAwake = false;
    bool m_SendOnStart = false;
    bool m_SendOnEnable = false;
    bool m_SendOnDisable = false;
    bool m_SendOnDestroy = false;
    float m_SendOnStartDelay = 0;

    LUM_TYPE(SendMessageHelper)
};

/// Raises a wired event again and again, at random intervals of game time.
class IntervalEvent : public Behaviour {
public:
    Event<> m_Event;

private:
    void OnCreate() override;
    void OnFrame() override;
    void DrawInterval() { m_RandomisedInterval = Random::Range(m_MinInterval, m_MaxInterval); }

    float m_MinInterval = 1;
    float m_MaxInterval = 1;
    float m_CurrentInterval = 0;
    float m_RandomisedInterval = 0;

    LUM_TYPE(IntervalEvent)
};

}
