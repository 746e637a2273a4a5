#include "hub/sign_in/randomize_username_screen.h"

#include "backend/login/login_manager.h"
#include "engine/base/random.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/sign_in/register_panel.h"

LUM_DESCRIBE(Hub::RandomizeUsernameScreen, Engine::Behaviour,
             Fields(m_UsernameField, m_RandomizeButton, m_CancelButton, m_AcceptButton))

namespace Hub {

namespace {

constexpr size_t ScrambleLength = 12;

std::string AnyOf(const std::vector<std::string>& choices) {
    return choices.empty() ? "" : choices[size_t(Random::Range(0, int(choices.size())))];
}

}

void RandomizeUsernameScreen::OnCreate() {
    m_RandomizeButton->OnClick.Add(this, &RandomizeUsernameScreen::RandomizeUsername);
    m_CancelButton->OnClick.Add(this, &RandomizeUsernameScreen::Close);
    m_AcceptButton->OnClick.Add(this, &RandomizeUsernameScreen::Accept);
    LoginManager::Event_GetCategoryEntriesSuccess.Add(this,
                                                      &RandomizeUsernameScreen::OnWordsArrived);
    LoginManager::Event_GetCategoryEntriesError.Add(this, &RandomizeUsernameScreen::OnWordsFailed);
}

void RandomizeUsernameScreen::Initialise(Ref<RegisterPanel> a_RegisterPanel,
                                         std::vector<std::string> a_Categories) {
    m_RegisterPanel = a_RegisterPanel;
    m_Categories = std::move(a_Categories);
    RandomizeUsername();
}

void RandomizeUsernameScreen::OnFrame() {
    if (!m_Word1.empty() && !m_Word2.empty())
        return;
    std::string scramble(ScrambleLength, ' ');
    std::ranges::generate(scramble, [] { return char(Random::Range(int('a'), int('z') + 1)); });
    m_UsernameField->SetText(scramble);
}

void RandomizeUsernameScreen::RandomizeUsername() {
    m_RandomizeButton->SetInteractable(false);
    m_AcceptButton->SetInteractable(false);
    m_Category1 = AnyOf(m_Categories);
    m_Category2 = AnyOf(m_Categories);
    m_Word1 = m_Word2 = "";
    for (const std::string& category : std::set{m_Category1, m_Category2}) {
        if (!m_WordCategories.contains(category))
            LoginManager::GetRegistrationCategoryEntries(category);
    }
    DrawWords();
}

void RandomizeUsernameScreen::DrawWords() {
    if (m_Word1.empty() && m_WordCategories.contains(m_Category1))
        m_Word1 = AnyOf(m_WordCategories[m_Category1]);
    if (m_Word2.empty() && m_WordCategories.contains(m_Category2))
        m_Word2 = AnyOf(m_WordCategories[m_Category2]);
    if (m_Word1.empty() || m_Word2.empty())
        return;
    m_UsernameField->SetText(m_Word1 + " " + m_Word2);
    m_RandomizeButton->SetInteractable(true);
    m_AcceptButton->SetInteractable(true);
}

void RandomizeUsernameScreen::OnWordsArrived(
    const HttpServerResponse_GetRegistrationCategoryEntries& response) {
    m_WordCategories[response.Category] = response.Entries;
    if (response.Category == m_Category1 || response.Category == m_Category2)
        DrawWords();
}

void RandomizeUsernameScreen::OnWordsFailed() {
    Log::Info("[RandomizeUsernameScreen] Failed to retrieve entries for word categories [{}, {}].",
              m_Category1, m_Category2);
    m_Category1 = m_Category2 = "";
    m_Word1 = m_Word2 = "error";
    m_UsernameField->SetText("<color=\"#FF0000\">Error; try again.</color>");
    m_RandomizeButton->SetInteractable(true);
    m_AcceptButton->SetInteractable(false);
}

void RandomizeUsernameScreen::Accept() {
    m_RegisterPanel->UpdateSelectedUsername(m_Category1, m_Category2, m_Word1, m_Word2);
    Close();
}

}
