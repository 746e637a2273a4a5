/*
 * Drives the player's character through taps, direct calls and server messages, and checks where
 * it stands, what it shows and what the room is told. Tests that need a room open one with
 * EnterRoom and compare the echoed frames; the others run without a connection. Several behaviours
 * depend on time, such as cooldowns, holds and bubbles, so the pauses between steps are part of
 * what is tested. Later tests follow the same actions into trophies and daily goals.
 */
#include "support/island_test.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/animator/animator.h"
#include "engine/input/input_feed.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "world/interaction/player_interactable.h"

using testing::ElementsAre;
using State = IslandPlayer::PlayerState;

namespace {

// Sitting puts the player at this position, 0.4 above the ground, and getting up leaves them on
// the ground one unit in front of it, at (2, 0, 1).
constexpr SeatPose Bench{{2, 0.4f, 2}, Vector3::Back, {0, 0, -3}};

// Accepts anything closer than 0.2. It is used for directions too, where for unit vectors that
// allows about 11 degrees.
MATCHER_P(IsAt, place, "") {
    *result_listener << fmt::format("stands at {}, {}, {}", arg.x, arg.y, arg.z);
    return Vector3::Distance(arg, place) < 0.2f;
}

class IslandPlayerTest : public IslandTest {
protected:
    /// The text under the player's object of that name; empty while it does not show.
    static std::string Shown(Ref<IslandPlayer> player, std::string_view name) {
        const Ref<SceneObject> object = player->GetObject()->FindDescendant(name);
        const Ref<Text> text = object->GetComponentInChildren<Text>();
        return object->IsActive() && text->IsEnabled() ? text->GetText() : "";
    }

    // Puts a usable prop into the scene and counts its uses. The handler keeps a reference to the
    // counter, which therefore has to outlive the prop's last use.
    static Ref<PlayerInteractable> AddProp(Vector3 position, int& uses) {
        const auto prop = Spawn("from: world/kit/prop")->GetComponent<PlayerInteractable>();
        prop->GetObject()->SetPosition(position);
        prop->OnInteract_NoParam.Add(Forever, [&uses] { ++uses; });
        return prop;
    }

    static int Progress(const std::string& trophy) {
        return Hub::TrophyProgress::Current()->GetProgress(trophy);
    }

    // Adds the prefix of the emote's full name: Wave becomes EmoteWave, the form that is sent to
    // the room.
    static void Emote(std::string_view name) {
        Local()->PlayEmote(World::Emote{fmt::format("Emote{}", name)});
    }
};

}

TEST_F(IslandPlayerTest, WalksToATapUnlessItComesTooSoonOrThePlayerIsHeld) {
    TapAt({4, 0, 2}, 0.02);
    // Comes 0.02 s after the first tap and is ignored, so the player still ends up at x 4.
    TapAt({-4, 0, 2}, 0.02);
    RunFor(0.5);
    EXPECT_GT(Local()->GetAnimator()->GetFloat("Speed"), 0.9f);
    RunFor(2);
    EXPECT_THAT(Local()->GetPosition(), IsAt(Vector3(4, 0, 2)));
    EXPECT_THAT(Local()->GetVisualRoot()->GetPosition(), IsAt(Vector3(4, 0, 2)));

    // During the one-second hold a tap sets no path. The same tap works once the hold has run out.
    Local()->MakePlayerUncontrollableForDuration(1, Players());
    TapAt({0, 0, 2});
    EXPECT_FALSE(Local()->GetNavAgent()->HasPath());
    RunFor(1);
    TapAt({0, 0, 2});
    EXPECT_TRUE(Local()->GetNavAgent()->HasPath());
}

TEST_F(IslandPlayerTest, ADestinationOffTheGroundGivesWayToOneNearby) {
    // The point at x 32.5 has no ground, so the walk goes to the nearest ground, at about 29.5. At
    // 40 there is none close enough, and the call reports failure.
    EXPECT_TRUE(Local()->FindNewPath({32.5f, 0, 0}));
    EXPECT_NEAR(Local()->GetNavAgent()->GetDestination().x, 29.5f, 0.6f);
    EXPECT_FALSE(Local()->FindNewPath({40, 0, 0}));

    Local()->StopPlayerMovement();
    // From here on a destination is stored but not walked to. FindNewPath still returns true, so
    // its result alone does not tell that the player is moving.
    Local()->ToggleActivePathfindingAndStoreDestination(true);
    EXPECT_TRUE(Local()->FindNewPath({3, 0, 0}));
    EXPECT_FALSE(Local()->GetNavAgent()->HasPath());
    EXPECT_EQ(Local()->GetStoredDestination(), Vector3(3, 0, 0));
}

