#pragma once

#include "engine/ui/widgets/widget.h"

namespace Engine {

class ToggleGroup;

/// A switch. Under a `ToggleGroup`, or with one named, it is one of a set of choices.
class Toggle : public Widget, public ClickHandler {
public:
    Toggle() { ReactLikeButton(); }

    /// Also for a change made in code.
    Event<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on);
    /// Raises no event, here or in the rest of the group.
    void SetOnQuietly(bool on);

    Ref<ToggleGroup> GetGroup() const;
    void SetGroup(Ref<ToggleGroup> group);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnParentChanged() override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void Change(bool on, bool notify);
    void Join();
    void Quit();
    void ShowValue();

    bool m_IsOn = false;
    /// Active only while on, and only while off.
    Ref<SceneObject> m_OnMark;
    Ref<SceneObject> m_OffMark;
    Ref<ToggleGroup> m_Group;
    Ref<ToggleGroup> m_JoinedGroup;

    friend class ToggleGroup;

    LUM_TYPE(Toggle)
};

/// Keeps at most one of its running toggles on.
class ToggleGroup : public Component {
public:
    /// None when all are off.
    Ref<Toggle> GetChosen() const;
    void SwitchAllOff();
    /// Whether a tap may switch off the toggle that is on.
    void SetAllowsNone(bool allows) { m_AllowsNone = allows; }

private:
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    bool m_AllowsNone = false;
    std::vector<Ref<Toggle>> m_Members;

    friend class Toggle;

    LUM_TYPE(ToggleGroup)
};

}
