/*
 * Checks the hub's world events against a clock that the tests move by hand. The first group
 * builds single events around a fixed noon and asks for their time flags and texts. The second
 * starts the game at two minutes to noon with a seeded schedule, jumps along the day with GoTo,
 * and reads what the manager decides from its popups, its list and the player's enrolment.
 * OneMapGame supplies the state of the island's game, which decides whether a join enrols the
 * player at once.
 */
#include "backend/models/content_models.h"
#include "engine/ui/widgets/button.h"
#include "hub/progress/popups/event_popups.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"
#include "world/map_games/map_game_data_model.h"

using namespace Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const DateTime Noon(2026, 6, 15, 12, 0, 0, DateTime::Kind::Utc);

// Gives an empty event when type and subType name no known game or island, so a caller has to be
// sure of them before it dereferences. A length of 0 puts start and end on the same second.
WorldEvent EventAtNoon(int type, int subType, int lastsSeconds) {
    return WorldEventObject::CreateWorldEventObject(
        {.eventEndTime = Noon.ToUnixSeconds() + lastsSeconds,
         .eventStartTime = Noon.ToUnixSeconds(),
         .eventTitle = "Title",
         .eventType = type,
         .eventSubType = subType});
}

using WorldEventTimes = EngineTest;

TEST_F(WorldEventTimes, FollowTheClock) {
    const WorldEvent game = EventAtNoon(0, 1, 0);
    const WorldEvent visit = EventAtNoon(1, 9, 3600);
    EXPECT_EQ(game->Model->GetEventName(), "Trivia");
    EXPECT_EQ(visit->GetSceneName(), "EVENTS_island");
    EXPECT_EQ(visit->GetEventTypeName(), "AUTHOR VISIT");

    // The game, which has no length, counts as soon from 74 seconds ahead and as over one second
    // after its start, without being on in between. The visit counts as soon from 314 seconds
    // ahead and is over at exactly 3600. Soon stays true afterwards, so by itself it does not mean
    // that the start lies ahead.
    const struct {
        WorldEvent event;
        double secondsAfterNoon;
        bool isSoon, isOn, isOver;
    } moments[] = {{game, -74.1, false, false, false}, {game, -74, true, false, false},
                   {game, 0.9, true, false, false},    {game, 1, true, false, true},
                   {visit, -315, false, false, false}, {visit, -314, true, false, false},
                   {visit, 3599, true, true, false},   {visit, 3600, true, false, true}};
    for (const auto& [event, seconds, isSoon, isOn, isOver] : moments) {
        // The same two objects serve all eight rows, so their flags must follow the clock at the
        // moment of asking.
        Time::SetUtcNow(Noon.AddSeconds(seconds));
        EXPECT_EQ(std::tuple(event->IsStartingSoon(), event->IsHappeningNow(), event->IsOver()),
                  std::tuple(isSoon, isOn, isOver))
            << seconds;
    }
}

TEST_F(WorldEventTimes, AreWrittenInTheirLargestUnit) {
    // Exactly 24 hours still gets the clock form, while 25 hours is written in days. Hours beyond
    // whole days are dropped: 49 hours is 2 days and 1 hour, and reads 2 Days.
    const std::pair<TimeSpan, const char*> cases[] = {{{0, 4, 59}, "04:59"},
                                                      {{3, 2, 1}, "03:02:01"},
                                                      {{24, 0, 0}, "1.00:00:00"},
                                                      {{25, 0, 0}, "1 Day"},
                                                      {{49, 0, 0}, "2 Days"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(WorldEventObject::FormatTimeToString(span), text);
    EXPECT_EQ(Play_EventPopup_Panel::FormatTimeToString({0, 0, 55}),
              "starting in <color=#f4bb3a>00:55</color>");
    EXPECT_EQ(Play_EventPopup_Panel::FormatTimeToString({0, 0, 10}),
              "starting <color=#f4bb3a>soon...</color>");
}

TEST_F(WorldEventTimes, AnUnknownGameOrIslandGivesNoEvent) {
    EXPECT_FALSE(EventAtNoon(0, 257, 0));
    EXPECT_FALSE(EventAtNoon(2, 99, 0));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("257 as valid MapGameType"),
                                                HasSubstr("99 as valid Island")));
}

/// An island with one map game, whose state the test sets.
class OneMapGame : public Tracked, public IScheduledMapGame, public IScheduledMapGames {
public:
    OneMapGame() { OnIsland = Ref(this); }

    void Enter(MapGameState next) {
        // The state is set before listeners are told, since they may ask GetGameState from inside
        // the call.
        state = next;
        OnGameState_Changed(Ref(this));
    }

