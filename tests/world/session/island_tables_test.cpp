/*
 * Checks the island table, the list of chat emojis, the ring on which a beacon places players, and
 * the comparison of game versions. Most tests ask a table directly and compare plain values, while
 * those for the beacon and the version check spawn objects from scene text or a kit. Expected
 * errors are taken out of the log as soon as they occur, so that a later check sees just its own.
 */
#include "support/backend_test.h"

#include "engine/render/sprite.h"
#include "world/player/chat_emoji_list.h"
#include "world/session/game_version_checker.h"
#include "world/session/island_model.h"
#include "world/session/spawn_beacon.h"

using namespace World;
using testing::ElementsAre;
using testing::HasSubstr;

using IslandTablesTest = EngineTest;
using GameVersionTest = BackendTest;

TEST_F(IslandTablesTest, EveryIslandHasOneModelWhoseSceneExists) {
    std::vector<Ref<IslandModel>> models = IslandModelList::Instance().GetIslandModels();
    EXPECT_TRUE(IslandModelList::IsIslandModelDataValid(models));
    for (const Ref<IslandModel>& model : models)
        EXPECT_TRUE(Scenes::Exists(model->GetSceneName())) << model->GetSceneName();
    EXPECT_EQ(IslandModelList::GetIslandSceneName(IslandID::EVENT), "EVENTS_island");
    // Scene names are matched with their case: the island is listed as "MAIN_island", so this
    // spelling finds no model.
    EXPECT_FALSE(IslandModelList::Instance().GetIslandDataModel("main_island"));

    // A second model for the first island makes the table invalid, even though no island is
    // without one.
    models.push_back(models[0]);
    EXPECT_FALSE(IslandModelList::IsIslandModelDataValid(models));
    // Now the second island has no model while the first still has two. From A, B, C the list went
    // to A, B, C, A and is now A, C, A, so its length is right again and a mere count would not
    // notice.
    models.erase(models.begin() + 1);
    EXPECT_FALSE(IslandModelList::IsIslandModelDataValid(models));
}

TEST_F(IslandTablesTest, ARoomIsCalledByItsIslandsNameAndItsNumber) {
    // The last room belongs to no known island, and its name comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"MAIN_island 2", "Lumtree Island 2"},
                                                         {"VRNA_island 14", "Hero Pup City 14"},
                                                         {"Somewhere 3", "Somewhere 3"}};
    for (const auto& [room, label] : cases)
        EXPECT_EQ(IslandModelList::Instance().GetRoomLabel(room), label) << room;
}

TEST_F(IslandTablesTest, EmojisAreKnownByPlaceAndNameOnceLoaded) {
    // As in a process in which nothing has loaded the list, which it is left as it was found.
    const bool wasLoaded = bool(ChatEmojiList::Instance());
    ChatEmojiList::ForgetLoaded();
    EXPECT_FALSE(ChatEmojiList::GetEmoji(0));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Could not find emoji with ID [0]")));

    ChatEmojiList::LoadAddressableData();
    // The list is not read until these frames have run, as the load may end after the call
    // returns.
    RunFrames(2);
    const int last = ChatEmojiList::GetEmojiCount() - 1;
    EXPECT_EQ(ChatEmojiList::GetEmojiID(ChatEmojiList::GetEmoji(last)->GetName()), last);
    EXPECT_FALSE(ChatEmojiList::IsValidEmojiID(last + 1));
    // An unknown name is reported twice: once for the name, then for the ID -1 that it turns into.
    EXPECT_FALSE(ChatEmojiList::GetEmoji("teapot"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("name 'teapot'"), HasSubstr("ID [-1]")));
    if (!wasLoaded)
        ChatEmojiList::ForgetLoaded();
}

TEST_F(IslandTablesTest, ABeaconPlacesPlayersOnItsLevelRing) {
    // With both radii at 4 the ring has no width, so the distance is known although the direction
    // is random.
    const auto beacon = Spawn(R"(
position: [1, 2, 3]
components: {World.SpawnBeacon: {m_InnerSpawnRadius: 4, m_OuterSpawnRadius: 4, m_AutoSpawn: false}})")
                            ->GetComponent<SpawnBeacon>();
    for (int i = 0; i < 20; ++i) {
        const Vector3 place = beacon->GetRandomSpawnLocation();
        EXPECT_EQ(place.y, 2);
        EXPECT_NEAR(Vector3::Distance(place, {1, 2, 3}), 4, 1e-4);
    }
}

TEST_F(GameVersionTest, ComparesThePartsOfTheRequiredVersionAsNumbers) {
    // A version matches when it is equal to the required one or newer. As text "1.4.10" would sort
    // before "1.4.2", but as numbers 10 is above 2. A part left out counts as 0, so "1.4" meets
    // "1.4.0" but not "1.4.1". A requirement that cannot be read gives no answer, which is
    // different from false.
    const std::tuple<const char*, const char*, std::optional<bool>> cases[] = {
        {"1.4.10", "1.4.2", true}, {"1.3.9", "1.4.2", false},
        {"1.4.1", "1.4", true},    {"2.0.0", "1.9.9", true},
        {"1.4", "1.4.0", true},    {"1.4", "1.4.1", false},
        {"1.4", "1.x", {}},        {"1.4", "", {}}};
    for (const auto& [local, required, matches] : cases)
        EXPECT_EQ(GameVersionChecker::IsVersionMatch(local, required), matches)
            << local << required;
}

TEST_F(GameVersionTest, ThisBuildMayPlayOnItsOwnServer) {
    const Ref<SceneObject> check = Spawn("from: world/kit/version_check");
    bool matched = false;
    // The listener has to be in place before the requests finish, or the one answer would go by
    // unheard.
    check->GetComponent<GameVersionChecker>()->m_OnVersionMatchEvent.Add(Forever,
                                                                         [&] { matched = true; });
    FinishRequests();
    EXPECT_TRUE(matched);
    EXPECT_FALSE(check->FindChild("Too Old")->IsActive());
    EXPECT_THAT(m_Log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(GameVersionTest, AGameClosedWhileTheFirstPictureChecksItEndsWithoutAFault) {
    Application::Start();
    Spawn("from: hub/main_menu/first_picture");
    // The check's answer comes while the game shuts down, as when a child closes the window on the
    // first picture.
    Application::ShutDown();
    EXPECT_THAT(m_Log.TakeErrors(), testing::IsEmpty());
}
