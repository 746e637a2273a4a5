// The reports that the account side cannot send itself.

#include "backend/login/initializer.h"
#include "backend/save/save_system.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_wrapper.h"

namespace Hub {

namespace {

void ListenToAccounts() {
    Initializer::OnLaunching.Add([] {
        // Initialise goes first because it gives the sink its file; a report sent sooner would be
        // written to a stream with nothing open.
        AdobeAnalyticsWrapper::Initialise();
        AdobeAnalyticsActions::OnAppLaunchAttempt();
    });
    SaveSystem::OnGuestTransferred.Add([] { AdobeAnalyticsActions::OnGuestTransfer("main menu"); });
}

}

LUM_START_UP(Setup, &ListenToAccounts)

}