TEST_F(IslandPlayerTest, AFarPropIsUsedOnArrivalAndOnlyANewPressCallsThatOff) {
    int uses = 0;
    AddProp({5, 0, 5}, uses);
    TapAt({5, 1, 5}, 0.12);
    // The prop is about 7 units away, so the tap starts a walk, and the use waits until the player
    // is in range.
    EXPECT_EQ(uses, 0);
    RunFor(2.5);
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(Local()->GetNavAgent()->HasPath());

    Local()->SetPosition({0, 0, 0});
    RunFor(2);
    TapAt({5, 1, 5});
    RunFor(0.2);
    // This spot is 1.6 units from the prop, so the player ends up close to it. The use must still
    // not happen, because the new press called it off.
    TapAt({5, 0, 3.4f});
    RunFor(2.5);
    EXPECT_THAT(Local()->GetPosition(), IsAt(Vector3(5, 0, 3.4f)));
    EXPECT_EQ(uses, 1);
}

TEST_F(IslandPlayerTest, OfTwoPropsTheOneNearerThePointerWinsUnlessItIsShutOut) {
    int front = 0, behind = 0;
    const Ray ray = Camera::Main()->ScreenPointToRay({900, 400});
    // This prop is closer to the camera but 0.8 to the side of the pointer's ray. The other is
    // farther off but right under the pointer, so it should win.
    const auto near = AddProp(ray.GetPoint(8) + Vector3(0.8f, -1, 0), front);
    const auto far = AddProp(ray.GetPoint(12) + Vector3::Down, behind);
    // Without the wait for range, a tap counts at once and the player need not walk first.
    near->DelayUntilInRange = far->DelayUntilInRange = false;

    TapAt(ray.GetPoint(12));
    EXPECT_EQ(std::pair(front, behind), std::pair(0, 1));

    RunFor(1);
    // Leaves just the near prop usable. The tap at the far one then uses neither and becomes a
    // walk. The second of waiting before it rules out a cooldown as the reason.
    Local()->IsolatePlayerInteractables(true, {near});
    TapAt(ray.GetPoint(12));
    EXPECT_EQ(std::pair(front, behind), std::pair(0, 1));
    EXPECT_TRUE(Local()->GetNavAgent()->HasPath());
}

TEST_F(IslandPlayerTest, ASwallowedUseStillCoolsDown) {
    int uses = 0;
    bool swallows = true;
    const auto prop = AddProp({1, 0, 1}, uses);
    prop->DelayUntilInRange = false;
    prop->OnInteract_SwallowInteract.Add(
        Forever, [&](PlayerInteractable::SwallowReturnVal& answer) { answer.val = swallows; });

    // This use is swallowed but starts the cooldown. The next one is no longer swallowed and still
    // does nothing, because it comes too soon; after 0.7 s a use counts.
    prop->Interact(Local());
    swallows = false;
    prop->Interact(Local());
    EXPECT_EQ(uses, 0);
    RunFor(0.7);
    prop->Interact(Local());
    EXPECT_EQ(uses, 1);
}

TEST_F(IslandPlayerTest, AGuestSitsWithoutARoomAndTheNextTouchStandsThemUp) {
    // The finger goes down before the player sits and stays down. A touch that began earlier must
    // not make them stand up.
    InputFeed::PressFinger(0, {100, 300});
    IslandPlayerManager::GetPlayerNetworkManager().SitAtPoint(*Local(), Bench);
    RunFor(1.5);
    EXPECT_EQ(Local()->GetState(), State::Sitting);
    EXPECT_THAT(Local()->GetPosition(), IsAt(Bench.position));
    EXPECT_THAT(Local()->GetForward(), IsAt(Bench.sitDirection));

    // A second seat while already sitting is ignored: the player later gets up beside the bench,
    // not near (9, 9, 9).
    Local()->OnSitAtPoint({{9, 9, 9}, Vector3::Left, Vector3::Left});
    InputFeed::ReleaseFinger(0);
    RunFor(0.3);
    // The first new touch makes the player stand up and is used up by that, so they do not walk on
    // to z 6.
    TapAt({0, 0, 6});
    RunFor(1.5);
    EXPECT_EQ(Local()->GetState(), State::Standing);
    EXPECT_THAT(Local()->GetPosition(), IsAt(Vector3(2, 0, 1)));
    EXPECT_TRUE(Local()->GetNavAgent()->IsOnMesh());
}

