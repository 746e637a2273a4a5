/*
 * Declares the account form: two pairs of dropdowns for the name, the password and e-mail fields,
 * and the requests behind them. Answers come back through separate success and failure methods for
 * the categories, a category's words, the name check and the registration. Those methods share the
 * panel's own state, such as the word lists, the failure count, the full name and its confirmed
 * flag. Closing and destroying the panel run the same clean-up method.
 */
#pragma once

#include "backend/requests/player/account_requests.h"
#include "hub/sign_in/waiting_screen.h"
#include "ui/developer/cheats/vyx_cheats.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class Dropdown;
class InputField;
class Text;
}

namespace Hub {

/// Creates an account. The player picks two words, the server makes a free user name of them, and
/// a successful registration is a login too.
class RegisterPanel : public Behaviour, public ICheatMenuDrawer {
public:
    static constexpr int MaxCategoryRetries = 5;

    /// Only the letters a to z, in lower case.
    static std::string SanitiseScreenName(std::string_view text);
    // The response is a pointer, unlike the references that most success handlers take, so the
    // signature also allows a failure that brings no response.
    static std::string DescribeFailure(const HttpServerResponse* response);

    void OnRegisterNewUserClicked();
    void OnRandomizeNameClicked();
    /// Selects the words as soon as their categories' lists have arrived.
    void UpdateSelectedUsername(const std::string& a_Category1, const std::string& a_Category2,
                                const std::string& a_Word1, const std::string& a_Word2);

    bool DrawCheatMenu() const override { return m_DrawCheatMenu; }
    void CheatMenuDraw() override {}

private:
    /// The two dropdowns of one word of the name.
    struct WordPicker {
        Ref<Dropdown> category;
        Ref<Dropdown> word;
    };

    void OnStart() override;
    // Destruction can follow a close, so OnCloseScreen has to bear running a second time.
    void OnDestroy() override { OnCloseScreen(); }

    void OnOpenScreen();
    void OnCloseScreen();
    void SetListening(bool listening);

    std::array<WordPicker, 2> GetPickers() const;
    void OnGetCategoriesSuccess(const HttpServerResponse_GetRegistrationCategories& response);
    void OnGetCategoriesFail();
    void ResetPickers();
    // Takes the pair whose category changed, so one handler can serve both words of the name.
    void OnCategoryChanged(const WordPicker& picker);
    void
    OnGetCategoryEntriesSuccess(const HttpServerResponse_GetRegistrationCategoryEntries& response);
    void OnGetCategoryEntriesFail(const HttpServerResponse* response);
    void EnableNameControls(bool enable);
    // The arrays are taken by value, so a routine that waits for word lists keeps its own strings
    // after the caller's references are gone.
    Routine SelectUsername(std::array<std::string, 2> categories, std::array<std::string, 2> words);

    void OnNameChanged();
    void OnCheckNameSuccess(const HttpServerResponse_Registration_RegisterScreenName& response);
    void OnCheckNameResponseFail(const HttpServerResponse* response);

    bool UsernameIsConfirmedForRegistration();
    bool PasswordIsValid();
    void EnablePasswordFields(bool enable);
    void SafetyCheckForNoResponses();
    /// The registration has had its answer, or is no longer waited for.
    void CloseDialog();
    void OnLoginManagerSuccess();
    void OnLoginManagerFailure(const HttpServerResponse* response);
    void OnRegisterNewUserSuccess();
    void OnRegisterNewUserResponseFail(const HttpServerResponse* response);

    Ref<vyxEvent> m_FirstLoginEvent;
    Ref<vyxEvent> m_RegisterWrenfieldComicClubEvent;
    Ref<vyxEvent> m_PlayEvent;
    Ref<vyxEventUI_ScreenObject> m_ScreenObject;
    Ref<vyxEventUI_ScreenObject> m_SignInPanelObject;
    Ref<Dropdown> m_firstNameDropdown;
    Ref<Dropdown> m_secondNameDropdown;
    Ref<Dropdown> m_firstCategoryDropdown;
    Ref<Dropdown> m_secondCategoryDropdown;
    Ref<Text> m_completeNameDisplay;
    Ref<Button> m_randomizeNameButton;
    Ref<Template> m_randomizeNameScreen;
    Ref<InputField> m_PasswordField;
    Ref<InputField> m_PasswordConfirmField;
    Ref<InputField> m_EmailAddress;
    Ref<Button> m_RegisterNewUserButton;
    Ref<Text> m_ErrorText;
    std::string m_completeNamePlaceHolder = "...";
    std::string m_completeLoadingPlaceholder = "<i>loading</i>";
    float m_SafetyCheckDuration = 10;
    bool m_DrawCheatMenu = true;

    std::string m_FullUsername;
    // Starts false beside an empty m_FullUsername: a new panel has no confirmed name.
    bool m_UsernameConfirmed = false;
    std::vector<std::string> m_RegisterCategories_CategoriesList;
    std::map<std::string, std::vector<std::string>> m_RegisterCategories_WordDict = {{"", {}}};
    int m_GetCategoryFailures = 0;
    // WaitingScreen declares no destructor that ends the loading screen, so each Start needs an
    // End before the panel goes.
    WaitingScreen m_WaitingScreen;
    RoutineHandle m_SafetyCheck;

    LUM_TYPE(RegisterPanel)
};

}
