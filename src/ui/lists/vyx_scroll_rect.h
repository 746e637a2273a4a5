#pragma once

#include "engine/engine.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Ui {

/// A scroll view whose drag and wheel steps first pass through validations. A drag moves the
/// content from wherever it is, so a list may shift it meanwhile.
class VyxScrollRect : public ScrollView {
public:
    /// Gets the content's anchored position and the step, which it may change.
    using ScrollValidation = Action<Vector2, Vector2&>;

    // A validation is held once.
    void AddVerticalScrollValidation(const ScrollValidation& a_Validation);
    void AddHorizontalScrollValidation(const ScrollValidation& a_Validation);
    void RemoveVerticalScrollValidation(const ScrollValidation& a_Validation);
    void RemoveHorizontalScrollValidation(const ScrollValidation& a_Validation);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(const PointerEvent& pointer) override;

    /// What brings the content back inside the view after it has moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const { return GetOffset(m_ViewBounds, delta); }

private:
    Vector2 Validate(Vector2 delta) const;

    Vector2 m_PointerPrevLocalCursor;
    bool m_IsDragging = false;
    Event<Vector2, Vector2&> m_VerticalScrollValidations;
    Event<Vector2, Vector2&> m_HorizontalScrollValidations;

    LUM_TYPE(VyxScrollRect)
};

}
