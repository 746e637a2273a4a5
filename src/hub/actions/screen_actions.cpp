// Actions for content that open and refresh the hub's screens.

#include "avatar/home/editor/home_island_ui.h"
#include "avatar/store/store_widgets.h"
#include "backend/groups/groups_api.h"
#include "core/developer_build.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/advert/book_ad_controller.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "hub/books/screens/book_ad_screen.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/circles/groups_screen.h"
#include "hub/newsfeed/announcements_notifications.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/presentation/presentation_menu.h"
#include "hub/progress/leaderboards/leaderboard_screen.h"
#include "hub/progress/world_events/world_event_schedule.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/events/general_actions.h"

namespace Hub {

/// Opens the newsfeed on the latest announcements.
class OpenAnnouncementsUIScreen : public vyxOpenUIScreenMethod {
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override {
        // Has to be set before the base opens the screen, because it applies to the next opening.
        // It leaves the first refresh to this action, which must fetch the circle first.
        NewsfeedFlags::ManuallyRefreshOnNextOpen = true;
        vyxOpenUIScreenMethod::Run(a_methodCaller, a_runner);
        // The script is looked up after the base has run, on the screen that was just opened.
        const Ref<Play_Newsfeed_UIScreen> newsfeed =
            m_Screen->GetAttachedScript<Play_Newsfeed_UIScreen>();
        if (!newsfeed)
            return Log::Error("[Announcements] The newsfeed screen is missing.");
        newsfeed->CheckForPreOpenedDetailView();
        // The order is in place before the circle is requested, so the feed is already sorted by
        // latest when SetSelectedCircle runs.
        newsfeed->GetOrderDropdown().SetValueQuietly(
            newsfeed->GetOrderDropdown().FindOption(Play_Newsfeed_UIScreen::SORT_FILTER_LATEST));
        // Only once the circle has come is the feed shown, and only then are the news read.
        const auto onReply = [newsfeed](const std::string& error,
                                        const std::optional<CircleWithMembersModel>& circle) {
            // Success takes both an empty error and a circle. A reply with no error but no circle
            // counts as a failure and is logged as "Circle was null".
            if (error.empty() && circle) {
                newsfeed->SetSelectedCircle(circle->circleModel);
                // Marked only on this path, so a failed load leaves the announcements unread.
                AnnouncementsNotifications::MarkAsRead();
                return;
            }
            Log::Error("[Announcements] Failed to open announcements posts: {}",
                       error.empty() ? "Circle was null" : error);
            // There is no feed to show behind the dialog, so its OK button closes the newsfeed
            // too.
            vyxDialog::DisplayDialog("Error",
                                     "Failed to load announcements - please try again later.", "OK",
                                     {newsfeed, &Play_Newsfeed_UIScreen::Close});
        };
        GroupsAPI::GetCircleWithMembers(AnnouncementsNotifications::AnnouncementsCircleID(),
                                        {newsfeed, onReply});
    }

    LUM_TYPE(OpenAnnouncementsUIScreen)
};

/// Opens the newsfeed as the comic club.
class OpenWrenfieldComicClubUIScreen : public vyxOpenUIScreenMethod {
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override {
        AdobeAnalyticsActions::OnWCCOpenedNewsfeed();
        // Both statics are set ahead of the base call, so the newsfeed finds them while it opens.
        NewsfeedFlags::ManuallyRefreshOnNextOpen = true;
        NewsfeedFlags::m_WrenfieldComicClubEnabled = true;
        vyxOpenUIScreenMethod::Run(a_methodCaller, a_runner);
        const auto newsfeed = m_Screen->GetAttachedScript<Play_Newsfeed_UIScreen>();
        if (!newsfeed)
            return Log::Error(
                "[OpenWrenfieldComicClubUIScreen] Could not find the Newsfeed screen");
        // The static flag covers the opening itself; this call then switches over the screen
        // instance, which can be reached only once it is open.
        newsfeed->EnableWrenfieldComicClub();
    }

