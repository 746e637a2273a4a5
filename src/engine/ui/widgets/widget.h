#pragma once

#include "engine/object/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {

class AudioClip;
class AudioSource;

/// The base of the controls. It swells under the mouse, dips when pressed and turns grey when it is
/// not interactable. It takes the pointer through the graphics on its object and below.
///
/// A subclass that overrides a hook or a pointer handler calls this class's too.
class Widget : public Behaviour, public PressHandler, public HoverHandler {
public:
    /// The widget's own flag.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Running, interactable, and not switched off by a group above.
    bool IsUsable() const;
    bool IsPressed() const { return m_IsPressed; }
    void SetSound(Ref<AudioClip> sound) { m_Sound = sound; }

    /// At most one widget is selected: the one pressed last, or chosen here. One that is chosen
    /// here swells as under the mouse.
    void Select();
    void Deselect();
    bool IsSelected() const { return GetSelected() == this; }
    static Ref<Widget> GetSelected();

    /// Plays the sounds of all widgets; the game routes it to its effects group.
    static Ref<AudioSource> GetSoundSource();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

    virtual void OnSelectionChanged(bool selected) {}

    /// Whether this pointer may work the widget now.
    bool Accepts(const PointerEvent& pointer) const { return pointer.IsPrimary() && IsUsable(); }
    void PlaySound() const;

    /// Gives the widget the reactions of a button.
    void ReactLikeButton();

    /// 1 turns the reaction off.
    float m_HoverScale = 1;
    float m_PressScale = 1;

private:
    void ShowInteractable();
    void React();
    Routine FollowWantedScale();
    float GetWantedScale() const;
    void ApplyScale(float factor);

    bool m_Interactable = true;
    bool m_GreyWhenDisabled = true;
    /// Shown exactly while the widget is not interactable. A button that stands for what is
    /// chosen now, such as the open tab, is switched off and marked by it instead of going grey.
    Ref<SceneObject> m_ChosenMark;
    /// What swells and dips; by default the widget's own object.
    Ref<SceneObject> m_Face;
    /// Played when the player works the widget.
    Ref<AudioClip> m_Sound;

    bool m_IsHovered = false;
    bool m_IsPressed = false;
    bool m_IsHighlighted = false;
    bool m_LooksDisabled = false;
    RoutineHandle m_Reaction;
    float m_ScaleFactor = 1;
    Vector3 m_RestingScale;
    Vector3 m_WrittenScale;

    LUM_TYPE(Widget)
};

}
