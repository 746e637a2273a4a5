/*
 * Calls the analytics actions as the game would and compares what comes out at the sink, at the
 * page's call-out and at a local HTTP listener. The actions fill numbered events, eVars and props
 * held by the wrapper, which are then sent as one report. The fixture collects the sink's reports
 * in m_Reports, and Take turns them into short strings and empties the list, so each comparison
 * covers the actions since the one before. The wrapper's variables outlast a single fixture, so
 * they are cleared before each test.
 */
#include "avatar/parts/avatar_piece.h"
#include "avatar/store/store_item.h"
#include "engine/ui/widgets/button.h"
#include "engine/web/http_listener.h"
#include "engine/web/web.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/analytics/analytics_sink.h"
#include "hub/analytics/analytics_tables.h"
#include "hub/analytics/analytics_wrapper.h"
#include "network/wire/map_games/control_models.h"
#include "support/engine_test.h"
#include "world/session/island_model.h"

using namespace Hub;
using namespace Hub::AdobeAnalyticsActions;
using Minigames::MinigameMedal;
using Minigames::MiniGameType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace Wrapper = AdobeAnalyticsWrapper;

namespace {

class Analytics : public EngineTest, public Tracked {
protected:
    /// Each test begins with no variables set, as the first report of a run does, and leaves no
    /// address to send to for the next.
    Analytics() {
        Wrapper::ClearVariables();
        AnalyticsSink::OnReport.Add(
            this, [this](const AnalyticsSink::Report& report) { m_Reports.push_back(report); });
    }
    ~Analytics() override { Wrapper::SetStandaloneBaseUrl({}); }

    /// The reports since the last call, as "name|event|eVars", without the global variables.
    std::vector<std::string> Take() {
        // std::exchange leaves m_Reports empty, so a second call without new actions returns
        // nothing.
        std::vector<std::string> lines;
        for (const AnalyticsSink::Report& report : std::exchange(m_Reports, {})) {
            std::string& line = lines.emplace_back(report.name);
            // The bounds are compared as text, which agrees with number order here because the
            // keys are equally long: cx.eVar173 passes, while cx.eVar171 and cx.eVar179 do not.
            // The part before the first digit is then cut off, so cx.event237 is written as 237.
            // Fields keep the order of the report's data.
            for (const auto& [key, value] : report.data)
                if (key.starts_with("cx.event") || (key >= "cx.eVar172" && key <= "cx.eVar176"))
                    line +=
                        fmt::format("|{}={}", key.substr(key.find_first_of("0123456789")), value);
        }
        return lines;
    }

    std::vector<AnalyticsSink::Report> m_Reports;
};

TEST_F(Analytics, AReportCarriesItsEventThenTheEVarsThenTheProps) {
    // Half past midnight in local time. The expected day is the local one, Monday; in a zone ahead
    // of UTC, a day taken from UTC would still be Sunday.
    Time::SetUtcNow(DateTime(2026, 6, 15, 0, 30, 0, DateTime::Kind::Local).ToUtc());
    // Sent first so that anything it leaves behind would show as an extra entry in the second
    // report, whose data is matched whole.
    OnChatLaunched();
    OnToggleChatEnabled(false);
    // Copied to a vector of pairs so that ElementsAre checks order as well as content. The order
    // is not numeric: eVar31 comes before eVar30.
    const std::vector<std::pair<std::string, std::string>> data(m_Reports.back().data.begin(),
                                                                m_Reports.back().data.end());
    EXPECT_THAT(
        data,
        ElementsAre(Pair("cx.event256", "Chat Setting Off"), Pair("cx.eVar16", "Desktop"),
                    Pair("cx.eVar31", "Monday"), Pair("cx.eVar30", "0"), Pair("cx.eVar179", "0"),
                    Pair("cx.eVar170", "Lumtree"), Pair("cx.eVar171", "Platform - Mobile App"),
                    Pair("cx.eVar173", "main menu"), Pair("cx.eVar175", "main menu:settings"),
                    Pair("cx.prop17", testing::_)));

    // Event 256 is still held after its report has gone out, so adding it again is a duplicate,
    // which is logged as an error.
    Wrapper::AddEvent(256, "Again");
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(testing::HasSubstr("already contains an entry for 256!")));
}

