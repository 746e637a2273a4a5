/*
 * Turns podium, excerpt, book box, summer reading, e-book and festival happenings into reports.
 * Each public function chooses an event number with its text and builds colon-separated paths that
 * narrow from island to zone, place and detail, then hands them to `Send`, directly or through a
 * helper. Reports tied to an island look the scene up first and send nothing when it is unknown;
 * the others use fixed paths and can be sent from anywhere. Nothing is kept here between calls, so
 * the functions may be called in any order.
 */
#include "engine/base/text.h"
#include "engine/engine.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/reports/report.h"

namespace Hub::AdobeAnalyticsActions {

namespace {

/// Empty when the island or the zone is unknown.
std::string FindPodium(const char* sender, const std::string& scene, bool isFeatured,
                       const std::string& zone) {
    // `sender` is the public function's `__func__`, passed down because `__func__` in here would
    // name this helper instead.
    const std::string island = FindIsland(sender, scene);
    // An empty zone has to pass this test, as callers use it for a podium outside the zones and
    // then leave the zone out of their paths.
    if (island.empty() || !TestZone(zone))
        return {};
    // For "main island" this gives "main island:featured book" when featured and plain "main
    // island" otherwise, so later parts of the path hang below the featured book.
    return isFeatured ? island + ":featured book" : island;
}

// Shared by the tab and video reports. With island "main island", zone "plaza" and detail "books",
// Place is "main island:plaza:podium" and Detail "main island:plaza:podium:books"; with an empty
// zone they are "main island:podium" and "main island:podium:books".
void SendFromPodium(const char* sender, const CountedEvent& event, std::string action,
                    const std::string& scene, const std::string& zone, const std::string& detail) {
    // The fixed `false` means these paths never carry the featured book part.
    const std::string island = FindPodium(sender, scene, false, zone);
    if (island.empty())
        return;
    const std::string area = zone.empty() ? island : island + ":" + zone;
    Send(event, std::move(action),
         {{Zone, IfZone(zone, area)},
          {Island, island},
          {Place, area + ":podium"},
          {Detail, area + ":podium:" + detail}});
}

// Builds Place as island and place, and Detail one step below it: "main island", "book box" and
// "3" give "main island:book box" and "main island:book box:3". A missing detail is passed on as
// no value, whereas an empty string counts as present and leaves a path ending in a colon.
void SendFromIsland(const char* sender, const CountedEvent& event, std::string action,
                    const std::string& scene, const std::string& place,
                    const std::optional<std::string>& detail = {}) {
    const std::string island = FindIsland(sender, scene);
    if (island.empty())
        return;
    const std::string path = island + ":" + place;
    Send(event, std::move(action),
         {{Island, island},
          {Place, path},
          {Detail, detail ? std::optional(path + ":" + *detail) : std::nullopt}});
}

// `place` is used twice, so Detail is sure to begin with Place: "checked in" and "20 minutes read"
// give "summer reading:checked in" and "summer reading:checked in:20 minutes read".
void SendSummerReading(std::string name, const std::string& place, const std::string& detail) {
    const std::string path = "summer reading:" + place;
    Send({234, std::move(name)}, {{Place, path}, {Detail, path + ":" + detail}});
}

}

// Joins its parts with a colon and a space, unlike `SendFromPodium`. For "main island" and
// "plaza", Zone is "main island: plaza" and Place "main island: plaza: podium plaza"; without a
// zone Place is "main island: podium".
void OnPodiumOpened(const std::string& a_Island, bool a_FeaturedBookPodium,
                    const std::string& a_Zone) {
    const std::string podium = FindPodium(__func__, a_Island, a_FeaturedBookPodium, a_Zone);
    if (podium.empty())
        return;
    const std::string place = a_Zone.empty() ? "podium" : a_Zone + ": podium " + a_Zone;
    Send({279, "Podium Launch"},
         {{Zone, IfZone(a_Zone, podium + ": " + a_Zone)}, {Place, podium + ": " + place}});
}

// Also fills Island, with the featured book part when there is one. For "main island" and "plaza",
// Place is "main island: zone plaza: podium plaza", so it is not the same text as the launch's
// Place; without a zone the two agree.
void OnPodiumClosed(const std::string& a_Island, bool a_FeaturedBookPodium,
                    const std::string& a_Zone) {
    const std::string podium = FindPodium(__func__, a_Island, a_FeaturedBookPodium, a_Zone);
    if (podium.empty())
        return;
    const std::string place = a_Zone.empty() ? "podium" : "zone " + a_Zone + ": podium " + a_Zone;
    Send({280, "Podium Close"}, {{Zone, IfZone(a_Zone, podium + ": " + a_Zone)},
                                 {Island, podium},
                                 {Place, podium + ": " + place}});
}

// The four tab reports share event 281 and, for one podium, the same Place. The action and the
// last part of Detail tell the tabs apart.
void OnBookTabOpened(const std::string& a_Island, const std::string& a_zone) {
    SendFromPodium(__func__, {281, "Tab launch"}, "Book Podium - Books Tab", a_Island, a_zone,
                   "books");
}

void OnVideoTabOpened(const std::string& a_Island, const std::string& a_zone) {
    SendFromPodium(__func__, {281, "Tab launch"}, "Book Podium - Videos Tab", a_Island, a_zone,
                   "videos");
}

void OnAuthorTabOpened(const std::string& a_Island, const std::string& a_zone) {
    SendFromPodium(__func__, {281, "Tab launch"}, "Book Podium - Author Tab", a_Island, a_zone,
                   "author");
}

void OnWebsiteTabOpened(const std::string& a_Island, const std::string& a_zone) {
    SendFromPodium(__func__, {281, "Tab launch"}, "Book Podium - Website Tab", a_Island, a_zone,
                   "website");
}

// The name goes below the videos tab, as in "main island:podium:videos:Trailer". The completion
// report builds the same Place and Detail from the same arguments, which lets plays and
// completions be matched.
void OnBookPodiumVideoPlay(const std::string& a_Island, const std::string& a_VideoName,
                           const std::string& a_Zone) {
    SendFromPodium(__func__, {15, "Media View Event"}, "Book Podium Video Play", a_Island, a_Zone,
                   "videos:" + a_VideoName);
}

void OnBookPodiumVideoComplete(const std::string& a_Island, const std::string& a_VideoName,
                               const std::string& a_Zone) {
    SendFromPodium(__func__, {31, "Content Complete"}, "Book Podium Video Complete", a_Island,
                   a_Zone, "videos:" + a_VideoName);
}

// Takes the location twice because the action and the path may word it differently. "Library",
// "library" and "Frog Tales" give the action "Library - Print Excerpt" and the Detail "main
// island:library:book:Frog Tales".
void OnBookReadExcerpt(const std::string& a_Island, const std::string& a_actionLocation,
                       const std::string& a_evarlocation, const std::string& a_bookname) {
    SendFromIsland(__func__, {245, "Print Excerpt"}, a_actionLocation + " - Print Excerpt",
                   a_Island, a_evarlocation + ":book", a_bookname);
}

// Here the path has "books" and the title is led by "audio ", as in "main
// island:library:books:audio Frog Tales", which keeps it apart from the printed excerpt.
void OnBookAudioExcerpt(const std::string& a_Island, const std::string& a_actionLocation,
                        const std::string& a_evarlocation, const std::string& a_bookname) {
    SendFromIsland(__func__, {246, "Audio Excerpt"}, a_actionLocation + " - Audio Excerpt",
                   a_Island, a_evarlocation + ":books", "audio " + a_bookname);
}

// Place and Detail equal those of `OnBookReadExcerpt` for the same arguments; event 271 and the
// action make the difference.
void OnBookAudioExcerptReward(const std::string& a_Island, const std::string& a_actionLocation,
                              const std::string& a_evarlocation, const std::string& a_bookname) {
    SendFromIsland(__func__, {271, "Audio Reward Excerpt"},
                   a_actionLocation + " - Audio Reward Excerpt", a_Island, a_evarlocation + ":book",
                   a_bookname);
}

// The island goes into Area, and Island is not filled. The exhibit "volcano" gives the Detail
// "main island:interactions:volcano".
void OnInfoPodiumLaunch(const std::string& a_Island, const std::string& a_exhibitName) {
    const std::string island = FindIsland(__func__, a_Island);
    if (!island.empty())
        Send({279, "Podium Launch"}, a_exhibitName + " Exhibit Launch",
             {{Area, island},
              {Place, island + ":interactions"},
              {Detail, island + ":interactions:" + a_exhibitName}});
}

void OnEBookRead(const std::string& a_bookTitle) {
    Send({234, "Launch"}, "read free e-book",
         {{Place, "ebook:read"}, {Detail, "ebook:read:" + a_bookTitle}});
}

// The grade is the Detail; start and completion share this Place but carry no Detail.
void OnBookBoxLaunch(const std::string& a_grade, const std::string& a_Island) {
    SendFromIsland(__func__, {237, "Game Launch"}, "Game Launch", a_Island, "book box", a_grade);
}

void OnBookBoxStart(const std::string& a_Island) {
    SendFromIsland(__func__, {44, "Game Start"}, "Game Start", a_Island, "book box");
}

void OnBookBoxComplete(const std::string& a_Island) {
    SendFromIsland(__func__, {45, "Game Complete"}, "Game Complete", a_Island, "book box");
}

void OnSRCCheckIn() {
    Send({234, "Check-in Complete"}, {{Place, "summer reading:checked in"}});
}

void OnSRCReportDownloaded() {
    Send({234, "Report Downloaded"}, {{Place, "summer reading:download report"}});
}

// Lower case makes "Frog Tales" and "frog tales" one value in the reports.
void OnSRCBookTitleEntered(const std::string& a_BookTitle) {
    SendSummerReading("Book Title Entered", "checked in", Strings::ToLower(a_BookTitle));
}

void OnSRCMinutesReadEntered(int a_minutesRead) {
    SendSummerReading("Minutes Read", "checked in", fmt::format("{} minutes read", a_minutesRead));
}

// A streak of 5 gives the Detail "summer reading:reading streak:5".
void OnSRCReadingStreak(int a_streaks) {
    SendSummerReading("Reading Streaks", "reading streak", std::to_string(a_streaks));
}

void OnFrozenFestivalCheckIn() {
    Send({234, "Activity Launch"}, "Check-in Complete", {{Place, "frozen festival:checked in"}});
}

// Fills Detail alone: check-in 3 gives "frozen festival:checked in:3".
void OnFrozenFestivalCheckInNumber(int a_CheckInNumber) {
    Send({234, "Activity Launch"}, "Check-in Number",
         {{Detail, fmt::format("frozen festival:checked in:{}", a_CheckInNumber)}});
}

void OnFrozenFestivalScavengerHuntCompleted() {
    Send({234, "Activity Launch"}, "Scavenger Hunt Complete",
         {{Place, "frozen festival:scavenger hunt complete"}});
}

void OnFrozenFestivalPodiumOpened() {
    Send({279, "Podium Launch"}, "Promo Podium Opened", {{Place, "frozen festival:promo podium"}});
}

void OnFrozenFestivalReadExcerpt(const std::string& a_BookTitle) {
    Send({245, "Print Excerpt"}, "Promo Podium Excerpt Read",
         {{Detail, "frozen festival:promo podium:book:" + a_BookTitle}});
}

// The "audio " before the title is what separates this Detail from that of the printed excerpt.
void OnFrozenFestivalAudioExcerpt(const std::string& a_BookTitle) {
    Send({246, "Audio Excerpt"}, "Promo Podium Audiobook Listened",
         {{Detail, "frozen festival:promo podium:book:audio " + a_BookTitle}});
}

}
