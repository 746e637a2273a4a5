/*
 * Builds the home room from its scene template and runs loading, placing, turning, removing and
 * saving of furniture against it. The fixture spawns the room, hands the node manager to the
 * furnishing manager and both to the save manager, and hangs a camera over the origin, since new
 * pieces land under the middle of the view. Layouts are put together from small record builders,
 * loaded, and given a few frames to arrive. The tests then compare the scene, the error log and
 * the stored text with what was asked for.
 */
#include "avatar/home/home_island_asset_loader.h"
#include "avatar/home/home_island_save_manager.h"
#include "avatar/home/room/home_island_furnishing_manager.h"
#include "avatar/home/room/home_island_node_manager.h"
#include "core/save/vyx_prefs.h"
#include "engine/render/camera.h"
#include "support/signed_in_test.h"

using namespace Avatar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

// The keys name the surfaces that this piece offers. A surface record with the same number stands
// on it.
FloorFurnishingSaveData OnFloor(std::string name, Vector2Int cell, std::vector<int> keys = {},
                                Direction direction = Direction::SouthWest) {
    return {{std::move(name), FurnishingNodeType::Floor, std::move(keys)}, cell, direction};
}

// The index is a position in the list from GetWalls, which is why the order of that list matters
// to saved rooms.
WallFurnishingSaveData OnWall(std::string name, int index) {
    return {{std::move(name), FurnishingNodeType::Wall, {}}, index};
}

SurfaceFurnishingSaveData OnSurface(std::string name, int key) {
    return {{std::move(name), FurnishingNodeType::Surface, {}}, key};
}

class HomeRoom : public SignedInTest {
protected:
    HomeRoom() {
        StartGame();
        PlayAsGuest();
        SpawnRoom("FurnitureAssetList");
    }

    // A test may call this again with a list of its own. The members then point at the new room,
    // and the helpers below work on that one.
    void SpawnRoom(std::string_view catalogue) {
        const Ref<SceneObject> room = Spawn(fmt::format(
            "from: avatar/home/room\nset: {{Avatar.HomeIslandAssetLoader.m_FurnitureAssets: {}}}",
            catalogue));
        m_Nodes = room->GetComponent<HomeIslandNodeManager>();
        m_Furniture = room->GetComponent<HomeIslandFurnishingManager>();
        m_Saver = room->GetComponent<HomeIslandSaveManager>();
        m_Furniture->Initialise(room->GetComponent<HomeIslandAssetLoader>(), m_Nodes);
        m_Saver->Initialise(m_Furniture, m_Nodes);
        // The camera has to look at the floor before a piece is added, as the view decides where
        // it goes.
        LookDownAt({});
        RunFrames();
    }

    /// Starts loading a full rectangle of floor with those pieces.
    void BeginLoad(int width, int depth, const std::vector<FurnishingRecord>& records) {
        // One flag for each cell, so a 3 by 2 room has six.
        HomeIslandSaveData layout{{width, std::deque<bool>(width * depth, true)}};
        for (const FurnishingRecord& record : records)
            layout.Add(record);
        // The floor and walls come first, because the records refer to cells and wall indexes.
        m_Nodes->LoadBlueprint(layout.m_Blueprint);
        m_Furniture->LoadFurnishingsFromSaveData(layout);
    }

    // The three frames let the pieces arrive. Tests that need them still on their way call
    // BeginLoad alone.
    void Load(int width, int depth, const std::vector<FurnishingRecord>& records = {}) {
        BeginLoad(width, depth, records);
        RunFrames(3);
    }

    void LookDownAt(Vector3 point) {
        m_Camera->GetObject()->SetPose(point + Vector3::Up * 10, Quaternion::Euler(90, 0, 0));
    }

    /// Adds a piece under the middle of the view and confirms it; none if it did not fit.
    Ref<Furnishing> Add(std::string_view name) {
        m_Furniture->AddFurnishing(FurnitureAssetList::Get()->FindByName(name));
        RunFrames(2);
        // Taken before the selection ends on the next line, after which there is nothing to
        // return.
        const Ref<Furnishing> piece = HomeIslandFurnishingManager::GetSelectedFurnishing();
        m_Furniture->DeselectFurnishing();
        return piece;
    }

    Ref<Furnishing> Placed(size_t index) {
        return m_Furniture->GetCurrentlyPlacedFurnishings().at(index);
    }

    // Inactive objects are searched too, so a piece that is merely hidden is not mistaken for one
    // that was removed.
    static std::vector<std::string> NamesInScene() {
        std::vector<std::string> names;
        for (const Ref<Furnishing>& piece : FindComponents<Furnishing>(Search::WithInactive))
            names.push_back(piece->GetName());
        return names;
    }

