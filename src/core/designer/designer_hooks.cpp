/*
 * Sends named messages at chosen moments and raises a timed event. The callbacks of
 * SendMessageHelper end in DoSendMessage, which does nothing without a target and a method name.
 * IntervalEvent adds up frame time until it passes a randomly drawn interval.
 */
#include "core/designer/designer_hooks.h"

LUM_DESCRIBE(Core::ComponentHook, Engine::Behaviour,
             Fields(OnUpdateEvent, OnLateUpdateEvent, OnFixedUpdateEvent, OnApplicationPausedEvent,
                    OnApplicationFocusEvent))
LUM_DESCRIBE(Core::SendMessageHelper, Engine::Behaviour,
             Fields(m_TargetSceneObject, m_MethodToCall, m_SendOnAwake, m_SendOnStart,
                    m_SendOnEnable, m_SendOnDisable, m_SendOnDestroy, m_SendOnStartDelay),
             Methods(DoSendMessage))
LUM_DESCRIBE(Core::IntervalEvent, Engine::Behaviour, Fields(m_Event, m_MinInterval, m_MaxInterval))

namespace Core {

void SendMessageHelper::DoSendMessage() {
    if (m_TargetSceneObject && !m_MethodToCall.empty())
        m_TargetSceneObject->SendMessage(m_MethodToCall);
}

void SendMessageHelper::OnStart() {
    if (m_SendOnStart && m_SendOnStartDelay > 0)
        CallLater(m_SendOnStartDelay, {this, &SendMessageHelper::DoSendMessage});
    else
        SendIf(m_SendOnStart);
}

void SendMessageHelper::SendIf(bool wanted) {
    if (wanted)
        DoSendMessage();
}

void IntervalEvent::OnCreate() {
    m_CurrentInterval = 0;
    DrawInterval();
}

void IntervalEvent::OnFrame() {
    m_CurrentInterval += Time::Delta();
    if (m_CurrentInterval <= m_RandomisedInterval)
        return;
    // Keeps the overshoot, so late frames do not slow the average rate: with an interval of 1 and
    // frames of 0.4, the third frame reaches 1.2, raises the event and leaves 0.2. One frame
    // raises at most one event.
    m_CurrentInterval -= m_RandomisedInterval;
    DrawInterval();
    m_Event();
}

}
