#pragma once

#include "engine/engine.h"
#include "engine/ui/widgets/dropdown.h"

namespace Ui {

/// A field of a screen's component, written in content as `{dropdown: $Category}`.
class EnumDropdownBase {
public:
    Ref<Dropdown> dropdown;

    std::string GetCurrentOptionName() const { return dropdown->GetChosenText(); }

protected:
    void FillOnce(const EnumTable& names);
    /// 0, with an error logged, when the chosen option is no member.
    int64_t ReadValue(const EnumTable& names);
    void WriteValue(const EnumTable& names, int64_t value);

private:
    bool m_Initialised = false;

    LUM_RECORD(EnumDropdownBase)
};

/// Lists the members of the described enumeration `TDisplay`, with spaces for underscores.
/// `TValue` is the model's enumeration, whose members have the same numbers.
template <class TDisplay, class TValue = TDisplay>
class EnumDropdown : public EnumDropdownBase {
public:
    /// It adds no field, so the description of its base serves.
    using Self = EnumDropdown;

    void InitialiseValues() { FillOnce(Names()); }

    TDisplay GetValue() { return static_cast<TDisplay>(ReadValue(Names())); }
    /// Raises the dropdown's change event.
    void SetValue(TDisplay value) { WriteValue(Names(), static_cast<int64_t>(value)); }
    TValue GetRealValue() { return static_cast<TValue>(ReadValue(Names())); }
    void SetRealValue(TValue value) { WriteValue(Names(), static_cast<int64_t>(value)); }

private:
    static const EnumTable& Names() { return EnumTable::Of(typeid(TDisplay)); }
};

}