    HomeIslandSaveData SaveAndRead() {
        EXPECT_TRUE(m_Saver->Save());
        return HomeIslandSaveManager::Load().value();
    }

    Ref<Camera> m_Camera = Spawn<Camera>();
    Ref<HomeIslandNodeManager> m_Nodes;
    Ref<HomeIslandFurnishingManager> m_Furniture;
    Ref<HomeIslandSaveManager> m_Saver;
};

// Walls come cell by cell, through z within x. Cell (0, 0) gives indexes 0 and 1, (0, 1) gives 2,
// (1, 0) gives 3 and 4, and (1, 1) gives 5. The side at z = 1.5 has no walls. Any other order
// would hang saved wall pieces in other places, since a save holds the index alone.
TEST_F(HomeRoom, WallsKeepTheOrderThatSavesCountOn) {
    using enum Direction;
    Load(2, 2);
    std::vector<std::pair<Direction, Vector3>> walls;
    for (const Ref<WallNode>& wall : m_Nodes->GetWalls())
        walls.emplace_back(wall->GetFacingDirection(), wall->GetPosition());
    EXPECT_EQ(walls, (decltype(walls){{SouthEast, {-0.5f, 0, 0}},
                                      {SouthWest, {0, 0, -0.5f}},
                                      {SouthEast, {-0.5f, 0, 1}},
                                      {NorthWest, {1.5f, 0, 0}},
                                      {SouthWest, {1, 0, -0.5f}},
                                      {NorthWest, {1.5f, 0, 1}}}));
    // Index 4 is the south-west wall of cell (1, 0), and its neighbour is the one of cell (0, 0)
    // on the same side. That one is the last in its row, so it has none.
    EXPECT_EQ(m_Nodes->GetWalls()[4]->ClockwiseNeighbour, m_Nodes->GetWalls()[1]);
    EXPECT_FALSE(m_Nodes->GetWalls()[1]->ClockwiseNeighbour) << "never round a corner";

    // Two wide with three flags leaves the fourth cell without a flag, and it counts as having no
    // floor.
    m_Nodes->LoadBlueprint({2, {true, true, true}});
    EXPECT_THAT(m_Nodes->GetFloor(), SizeIs(3));
    EXPECT_FALSE(m_Nodes->GetFloorNodeAtCoords({1, 1}));
}

TEST_F(HomeRoom, TheStoredTextHasItsFixedForm) {
    Load(2, 1,
         {OnFloor("round_table", {1, 0}, {7}, Direction::NorthEast), OnWall("rainbow_picture", 1),
          OnSurface("little_lamp", 7)});
    ASSERT_TRUE(m_Saver->Save());
    // The text is compared whole, so renaming a field, moving it or renumbering an enumerator
    // fails here before it can make rooms that are already stored unreadable. Key 7 ties the lamp
    // to the table: it is in the table's m_SurfaceKeys and is the lamp's m_SurfaceIndex.
    EXPECT_EQ(
        vyxPrefs::GetValue<std::string>("home_island"),
        R"({"m_Blueprint":{"m_Width":2,"m_NodeFlags":[true,true]},"m_WallColourID":"","m_FloorColourID":"",)"
        R"("m_FloorFurnishingSaveDataList":[{"m_FurnitureAsset":"round_table","m_CurrentRootNodeType":103,)"
        R"("m_SurfaceKeys":[7],"m_Coords":{"x":1,"y":0},"m_CurrentDirection":2}],)"
        R"("m_WallFurnishingSaveDataList":[{"m_FurnitureAsset":"rainbow_picture","m_CurrentRootNodeType":24,)"
        R"("m_SurfaceKeys":[],"m_WallIndex":1}],)"
        R"("m_SurfaceFurnishingSaveDataList":[{"m_FurnitureAsset":"little_lamp","m_CurrentRootNodeType":64,)"
        R"("m_SurfaceKeys":[],"m_SurfaceIndex":7,"m_CurrentDirection":0}]})");
    // The lamp is the third piece placed. It stands in the table's cell, (1, 0), raised by 0.7 to
    // the table top.
    EXPECT_EQ(Placed(2)->GetObject()->GetPosition(), Vector3(1, 0.7f, 0));
}

TEST_F(HomeRoom, ATextThatIsNoRoomCountsAsNothingStored) {
    // One text does not parse, one is a list instead of an object, and one parses but has a
    // blueprint of no width.
    for (const std::string text :
         {"{broken", "[]", R"({"m_Blueprint":{"m_Width":0,"m_NodeFlags":[true]}})"}) {
        vyxPrefs::Set("home_island", text);
        EXPECT_FALSE(HomeIslandSaveManager::Load()) << text;
        // A failed read leaves the stored text as it was, so nothing is lost by trying to load it.
        EXPECT_EQ(vyxPrefs::GetValue<std::string>("home_island"), text);
    }
}

