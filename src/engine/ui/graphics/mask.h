#pragma once

#include "engine/ui/layout/insets.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// Shows and lets the pointer reach the children only inside the object's rectangle. It costs
/// nothing to draw, so prefer it to `Mask`.
class RectMask final : public LayoutPart {
public:
    void SetPadding(const Insets& padding);
    /// In the object's own space.
    Rect GetWindow() const;

private:
    void OnEnable() override { RequireRect(); }
    void OnFieldsChanged() override;

    Insets m_Padding;

    LUM_TYPE(RectMask)
};

/// Shows the children only where the graphic on the same object is opaque, or inverted, only
/// where it is not. For the pointer, a mask is its rectangle and an inverted one is not there.
class Mask final : public Behaviour {
public:
    bool ShowsGraphic() const { return m_ShowsGraphic; }
    void SetShowsGraphic(bool shows);
    bool IsInverted() const { return m_Inverted; }
    void SetInverted(bool inverted);

private:
    void OnFieldsChanged() override;

    bool m_ShowsGraphic = true;
    bool m_Inverted = false;

    LUM_TYPE(Mask)
};

}
