#pragma once

#include "engine/engine.h"

namespace Ui {

/// A part of a panel that folds open and shut. It starts shut.
class vyxEventUI_AccordionElement : public Behaviour {
public:
    using OnAccordionUpdate = Action<Ref<vyxEventUI_AccordionElement>>;

    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }
    float GetPositionY() const { return GetFoldingRect()->GetObject()->GetPosition().y; }

    void Register(const OnAccordionUpdate& a_OnAccordionUpdateMethod);
    void Unregister(const OnAccordionUpdate& a_OnAccordionUpdateMethod);

protected:
    void OnCreate() override { Close(); }
    virtual void OpenAccordion() = 0;
    virtual void CloseAccordion() = 0;
    Ref<RectTransform> GetFoldingRect() const;

    Vector2 m_OpenSize;
    Vector2 m_CloseSize;

private:
    /// By default its own.
    Ref<RectTransform> m_RectTransform;
    bool m_IsOpen = false;
    Event<Ref<vyxEventUI_AccordionElement>> m_UpdateEvent;

    LUM_TYPE(vyxEventUI_AccordionElement)
};

/// Jumps between its two sizes.
class vyxEventUI_AccordionBasic : public vyxEventUI_AccordionElement {
    void OpenAccordion() override { GetFoldingRect()->SetSizeDelta(m_OpenSize); }
    void CloseAccordion() override { GetFoldingRect()->SetSizeDelta(m_CloseSize); }

    LUM_TYPE(vyxEventUI_AccordionBasic)
};

/// Keeps at most one of its elements open, unless it is told to allow several.
class vyxEventUI_AccordionGroup : public Behaviour {
public:
    void OnAccordionUpdate(Ref<vyxEventUI_AccordionElement> a_UpdatedAccordion);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_AllowMultipleToOpen = false;
    /// By default all below it.
    std::vector<Ref<vyxEventUI_AccordionElement>> m_AccordionElements;

    LUM_TYPE(vyxEventUI_AccordionGroup)
};

}