TEST_F(IslandPlayerTest, EachPortalTripHoldsThePlayerAndTellsTheRoomOnce) {
    auto server = EnterRoom();
    for (const Vector3 target : {Vector3(10, 0, 10), Vector3(-10, 0, 5)}) {
        Local()->TeleportTo(target);
        EXPECT_TRUE(Local()->IsUncontrollable());
        ASSERT_TRUE(RunUntil([] { return !Local()->IsUncontrollable(); }, 6));
        EXPECT_THAT(Local()->GetPosition(), IsAt(target));
        // Taking the frames on each round shows that every trip is reported exactly once, with the
        // position actually reached.
        EXPECT_THAT(TakeEchoed(server),
                    ElementsAre(TELEPORT_PLAYER.ToClient({LocalId, Local()->GetPosition()})));
    }
}

TEST_F(IslandPlayerTest, ARemotePlayerGlidesAfterItsStatesAndIgnoresBadOnes) {
    auto server = EnterRoom({Visitor(2, "redowl2", {3, 0, 3})});
    const Ref<IslandPlayer> other = Players()->GetIslandPlayer(2);
    // The state is two vectors of 12 bytes and a float of 4, 28 bytes in all. A shorter length
    // cuts the end off.
    const auto send = [&](Vector3 position, Vector3 destination, size_t length = 28) {
        VyxSerializer state;
        state.Serialize(position);
        state.Serialize(destination);
        state.Serialize(90.0f);
        Bytes bytes = state.GetByteArray();
        bytes.resize(length);
        server.Send(NETWORK_BEHAVIOUR_UPDATE.ToClient({{{2, 102, bytes}}}));
        Pass();
    };

    send({4, 0, 3}, {8, 0, 3});
    EXPECT_THAT(other->GetPosition(), IsAt(Vector3(4, 0, 3)));
    // The player's position jumps to the new state at once, while the visible model starts at x 3
    // and catches up smoothly.
    EXPECT_LT(other->GetVisualRoot()->GetPosition().x, 3.5f);
    RunFor(2);
    EXPECT_THAT(other->GetVisualRoot()->GetPosition(), IsAt(Vector3(8, 0, 3)));
    EXPECT_EQ(other->GetAnimator()->GetFloat("Speed"), 0);

    // One byte short, and then a position that is not a number: both states are dropped whole, so
    // the player stays at x 8.
    send({1, 0, 1}, {1, 0, 1}, 27);
    send({NAN, 0, 1}, {1, 0, 1});
    EXPECT_THAT(other->GetPosition(), IsAt(Vector3(8, 0, 3)));
}

TEST_F(IslandPlayerTest, DiceEmojisEmotesAndStageTalkReachTheRoomAndComeFromIt) {
    auto server = EnterRoom({Visitor(2, "redowl2")});
    const Ref<IslandPlayer> other = Players()->GetIslandPlayer(2);
    Players()->SetPlayerClickedOn(other);

    // The second round comes straight after the first, so its roll and emoji are dropped as too
    // soon. Emoji -1 does not exist and is not sent at all. One roll and one emoji reach the room.
    for (int twice = 0; twice < 2; ++twice) {
        Local()->RollDice();
        Local()->ChatEmoji(-1);
        Local()->ChatEmoji(3);
    }
    Emote("Wave");
    Local()->SetTedTalkAnimation(true);
    // The roll is random, so the number sent is compared with the one shown over the player.
    const auto roll = uint8_t(std::stoi(Shown(Local(), "Own Dice")));
    EXPECT_THAT(TakeEchoed(server),
                ElementsAre(DICE_ROLL.ToClient({LocalId, roll}), CHAT_EMOJI.ToClient({LocalId, 3}),
                            EMOTE_PLAYER.ToClient({LocalId, "EmoteWave"}),
                            EXTRA_PLAYER_ANIMATION_DATA.ToClient({LocalId, true})));
    EXPECT_THAT(Local()->GetForward(), IsAt(Vector3(1, 0, 1).Normalized()));
    EXPECT_TRUE(Local()->IsUncontrollable());

    // The same messages go out for the other player, for the local one and for an id that nobody
    // has. Those about the local player are ignored, so no second dice shows and the talk
    // animation stays on although the server says off.
    for (const uint32_t id : {2u, LocalId, 99u}) {
        server.Send(DICE_ROLL.ToClient({id, 17}));
        server.Send(EXTRA_PLAYER_ANIMATION_DATA.ToClient({id, id == 2}));
    }
    server.Send(CHAT_EMOJI.ToClient({2, 1}));
    server.Send(EMOTE_PLAYER.ToClient({2, "EmoteDance"}));
    Pass(0.1);
    EXPECT_EQ(Shown(other, "Dice"), "17");
    EXPECT_EQ(Shown(Local(), "Dice"), "");
    EXPECT_TRUE(other->GetObject()->FindDescendant("Emoji")->IsActive());
    EXPECT_EQ(other->GetAnimator()->GetState().tag, "Emote");
    EXPECT_TRUE(other->GetAnimator()->GetBool("TEDTalk"));
    EXPECT_TRUE(Local()->GetAnimator()->GetBool("TEDTalk"));

    RunFor(4.1);
    EXPECT_EQ(Shown(other, "Dice"), "");
    EXPECT_FALSE(other->GetObject()->FindDescendant("Emoji")->IsActive());
    EXPECT_FALSE(Local()->IsUncontrollable());
}

