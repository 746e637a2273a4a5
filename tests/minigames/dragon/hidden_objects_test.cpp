#include "engine/render/camera.h"
#include "minigames/dragon/hidden_objects/game_data.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "support/engine_test.h"

namespace Camouflage {
namespace {

using HiddenObjectsTest = EngineTest;

TEST_F(HiddenObjectsTest, TheObjectsLeftAreCountedAcrossTheirKinds) {
    CamouflageSessionData session;
    session.sceneItems = {{3, 2}, {5, 1}};
    EXPECT_EQ(session.SceneItemRemainQty(), 3);
    --session.GetItem(3).qty;
    EXPECT_EQ(session.SceneItemRemainQty(), 2);
    EXPECT_THROW(session.GetItem(4), std::out_of_range);
    session.passedTime = 12;
    session.searchState = SearchingState::DRAGON;
    session.Reset();
    EXPECT_EQ(session.SceneItemRemainQty(), 0);
    EXPECT_EQ(session.passedTime, 0);
    EXPECT_EQ(session.searchState, SearchingState::NONE);
}

TEST_F(HiddenObjectsTest, AMedalNeedsATableAndATimeWithinARow) {
    CamouflageLevelData level;
    level.resultRewards = {{120, 3}, {180, 2}, {240, 1}};
    EXPECT_EQ(MedalsFor(level, 10), 0) << "without a table no medal";
    level.hasResultRewards = true;
    const std::pair<float, int> cases[] = {{120, 3}, {120.5f, 2}, {240, 1}, {241, 0}};
    for (const auto& [seconds, medal] : cases)
        EXPECT_EQ(MedalsFor(level, seconds), medal) << seconds;
    EXPECT_THAT(ObjectiveLabels(level), testing::ElementsAre("120s", "180s", "240s"));
}

TEST_F(HiddenObjectsTest, TheHubsTwoGamesTakeTheLastLevelOfTheirKind) {
    CamouflageDataAsset data;
    data.levels.resize(3);
    data.levels[0].id = 4;
    data.levels[1].id = 7;
    data.levels[1].sceneType = EnvrionmentSceneType::CAVE;
    data.levels[2].id = 9;
    EXPECT_EQ(data.GetLastLevel(EnvrionmentSceneType::RAINFOREST).id, 9);
    EXPECT_EQ(data.GetLastLevel(EnvrionmentSceneType::CAVE).id, 7);
    EXPECT_EQ(data.GetLevel(4).id, 4);
    EXPECT_THROW(data.GetLevel(5), std::out_of_range);
}

TEST_F(HiddenObjectsTest, TheViewKeepsTheSceneInSightAndZoomsBySteps) {
    Spawn(R"(
name: Camera
tag: MainCamera
position: [0, 0, -20]
components: {Camera: {fieldOfView: 40}}
)");
    const auto view = Instantiate(Assets::Load<Template>("minigames/dragon/hidden_objects/view"))
                          ->GetComponent<SceneScrollableView>();
    view->scrollExtents = {16, 9, 0};
    RunFrames(1);
    const Vector2 limits = view->PanLimits();
    EXPECT_GT(limits.x, 0);
    EXPECT_GT(limits.y, 0);
    view->SetTargetPosition({100, -100, 0});
    EXPECT_FLOAT_EQ(view->targetPosition.x, limits.x);
    EXPECT_FLOAT_EQ(view->targetPosition.y, -limits.y);
    for (int i = 0; i < 5; ++i) {
        view->RandomisePosition();
        const Vector3 at = view->contentTransform->GetPosition();
        EXPECT_LE(std::abs(at.x), limits.x + 1e-4f);
        EXPECT_LE(std::abs(at.y), limits.y + 1e-4f);
    }
    view->targetZoom = -12;
    RunFor(1);
    EXPECT_NEAR(Camera::Main()->GetObject()->GetPosition().z, -12, 0.01f) << "the camera follows";
    EXPECT_GT(view->PanLimits().x, limits.x) << "nearer, more of the scene lies out of sight";
    view->ResetToStart();
    EXPECT_EQ(view->targetZoom, view->maxZoom);
    EXPECT_EQ(view->positionDamping, 25);
    EXPECT_EQ(view->contentTransform->GetPosition(), view->originPosition);
}

}
}
