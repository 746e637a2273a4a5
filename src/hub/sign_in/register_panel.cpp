#include "hub/sign_in/register_panel.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/login/login_manager.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/sign_in/login_panel.h"
#include "hub/sign_in/randomize_username_screen.h"
#include "hub/sign_in/sign_in_screen.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::RegisterPanel, Engine::Behaviour,
             Fields(m_FirstLoginEvent, m_RegisterWrenfieldComicClubEvent, m_PlayEvent,
                    m_ScreenObject, m_SignInPanelObject, m_firstNameDropdown, m_secondNameDropdown,
                    m_firstCategoryDropdown, m_secondCategoryDropdown, m_completeNameDisplay,
                    m_randomizeNameButton, m_randomizeNameScreen, m_PasswordField,
                    m_PasswordConfirmField, m_EmailAddress, m_RegisterNewUserButton, m_ErrorText,
                    m_completeNamePlaceHolder, m_completeLoadingPlaceholder, m_SafetyCheckDuration,
                    m_DrawCheatMenu),
             Watched(m_FullUsername, m_UsernameConfirmed))

namespace Hub {

namespace {

constexpr int64_t UnprocessableStatus = 422;

bool HasErrorText(const HttpServerResponse* response) {
    return response && response->hasError();
}

/// Without raising its event; false when it has no such option.
bool Select(Dropdown& dropdown, const std::string& option) {
    const int index = dropdown.FindOption(option);
    if (index >= 0)
        dropdown.SetValueQuietly(index);
    return index >= 0;
}

}

std::string RegisterPanel::SanitiseScreenName(std::string_view text) {
    std::string letters = Strings::ToLower(text);
    std::erase_if(letters, [](char letter) { return letter < 'a' || letter > 'z'; });
    return letters;
}

std::string RegisterPanel::DescribeFailure(const HttpServerResponse* response) {
    if (!HasErrorText(response))
        return LoginPanel::SomethingWentWrongText;
    if (response->ErrorCode != UnprocessableStatus)
        return response->Error;
    const std::string body = Strings::ToLower(response->Body);
    if (body.find("invalid email address format") != std::string::npos)
        return "That e-mail address doesn't look right. Please ask a grown-up to check it!";
    if (body.find("invalid password") != std::string::npos)
        return "Your password needs at least 6 characters. Please try again!";
    return "Something in the form isn't right. Please check it and try again!";
}

void RegisterPanel::OnStart() {
    const auto canvas = GetComponentInParent<vyxEventUI_ScreenCanvas>();
    canvas->OnOpenScreenEvent.Add(this, &RegisterPanel::OnOpenScreen);
    canvas->OnCloseScreenEvent.Add(this, &RegisterPanel::OnCloseScreen);
    OnOpenScreen();

    m_RegisterNewUserButton->OnClick.Add(this, &RegisterPanel::OnRegisterNewUserClicked);
    m_randomizeNameButton->OnClick.Add(this, &RegisterPanel::OnRandomizeNameClicked);
    m_randomizeNameButton->SetInteractable(false);
    for (const WordPicker& picker : GetPickers()) {
        picker.category->OnValueChanged.Add(this, [this, picker] { OnCategoryChanged(picker); });
        picker.word->OnValueChanged.Add(this, &RegisterPanel::OnNameChanged);
    }
    LoginManager::GetRegistrationCategories();
}

void RegisterPanel::OnOpenScreen() {
    SetListening(true);
    for (const Ref<InputField>& field : {m_PasswordField, m_PasswordConfirmField, m_EmailAddress})
        field->SetText("");
    m_UsernameConfirmed = false;
    EnablePasswordFields(false);
    EnableNameControls(true);
    ResetPickers();
    vyxCheats::Draw();
    m_ErrorText->SetText("");
}

void RegisterPanel::OnCloseScreen() {
    vyxCheats::StopDrawing();
    SetListening(false);
}

void RegisterPanel::SetListening(bool listening) {
    const auto follow = [this, listening](auto& event, auto handler) {
        event.Remove(this, handler);
        if (listening)
            event.Add(this, handler);
    };
    follow(LoginManager::Event_GetCategoriesSuccess, &RegisterPanel::OnGetCategoriesSuccess);
    follow(LoginManager::Event_GetCategoriesError, &RegisterPanel::OnGetCategoriesFail);
    follow(LoginManager::Event_GetCategoryEntriesSuccess,
           &RegisterPanel::OnGetCategoryEntriesSuccess);
    follow(LoginManager::Event_GetCategoryEntriesError, &RegisterPanel::OnGetCategoryEntriesFail);
    follow(LoginManager::Event_CheckNameSuccess, &RegisterPanel::OnCheckNameSuccess);
    follow(LoginManager::Event_CheckNameError, &RegisterPanel::OnCheckNameResponseFail);
    follow(LoginManager::Event_RegistrationSuccess, &RegisterPanel::OnRegisterNewUserSuccess);
    follow(LoginManager::Event_RegistrationError, &RegisterPanel::OnRegisterNewUserResponseFail);
    follow(LoginManager::Event_LoginSuccess, &RegisterPanel::OnLoginManagerSuccess);
    follow(LoginManager::Event_LoginError, &RegisterPanel::OnLoginManagerFailure);
}

std::array<RegisterPanel::WordPicker, 2> RegisterPanel::GetPickers() const {
    return {{{m_firstCategoryDropdown, m_firstNameDropdown},
             {m_secondCategoryDropdown, m_secondNameDropdown}}};
}

void RegisterPanel::OnGetCategoriesSuccess(
    const HttpServerResponse_GetRegistrationCategories& response) {
    m_RegisterCategories_CategoriesList = response.Categories;
    ResetPickers();
    m_randomizeNameButton->SetInteractable(true);
}

void RegisterPanel::OnGetCategoriesFail() {
    if (m_GetCategoryFailures >= MaxCategoryRetries)
        return m_ErrorText->SetText("Unable to get categories, please try again later...");
    m_ErrorText->SetText("Failed to get categories. Trying again.");
    ++m_GetCategoryFailures;
    LoginManager::GetRegistrationCategories();
}

void RegisterPanel::ResetPickers() {
    for (const WordPicker& picker : GetPickers()) {
        picker.category->SetOptions(m_RegisterCategories_CategoriesList);
        picker.category->SetValueQuietly(0);
        OnCategoryChanged(picker);
    }
}

void RegisterPanel::OnCategoryChanged(const WordPicker& picker) {
    const std::string category = picker.category->GetChosenText();
    const auto known = m_RegisterCategories_WordDict.find(category);
    picker.word->ClearOptions();
    if (known == m_RegisterCategories_WordDict.end()) {
        picker.word->AddOption("Loading");
        EnableNameControls(false);
        LoginManager::GetRegistrationCategoryEntries(category);
    } else {
        if (picker.category == m_firstCategoryDropdown)
            std::ranges::sort(known->second);
        picker.word->AddOption("");
        for (const std::string& word : known->second)
            picker.word->AddOption(word);
    }
    OnNameChanged();
}

void RegisterPanel::OnGetCategoryEntriesSuccess(
    const HttpServerResponse_GetRegistrationCategoryEntries& response) {
    m_RegisterCategories_WordDict[response.Category] = response.Entries;
    for (const WordPicker& picker : GetPickers()) {
        if (picker.category->GetChosenText() == response.Category)
            OnCategoryChanged(picker);
    }
    EnableNameControls(true);
}

void RegisterPanel::OnGetCategoryEntriesFail(const HttpServerResponse* response) {
    m_ErrorText->SetText("Failed to get category entries: " +
                         (HasErrorText(response) ? response->Error : "Unknown error"));
    EnableNameControls(true);
}

void RegisterPanel::EnableNameControls(bool enable) {
    for (const WordPicker& picker : GetPickers()) {
        picker.category->SetInteractable(enable);
        picker.word->SetInteractable(enable);
    }
    m_RegisterNewUserButton->SetInteractable(enable);
}

void RegisterPanel::OnRandomizeNameClicked() {
    Instantiate<RandomizeUsernameScreen>(m_randomizeNameScreen)
        ->Initialise(this, m_RegisterCategories_CategoriesList);
}

void RegisterPanel::UpdateSelectedUsername(const std::string& a_Category1,
                                           const std::string& a_Category2,
                                           const std::string& a_Word1, const std::string& a_Word2) {
    StartRoutine(SelectUsername({a_Category1, a_Category2}, {a_Word1, a_Word2}));
}

Routine RegisterPanel::SelectUsername(std::array<std::string, 2> categories,
                                      std::array<std::string, 2> words) {
    m_randomizeNameButton->SetInteractable(false);
    const std::array<WordPicker, 2> pickers = GetPickers();
    for (size_t i = 0; i < pickers.size(); ++i) {
        if (Select(*pickers[i].category, categories[i]))
            OnCategoryChanged(pickers[i]);
    }
    while (!m_RegisterCategories_WordDict.contains(categories[0]) ||
           !m_RegisterCategories_WordDict.contains(categories[1]))
        co_await NextFrame();
    for (size_t i = 0; i < pickers.size(); ++i) {
        if (Select(*pickers[i].word, words[i]))
            OnNameChanged();
    }
    m_randomizeNameButton->SetInteractable(true);
}

void RegisterPanel::OnNameChanged() {
    // The first entry is no word: it is empty, or says "Loading".
    if (m_firstNameDropdown->GetValue() == 0 || m_secondNameDropdown->GetValue() == 0)
        return m_completeNameDisplay->SetText(m_completeNamePlaceHolder);
    m_UsernameConfirmed = false;
    m_completeNameDisplay->SetText(m_completeLoadingPlaceholder);
    LoginManager::CheckScreenName(SanitiseScreenName(m_firstNameDropdown->GetChosenText()),
                                  SanitiseScreenName(m_secondNameDropdown->GetChosenText()));
}

void RegisterPanel::OnCheckNameSuccess(
    const HttpServerResponse_Registration_RegisterScreenName& response) {
    EnablePasswordFields(true);
    m_FullUsername = response.word3;
    m_UsernameConfirmed = true;
    m_completeNameDisplay->SetText(m_FullUsername);
}

void RegisterPanel::OnCheckNameResponseFail(const HttpServerResponse* response) {
    m_completeNameDisplay->SetText(HasErrorText(response)
                                       ? "Error checking name! " + response->Error
                                       : "Please select a new name...");
}

void RegisterPanel::OnRegisterNewUserClicked() {
    if (!UsernameIsConfirmedForRegistration() || !PasswordIsValid())
        return Log::Info("Error registering name, not all fields completed...");

    m_ErrorText->SetText("");
    m_WaitingScreen.Start("Registering");
    EnablePasswordFields(false);
    m_RegisterNewUserButton->SetInteractable(false);
    m_SafetyCheck.Stop();
    m_SafetyCheck =
        CallLater(m_SafetyCheckDuration, {this, &RegisterPanel::SafetyCheckForNoResponses});
    LoginManager::RegisterNewUser(m_FullUsername, m_PasswordField->GetText(),
                                  m_PasswordConfirmField->GetText(), m_EmailAddress->GetText(),
                                  m_firstNameDropdown->GetChosenText(),
                                  m_secondNameDropdown->GetChosenText());
}

bool RegisterPanel::UsernameIsConfirmedForRegistration() {
    if (!m_UsernameConfirmed)
        m_ErrorText->SetText("Pick two words for your name first!");
    return m_UsernameConfirmed;
}

bool RegisterPanel::PasswordIsValid() {
    const std::string& password = m_PasswordField->GetText();
    if (password.empty())
        m_ErrorText->SetText("Choose a secret password first!");
    else if (password != m_PasswordConfirmField->GetText())
        m_ErrorText->SetText("The two passwords are not the same. Please type it again!");
    return !password.empty() && password == m_PasswordConfirmField->GetText();
}

void RegisterPanel::EnablePasswordFields(bool enable) {
    m_PasswordField->SetInteractable(enable);
    m_PasswordConfirmField->SetInteractable(enable);
}

void RegisterPanel::SafetyCheckForNoResponses() {
    // The controls stay locked: the account may yet be made.
    CloseDialog();
}

void RegisterPanel::CloseDialog() {
    m_SafetyCheck.Stop();
    m_WaitingScreen.End();
    vyxCheats::StopDrawing();
}

void RegisterPanel::OnLoginManagerSuccess() {
    const auto signIn = m_SignInPanelObject->IsOpen()
                            ? m_SignInPanelObject->GetAttachedScript<SignIn_UIScreen>()
                            : nullptr;
    CloseDialog();
    // The close transition keeps the panel listening for the registration event, which comes next.
    m_ScreenObject->Close();
    if (signIn && !signIn->IsLaunchGameOnRegister())
        return m_SignInPanelObject->Close();
    if (Avatar::AvatarAssetsManager::HasData())
        return m_PlayEvent->FireEvent(this);

    Avatar::AvatarAssetsManager::InitialiseToRandom();
    if (!NewsfeedFlags::m_WrenfieldComicClubEnabled)
        return m_FirstLoginEvent->FireEvent(this);
    m_RegisterWrenfieldComicClubEvent->FireEvent(this);
    m_SignInPanelObject->Close();
}

void RegisterPanel::OnLoginManagerFailure(const HttpServerResponse* response) {
    m_ErrorText->SetText(DescribeFailure(response));
    CloseDialog();
}

void RegisterPanel::OnRegisterNewUserSuccess() {
    if (World::TutorialFlags::JoinedFromEventPopup)
        AdobeAnalyticsActions::OnEvents_Join_FromMainMenu_RegistrationComplete();
    else
        AdobeAnalyticsActions::OnRegisterAccountComplete();
    CloseDialog();
}

void RegisterPanel::OnRegisterNewUserResponseFail(const HttpServerResponse* response) {
    m_ErrorText->SetText(DescribeFailure(response));
    m_RegisterNewUserButton->SetInteractable(true);
    EnablePasswordFields(true);
    CloseDialog();
}

}
