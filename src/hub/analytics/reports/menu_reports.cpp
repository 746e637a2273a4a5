/*
 * Reports what happens in menus and other screens: launch, registration, travel, newsfeed,
 * scanning, profile, chat and settings. Most names arrive as ready report text and are pasted into
 * the paths unchecked, so callers must pass them as they should appear; only a linked game is
 * looked up. The helpers fix which variables a family of reports fills, and `Send` does the rest.
 * The video report alone drives the wrapper itself and so has to keep the wrapper's order of
 * calls.
 */
#include "engine/base/text.h"
#include "engine/engine.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_tables.h"
#include "hub/analytics/analytics_wrapper.h"
#include "hub/analytics/reports/report.h"

namespace Hub::AdobeAnalyticsActions {

namespace {

// The separator here is a colon and a space, so "play" becomes "main menu: play"; `SendFromScreen`
// joins without the space.
void SendFromMainMenu(const CountedEvent& event, std::string action, const std::string& place) {
    Send(event, std::move(action), {{Island, "main menu"}, {Place, "main menu: " + place}});
}

// Place repeats the screen in front: "ui:newsfeed" and "comic post" give the Area "ui:newsfeed"
// and the Place "ui:newsfeed:comic post".
void SendFromScreen(const CountedEvent& event, std::string action, const std::string& screen,
                    const std::string& place) {
    Send(event, std::move(action), {{Area, screen}, {Place, screen + ":" + place}});
}

// Place is the same for every way of joining; the origin shows in Detail, as in "ui:join
// event:notification", and in the action.
void SendEventJoined(std::string action, const std::string& from) {
    Send({230, "Island Enter"}, std::move(action),
         {{Place, "ui:join event"}, {Detail, "ui:join event:" + from}});
}

// Fills Place alone, with the whole path given by the caller. A zone named in that path is plain
// text: it is neither tested nor put into Zone.
void SendComicClubActivity(std::string place) {
    Send({234, "Activity Launch"}, {{Place, std::move(place)}});
}

}

// Attempt and success share event 113 and the Area, so the action is the one thing that separates
// them.
void OnAppLaunchAttempt() {
    Send({113, "App Launch"}, "App Launch Attempt", {{Area, "app launch"}});
}

void OnAppLaunchSuccess() {
    Send({113, "App Launch"}, "App Launch Success", {{Area, "app launch"}});
}

void OnPlayGuest() {
    SendFromMainMenu({286, "Play Guest"}, "Play - Guest", "play");
}

void OnPlayRegistered() {
    SendFromMainMenu({287, "Play Account"}, "Play - Registered", "play");
}

void OnRegisterAccountStart() {
    SendFromMainMenu({253, "Register Start"}, "Registraton - Start", "registration");
}

void OnRegisterAccountComplete() {
    SendFromMainMenu({254, "Register Complete"}, "Registraton - Complete", "registration");
}

// The location is both Island and the start of Place: "main island" gives "main
// island:registration".
void OnGuestTransfer(const std::string& a_location) {
    Send({288, "Guest Transfer"}, "Registration - Guest Transfer",
         {{Island, a_location}, {Place, a_location + ":registration"}});
}

// Counts under event 253 like an ordinary registration start, and its completion under 254. The
// action and the Detail show that the player came by way of an event.
void OnEvents_Join_FromMainMenu_RegistrationStart() {
    Send({253, "Register Start"}, "Join Event (Main Menu) - Registration Start",
         {{Detail, "main menu:registration:join event"}});
}

void OnEvents_Join_FromMainMenu_RegistrationComplete() {
    Send({254, "Register Complete"}, "Join Event  (Main Menu) -  Registration Complete",
         {{Detail, "main menu:registration:join event"}});
}

// Takes the island's report text, not a scene name to look up. "main island" gives the action
// "main island Island Enter" and the Place "ui:world map:main island".
void OnWorldMapIslandOpen(const std::string& a_island) {
    SendFromScreen({230, "Island Enter"}, a_island + " Island Enter", "ui:world map", a_island);
}

void OnExternalLink(const std::string& a_uiLocation, const std::string& a_linkedGame) {
    // Checked before anything is sent, so an unknown game leaves a warning and no report.
    if (!AdobeAnalyticsLinkedGames::LinkedGameExists(a_linkedGame)) {
        Log::Warning("OnExternalLink called with unrecognised linkedGame: {}", a_linkedGame);
        return;
    }
    // From "world map" and "puzzle bay" come the Area "ui:world map" and the Place "ui:world
    // map:linked island:puzzle bay".
    SendFromScreen({230, "Enter Island"}, a_linkedGame + " linked island", "ui:" + a_uiLocation,
                   "linked island:" + a_linkedGame);
}

void OnTravelToHomeIsland() {
    SendFromScreen({230, "Island Enter"}, "Home Island Enter", "ui:profile", "home island travel");
}

void OnEvents_Join_FromMainMenu() {
    SendEventJoined("Join Event - Main Menu", "main menu");
}

void OnEvents_Join_FromInGameNotification() {
    SendEventJoined("Join Event - In-game Notification", "notification");
}

void OnEvents_Join_FromEventsCalendar() {
    SendEventJoined("Join Event - Event Calendar", "event calendar");
}

// The tab name serves as the whole action and as the end of Place.
void OnNewsfeedTabOpen(const std::string& a_tabToOpen) {
    SendFromScreen({281, "Tab Launch"}, a_tabToOpen, "ui:newsfeed", a_tabToOpen);
}

void OnNewsfeedTextPostSubmit(const std::string& a_postType) {
    const CountedEvent posted{242, "Story Posted"};
    // A poll has a Place of its own and no Detail. Any other type, even "Poll" with a capital,
    // counts as a text post and is named in Detail, as in "ui:newsfeed:text post:story". Both ways
    // use event 242 and the type as action.
    if (a_postType == "poll")
        SendFromScreen(posted, a_postType, "ui:newsfeed", "poll post");
    else
        Send(posted, a_postType,
             {{Area, "ui:newsfeed"},
              {Place, "ui:newsfeed:text post"},
              {Detail, "ui:newsfeed:text post:" + a_postType}});
}

void OnNewsfeedComicPostSubmit() {
    SendFromScreen({243, "Comic Posted"}, "comic post", "ui:newsfeed", "comic post");
}

void OnNewsfeedCommentSubmit() {
    SendFromScreen({266, "Comment Posted"}, "comment post", "ui:newsfeed", "comment post");
}

void OnNewsfeedBrandWatchReadALoadVideo(const std::string& a_videoName) {
    Send({234, "Activity Launch"}, "play read-a-loud video",
         {{Area, "ui:newsfeed"},
          {Place, "ui:newsfeed:read-a-loud video"},
          {Detail, "ui:newsfeed:read-a-loud video:" + a_videoName}});
}

void OnTabbetComicClubLaunch() {
    Send({234, "Activity Launch"}, "Tabbet Comic Club Launch",
         {{Island, "main island"}, {Place, "main island:tabbet comic club"}});
}

void OnWCCWatchPOI() {
    SendComicClubActivity("main island:zone wrenfield comic club:watch");
}

void OnWCCJoinPOI() {
    SendComicClubActivity("main island:zone wrenfield comic club:join");
}

void OnWCCCreatePOI() {
    SendComicClubActivity("main island:zone wrenfield comic club:newsfeed");
}

// This path starts at "main menu", while the other comic club reports start at "main island".
void OnWCCOpenedNewsfeed() {
    SendComicClubActivity("main menu:wrenfield comic club:newsfeed");
}

// Shares event 243 with `OnNewsfeedComicPostSubmit`; the Place tells the two apart.
void OnWCCPostedComic() {
    Send({243, "Comic Posted"},
         {{Place, "main island:zone wrenfield comic club:newsfeed:comic posted"}});
}

void OnARScanLaunched() {
    Send({295, "Launch"}, "ar scanning launched", {{Area, "ar scanning:launch"}});
}

// The four scanning reports share event 295 and differ in event text, action and Area. Lower case
// keeps one item from showing up under several spellings: "Gold Key" gives "ar
// scanning:success:gold key".
void OnImageScanSuccessfull(const std::string& a_itemName) {
    SendFromScreen({295, "image scan successful"}, "image scan successful", "ar scanning:success",
                   Strings::ToLower(a_itemName));
}

void OnImageScanFail(const std::string& failReason) {
    // Lowered once because the same text ends both the action and the Place.
    const std::string reason = Strings::ToLower(failReason);
    SendFromScreen({295, "image scan unsuccessful"}, "image scan unsuccessful " + reason,
                   "ar scanning:fail", reason);
}

void OnImageScanReward(const std::string& a_itemReward) {
    SendFromScreen({295, "image scan reward"}, "image scan reward", "ar scanning:reward",
                   Strings::ToLower(a_itemReward));
}

// "settings" gives the action "settings launch" and the Area "ui:settings"; `OnMenuClose` builds
// the same Area from the same name.
void OnMenuOpen(const std::string& a_menuEVar) {
    Send({289, "Menu Launch"}, a_menuEVar + " launch", {{Area, "ui:" + a_menuEVar}});
}

void OnMenuClose(const std::string& a_menuEVar) {
    Send({292, "Menu Close"}, a_menuEVar + " close", {{Area, "ui:" + a_menuEVar}});
}

void OnOpenProfileTab(const std::string& a_evarTab) {
    SendFromScreen({281, "Tab Launch"}, a_evarTab + " Launch", "ui:profile", a_evarTab);
}

void OnLibraryOpened() {
    Send({234, "Activity Launch"}, "Library Launch",
         {{Island, "main island"}, {Place, "main island: library"}});
}

void OnLibraryClosed() {
    Send({235, "Activity Close"}, "Library Close",
         {{Island, "main island"}, {Place, "main island: library"}});
}

void OnSelfieLaunch() {
    Send({293, "Camera Launch"}, {{Area, "ui:camera"}});
}

void OnEnterFurnishingMode() {
    SendFromScreen({234, "Launch Edit Mode"}, "Edit Mode", "ui:furnishing", "edit mode");
}

void OnVideoInteractblePlayed(const std::string& videoId, const std::string& a_URL) {
    // Has to come first: it forgets the variables set so far, so a later call would wipe out the
    // one set below.
    AdobeAnalyticsWrapper::SetGlobalVars();
    // The id wins and the address is used only without one: id "42" gives "video:bc:42" whatever
    // the address is. The text travels in Island, and no event number is added here.
    AdobeAnalyticsWrapper::SetEVar(Island,
                                   videoId.empty() ? "video:url:" + a_URL : "video:bc:" + videoId);
    AdobeAnalyticsWrapper::TrackAction("Video Interacted");
}

void OnFriendRequestSent() {
    SendFromScreen({263, "Add Friend"}, "Add Friend", "ui:profile", "friends");
}

void OnFriendRequestAccepted() {
    SendFromScreen({259, "Accept Request"}, "Accept Request", "ui:profile", "friends");
}

void OnLevelUp() {
    Send({291, "Player Level"}, "Current Player Level", {{Area, "ui:profile"}});
}

// The trophy's name appears only at the end of Place; the action is the same for all trophies.
void OnTrophyEarned(const std::string& a_trophyName) {
    SendFromScreen({290, "Trophy Earned - Name"}, "Trophy Earned - Name", "ui:profile:trophies",
                   a_trophyName);
}

// "reading" and "hard" give the Place "daily goal complete:category reading" and a Detail that
// adds ":difficulty hard".
void OnDailyGoalComplete(const std::string& a_GoalType, const std::string& a_Difficulty) {
    const std::string place = "daily goal complete:category " + a_GoalType;
    Send({296, "Daily Goal Complete"},
         {{Place, place}, {Detail, place + ":difficulty " + a_Difficulty}});
}

void OnToggleChatEnabled(bool a_Enabled) {
    // On and off share action and Place, so only the event, 255 or 256, tells them apart. The type
    // is spelled out because a bare braced list cannot be an operand of `?:`.
    SendFromMainMenu(a_Enabled ? CountedEvent{255, "Chat Setting On"}
                               : CountedEvent{256, "Chat Setting Off"},
                     "Settings - Chat", "settings");
}

void OnChatLaunched() {
    Send({261, "Chat Launch"}, {{Area, "ui:chat"}});
}

void OnChatMessageSent() {
    Send({260, "Chat Message Sent"}, {{Area, "ui:chat"}});
}

// Shares event 260 with `OnChatMessageSent` but fills Place and Detail instead of Area, which
// marks the message as coming from an event island.
void OnEvents_ChatMessageSent() {
    Send({260, "Message Sent"}, "Chat message sent",
         {{Place, "ui:chat"}, {Detail, "ui:chat:event island"}});
}

void OnChatMessagePosted() {
    Send({262, "Chat Message Posted"}, {{Area, "ui:chat"}});
}

}