    LUM_TYPE(OpenWrenfieldComicClubUIScreen)
};

/// Opens the circles screen on one of its tabs, or on one circle's page.
class OpenGroupsUIScreen : public vyxOpenUIScreenMethod {
    using Tab = Play_Groups_UIScreen::Tab;

    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override {
        // One circle's page cannot be shown until the screen exists, so MyGroup opens on the
        // loading tab and ViewGroup below moves on from there. Any other tab, such as GroupsBoard,
        // is passed on unchanged.
        Play_Groups_UIScreen::TabToOpenTo =
            m_TabToOpenTo == Tab::MyGroup ? Tab::LoadingScreen : m_TabToOpenTo;
        // Only the board uses this choice. For the other tabs the static keeps whatever value it
        // had.
        if (m_TabToOpenTo == Tab::GroupsBoard)
            Play_Groups_UIScreen::OpenToMyGroups = m_OpenToMyGroups;
        vyxOpenUIScreenMethod::Run(a_methodCaller, a_runner);
        // The remaining steps pick a circle, which only MyGroup needs; the other tabs are done
        // once the screen is open.
        if (m_TabToOpenTo != Tab::MyGroup)
            return;
        const Ref<Play_Groups_UIScreen> screen = Play_Groups_UIScreen::Instance();
        if (!screen)
            return Log::Error("[OpenGroupsUIScreen] The circles screen did not open.");
        // A circle set in the content comes first: with m_CircleToView at 42, circle 42 is shown.
        // NoCircle falls back to the static CircleIslandToJoinID, so that has to be set before
        // this runs.
        const int64_t circle = m_CircleToView != Play_Groups_UIScreen::NoCircle
                                   ? m_CircleToView
                                   : Play_Groups_UIScreen::CircleIslandToJoinID;
        // Stays empty when closing the page should lead back to the board. Otherwise closing the
        // page closes the whole circles screen.
        Action<> onClose;
        if (!m_ReturnToGroupsBoardOnClose)
            onClose = {screen, &Play_Groups_UIScreen::Close};
        screen->ViewGroup(circle, {}, onClose);
    }

    Tab m_TabToOpenTo = Tab::GroupsBoard;
    bool m_OpenToMyGroups = false;
    int64_t m_CircleToView = -1;
    bool m_ReturnToGroupsBoardOnClose = true;

    LUM_TYPE(OpenGroupsUIScreen)
};

/// Opens the presentation menu where the content puts it. Only the game server knows who is
/// staff, so the menu is offered only where the developer panel is.
class OpenPresentationMenuUIScreen : public vyxOpenUIScreenMethod {
    void Run(Ref<vyxEvent> a_methodCaller, Ref<Behaviour> a_runner) override {
        // Leaves before the base call, so in other builds neither the screen opens nor its
        // position changes.
        if (!Core::IsDeveloperBuild())
            return;
        vyxOpenUIScreenMethod::Run(a_methodCaller, a_runner);
        // Comes after the base call, since the menu instance is looked up and may not exist before
        // the screen is opened.
        SetMenuPosition();
    }

    // Also listed under Methods below, so it can be called by itself to place a menu again.
    // Without an open menu it does nothing.
    void SetMenuPosition() {
        if (const Ref<Play_PresentationMenu_UIScreen> menu =
                Play_PresentationMenu_UIScreen::Instance()) {
            menu->SetAnchor(m_Anchor.x, m_Anchor.y);
            menu->SetPosition(m_Position.x, m_Position.y);
        }
    }

    // Halfway along both axes until the content sets another anchor.
    Vector2 m_Anchor = {0.5f, 0.5f};
    Vector2 m_Position;

    LUM_TYPE(OpenPresentationMenuUIScreen)
};

// Opens the player for a clip that was assigned beforehand; choosing the clip is not done here.
class OpenAudioExcerptPlayer : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // With no clip assigned the player stays closed, so an empty player is never opened from
        // here.
        if (AudioBookExcerptManager::Instance()->HasAssignedClip())
            m_Player->Open(m_Parent);
    }

    Ref<vyxEventUI_ScreenObject> m_Parent;
    Ref<vyxEventUI_ScreenObject> m_Player;

    LUM_TYPE(OpenAudioExcerptPlayer)
};

// Joins two sides: the screen comes from the content's field and the advert from the object that
// runs the action, which should therefore carry a BookAdController.
class OpenAndInitialiseBookAdUI : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        m_BookAdUI->Open();
        const auto screen = m_BookAdUI->GetAttachedScript<Play_BookAd_UIScreen>();
        // A missing runner becomes a null controller, so the check below covers both cases.
        const auto controller = a_runner ? a_runner->GetComponent<BookAdController>() : nullptr;
        if (!screen || !controller)
            return;
        // The screen must know its controller before it is told to open the advert, so these two
        // calls keep this order.
        screen->Initialise(controller);
        screen->OpenBookAd();
    }

    Ref<vyxEventUI_ScreenObject> m_BookAdUI;

    LUM_TYPE(OpenAndInitialiseBookAdUI)
};

