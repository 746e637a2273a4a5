/*
 * Fills a dropdown with an enumeration's member names and translates between the chosen text and
 * the member's number. Reading and writing both fill the list first, and both match by name, since
 * an option's index is only its rank by value.
 */
#include "ui/widgets/enum_dropdown.h"

LUM_DESCRIBE_RECORD(Ui::EnumDropdownBase, Fields(dropdown))

namespace Ui {

namespace {

std::string Replaced(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

}

void EnumDropdownBase::FillOnce(const EnumTable& names) {
    if (std::exchange(m_Initialised, true))
        return;
    std::vector<EnumTable::Entry> members = names.entries;
    // Members 10 and 5 become options 1 and 0; members that share a number keep the table's order.
    std::ranges::stable_sort(members, {}, &EnumTable::Entry::value);
    dropdown->ClearOptions();
    for (const EnumTable::Entry& member : members)
        dropdown->AddOption(Replaced(member.name, '_', ' '));
}

int64_t EnumDropdownBase::ReadValue(const EnumTable& names) {
    FillOnce(names);
    // Undoes the replacement made in `FillOnce`: `Very_Big` is listed as `Very Big` and looked up
    // as `Very_Big`.
    const std::string name = Replaced(GetCurrentOptionName(), ' ', '_');
    const std::optional<int64_t> value = names.Parse(name, false);
    if (!value)
        Log::Error("[EnumDropdown<T>] Failed to get enum value with dropdown index {}; there is no "
                   "member '{}'",
                   dropdown->GetValue(), name);
    return value.value_or(0);
}

void EnumDropdownBase::WriteValue(const EnumTable& names, int64_t value) {
    FillOnce(names);
    const int index = dropdown->FindOption(Replaced(names.NameOf(value), '_', ' '));
    if (index >= 0)
        dropdown->SetValue(index);
    else
        Log::Error("[EnumDropdown<T>] Could not set dropdown value '{}'.", names.NameOf(value));
}

}
