#pragma once

#include "engine/engine.h"

namespace Ui {

/// Slides a panel that stands in the world, such as a speech bubble over a character, sideways
/// just far enough that it stays inside the screen, while its tail still points at the speaker.
/// Where it fits, it stays where it was put. While the speaker stands beyond the screen's sides
/// or its foot, the panel is not shown: it would point at nobody, over whatever the screen shows
/// there; nor is it while it would reach past the screen's top, which would cut its words.
class StayInView : public Behaviour {
private:
    struct Placing {
        /// How far, in the panel's units, it must move along its x axis to lie inside the screen.
        float shift = 0;
        bool isShown = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::optional<Placing> FindPlacing() const;
    void Shift(float shift);
    void Show(bool shown);

    /// Optional; kept over the spot that the panel was put at, within the panel's straight edge.
    Ref<RectTransform> m_Tail;
    /// The room left between the panel and the screen's edge, in pixels.
    float m_Margin = 12;
    /// How near the tail may come to the panel's ends, in the panel's units, so that it stays off
    /// the rounded corners.
    float m_TailInset = 52;

    /// Optional, on the panel; hides it while the speaker is out of view.
    Ref<CanvasGroup> m_Group;
    Vector2 m_Rest;
    Vector2 m_TailRest;
    float m_Shift = 0;

    LUM_TYPE(StayInView)
};

}
