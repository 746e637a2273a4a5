/*
 * Brings the player from the splash screen to the main menu, trying an automatic login on the way
 * if nobody is logged in. The panel checks the login state once at its start and either opens the
 * menu or fires its sign-in event. The scriptable method makes the attempt and opens the menu on
 * success and on failure alike.
 */
#include "hub/sign_in/splash_sign_in.h"

#include "backend/login/login_manager.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"

LUM_DESCRIBE(Hub::SplashSignInMethod, Ui::vyxEventScriptableMethod,
             Fields(m_SplashScreen, m_MainMenuScreen, m_SignInScreen))
LUM_DESCRIBE(Hub::SplashScreenSignInPanel, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_MainMenuScreen, m_LoadingText, m_SignInButton, m_SignInEvent),
             Methods(SignIn))

namespace Hub {

void SplashSignInMethod::Run(Ref<vyxEvent>, Ref<Behaviour>) {
    // Not `SubscribeOnLoginFailure`, which would replay a failure from earlier in the run.
    LoginManager::Event_LoginError.Add(this, &SplashSignInMethod::OnLoginEnded);
    // Comes before the subscription and the attempt, so an answer that arrives at once finds a
    // loading screen to end.
    _LoginLoadingScreen.Start("Logging in");
    LoginManager::SubscribeOnLoginSuccess({this, &SplashSignInMethod::OnLoginEnded});
    LoginManager::TryAutoLogin();
}

// Takes off both listeners whichever one fired; one left behind would reopen the main menu at a
// later login or failure.
void SplashSignInMethod::OnLoginEnded() {
    LoginManager::UnsubscribeOnLoginSuccess({this, &SplashSignInMethod::OnLoginEnded});
    LoginManager::Event_LoginError.Remove(this, &SplashSignInMethod::OnLoginEnded);
    _LoginLoadingScreen.End();
    m_MainMenuScreen->Open(m_SplashScreen);
}

void SplashScreenSignInPanel::OnStart() {
    AdobeAnalyticsActions::OnAppLaunchSuccess();
    if (!LoginManager::IsLoggedIn())
        return SignIn();
    m_LoadingText->GetObject()->SetActive(false);
    m_MainMenuScreen->Open(m_screenOwnerReference);
}

void SplashScreenSignInPanel::SignIn() {
    if (!m_SignInEvent)
        return Log::Error("[MainMenuSplashScreen] Sign-in event missing!");
    m_SignInEvent->FireEvent(this);
}

}
