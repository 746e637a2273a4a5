#pragma once

#include "engine/ui/widgets/widget.h"

namespace Engine {

class Text;

/// Shows one of its options, and opens a list of them all when tapped.
class Dropdown : public Widget, public ClickHandler {
public:
    /// With the option's index; also for a change made by `SetValue`.
    Event<int> OnValueChanged;

    const std::vector<std::string>& GetOptions() const { return m_Options; }
    /// These raise no event. The value stays as far as the new list reaches; clearing resets it.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void ClearOptions() { SetOptions({}); }
    /// -1 when no option has that text.
    int FindOption(std::string_view text) const;

    /// The chosen option's index, kept within the list.
    int GetValue() const { return m_Value; }
    void SetValue(int index);
    void SetValueQuietly(int index);
    /// Empty while there are no options.
    std::string GetChosenText() const;
    /// The label that shows the chosen option.
    Ref<Text> GetCaption() const { return m_Caption; }

    void Open();
    void Close();
    bool IsOpen() const { return bool(m_OpenSheet); }

    /// Names each dropdown in `root` that has no sheet to open its list on.
    static void CheckSheets(SceneObject& root, const std::string& address);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void AddRows(SceneObject& list);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    /// An inactive child that is copied on opening: a `ScrollView` whose content holds one `Toggle`
    /// with a `Text`, the pattern of the rows. Its height is the most that the list takes.
    Ref<SceneObject> m_List;
    /// Copied over the canvas while the list is open, to hold it: a canvas of its own, which stands
    /// just in front of the dropdown's, over a backdrop with a `PointerRelay` whose taps and drags
    /// only fold the list away, as `ui/sheet`.
    Ref<Template> m_Sheet;
    /// Covers the canvas while the list is open, and holds the list.
    Ref<SceneObject> m_OpenSheet;
    /// Whether the missing sheet was logged, as it is once.
    bool m_ToldOfNoSheet = false;

    static constexpr std::string_view NoSheetFault =
        "is a dropdown with no sheet to open its list on; set 'sheet', as ui/dropdown does";

    LUM_TYPE(Dropdown)
};

}
