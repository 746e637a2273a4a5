/*
 * Spawns a component whose two dropdown fields are wired by content text to child objects, then
 * checks the translation between the model's values and the options on show, once in each
 * direction.
 */
#include "backend/groups/group_dropdowns.h"
#include "support/engine_test.h"

namespace Backend {

class FilterBar : public Behaviour {
public:
    Groups::CategoryDropdown m_Category;
    Groups::VisibilityFilterDropdown m_Visibility;

    LUM_TYPE(FilterBar)
};

}

LUM_DESCRIBE(Backend::FilterBar, Engine::Behaviour, Fields(m_Category, m_Visibility))

using GroupDropdowns = EngineTest;

TEST_F(GroupDropdowns, AreWiredInContentAndStandForTheModelsValues) {
    const Ref<FilterBar> bar = Spawn(R"(
components:
  Backend.FilterBar: {m_Category: {dropdown: ./Category}, m_Visibility: {dropdown: ./Visibility}}
children:
  - {name: Category, from: ui/dropdown}
  - {name: Visibility, from: ui/dropdown}
)")
                                   ->GetComponent<FilterBar>();

    bar->m_Category.SetRealValue(CircleCategory::WritingGroup);
    EXPECT_EQ(bar->m_Category.GetCurrentOptionName(), "Writing Circle");
    bar->m_Visibility.InitialiseValues();
    // Sets the inner dropdown by index, as a choice on screen would, so the value has to be
    // translated back: index 2 reads as Private.
    bar->m_Visibility.dropdown->SetValue(2);
    EXPECT_EQ(bar->m_Visibility.GetRealValue(), CircleType::Private);
}
