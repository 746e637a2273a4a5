/*
 * Lets elements fold open and shut, and lets a group shut the others when one opens. An element
 * stores its new state, raises its update event and only then has its subclass resize it. A group
 * listens to its elements while it is enabled and answers an opening by closing the rest.
 */
#include "ui/widgets/accordion.h"

LUM_DESCRIBE(Ui::vyxEventUI_AccordionElement, Engine::Behaviour,
             Fields(m_OpenSize, m_CloseSize, m_RectTransform), Watched(m_IsOpen),
             Methods(Open, Close))
LUM_DESCRIBE(Ui::vyxEventUI_AccordionBasic, Ui::vyxEventUI_AccordionElement)
LUM_DESCRIBE(Ui::vyxEventUI_AccordionGroup, Engine::Behaviour,
             Fields(m_AllowMultipleToOpen, m_AccordionElements))

namespace Ui {

void vyxEventUI_AccordionElement::Open() {
    m_IsOpen = true;
    // Raised after the flag is set, because the group's handler reads `IsOpen`, and before the
    // resize, so that the others are told to close first.
    m_UpdateEvent(this);
    OpenAccordion();
}

void vyxEventUI_AccordionElement::Close() {
    m_IsOpen = false;
    m_UpdateEvent(this);
    CloseAccordion();
}

void vyxEventUI_AccordionElement::Register(const OnAccordionUpdate& a_OnAccordionUpdateMethod) {
    m_UpdateEvent.Add(a_OnAccordionUpdateMethod);
}

void vyxEventUI_AccordionElement::Unregister(const OnAccordionUpdate& a_OnAccordionUpdateMethod) {
    m_UpdateEvent.Remove(a_OnAccordionUpdateMethod);
}

Ref<RectTransform> vyxEventUI_AccordionElement::GetFoldingRect() const {
    return m_RectTransform ? m_RectTransform : GetRect();
}

void vyxEventUI_AccordionGroup::OnEnable() {
    if (m_AccordionElements.empty())
        m_AccordionElements = GetComponentsInChildren<vyxEventUI_AccordionElement>();
    for (const auto& element : m_AccordionElements) {
        if (element)
            element->Register({this, &Self::OnAccordionUpdate});
    }
}

void vyxEventUI_AccordionGroup::OnDisable() {
    for (const auto& element : m_AccordionElements) {
        if (element)
            element->Unregister({this, &Self::OnAccordionUpdate});
    }
}

void vyxEventUI_AccordionGroup::OnAccordionUpdate(
    Ref<vyxEventUI_AccordionElement> a_UpdatedAccordion) {
    // `Close` raises this event again, and this test ends the chain: B opens, A is closed, and A's
    // own event finds it shut and returns.
    if (!a_UpdatedAccordion->IsOpen() || m_AllowMultipleToOpen)
        return;
    for (const auto& element : m_AccordionElements) {
        if (element && element != a_UpdatedAccordion)
            element->Close();
    }
}

}