TEST_F(Analytics, PlacesAreComposedFromIslandZoneAndDetail) {
    // The flag serves for one launch: the first report has the "ui:games menu" prefix and the
    // second, made without setting it again, does not.
    OnMinigameLaunch_FromGamesMenu = true;
    // Island names match whatever their case, since main_ISLAND and MAIN_island both become "main
    // island". With an empty zone no 174 is reported and the detail follows the island directly.
    OnMinigameLaunch("main_ISLAND", MiniGameType::LetterGrid, "");
    OnMinigameLaunch("MAIN_island", MiniGameType::LetterGrid, "library");
    LogMinigameMedal(MinigameMedal::SILVER, "HOME_island", MiniGameType::LetterGrid, "");
    OnPodiumOpened("MAIN_island", true, "library");
    OnPodiumClosed("MAIN_island", true, "library");
    OnBookAudioExcerpt("MAIN_island", "Book Ad", "ad", "Owls");
    // The amount, 5, does not show in the line expected below. The island's name goes to 172 here,
    // not to 173 as for minigames.
    OnMapGameXPEarned(5, "BRKW_island", MapGameType::BRKW_TRIVIA);
    OnNPCInteract("MAIN_island", "Maelis", true, "library");
    LogCustomizationEquipped(Avatar::AVATARPIECE::HAIR_COLOR, "Red");
    EXPECT_THAT(
        Take(),
        ElementsAre(
            "Game Launch|237=Game Launch|173=ui:games menu:main island|175=ui:games menu:main island:minigame|176=ui:games menu:main island:minigame:letter grid",
            "Game Launch|237=Game Launch|174=main island:library|173=main island|175=main island:library:minigame|176=main island:library:minigame:letter grid",
            "Silver Medal Earned|277=Silver Medal Earned|173=home island|175=home island:minigame|176=home island:minigame:letter grid",
            "Podium Launch|279=Podium Launch|174=main island:featured book:library|175=main island:featured book:library:podium library",
            "Podium Close|280=Podium Close|174=main island:featured book:library|173=main island:featured book|175=main island:featured book:zone library:podium library",
            "Book Ad - Audio Excerpt|246=Audio Excerpt|173=main island|175=main island:ad:books|176=main island:ad:books:audio Owls",
            "BRKW_TRIVIA XP Earned|241=XP Earned|172=brinkwell island|175=brinkwell island:map game|176=brinkwell island:map game:trivia",
            "NPC Interact|248=NPC Interact|174=main island:library|176=main island:featured book:library:NPC:Maelis|175=main island:featured book:library:NPC|173=main island",
            "Avatar Selection - Hair Color|268=Customization Equipped|172=ui:profile|175=ui:profile:avatar|176=ui:profile:avatar:hair color:Red"));
}

TEST_F(Analytics, UnknownPlacesAndEmptyAmountsAreNotReported) {
    // A number outside the listed games, which the warning therefore shows as 99.
    const auto unlisted = MiniGameType(99);
    OnEnteredIsland("Nowhere");
    OnEnteredZone("MAIN_island", "Library");
    OnMinigameStart("MAIN_island", unlisted, "");
    OnEnrolMapGame("MAIN_island", MapGameType::INVALID);
    OnStoreOpened("MAIN_island", "TYP_Pets");
    // No medal and no tokens end these two calls before any lookup. They also name an unknown
    // island, yet the five warnings expected below come from the five calls above.
    LogMinigameMedal(MinigameMedal::NONE, "Nowhere", unlisted, "");
    OnMapGameTokensEarned(0, "Nowhere", MapGameType::BRKW_TRIVIA);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(m_Log.TakeWarnings(),
                ElementsAre("OnEnteredIsland called from unrecognised island: Nowhere",
                            "Zone: Library is unrecognised", "Minigame: 99 is unrecognised",
                            "OnEnrolMapGame called from unrecognised map game: INVALID",
                            "OnStoreOpened called from unrecognised category: TYP_Pets"));

    // Unlike a start, a completion with an unlisted game is still reported. The game's name is
    // empty, so the value ends in a bare colon.
    OnMinigameComplete("MAIN_island", unlisted, "");
    EXPECT_THAT(Take(), ElementsAre(testing::EndsWith("176=main island:minigame:")));
}

TEST_F(Analytics, APurchaseIsSixActionsOfOneEvent) {
    Avatar::StoreItem lamp;
    // Only the price is set. The other fields keep their defaults, which is where the "Common" in
    // the third report comes from.
    lamp.TokenPrice = 75;
    OnStoreItemPurchased("HOME_island", "TYP_Furniture", lamp);
    const std::vector<std::string> lines = Take();
    // An assertion, as the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(
        lines[1],
        "Item Purchased - Tokens Spent|236=Item Purchased|173=home island|175=home island:store furniture|176=home island:store furniture:item:75");
    EXPECT_THAT(lines[2], testing::EndsWith(":item:Common"));
}