    MapGameState GetGameState() const override { return state; }
    bool IsLocalPlayerEnrolled() const override { return false; }
    WorldEvent GetMapGameEvent() const override { return event; }
    Ref<World::SpawnBeacon> GetMapGameSpawnBeacon() const override { return {}; }
    Ref<IScheduledMapGame> FindScheduledGame(MapGameType) const override {
        return GetCurrentScheduledGame();
    }
    Ref<IScheduledMapGame> GetCurrentScheduledGame() const override {
        return Ref(const_cast<OneMapGame*>(this));
    }

    MapGameState state = MapGameState::INACTIVE;
    WorldEvent event;
};

/// Trivia at noon and every ten minutes after, and an author's visit from 12:32 to 12:52.
class WorldEvents : public SignedInTest {
protected:
    // Prepare runs first, as the base class's argument, so content, schedule and clock are in
    // place before the game starts. The manager is an object of Test Island, so it is fetched
    // after that scene is loaded.
    WorldEvents() : SignedInTest(Prepare()) {
        StartGame();
        PlayAs("bluefox1");
        Scenes::LoadNow("Test Island");
        m_Manager = WorldEventsManager::Instance();
        Play();
    }

    static Services::LocalServicesOptions Prepare() {
        // firstMinute counts from midnight: 752 is 12 times 60 plus 32, so 12:32, and 20 minutes
        // later is 12:52. The 1440 minutes between visits are one day.
        Services::LocalServicesOptions options = WithSeed("events.yaml", R"(
mapGames:
  everyMinutes: 10
  games: [{id: trivia, game: 1, title: Trivia, description: Quiz}]
authorVisits:
  - {id: visit, title: Meet Ada, description: Hello, island: 9, firstMinute: 752, lastsMinutes: 20, everyMinutes: 1440}
featuredEvents: []
)");
        AddContent("test_island.scene.yaml",
                   "name: Test Island\nobjects: [{from: hub/progress/world_events/manager}]");
        AddContent("world/islands/brkw/model.asset.yaml", R"(
class: World.IslandModel
labels: [Model Data/Island Models]
m_IslandID: BRKW
m_IslandName: Quiz Island
m_SceneName: Test Island
)");
        Time::SetUtcNow(Noon.AddMinutes(-2));
        options.heldAtSeconds = Noon.AddMinutes(-2).ToUnixSeconds();
        return options;
    }

    // Jumps over the time between, then plays 0.3 seconds so that the game can react.
    static void GoTo(TimeSpan afterNoon) {
        Time::SetUtcNow(Noon + afterNoon);
        Play(0.3);
    }

    static Ref<vyxEventUI_ScreenObject> Popup(std::string_view name = "map_game") {
        return Assets::Load<vyxEventUI_ScreenObject>(fmt::format("hub/progress/popups/{}", name));
    }

    static void Press(std::string_view button, std::string_view popup = "map_game") {
        for (const auto& found :
             Popup(popup)->GetUIScreenCanvas()->GetComponentsInChildren<Button>())
            if (found->GetName() == button)
                return found->Click();
        ADD_FAILURE() << "no button " << button;
    }

    void ExpectEnrolled(bool isEnrolled) {
        EXPECT_EQ(WorldEventsManager::GetPlayerEnrolledEvent() != nullptr, isEnrolled);
    }

    // Constructed after the base class and before the constructor's body, so it is already in
    // OnIsland when the game starts and the scene loads.
    OneMapGame m_Game;
    Ref<WorldEventsManager> m_Manager;
};

TEST_F(WorldEvents, EachEventIsListedOnceHoweverOftenItArrives) {
    const std::vector<WorldEvent> first = m_Manager->GetUpcomingEvents(true);
    EXPECT_EQ(first.front()->StartTime, Noon);
    EXPECT_EQ(first.back()->Model->GetEventName(), "Meet Ada");

    int answers = 0;
    m_Manager->OnListRefreshed.Add(this, [&] { ++answers; });
    m_Manager->RefreshEventsList();
    Play();
    EXPECT_EQ(answers, 0);

    RunFor(301);
    // The clock goes back to 11:58 so that both lists are taken at the same moment and their sizes
    // can be compared.
    Time::SetUtcNow(Noon.AddMinutes(-2));
    m_Manager->RefreshEventsList();
    Play();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(m_Manager->GetUpcomingEvents(true).size(), first.size());
}

TEST_F(WorldEvents, ADismissedGameStaysAwayInTheNextSceneButTheNextGameIsAnnounced) {
    // 76 seconds ahead is two seconds too early, by the 74 at which a game starts to count as
    // soon.
    GoTo({0, -1, -16});
    EXPECT_FALSE(Popup()->IsOpen());
    GoTo({0, -1, -10});
    // 70 seconds ahead reads 00:55, because the countdown runs to 15 seconds before the start.
    EXPECT_THAT(TextsOf(Popup()->GetUIScreenCanvas()),
                testing::IsSupersetOf({"Trivia", "starting in 00:55"}));
    Press("Dismiss");
    Scenes::LoadNow("Test Island");
    Play();
    EXPECT_FALSE(Popup()->IsOpen());

    GoTo({0, 9, 0});
    EXPECT_TRUE(Popup()->IsOpen());
    // 14 seconds before the game of 12:10 the countdown has run out, and the popup closes for a
    // player who has not joined.
    GoTo({0, 9, 46});
    EXPECT_FALSE(Popup()->IsOpen());
}

