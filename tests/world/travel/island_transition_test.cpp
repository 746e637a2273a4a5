/*
 * Follows a player through rides between islands, from the request to the moment the player can
 * walk again. A test asks for a ride and then calls ExpectArrival, which needs that ride to be
 * under way because it listens to the current transition. The ride that gets stuck never arrives,
 * so its test checks the release by itself.
 */
#include "support/island_test.h"

#include "engine/navigation/nav_agent.h"
#include "world/cameras/camera_manager.h"
#include "world/session/island_model.h"
#include "world/travel/island_transition.h"
#include "world/travel/island_transition_manager.h"

using Travel = IslandTransitionManager;
using testing::HasSubstr;

namespace {

class IslandTransitionTest : public IslandTest {
protected:
    /// The rider stays held until the ride is over, and then stands free on the island.
    static void ExpectArrival(Ref<IslandPlayer> rider, std::string_view scene) {
        int finished = 0;
        Travel::GetCurrentTransition()->OnTransitionFinished.Add(Forever, [&] { ++finished; });
        // A failed assertion leaves just this function, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&] { return !rider->IsUncontrollable(); }, 15));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(Travel::IsTransitioning());
        EXPECT_EQ(rider->GetObject()->GetScene()->GetName(), scene);
        // The rider is the same object as before the ride, and no second player was made for the
        // new scene.
        EXPECT_THAT(Players()->GetAllIslandPlayers(), testing::ElementsAre(rider));
        EXPECT_EQ(Local(), rider);
        EXPECT_FALSE(rider->IsPlayerModelHidden());
        EXPECT_TRUE(rider->GetNavAgent()->IsOnMesh());
        EXPECT_LT(
            Vector3::Distance(rider->GetPosition(), Travel::Instance()->GetObject()->GetPosition()),
            1.2f);
        EXPECT_EQ(CameraManager::GetActiveCamera()->GetName(), "Follow Camera");
    }
};

}

TEST_F(IslandTransitionTest, CarriesTheSamePlayerThereAndStraightBack) {
    const Ref<IslandPlayer> rider = Local();
    int started = 0;
    // Declared after the counter it guards, so it is destroyed first.
    const Tracked counting;
    Travel::OnTransitionStarted.Add(&counting, [&] { ++started; });
    // The first ride starts from a seat, which must not keep the rider from standing free at the
    // end.
    rider->OnSitAtPoint({{2, 0.4f, 2}, Vector3::Back, Vector3::Back});
    RunFor(1);

    for (const char* scene : {"Other_island", "Test_island"}) {
        Travel::Instance()->ChangeScene(scene);
        // A request made during a ride is ignored: the rider still reaches the first scene, and
        // four calls start two rides.
        Travel::Instance()->ChangeScene("MAIN_island");
        ExpectArrival(rider, scene);
    }
    EXPECT_EQ(started, 2);
    RunFor(3);
    EXPECT_THAT(FindComponents<IslandTransition>(), testing::IsEmpty());
}

TEST_F(IslandTransitionTest, LeavesTheRoomWithoutCountingItAsLost) {
    auto server = EnterRoom({Visitor(2, "redowl2")});
    Travel::Instance()->ChangeScene("Other_island");
    Pass(0.2);
    // The connection is already gone early in the ride, well before the arrival.
    EXPECT_FALSE(m_Manager->IsConnectedToGameServer());
    ExpectArrival(Local(), "Other_island");
}

TEST_F(IslandTransitionTest, DropsThePlayerInAtAWorldEvent) {
    // The ride is given the address of this local, which lives until the test ends and so outlasts
    // the arrival.
    WorldEventDataModel visit;
    visit.SetIsland(IslandModelList::Instance().GetIslandDataModel(IslandID::MAIN));
    ASSERT_TRUE(Travel::Instance()->ChangeSceneToWorldEvent(&visit));
    ExpectArrival(Local(), "MAIN_island");
    RunFrames();
    EXPECT_THAT(FindComponents<IslandTransition>(), testing::IsEmpty());
}

TEST_F(IslandTransitionTest, ARideThatIsStuckGivesThePlayerBackAfterAHundredSeconds) {
    const Ref<IslandPlayer> rider = Local();
    Travel::Instance()->ChangeScene("Other_island");
    RunFor(0.5);
    // Without its mount the ride cannot end in the usual way.
    FindComponent<TransitionMount>()->GetObject()->SetActive(false);
    RunFor(100);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("wasn't destroyed by itself")));
    // The rider must outlive the ride that was cleared away, and the lines below need it.
    ASSERT_TRUE(rider);
    EXPECT_FALSE(rider->IsUncontrollable());
    EXPECT_FALSE(Travel::IsTransitioning());
    EXPECT_TRUE(rider->FindNewPath({3, 0, -5}));
}
