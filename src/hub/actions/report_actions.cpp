// Actions for content that report what the player did.

#include "backend/login/login_manager.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/events/vyx_event.h"
#include "world/tutorial/tutorial_flags.h"

namespace Hub {

// The menu name is a fixed text, so this action fits the calendar only; another menu needs its own
// action.
class TriggerAnalyticsCalanderOpen : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        AdobeAnalyticsActions::OnMenuOpen("world events");
    }

    LUM_TYPE(TriggerAnalyticsCalanderOpen)
};

// Sends exactly one of two events, by the kind of account in use when the action runs. It must
// therefore run after the player has signed in or become a guest.
class TriggerPlayAnalyticsEvent : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        if (LoginManager::IsGuestAccount())
            AdobeAnalyticsActions::OnPlayGuest();
        else
            AdobeAnalyticsActions::OnPlayRegistered();
    }

    LUM_TYPE(TriggerPlayAnalyticsEvent)
};

class TriggerRegisterStartedAnalyticsEvent : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // The flag is only read here and keeps its value, so it must already be set when
        // registration starts.
        if (World::TutorialFlags::JoinedFromEventPopup)
            AdobeAnalyticsActions::OnEvents_Join_FromMainMenu_RegistrationStart();
        else
            AdobeAnalyticsActions::OnRegisterAccountStart();
    }

    LUM_TYPE(TriggerRegisterStartedAnalyticsEvent)
};

/// The next podium screen opens in its winter form.
class FrozenFestOpenBookPodium : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        AdobeAnalyticsActions::OnFrozenFestivalPodiumOpened();
        // This static is raised here and not lowered, and it concerns the next podium screen, so
        // the action has to run before the one that opens the podium.
        Play_BookPodium_UIScreen::FrozenFestBookPodium = true;
    }

    LUM_TYPE(FrozenFestOpenBookPodium)
};

// Nothing here remembers an earlier run: running it twice adds to the trophy twice and reports
// twice. The content decides when the hunt counts as complete.
class FrozenFestScavengerHuntComplete : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // The key must match the trophy's own identifier letter for letter.
        TrophyProgress::Add("ALL_WINTER_SCAVENGER");
        AdobeAnalyticsActions::OnFrozenFestivalScavengerHuntCompleted();
    }

    LUM_TYPE(FrozenFestScavengerHuntComplete)
};

}

LUM_DESCRIBE(Hub::TriggerAnalyticsCalanderOpen, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::TriggerPlayAnalyticsEvent, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::TriggerRegisterStartedAnalyticsEvent, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::FrozenFestOpenBookPodium, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::FrozenFestScavengerHuntComplete, Ui::vyxEventScriptableMethod)
