/*
 * Lets a developer choose the web API's environment, saves the choice and puts it to use at once,
 * while a text shows what is saved.
 */
#include "hub/sign_in/api_environment_selector.h"

#include "core/developer_build.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Hub::APIEnvironmentSelector, Engine::Behaviour,
             Fields(m_CurrentEnvironmentTextField, m_RevealButton),
             Methods(SetEnvironmentToDev, SetEnvironmentToQA, SetEnvironmentToLive,
                     SetEnvironmentToPerf))

namespace Hub {

void APIEnvironmentSelector::OnCreate() {
    if (m_RevealButton)
        m_RevealButton->SetActive(IsDeveloperBuild());
    UpdateTextField();
    // The panel starts hidden, after its button and text have been set up.
    GetObject()->SetActive(false);
}

void APIEnvironmentSelector::SetEnvironment(APIEnvironment environment) {
    // Saved first, because the text is read back from the saved setting.
    SetSavedAPIEnvironment(environment);
    UpdateTextField();
    // Every run starts on Live, so a choice that was saved earlier must be installed too.
    InstallAPIEnvironment(environment);
}

void APIEnvironmentSelector::UpdateTextField() {
    if (m_CurrentEnvironmentTextField)
        m_CurrentEnvironmentTextField->SetText(
            fmt::format("Environment:\n{}", EnumName(GetSavedAPIEnvironment())));
}

}
