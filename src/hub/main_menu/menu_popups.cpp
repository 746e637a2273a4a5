/*
 * Runs two popups: one that invites a guest to register and one that asks for a rating. The first
 * decides in OnStart whether to stay open, and either of its buttons clears the static
 * ShowRegisterPrompt before closing. The second is opened by Offer, whose routine waits for a calm
 * screen and then consults ShouldShowPopup. Its three buttons store what that check reads next
 * time: the response itself, plus the day or the build version where the response depends on them.
 */
#include "hub/main_menu/menu_popups.h"

#include "avatar/home/editor/home_island_tutorial.h"
#include "backend/login/login_manager.h"
#include "core/build_info/vyx_build_info.h"
#include "core/settings/secure_player_prefs.h"
#include "engine/platform/desktop.h"
#include "engine/ui/widgets/button.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "ui/screens/event_ui_manager.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::Play_RegisterGuest_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_RegisterButton, m_AskMeLaterButton))
LUM_DESCRIBE_ENUM(Hub::RateGamePopup::UserRateResponse, NotShownYet, RatedThisVersion,
                  RemindMeLater, DontShowAgain)
LUM_DESCRIBE(Hub::RateGamePopup, Engine::Behaviour, Fields(m_Canvas),
             Methods(RateButtonClicked, RemindLaterButtonClicked, DontAskAgainButtonClicked))

namespace Hub {

namespace {

bool IsInHomeTutorial() {
    return Scenes::GetActive()->GetName() == "HOME_island" &&
           !Avatar::HomeIsland_TutorialManager::HasFinishedTutorial();
}

int GetDayOfYear() {
    return Time::UtcNow().GetDayOfYear();
}

/// Seconds for which the screen must stay clear: a card that a level or a trophy brings comes a
/// little after the one that was collected.
constexpr double CalmSeconds = 1.5;

bool IsClear(const Ref<vyxEventUI_ScreenObject>& screen) {
    return !vyxEventUIManager::IsWindowUp(screen) &&
           Play_Rewards_UIScreen::GetQueuedRewards().empty();
}

Routine OpenWhenClear(Ref<vyxEventUI_ScreenObject> screen) {
    // Every frame that is not clear restarts the count, so the 1.5 seconds must be unbroken: a
    // card queued after 1.4 seconds costs a full new wait.
    for (double clearSince = Time::Now(); Time::Now() - clearSince < CalmSeconds;) {
        co_await NextFrame();
        if (!IsClear(screen))
            clearSince = Time::Now();
    }
    // Asked after the wait rather than before it, because the tutorial state or the stored answer
    // may have changed meanwhile.
    if (screen && RateGamePopup::ShouldShowPopup())
        screen->Open();
}

}

void Play_RegisterGuest_UIScreen::OnStart() {
    m_RegisterButton->OnClick.Add(this, &Play_RegisterGuest_UIScreen::RegisterButtonPressed);
    m_AskMeLaterButton->OnClick.Add(this, &Play_RegisterGuest_UIScreen::AskMeLaterButton);
    const bool isWanted = LoginManager::IsGuestAccount() && ShowRegisterPrompt &&
                          !World::TutorialFlags::ShowCompletedTutorialUI &&
                          !World::TutorialFlags::TutorialActive && IsInHomeTutorial();
    // Closing through the button's handler also clears the flag, so an unwanted prompt does not
    // come back on the next visit until the flag is set again.
    if (!isWanted)
        AskMeLaterButton();
}

void Play_RegisterGuest_UIScreen::AskMeLaterButton() {
    ShowRegisterPrompt = false;
    m_ScreenCanvas->CloseOwner();
}

void Play_RegisterGuest_UIScreen::RegisterButtonPressed() {
    LoginManager::InitiateGuestMigrationProcess();
    AskMeLaterButton();
}

bool RateGamePopup::ShouldShowPopup() {
    // Tutorials hold the question back whatever was answered before, and leave the stored answer
    // untouched.
    if (World::TutorialFlags::TutorialActive || IsInHomeTutorial())
        return false;
    const auto response = UserRateResponse(SecurePlayerPrefs::GetInt(PPREFS_KEY_USERRESPONSE));
    Log::Info("Rate Game Popup - Previous user response: {}", EnumName(response));
    if (response == UserRateResponse::RatedThisVersion) {
        const std::string version = SecurePlayerPrefs::GetString(PPREFS_KEY_VERSION);
        Log::Info("Rate Game Popup - User last game version: {}", version);
        return version.empty() || version != vyxBuildInfo::Instance()->GetFullBuildVersion();
    }
    // Without a stored day the reminder counts as due and falls through to the last line, which
    // returns true. With one, an answer on day 100 gives 1 on day 101, which is too soon, and 2 on
    // day 102, which asks again.
    if (response == UserRateResponse::RemindMeLater &&
        SecurePlayerPrefs::HasKey(PPREFS_KEY_DAYOFYEAR)) {
        const int days = std::abs(GetDayOfYear() - SecurePlayerPrefs::GetInt(PPREFS_KEY_DAYOFYEAR));
        Log::Info("Rate Game Popup - Popup last shown {} days ago", days);
        return days >= REMIND_ME_LATER_INVERVAL_DAYS;
    }
    return response != UserRateResponse::DontShowAgain;
}

void RateGamePopup::Offer(Ref<vyxEventUI_ScreenObject> screen, Ref<Behaviour> host) {
    if (screen && host)
        host->StartRoutine(OpenWhenClear(screen));
}

void RateGamePopup::RateButtonClicked() {
    Desktop::OpenStoreReview();
    // ShouldShowPopup compares this text with the running build's, so any change in the full
    // version makes a player who rated eligible again.
    SecurePlayerPrefs::SetString(PPREFS_KEY_VERSION,
                                 vyxBuildInfo::Instance()->GetFullBuildVersion());
    SecurePlayerPrefs::SetInt(PPREFS_KEY_DAYOFYEAR, GetDayOfYear());
    Answer(UserRateResponse::RatedThisVersion);
}

void RateGamePopup::RemindLaterButtonClicked() {
    SecurePlayerPrefs::SetInt(PPREFS_KEY_DAYOFYEAR, GetDayOfYear());
    Answer(UserRateResponse::RemindMeLater);
}

void RateGamePopup::DontAskAgainButtonClicked() {
    Answer(UserRateResponse::DontShowAgain);
}

void RateGamePopup::Answer(UserRateResponse response) {
    // The response is saved as its position in the enum, RemindMeLater as 2 for instance, so
    // reordering the enumerators would change the meaning of answers already saved.
    SecurePlayerPrefs::SetInt(PPREFS_KEY_USERRESPONSE, int(response));
    m_Canvas->CloseOwner();
    if (response == UserRateResponse::RatedThisVersion)
        Log::Info("Rate Game Popup - User chose to rate game!");
    else
        Log::Info("Rate Game Popup - User chose {}", EnumName(response));
}

}