// Meant to be run by the podium screen itself, since the component is looked up on the runner and
// not through a static instance.
class RefreshBookPodiumMethod : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        // No runner and a runner without the component both end in the warning below.
        if (const auto screen =
                a_runner ? a_runner->GetComponent<Play_BookPodium_UIScreen>() : nullptr)
            return screen->RefreshUI();
        Log::Warning(
            "[RefreshBookPodiumMethod] Tried to refresh book podium ui but component wasnt found");
    }

    LUM_TYPE(RefreshBookPodiumMethod)
};

// Needs a runner. The leaderboard screen has to sit on that same object, as children are not
// searched.
class RefreshLeaderboard : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        // Calls the same method that stands for an opening, so a refresh takes that path again. An
        // object without the screen is passed over silently.
        if (const auto screen = a_runner->GetComponent<Play_Minigame_Leaderboard_UIScreen>())
            screen->LeaderboardOpened();
    }

    LUM_TYPE(RefreshLeaderboard)
};

class RefreshNewsfeed : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        // Searches the runner's children as well, unlike the other refresh actions here, so it can
        // be run from an object above the newsfeed.
        const auto newsfeed =
            a_runner ? a_runner->GetComponentInChildren<Play_Newsfeed_UIScreen>() : nullptr;
        if (!newsfeed)
            return Log::Warning("[RefreshNewsfeed] Could not find the Newsfeed screen");
        newsfeed->RefreshNewsfeed();
    }

    LUM_TYPE(RefreshNewsfeed)
};

// Follows the pattern of RefreshLeaderboard: a runner is required, the component must be on it,
// and its absence is not reported.
class RefreshWorldEventsCalendar : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        if (const auto screen = a_runner->GetComponent<UI_WorldEventSchedule>())
            screen->RefreshList();
    }

    LUM_TYPE(RefreshWorldEventsCalendar)
};

/// Clicks the store's first tab of a category.
class SelectPrimaryCategoryTab : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // Returns at the first match, so exactly one tab is clicked even if several share the
        // category. With no match, or while the store has no tabs, nothing happens.
        for (const auto& tab : FindComponents<Avatar::Play_Store_PrimaryCategoryTab>())
            if (tab->GetCategory() == m_TabCategory)
                return tab->OnClick();
    }

    // Must equal the tab's GetCategory value; a near match selects nothing.
    std::string m_TabCategory;

    LUM_TYPE(SelectPrimaryCategoryTab)
};

}

// The first four actions name vyxOpenUIScreenMethod as their base, which is where their m_Screen
// comes from; that is why it is not among the fields listed here. An action or field added above
// needs its entry in this list too.
LUM_DESCRIBE(Hub::OpenAnnouncementsUIScreen, Ui::vyxOpenUIScreenMethod)
LUM_DESCRIBE(Hub::OpenWrenfieldComicClubUIScreen, Ui::vyxOpenUIScreenMethod)
LUM_DESCRIBE(Hub::OpenGroupsUIScreen, Ui::vyxOpenUIScreenMethod,
             Fields(m_TabToOpenTo, m_OpenToMyGroups, m_CircleToView, m_ReturnToGroupsBoardOnClose))
LUM_DESCRIBE(Hub::OpenPresentationMenuUIScreen, Ui::vyxOpenUIScreenMethod,
             Fields(m_Anchor, m_Position), Methods(SetMenuPosition))
LUM_DESCRIBE(Hub::OpenAudioExcerptPlayer, Ui::vyxEventScriptableMethod, Fields(m_Parent, m_Player))
LUM_DESCRIBE(Hub::OpenAndInitialiseBookAdUI, Ui::vyxEventScriptableMethod, Fields(m_BookAdUI))
LUM_DESCRIBE(Hub::RefreshBookPodiumMethod, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::RefreshLeaderboard, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::RefreshNewsfeed, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::RefreshWorldEventsCalendar, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::SelectPrimaryCategoryTab, Ui::vyxEventScriptableMethod, Fields(m_TabCategory))