TEST_F(IslandPlayerTest, ABubbleBreaksAtLateSpacesAndLastsByItsLength) {
    const std::string word(30, 'w');
    // A word of 30 letters has no space to break at and stays whole.
    EXPECT_EQ(Local()->ParseMessageToShow(word), word);
    Local()->PostChatBubble("extraordinarilylonger wordsmith");
    RunFor(6);
    // The break comes at the space after 21 letters, and the space is kept at the start of the new
    // line. This message of 31 characters still shows after 6 s and is gone 0.2 s later.
    EXPECT_EQ(Shown(Local(), "Own Bubble"), "extraordinarilylonger\n wordsmith");
    RunFor(0.2);
    EXPECT_FALSE(Local()->GetObject()->FindDescendant("Own Bubble")->IsActive());
}

TEST_F(IslandPlayerTest, StaysHiddenUntilTheLastHolderLetsGo) {
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    // The holder and the player manager hide the player independently. Showing all players, or the
    // model, does not undo the holder's claim.
    Local()->HidePlayer(holder);
    Players()->HidePlayers();
    Local()->PostChatBubble("boo");
    Players()->ShowPlayers();
    Local()->ShowPlayerModel();
    RunFrames();
    EXPECT_TRUE(Local()->IsPlayerModelHidden());
    EXPECT_EQ(Shown(Local(), "Own Bubble"), "");

    Local()->ShowPlayer(holder);
    EXPECT_FALSE(Local()->IsPlayerModelHidden());
    // A bubble posted while hidden is not lost; it appears once the player does.
    EXPECT_EQ(Shown(Local(), "Own Bubble"), "boo");
}

TEST_F(IslandPlayerTest, RegisteredTrophiesNeedTheirEmoteRollOutfitAndDates) {
    Time::SetUtcNow(DateTime::Parse("2026-06-15T12:00:00Z"));
    const std::string top =
        Local()->GetAvatarMesh()->GetWardrobeComponent(Avatar::AVATARPIECE::TOP)->GetName();
    const auto wearing = [](std::string item) {
        return ClothingSets{.clothingSets{ClothingSet{{{item, Avatar::AVATARPIECE::TOP}, {""}}}}};
    };
    const auto wave = TriggerableEmote::Wave;
    // Each case pairs a requirement with the progress expected after one Wave and one roll on 15
    // June 2026. Dates are read day first: 02/07/2026 is 2 July and still to come, and 12/06/2026
    // is 12 June and already past. The roll is not set by the test, yet 21 is expected to count.
    // An empty requirement is met by nothing.
    const std::pair<UnlockRequirement, int> cases[] = {
        {{.emote = wave}, 1},
        {{.emote = TriggerableEmote::Clap}, 0},
        {{.clothing = wearing(top), .emote = wave}, 1},
        {{.clothing = wearing("other"), .emote = wave}, 0},
        {{.emote = wave, .startDateTime = "1/6/2026", .endDateTime = "02/07/2026 23:59"}, 1},
        {{.emote = wave, .endDateTime = "12/06/2026"}, 0},
        {{.diceRoll = 21}, 1},
        {{}, 0}};
    for (size_t i = 0; i < std::size(cases); ++i)
        Local()->AddEmoteTrophy(fmt::format("CASE_{}", i), cases[i].first);
    Local()->AddEmoteTrophy("REMOVED", wave);
    Local()->RemoveEmoteTrophy("REMOVED");

    Emote("Wave");
    Local()->RollDice();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Progress(fmt::format("CASE_{}", i)), cases[i].second) << i;
    EXPECT_EQ(Progress("REMOVED"), 0);
}

