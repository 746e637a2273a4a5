/*
 * Reports play on the islands: coming and going, zones, NPCs, map games and minigames. The public
 * functions choose an event and an action, and the helpers turn scene, zone and game into report
 * text, dropping the report when a part it needs is unknown. How strict they are differs: a map
 * game must be known, a minigame only for its start, and an NPC report goes out even with an
 * unknown zone or NPC. A launch from the games menu depends on a flag that has to be set before
 * the call.
 */
#include "engine/engine.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_tables.h"
#include "hub/analytics/reports/report.h"

namespace Hub::AdobeAnalyticsActions {

namespace {

using Minigames::MiniGameType;

// An empty zone sends nothing here, unlike in the minigame reports, where it means the open
// island. "main island" and "plaza" give the Zone "main island: plaza".
void SendZone(const char* sender, const CountedEvent& event, const std::string& scene,
              const std::string& zone) {
    const std::string island = FindIsland(sender, scene);
    if (!island.empty() && !zone.empty() && TestZone(zone))
        Send(event, {{Zone, island + ": " + zone}, {Island, island}});
}

void SendMapGame(const char* sender, const CountedEvent& event, std::string action,
                 const std::string& scene, MapGameType type) {
    const std::string island = FindIsland(sender, scene);
    if (island.empty())
        return;
    // Reached only with a known island, so one call warns of an unknown island or an unknown game,
    // not both.
    const std::string game = AdobeAnalyticsMapGames::GetMapGameEvar(type);
    if (game.empty()) {
        Log::Warning("{} called from unrecognised map game: {}", sender, EnumName(type));
        return;
    }
    // The island goes into Area and not into Island; a game text of "treasure hunt" gives the
    // Detail "main island:map game:treasure hunt".
    Send(event, std::move(action),
         {{Area, island}, {Place, island + ":map game"}, {Detail, island + ":map game:" + game}});
}

/// `island` is the text that `FindIsland` gave.
void SendMinigame(const CountedEvent& event, std::string action, const std::string& island,
                  MiniGameType type, const std::string& zone, bool needsKnownGame = false) {
    // Comes first, so an unknown island ends the report without a second warning about the game.
    if (island.empty())
        return;
    const std::string game = AdobeAnalyticsMinigames::GetMinigameEVar(type);
    if (game.empty())
        Log::Warning("Minigame: {} is unrecognised", EnumName(type));
    // An unknown game has already been warned about, and it stops the report only when the caller
    // needs it known; otherwise Detail ends in "minigame:". An empty zone has to pass `TestZone`,
    // since the lines below treat it as the open island.
    if ((game.empty() && needsKnownGame) || !TestZone(zone))
        return;
    // With "main island", "plaza" and the game text "maze", Place is "main island:plaza:minigame"
    // and Detail "main island:plaza:minigame:maze". Without a zone, "plaza:" drops out of both.
    const std::string area = zone.empty() ? island : island + ":" + zone;
    Send(event, std::move(action),
         {{Zone, IfZone(zone, area)},
          {Island, island},
          {Place, area + ":minigame"},
          {Detail, area + ":minigame:" + game}});
}

}

// The action uses the looked-up text and not the scene name, as in "main island enter".
void OnEnteredIsland(const std::string& a_Island) {
    const std::string island = FindIsland(__func__, a_Island);
    if (!island.empty())
        Send({230, "Enter Island"}, island + " enter", {{Island, island}});
}

void OnLeftIsland(const std::string& a_Island) {
    const std::string island = FindIsland(__func__, a_Island);
    if (!island.empty())
        Send({231, "Leave Island"}, island + " leave", {{Island, island}});
}

void OnEnteredZone(const std::string& a_Island, const std::string& a_Zone) {
    SendZone(__func__, {232, "Enter Zone"}, a_Island, a_Zone);
}

void OnLeftZone(const std::string& a_Island, const std::string& a_Zone) {
    SendZone(__func__, {233, "Leave Zone"}, a_Island, a_Zone);
}

void OnNPCInteract(const std::string& a_Island, const std::string& a_NPCName, bool isFeaturedBook,
                   const std::string& a_zone) {
    // Looks the island up directly instead of through `FindIsland`, and logs an error. Only an
    // unknown island stops this report; the zone and NPC checks below log and go on.
    const std::string island = AdobeAnalyticsIslands::GetIslandEVar(a_Island);
    if (island.empty()) {
        Log::Error("OnNPCInteract called from unrecognised island: {}", a_Island);
        return;
    }
    if (!a_zone.empty() && !AdobeAnalyticsIslands::ZoneExists(a_zone))
        Log::Error("Zone: {} is unrecognised", a_zone);
    if (!AdobeAnalyticsNPCs::NPCExists(a_NPCName))
        Log::Error("OnNPCInteract: unrecognized NPC {}", a_NPCName);

    // The optional parts bring their own colon, so leaving one out leaves no gap. A featured book
    // in "plaza" gives "main island:featured book:plaza:NPC", and without both it is "main
    // island:NPC". Zone leaves the featured part out.
    const std::string place = island + ":" + (isFeaturedBook ? "featured book:" : "") +
                              (a_zone.empty() ? "" : a_zone + ":") + "NPC";
    Send({248, "NPC Interact"}, {{Zone, IfZone(a_zone, island + ":" + a_zone)},
                                 {Detail, place + ":" + a_NPCName},
                                 {Place, place},
                                 {Island, island}});
}

// The action is worded with the game's report text, while the other map game reports use the enum
// name. It is built before the game is checked, which does no harm because `SendMapGame` drops the
// report if that text is empty.
void OnEnrolMapGame(const std::string& a_Island, MapGameType a_mapGame) {
    SendMapGame(__func__, {44, "Game Start"},
                AdobeAnalyticsMapGames::GetMapGameEvar(a_mapGame) + " Start (Opt in via NPC)",
                a_Island, a_mapGame);
}

void OnMapGameComplete(const std::string& a_Island, MapGameType a_mapGame) {
    SendMapGame(__func__, {45, "Game Complete"}, EnumName(a_mapGame) + " Complete", a_Island,
                a_mapGame);
}

void OnMapGameTokensEarned(int a_tokenGiven, const std::string& a_Island, MapGameType a_mapGame) {
    // Zero alone is held back; a negative amount would be reported.
    if (a_tokenGiven != 0)
        SendMapGame(__func__, {240, "Tokens Earned"}, EnumName(a_mapGame) + " Tokens Earned",
                    a_Island, a_mapGame);
}

void OnMapGameXPEarned(int a_xpGiven, const std::string& a_Island, MapGameType a_mapGame) {
    if (a_xpGiven != 0)
        SendMapGame(__func__, {241, "XP Earned"}, EnumName(a_mapGame) + " XP Earned", a_Island,
                    a_mapGame);
}

void OnWorldEventLaunchedFromMenu(const std::string& a_Island, MapGameType a_mapGame) {
    const std::string island = FindIsland(__func__, a_Island);
    if (island.empty())
        return;
    const std::string game = AdobeAnalyticsMapGames::GetMapGameEvar(a_mapGame);
    // The menu's prefix comes before the island, giving paths like "ui:world events:main
    // island:map game", so these starts stay apart from those of `OnEnrolMapGame`, which share
    // event 44.
    const std::string area = "ui:world events:" + island;
    Send({44, "Game Start"}, game + " Map Game",
         {{Area, area}, {Place, area + ":map game"}, {Detail, area + ":map game:" + game}});
}

void OnMinigameLaunch(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                      const std::string& a_zone) {
    std::string island = FindIsland(__func__, a_Island);
    // The flag works for one launch: `std::exchange` reads and clears it in one step, so the next
    // launch counts as made on the island. As `&&` stops early, an unknown island leaves the flag
    // as it was. The prefix is added after the lookup because it is report text and no part of a
    // scene name.
    if (!island.empty() && std::exchange(OnMinigameLaunch_FromGamesMenu, false))
        island = "ui:games menu:" + island;
    SendMinigame({237, "Game Launch"}, "Game Launch", island, a_minigame, a_zone);
}

void OnMinigameStart(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                     const std::string& a_zone) {
    // The one minigame report that insists on a known game; the others still go out after the
    // warning.
    SendMinigame({44, "Game Start"}, "Game Start", FindIsland(__func__, a_Island), a_minigame,
                 a_zone, /*needsKnownGame=*/true);
}

void OnMinigameComplete(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                        const std::string& a_zone) {
    SendMinigame({45, "Game Complete"}, "Game Complete", FindIsland(__func__, a_Island), a_minigame,
                 a_zone);
}

void OnMinigameQuit(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                    const std::string& a_zone) {
    SendMinigame({238, "Game Quit"}, "Game Quit", FindIsland(__func__, a_Island), a_minigame,
                 a_zone);
}

void OnMinigameRestart(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                       const std::string& a_zone) {
    SendMinigame({239, "Game Restart"}, "Mini Game Restart", FindIsland(__func__, a_Island),
                 a_minigame, a_zone);
}

void LogMinigameScore(int a_score, const std::string& a_Island, Minigames::MiniGameType a_minigame,
                      const std::string& a_zone) {
    SendMinigame({250, "Game Score"}, "Mini Game Game Score", FindIsland(__func__, a_Island),
                 a_minigame, a_zone);
}

void LogMinigameMedal(Minigames::MinigameMedal a_medal, const std::string& a_Island,
                      Minigames::MiniGameType a_minigame, const std::string& a_zone) {
    using enum Minigames::MinigameMedal;
    // The event's text also serves as the action, so a row settles the whole wording for its
    // medal.
    static const std::map<Minigames::MinigameMedal, CountedEvent> Events = {
        {BRONZE, {276, "Bronze Medal Earned"}},
        {SILVER, {277, "Silver Medal Earned"}},
        {GOLD, {278, "Gold Medal Earned"}}};
    // A medal without a row sends nothing, and as the island is looked up only inside the branch,
    // it causes no island warning either.
    if (const auto event = Events.find(a_medal); event != Events.end())
        SendMinigame(event->second, event->second.text, FindIsland(__func__, a_Island), a_minigame,
                     a_zone);
}

void LogMinigameTokens(int a_tokens, const std::string& a_Island,
                       Minigames::MiniGameType a_minigame, const std::string& a_zone) {
    // Tested before the island lookup, so a game that gave no tokens neither reports nor warns.
    // `LogMinigameXP` does the same.
    if (a_tokens != 0)
        SendMinigame({240, "Tokens Earned"}, "Mini Game Rewards Tokens",
                     FindIsland(__func__, a_Island), a_minigame, a_zone);
}

void LogMinigameXP(int a_XP, const std::string& a_Island, Minigames::MiniGameType a_minigame,
                   const std::string& a_zone) {
    if (a_XP != 0)
        SendMinigame({241, "XP Earned"}, "Mini Game Rewards XP", FindIsland(__func__, a_Island),
                     a_minigame, a_zone);
}

}
