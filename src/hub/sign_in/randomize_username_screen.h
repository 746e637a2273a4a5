#pragma once

#include "backend/requests/player/account_requests.h"
#include "engine/engine.h"

namespace Engine {
class Button;
class Text;
}

namespace Hub {

class RegisterPanel;

/// Proposes two-word user names, and hands the one that the player takes to the register panel.
class RandomizeUsernameScreen : public Behaviour {
public:
    /// There must be at least one category.
    void Initialise(Ref<RegisterPanel> a_RegisterPanel, std::vector<std::string> a_Categories);

private:
    void OnCreate() override;
    void OnFrame() override;

    void RandomizeUsername();
    /// For each chosen category that has no word yet and whose list has arrived.
    void DrawWords();
    void OnWordsArrived(const HttpServerResponse_GetRegistrationCategoryEntries& response);
    void OnWordsFailed();
    void Accept();
    void Close() { Destroy(GetObject()); }

    Ref<Text> m_UsernameField;
    Ref<Button> m_RandomizeButton;
    Ref<Button> m_CancelButton;
    Ref<Button> m_AcceptButton;

    Ref<RegisterPanel> m_RegisterPanel;
    std::vector<std::string> m_Categories;
    std::map<std::string, std::vector<std::string>> m_WordCategories;
    std::string m_Category1;
    std::string m_Category2;
    std::string m_Word1;
    std::string m_Word2;

    LUM_TYPE(RandomizeUsernameScreen)
};

}