TEST_F(HomeRoom, RecordsThatDoNotFitAreDroppedAndTheRestLoad) {
    // A rug and a table may share cell (0, 0), and the bear stands on the table through key 0.
    // Four of the eight records load.
    Load(3, 3,
         {OnFloor("rainbow_rug", {0, 0}), OnFloor("round_table", {0, 0}, {0}),
          OnFloor("star_rug", {1, 1}),         // a second rug
          OnFloor("marshmallow_sofa", {2, 2}), // sticks out
          OnFloor("marshmallow_sofa", {2, 0}, {}, Direction::SouthEast),
          OnWall("party_bunting", 1), // reaches the corner
          OnFloor("no_such_thing", {0, 2}), OnSurface("teddy_bear", 0)});
    EXPECT_THAT(NamesInScene(), UnorderedElementsAre("rainbow_rug", "round_table",
                                                     "marshmallow_sofa", "teddy_bear"));
    const std::string misplaced = "Failed to load furnishing - invalid placement loaded.";
    // The unknown name is reported ahead of the three misplaced pieces, although its record comes
    // after theirs.
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre("Failed to load asset: no_such_thing", misplaced,
                                                misplaced, misplaced));
    EXPECT_THAT(m_Furniture->GetRecords(), SizeIs(4));
    // Dropping records while loading does not count as a change by the player.
    EXPECT_FALSE(m_Furniture->IsDirty);
}

TEST_F(HomeRoom, SavingKeepsPiecesWhoseModelIsLateOrLost) {
    // This list has an empty entry, a good piece and a barrel whose model cannot be found.
    SpawnRoom(R"({m_FurnitureAssets: [~, avatar/home/furniture/teddy_bear,
        {name: pirate_barrel, m_Type: DefaultSurface, m_MeshAddressablesPath: lost/model}]})");
    BeginLoad(3, 1, {OnFloor("pirate_barrel", {2, 0}, {0}), OnSurface("teddy_bear", 0)});
    // No frame has run since loading began, so both pieces are still on their way. The save has to
    // take them from their records and not from the scene.
    EXPECT_THAT(SaveAndRead().m_SurfaceFurnishingSaveDataList, SizeIs(1));

    RunFrames(3);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("lost/model")));
    // The bear has a model of its own, but it stood on the barrel and so does not appear either.
    EXPECT_THAT(NamesInScene(), IsEmpty());
    // The barrel's record still holds key 0. If the new table took it as well, the bear would
    // belong to two surfaces in the next save.
    EXPECT_EQ(Add("round_table")->GetSurfaceNodes()[0]->GetSurfaceIndex(), 1) << "0 is reserved";
    const HomeIslandSaveData saved = SaveAndRead();
    // The table that is really there comes first and the lost barrel after it, with its cell and
    // key unchanged.
    ASSERT_THAT(saved.m_FloorFurnishingSaveDataList, SizeIs(2));
    EXPECT_EQ(ToJson(saved.m_FloorFurnishingSaveDataList[1]),
              ToJson(OnFloor("pirate_barrel", {2, 0}, {0})));
    EXPECT_THAT(saved.m_SurfaceFurnishingSaveDataList, SizeIs(1));
}

TEST_F(HomeRoom, ALockedSaveLeavesTheRoomChanged) {
    Load(2, 2);
    Add("teddy_bear");
    vyxPrefs::Lock();
    EXPECT_FALSE(m_Saver->Save());
    // The mark is cleared by a save that succeeds. Clearing it earlier would make the room look
    // stored when it is not.
    EXPECT_TRUE(m_Furniture->IsDirty);
    vyxPrefs::Unlock();
    EXPECT_TRUE(m_Saver->Save());
    EXPECT_FALSE(m_Furniture->IsDirty);
}

TEST_F(HomeRoom, ASurfaceTakesOnePieceWhichGoesWithItsTable) {
    // The room has two cells. The table fills one and the lamp goes on top of it, the bear takes
    // the other, and nothing is left for the vase.
    Load(2, 1, {OnFloor("round_table", {0, 0}, {0})});
    const Ref<Furnishing> table = Placed(0);
    EXPECT_EQ(Add("little_lamp")->GetCurrentRootNode(), table->GetSurfaceNodes()[0]);
    EXPECT_EQ(Add("teddy_bear")->GetCurrentRootNode(), m_Nodes->GetFloorNodeAtCoords({1, 0}));
    EXPECT_FALSE(Add("tulip_vase")) << "the room is full";

    m_Furniture->RemoveFurnishing(table);
    RunFrames();
    EXPECT_THAT(NamesInScene(), ElementsAre("teddy_bear"));
    // The key has to go with the table, or a later piece could be put on a surface that no longer
    // exists.
    EXPECT_FALSE(m_Nodes->GetSurfaceNodeAtKey(0));
}