TEST_F(WorldEvents, AGamesCardWaitsUnseenWhileAWindowStandsOverItAndComesBackCounting) {
    GoTo({0, -1, -10});
    ASSERT_THAT(TextsOf(Popup()->GetUIScreenCanvas()), Contains("Trivia"));
    const auto rewards = Assets::Load<vyxEventUI_ScreenObject>("hub/progress/rewards/rewards");
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(15));
    rewards->Open();
    GoTo({0, -1, -5});
    EXPECT_TRUE(Popup()->IsOpen());
    // Open but without text: the card is hidden under the rewards window, not closed.
    EXPECT_THAT(TextsOf(Popup()->GetUIScreenCanvas()), testing::IsEmpty());

    rewards->GetAttachedScript<Play_Rewards_UIScreen>()->OnCollectButton_Clicked();
    RunFor(1);
    ASSERT_FALSE(rewards->IsOpen());
    GoTo({0, -1, 0});
    EXPECT_THAT(TextsOf(Popup()->GetUIScreenCanvas()),
                testing::IsSupersetOf({"Trivia", "starting in 00:45"}));
}

TEST_F(WorldEvents, ASpecialEventMutesMapGamesUntilItIsOver) {
    EXPECT_FALSE(WorldEventsManager::CanGoToEventIsland());
    GoTo({0, 27, 0});
    EXPECT_TRUE(WorldEventsManager::CanGoToEventIsland());
    EXPECT_THAT(TextsOf(Popup("special_event")->GetUIScreenCanvas()),
                Contains("Starting in 04:45"));
    // 12:39 is a minute before the game of 12:40, but the visit lasts until 12:52, so that game's
    // popup stays shut.
    GoTo({0, 39, 0});
    EXPECT_THAT(TextsOf(Popup("special_event")->GetUIScreenCanvas()), Contains("On now!"));
    EXPECT_FALSE(Popup()->IsOpen());
    GoTo({0, 59, 0});
    EXPECT_FALSE(Popup("special_event")->IsOpen());
    EXPECT_TRUE(Popup()->IsOpen());
}

TEST_F(WorldEvents, AJoinedPlayerWaitsForALateGameAndIsFreeWhenItEnds) {
    m_Game.Enter(MapGameState::PREGAME);
    GoTo({0, -1, 0});
    Press("Join");
    ExpectEnrolled(true);
    // The popup of a joined player outlasts the start, but gives up between 19 and 21 seconds
    // after it.
    GoTo({0, 0, 19});
    EXPECT_TRUE(Popup()->IsOpen());
    GoTo({0, 0, 21});
    EXPECT_FALSE(Popup()->IsOpen());
    m_Game.OnGameEnd_WithReference(Ref(&m_Game));
    ExpectEnrolled(false);
}

TEST_F(WorldEvents, JoiningABusyGameEnrolsOnlyIfItOpensInTime) {
    m_Game.event = m_Manager->GetNextEvent();
    // The round that must fail comes first, because a join that succeeds leaves the player
    // enrolled. Together the rounds take 60 seconds, so the event at noon is still ahead in the
    // second.
    for (const double busySeconds : {31, 29}) {
        m_Game.Enter(MapGameState::PLAYING);
        m_Manager->JoinEvent(m_Game.event);
        RunFor(busySeconds);
        m_Game.Enter(MapGameState::PREGAME);
        ExpectEnrolled(busySeconds < 30);
    }
}

TEST_F(WorldEvents, AnEventThatHasPassedCannotBeJoined) {
    // Fetched while it is still ahead, as after noon the next event would be a later one.
    const WorldEvent event = m_Manager->GetNextEvent();
    m_Game.Enter(MapGameState::PREGAME);
    GoTo({0, 0, 1});
    m_Manager->JoinEvent(event);
    ExpectEnrolled(false);
}

TEST_F(WorldEvents, TheCalendarListsNothingWithoutTheGameServer) {
    const auto calendar =
        Assets::Load<vyxEventUI_ScreenObject>("hub/progress/world_events/calendar");
    EXPECT_THAT(TextsOf(calendar->Open()), Contains(HasSubstr("No map games just now")));
    calendar->Close();
    LoginManager::Logout();
    PlayAsGuest();
    EXPECT_THAT(TextsOf(calendar->Open()), Contains(HasSubstr("Make an account")));
}

}