TEST_F(Analytics, TheTablesNameEveryIslandAndGame) {
    // The tables return an empty string for a missing row, so an island or game added without one
    // fails here and is named in the message.
    for (const auto& island : World::IslandModelList::Instance().GetIslandModels())
        EXPECT_NE(AdobeAnalyticsIslands::GetIslandEVar(island->GetSceneName()), "")
            << island->GetSceneName();
    for (const MiniGameType type : EnumValues<MiniGameType>())
        EXPECT_NE(AdobeAnalyticsMinigames::GetMinigameEVar(type), "") << EnumName(type);
    // The comparison works both ways: a real map game must have a text, and INVALID must have
    // none.
    for (const MapGameType type : EnumValues<MapGameType>())
        EXPECT_EQ(AdobeAnalyticsMapGames::GetMapGameEvar(type).empty(),
                  type == MapGameType::INVALID)
            << EnumName(type);
}

TEST_F(Analytics, AMenuButtonCanOpenAndCloseByTurns) {
    const auto button =
        Spawn(
            R"({from: ui/button, components: {Hub.AdobeAnalyticsMainMenuButton: {m_menuToOpen: CALANDAR, m_toggleOpenEvent: true}}})")
            ->GetComponent<Button>();
    button->OnClick();
    // Switching the object off and on between the clicks shows that the button's turn survives it:
    // the first click reports event 289, the second 292.
    button->GetObject()->SetActive(false);
    button->GetObject()->SetActive(true);
    button->OnClick();
    EXPECT_THAT(Take(), ElementsAre("world events launch|289=Menu Launch|172=ui:world events",
                                    "world events close|292=Menu Close|172=ui:world events"));
}

TEST_F(Analytics, ThePageHearsABurstOneReportEachHalfSecond) {
    std::vector<std::string> calls;
    RunFor(2);
    // Call times are counted from here, so the first report of the burst is expected at 0.0.
    const double start = Time::Now();
    Wrapper::SetPageCallOut(
        {this, [&](const std::string& function, const std::vector<std::string>& texts) {
             calls.push_back(fmt::format("{:.1f} {} {} {} {}", Time::Now() - start, function,
                                         texts[0], texts[1], texts[2]));
         }});
    // Set once, yet present in all three calls: a value stays until it is replaced or cleared. The
    // quote inside it must arrive escaped, or the text would not be valid JSON.
    Wrapper::SetEVar(1, "a\"b");
    // No time passes inside the loop, so the second and third reports have to wait. Each keeps the
    // value it was tracked with: the call at 0.5 says y, although z was set before it went out.
    for (const char* value : {"x", "y", "z"}) {
        Wrapper::SetEVar(2, value);
        Wrapper::TrackWebGL();
    }
    RunFor(2);
    EXPECT_THAT(calls, ElementsAre(R"(0.0 trackQO {} {"1": "a\"b", "2": "x"} {})",
                                   R"(0.5 trackQO {} {"1": "a\"b", "2": "y"} {})",
                                   R"(1.0 trackQO {} {"1": "a\"b", "2": "z"} {})"));
}

TEST_F(Analytics, TheStandaloneRouteKeepsEachValueInItsOwnParameter) {
    // Declared outside the listener's scope because the handler writes to it by reference and it
    // is read after the listener is gone.
    std::string target;
    {
        // Port 0 lets the system choose a free port, which is then read back for the address.
        const HttpListener collector(0, [&](const HttpListener::Request& request,
                                            HttpListener::Response&) { target = request.target; });
        Wrapper::SetStandaloneBaseUrl(
            fmt::format("http://127.0.0.1:{}/b/ss/", collector.GetPort()));
        Wrapper::AddEvent(44, "Game Start");
        Wrapper::AddEvent(45, "x");
        Wrapper::SetProp(17, "1.0");
        // Unescaped, the ampersand would end v173 and begin a parameter named b. Escaped, the
        // value arrives as a%26b%3Dc.
        Wrapper::SetEVar(173, "a&b=c");
        Wrapper::TrackStandalone("Q & A");
        // Waits for the request to finish, since target is empty until the listener has been
        // called.
        ASSERT_TRUE(Web::FinishCalls(30));
    }
    // The dot before mcorgid stands for the question mark, which is an operator in a regular
    // expression. The mid is random-looking text, so just its 36 characters of hex digits and
    // hyphens are checked.
    EXPECT_THAT(target,
                testing::MatchesRegex("/b/ss/lumtree/0.mcorgid=[^&]+&mid=[-0-9a-f]{36}&ch=.*"));
    EXPECT_THAT(
        target,
        testing::EndsWith(
            "&pageName=Q%20%26%20A&events=event44,event45&e44=Game%20Start&e45=x&v173=a%26b%3Dc&p17=1.0"));
}

}