TEST_F(IslandPlayerTest, TheEmotePuzzleWantsItsOrderInAugust) {
    const auto play = [](const char* date, std::initializer_list<const char*> emotes) {
        Time::SetUtcNow(DateTime::Parse(date));
        std::ranges::for_each(emotes, Emote);
        return Progress("VLMP_PUZZLE_AUG");
    };
    const auto inOrder = {"Wave", "Dance", "Yes", "No", "Clap", "Good"};
    EXPECT_EQ(play("2026-07-15T12:00:00Z", inOrder), 0);
    // The extra Wave breaks the order, and the correct emotes after it do not rescue the attempt.
    // The next call starts again from Wave and reaches 6, one for each emote.
    EXPECT_EQ(play("2026-08-15T12:00:00Z", {"Wave", "Wave", "Dance", "Yes", "No", "Clap", "Good"}),
              0);
    EXPECT_EQ(play("2026-08-15T12:00:00Z", inOrder), 6);
}

TEST_F(IslandPlayerTest, TenTurnsOneWayOnTheMainIslandCountAsRunningInCircles) {
    Scenes::LoadNow("MAIN_island");
    ASSERT_TRUE(RunUntil([] { return Local() != nullptr; }));
    const auto turn = [](int degrees) {
        // Turns 8 degrees a frame, 45 frames to a full circle, because the game adds up the change
        // between frames; one large jump would not show the direction.
        for (int step = 0; step < std::abs(degrees) / 8; ++step) {
            Local()->SetEulerAngles(Local()->GetEulerAngles() +
                                    Vector3::Up * (degrees > 0 ? 8 : -8));
            RunFrames();
        }
        return Progress("RUN_IN_CIRCLES");
    };
    EXPECT_EQ(turn(9 * 360), 0);
    // Nine turns one way and nine back make eighteen in all but nine in a row, so nothing counts
    // yet. One more the same way completes ten.
    EXPECT_EQ(turn(-9 * 360), 0);
    EXPECT_GT(turn(-360), 0);
}

TEST_F(IslandPlayerTest, WalkingAndEachNewSeatAdvanceTheDailyGoals) {
    Hub::DailyGoalsManager& goals = *Hub::DailyGoalsManager::Current();
    goals.SetDebugDailyGoal({.UniqueID = "WALK_500", .RequiredProgress = 500});
    Local()->FindNewPath({12, 0, 0});
    RunFor(4);
    EXPECT_NEAR(goals.GetProgress("WALK_500"), 12, 0.3f);

    goals.SetDebugDailyGoal({.UniqueID = "SIT_5", .RequiredProgress = 5});
    for (const char* seat : {"bench", "log", "bench"}) {
        // The seat's id has to be set before sitting down, as that is when the goal is credited.
        // The second visit to the bench adds nothing, so three sittings give 2.
        Local()->currentSitID = seat;
        Local()->OnSitAtPoint(Bench);
        Local()->OnGetUp();
    }
    EXPECT_EQ(goals.GetProgress("SIT_5"), 2);
}

TEST_F(IslandPlayerTest, ACheatMarksTheSpotAndItsContactTellsOfEachWalkOntoIt) {
    // Counts the log lines about the marked spot and takes them out of the log, so each call
    // reports what happened since the one before.
    const auto walksOn = [this] {
        int count = 0;
        for (const std::string& line : m_Log.TakeInfos())
            count += line.find("A player walked onto the marked spot") != std::string::npos;
        return count;
    };
    // Clears what was logged before the spot exists.
    walksOn();
    IslandManager::Instance()->MarkLocalPlayerSpot();
    RunFor(0.2);
    const Ref<SceneObject> spot = FindObject("Marked Spot");
    ASSERT_TRUE(spot);
    EXPECT_THAT(spot->GetPosition(), IsAt(Local()->GetPosition()));
    TapAt({5, 0, 0}, 0.02);
    RunFor(2.5);
    EXPECT_LE(walksOn(), 1) << "at most once for the player who stood on it as it was dropped";
    TapAt({0, 0, 0}, 0.02);
    RunFor(2.5);
    EXPECT_EQ(walksOn(), 1);
    TapAt({5, 0, 0}, 0.02);
    RunFor(2.5);
    EXPECT_EQ(walksOn(), 0) << "walking off says nothing";
    IslandManager::Instance()->MarkLocalPlayerSpot();
    RunFrames(2);
    // The old spot is destroyed, not moved, so the reference to it reads false and the new one has
    // to be looked up again.
    EXPECT_FALSE(spot) << "a new mark takes the old one's place";
    EXPECT_THAT(FindObject("Marked Spot")->GetPosition(), IsAt(Vector3(5, 0, 0)));
}
