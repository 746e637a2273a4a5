#pragma once

#include "engine/ui/widgets/widget.h"

namespace Engine {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a handle that is dragged along its parent's rectangle.
class TrackWidget : public Widget, public DragHandler {
public:
    /// Also for a change made in code.
    Event<float> OnValueChanged;

    float GetValue() const { return m_Value; }
    void SetValue(float value);
    void SetValueQuietly(float value);

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;
    bool PrepareDrag(const PointerEvent& pointer) override { return true; }

    virtual float Constrain(float value) const = 0;
    virtual void ShowValue() = 0;

    /// How far along the parent of `part` the pointer is, from 0 to 1 within it. None when the
    /// pointer may not work the widget.
    std::optional<float> FindFraction(const PointerEvent& pointer, Ref<RectTransform> part) const;
    /// Anchors `part` to a stretch of its parent, counted in the widget's direction.
    void Span(Ref<RectTransform> part, float from, float to) const;

    float m_Value = 0;
    TrackDirection m_Direction = TrackDirection::LeftToRight;
    Ref<RectTransform> m_Handle;

private:
    int GetAxis() const;
    bool IsReversed() const;

    LUM_TYPE(TrackWidget)
};

/// Picks a number from a range.
class Slider : public TrackWidget {
public:
    float GetMin() const { return m_Min; }
    float GetMax() const { return m_Max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

    /// The value's place in the range, from 0 to 1.
    float GetFraction() const;
    void SetFraction(float fraction);

protected:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    float Constrain(float value) const override;
    void ShowValue() override;

    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    /// Stretched over its parent from the start to the value.
    Ref<RectTransform> m_Fill;

    LUM_TYPE(Slider)
};

/// Its value runs from 0 to 1. A `ScrollView` that names it keeps value and size in step.
class Scrollbar : public TrackWidget {
public:
    /// The handle's share of the track.
    float GetSize() const { return m_Size; }
    void SetSize(float size);

protected:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    float Constrain(float value) const override;
    void ShowValue() override;

    float m_Size = 0.2f;
    /// From the handle's start to where it was taken hold of, as a share of the track.
    float m_Grip = 0;

    LUM_TYPE(Scrollbar)
};

}