TEST_F(HomeRoom, ReloadingRemovesTheSelectedPieceAndThoseStillLoading) {
    Load(2, 2);
    // No frame runs between these calls, so the bear and the first layout are still loading when
    // the second layout replaces them. Their late arrival must not add anything to the new room.
    m_Furniture->AddFurnishing(FurnitureAssetList::Get()->FindByName("teddy_bear"));
    BeginLoad(2, 2, {OnFloor("round_table", {0, 0}, {0}), OnSurface("little_lamp", 0)});
    Load(2, 2, {OnFloor("sunny_chair", {0, 0})});
    EXPECT_THAT(NamesInScene(), ElementsAre("sunny_chair"));
    EXPECT_FALSE(HomeIslandFurnishingManager::GetSelectedFurnishing());
}

TEST_F(HomeRoom, TurningSkipsWaysThatDoNotFit) {
    // The bed covers two cells. Turned clockwise from south-west it lies along x over cells 0 and
    // 1, so its middle is at 0.5.
    Load(2, 2, {OnFloor("dreamy_bed", {0, 0})});
    Ref<Furnishing> bed = Placed(0);
    m_Furniture->SelectFurnishing(bed);
    bed->Rotate(RotationDirection::Clockwise);
    EXPECT_EQ(bed->GetDirection(), Direction::NorthWest);
    EXPECT_EQ(bed->GetDimensions(), Vector2Int(2, 1));
    EXPECT_EQ(bed->GetObject()->GetPosition(), Vector3(0.5f, 0, 0));
    EXPECT_TRUE(m_Furniture->IsDirty);

    // This room is one cell wide. The first turn counter-clockwise would lay the bed across it, so
    // that way is passed over and the bed ends up facing north-east.
    Load(1, 2, {OnFloor("dreamy_bed", {0, 0})});
    bed = Placed(0);
    m_Furniture->SelectFurnishing(bed);
    bed->Rotate(RotationDirection::CounterClockwise);
    EXPECT_EQ(bed->GetDirection(), Direction::NorthEast);
}

TEST_F(HomeRoom, AWindowTakesItsWallAlongAndWallsHideFromOutside) {
    Load(3, 3, {OnWall("garden_window", 1)});
    const Ref<Furnishing> window = Placed(0);
    const Ref<FurnishingNode> before = window->GetCurrentRootNode();
    // The window stands in for the plain wall, which is switched off while the window occupies it.
    EXPECT_FALSE(before->GetObject()->IsActive());

    // The point is just inside the wall at x = 2.5, so the selected window moves to that wall and
    // the one it left comes back.
    LookDownAt({2.4f, 0, 1});
    m_Furniture->SelectFurnishing(window);
    window->UpdateRootNode(false);
    m_Furniture->DeselectFurnishing();
    RunFrames();
    EXPECT_TRUE(before->GetObject()->IsActive());
    EXPECT_EQ(window->GetObject()->GetPosition(), Vector3(2.5f, 0, 1));
    EXPECT_TRUE(window->GetObject()->GetChild(0)->IsActive());

    // From x = 5 the camera is beyond the wall and looks at it from outside, so the window is
    // hidden.
    LookDownAt({5, 0, 1});
    RunFrames();
    EXPECT_FALSE(window->GetObject()->GetChild(0)->IsActive());
}

TEST_F(HomeRoom, TrophiesGoByBrandNotByItem) {
    // Three pieces are down, two of them the same item, and that is not enough for the brand
    // trophy. The shrubs themselves do count one by one.
    Load(3, 3,
         {OnFloor("potted_shrub", {0, 0}), OnFloor("potted_shrub", {1, 0}),
          OnFloor("sunny_chair", {2, 0})});
    EXPECT_EQ(TrophyCount("HOME_SHRUB"), 2);
    EXPECT_EQ(TrophyCount("HOME_ONE_BRAND"), 0);
    Add("cosy_armchair");
    EXPECT_EQ(TrophyCount("HOME_ONE_BRAND"), 1);
    EXPECT_EQ(TrophyCount("VLMP_FURNITURE"), 0);
    Add("moonlight_cabinet");
    EXPECT_EQ(TrophyCount("VLMP_FURNITURE"), 1);
    // The cabinet earns its own trophy and does not give the earlier one a second time.
    EXPECT_EQ(TrophyCount("HOME_ONE_BRAND"), 1);
}

}
