/*
 * Builds the hunt's filter and judges suspects against it, moves the wanted suspect and deals out
 * clues. SetupSuspectAttributes must run first, as the checks and the reset to clues walk the
 * Traits list that it fills. AddClue takes its hints from TargetKarvex and CurrentKarvexLocation,
 * and ResetFilterToClues later turns the stored clues back into ticked toggles.
 */
#include "minigames/word_puzzles/spy_hunt/game_manager.h"

namespace KarvexHunt {
namespace {

using Toggles = std::vector<std::shared_ptr<AttributeToggle>>;

// A new toggle starts off, so setting the lists up afresh also drops whatever was ticked before.
void AddOnce(Toggles& toggles, const Ref<SuspectAttribute>& attribute) {
    const bool known = std::ranges::any_of(
        toggles, [&](const auto& toggle) { return toggle->Attribute == attribute; });
    if (!known)
        toggles.push_back(std::make_shared<AttributeToggle>(attribute, false));
}

// The list must not be empty, and it must outlive the result, which refers into it.
template <class List>
const auto& Draw(const List& list) {
    return list[Random::Range(0, int(list.size()))];
}

}

void GameManager::SetupSuspectAttributes() {
    GenderOptions.clear();
    HairColourOptions.clear();
    TalentOptions.clear();
    InterestOptions.clear();
    TrademarkOptions.clear();
    for (const Ref<Suspect>& suspect : suspects) {
        AddOnce(GenderOptions, suspect->GetGender());
        AddOnce(HairColourOptions, suspect->GetHairColour());
        for (const Ref<SuspectTalent>& talent : suspect->GetTalents())
            AddOnce(TalentOptions, talent);
        for (const Ref<SuspectInterest>& interest : suspect->GetInterests())
            AddOnce(InterestOptions, interest);
        AddOnce(TrademarkOptions, suspect->GetTrademark());
    }
    Traits.clear();
    // Traits shares its toggles with the five lists, so a tick made through one of them is seen by
    // the checks.
    for (const Toggles* list :
         {&GenderOptions, &HairColourOptions, &TalentOptions, &InterestOptions, &TrademarkOptions})
        Traits.insert(Traits.end(), list->begin(), list->end());
}

// Ticked toggles narrow the choice together: a suspect needs every one of them, and with none
// ticked anybody passes.
bool GameManager::CheckSuspect(const Ref<Suspect>& suspect) const {
    const std::vector<Ref<SuspectAttribute>> attributes = suspect->Attributes();
    return std::ranges::all_of(Traits, [&](const auto& toggle) {
        return !toggle->Toggle ||
               std::ranges::find(attributes, toggle->Attribute) != attributes.end();
    });
}

std::vector<Ref<SuspectAttribute>> GameManager::GetIncorrectFilters() const {
    std::vector<Ref<SuspectAttribute>> wrong;
    for (const auto& toggle : Traits) {
        if (toggle->Toggle && !TargetKarvex->Has(toggle->Attribute))
            wrong.push_back(toggle->Attribute);
    }
    return wrong;
}

void GameManager::RandomizeKarvexLocation() {
    std::vector<Ref<Location>> others = m_Locations;
    // Taking his present city out makes each move a real one; if it is the only city, he stays.
    if (const auto here = std::ranges::find(others, CurrentKarvexLocation); here != others.end())
        others.erase(here);
    if (!others.empty())
        CurrentKarvexLocation = Draw(others);
}

void GameManager::AddClue() {
    const std::vector<Ref<SuspectAttribute>> attributes = TargetKarvex->Attributes();
    std::vector<Ref<SuspectAttribute>> candidates;
    for (const Ref<SuspectAttribute>& attribute : attributes) {
        const bool revealed = std::ranges::any_of(
            m_Clues, [&](const Clue& clue) { return clue.Attribute == attribute; });
        if (!revealed)
            candidates.push_back(attribute);
    }
    const std::string& locationHint = Draw(CurrentKarvexLocation->GetFlavourText());
    // Traits not yet told come first; once all are out, an old one is told again.
    const Ref<SuspectAttribute> trait = candidates.empty() ? Draw(attributes) : Draw(candidates);
    const std::string& traitHint = Draw(trait->GetFlavourText());
    m_Clues.push_back(
        {CurrentPlayerLocation, CurrentKarvexLocation, trait, locationHint, traitHint});
}

void GameManager::ClearFilter() {
    for (const auto& toggle : Traits)
        toggle->Toggle = false;
}

void GameManager::ResetFilterToClues() {
    ClearFilter();
    for (const Clue& clue : m_Clues) {
        const auto toggle = std::ranges::find_if(
            Traits, [&](const auto& entry) { return entry->Attribute == clue.Attribute; });
        if (toggle != Traits.end())
            (*toggle)->Toggle = true;
    }
}

}
