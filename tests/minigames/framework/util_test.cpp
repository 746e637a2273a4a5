/*
 * Exercises helpers that minigames share: number and time text, random picks, name searches,
 * camera and flight sums, pointer input and window layout. The plain helpers are called directly
 * with edge values, while the input, physics and layout tests feed the engine and run frames
 * before they read results. The random tests set a seed first, which makes their tolerances
 * repeatable.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/layout/screen_constraints.h"
#include "minigames/framework/util/camera_util.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/input_handler.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/framework/util/physics_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"
#include "support/pointer_test.h"

namespace Dudu {
namespace {

using UtilTest = PointerTest;

TEST_F(UtilTest, NumbersAreWrittenAndRoundedAsPlayersExpect) {
    EXPECT_EQ(GameUtil::GetTime(65.25f), "01:05.25");
    EXPECT_EQ(GameUtil::GetTime(59.996f), "00:59.99");
    // The whole milliseconds are counted, not rounded, before the hundredths are.
    EXPECT_EQ(GameUtil::GetTime(12.0349f), "00:12.03");
    EXPECT_EQ(GameUtil::GetTime(59.9996f), "00:59.99");
    // A result's time gives the tenths of the whole seconds that the board shows over it.
    for (const auto& [seconds, text] : {std::pair{45.96f, "45.9 s"},
                                        {59.99f, "59.9 s"},
                                        {60.0f, "1 min 0.0 s"},
                                        {125.34f, "2 min 5.3 s"},
                                        {0.04f, "0.0 s"},
                                        {-3.0f, "0.0 s"}})
        EXPECT_EQ(GameUtil::GetTimeInWords(seconds), text) << seconds;
    EXPECT_EQ(GameUtil::GetSecondsInWords(59), "59 s");
    EXPECT_EQ(GameUtil::GetSecondsInWords(65), "1 min 5 s");
    EXPECT_EQ(GameUtil::GetSecondsInWords(3600), "60 min 0 s");
    // The number is rounded to the nearest whole before its thousands are grouped, so -1234.6
    // becomes -1,235.
    EXPECT_EQ(StringUtil::ToNumber(-1234.6f), "-1,235");
    EXPECT_EQ(StringUtil::ToNumber(0.2f), "0");
    // Runs of spaces vanish and just the first letter of a word is raised, so bUS keeps its other
    // capitals.
    EXPECT_EQ(StringUtil::ToCamelCase("big  red bUS"), "BigRedBUS");
    EXPECT_EQ(StringUtil::GetMedalName(DifficultyOption::MEDIUM), "Silver");
    EXPECT_EQ(StringUtil::GetDifficultyName(DifficultyOption::NONE), "");
    EXPECT_EQ(FloatExtensions::Normalize(15, 0, 10), 1);
    // False turns the clamping off: 15 of 10 is 1.5, where the line above stops at 1.
    EXPECT_EQ(FloatExtensions::Normalize(15, 10, false), 1.5f);
    // The clamped fraction 1 is mapped onto a range that runs downward from 8 to 2, giving 2;
    // unclamped it would be 8 - 1.5 * 6 = -1.
    EXPECT_EQ(FloatExtensions::Normalize(15, 0, 10, 8, 2), 2);
    // A tie goes up: 0.25 lies midway between 0 and 0.5.
    EXPECT_EQ(FloatExtensions::RoundToNearest(0.25f, 0.5f), 0.5f);
    // A negative number wraps round to the top of the range, where the % of C++ would give -1.
    EXPECT_EQ(MathUtil::Mod(-1, 3), 2);
}

TEST_F(UtilTest, PiecesATemplateLeavesOutAreSkippedAndThoseThereAreSet) {
    EXPECT_NO_THROW({
        IfPresent::SetActive({}, true);
        IfPresent::SetAlpha({}, 1);
        IfPresent::StopTakingInput({});
        IfPresent::SetText({}, "Go");
        IfPresent::SetTrigger({}, "Go");
        IfPresent::SetSpeed({}, 0);
    });
    const Ref<SceneObject> card = Spawn("components: {CanvasGroup: {}, Text: {text: Wait}}");
    EXPECT_NO_THROW(IfPresent::PlayAudio(*card->GetComponent<Text>(), "whooshIn"));
    const auto group = card->GetComponent<CanvasGroup>();
    IfPresent::SetAlpha(group, 0.25f);
    IfPresent::StopTakingInput(group);
    IfPresent::SetText(card->GetComponent<Text>(), "Go");
    IfPresent::SetActive(card, false);
    EXPECT_EQ(group->GetAlpha(), 0.25f);
    EXPECT_FALSE(group->IsInteractable() || group->TakesPointer());
    EXPECT_EQ(card->GetComponent<Text>()->GetText(), "Go");
    EXPECT_FALSE(card->IsActiveSelf());
}

TEST_F(UtilTest, TheEndsOfAWholeRangeComeHalfAsOften) {
    RandomUtil::SetInitStateSeed(7);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 4000; ++draw)
        ++counts.at(RandomUtil::GetValue(std::vector{0, 1, 2, 3}, 2));
    // These are the shares that rounding an even draw from 0 to 2 gives: each end has a stretch of
    // 0.5 and the middle a whole 1, hence 1000, 2000 and 1000 of 4000.
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 1000, 120);
    EXPECT_EQ(RandomUtil::GetValue(std::vector<std::string>()), "");
}

TEST_F(UtilTest, AnEvenRandomIdTakesEachRecordAsOftenAndNoneOfNone) {
    struct Level {
        int id;
    };
    RandomUtil::SetInitStateSeed(7);
    const std::vector<Level> levels{{4}, {5}, {6}};
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw)
        ++counts[RandomUtil::GetEvenRandomId(levels, -1)];
    // The size is read before counts[id] below, which would add a missing id with a count of 0.
    EXPECT_EQ(counts.size(), 3u);
    for (const int id : {4, 5, 6})
        EXPECT_NEAR(counts[id], 1000, 100) << id;
    EXPECT_EQ(RandomUtil::GetEvenRandomId(std::vector<Level>(), -1), -1);
}

TEST_F(UtilTest, SearchesByNameDifferInCaseAndDepth) {
    using namespace TransformExtensions;
    const auto house =
        Spawn("{name: House, children: [{name: Hall, children: [{name: Front_Door}]}, "
              "{name: trapdoor}]}");
    const auto door = house->FindChild("Hall/Front_Door");
    // Without regard to case, the search goes down one branch before it tries the next sibling, so
    // Front_Door is met before trapdoor. With case kept, Front_Door does not match and trapdoor is
    // found.
    EXPECT_EQ(FindByName(house, "door", true), door);
    EXPECT_EQ(FindByName(house, "door"), house->GetChild(1));
    // Only direct children are looked through, so Front_Door is left out although it matches.
    EXPECT_THAT(FindChildrenByName(house, "door", true), testing::ElementsAre(house->GetChild(1)));
    EXPECT_FALSE(FindParentByName(door, "house"));
    EXPECT_EQ(FindParentByName(door, "house", true), house);
}

TEST_F(UtilTest, FittingDistanceFillsTheView) {
    const auto camera = Spawn<Camera>();
    const float distance = CameraUtil::GetCameraZToFit(camera, {40, 3});
    // Half of the asked width of 40 is 20; the height of 3 is the looser limit, so the width sets
    // the distance.
    EXPECT_NEAR(CameraUtil::GetScreenHalfExtents(camera, distance).x, 20, 1e-3);
    EXPECT_NEAR(CameraUtil::CalculateWorldPosition({1, 2, -100}, camera).z, 1, 1e-3);
}

TEST_F(UtilTest, PredictedFlightLandsWhereTheBodyDoes) {
    const auto floor =
        Spawn("{position: [0, -5.5, 0], components: {BoxCollider2D: {size: [99, 1]}}}");
    const auto body =
        Spawn("components: {Body2D: {}, CircleCollider2D: {radius: 0.01}}")->GetComponent<Body2D>();
    body->SetVelocity({4, 0});
    const auto isFloor = [&](const RayHit2D& hit) { return hit.collider->GetObject() == floor; };
    // The prediction is made before any frame runs, from the body's starting place and velocity,
    // so that the real flight can be compared with it afterwards.
    const PhysicsUtil::Prediction landing = PhysicsUtil::PredictCollision(body, isFloor);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing.trajectoryPoints.front(), Vector2::Zero);

    // The last argument caps the points: five are too few to reach the floor, so the result is
    // false yet still holds the path so far.
    const auto brief = PhysicsUtil::PredictCollision(body, isFloor, 5);
    EXPECT_FALSE(brief);
    EXPECT_EQ(brief.trajectoryPoints.size(), 5);

    // The floor's top is at -5.5 + 0.5 = -5, and the body's radius of 0.01 makes it rest near
    // -4.99. Stopping at -4.95 reads its place about where it lands, before it can slide along the
    // floor.
    ASSERT_TRUE(RunUntil([&] { return body->GetPosition().y < -4.95f; }));
    EXPECT_NEAR(landing.hitPoint.x, body->GetPosition().x, 0.15);
}

TEST_F(UtilTest, InputHandlerFollowsAMousePressAndAPinch) {
    InputHandler input;
    Press({100, 100});
    // Invalidate brings the handler's fields up to date, so it has to follow each change of input
    // and come before the reads.
    input.Invalidate();
    EXPECT_TRUE(input.isPressStarted && input.isPressing && !input.isTouchInteraction);
    MoveTo({130, 90});
    input.Invalidate();
    EXPECT_EQ(input.positionDelta, Vector3(30, -10, 0));
    Release();
    input.Invalidate();
    EXPECT_TRUE(input.isPressEnded && !input.isPressing);

    InputFeed::PressFinger(0, {100, 100});
    InputFeed::PressFinger(1, {200, 100});
    RunFrames();
    input.Invalidate();
    // The first reading with two fingers has no earlier distance to compare with, so the pinch is
    // 0 and not a jump of 100.
    EXPECT_TRUE(input.isScrolling && input.isTouchInteraction && input.pinchDelta == 0);
    InputFeed::MoveFinger(1, {210, 100});
    RunFrames();
    input.Invalidate();
    EXPECT_FLOAT_EQ(input.pinchDelta, 3);
}

TEST_F(UtilTest, LayoutsFollowTheWindowBeforeItsListenersHearOfIt) {
    Spawn("{position: [0, 0, -10], components: {Camera: {}}}");
    Spawn(R"(
from: minigames/framework/canvas
children:
  - {name: Inner, components: {Dudu.SafeAreaBoundsConstraint: {alignmentOption: [Left, Top], areaOffset: {top: 7}}}}
  - {name: Bar, components: {Dudu.SafeAreaOffsetConstraint: {hFitOption: Max, offset: [5, 0], size: [40, 0]}}})");
    const auto pinned =
        Spawn("components: {Dudu.AlignScreenViewport: {anchorViewportPosition: [1, 1], "
              "screenRight: 300}}");
    RunFrames(2);
    const Ref<RectTransform> inner = FindObject("Inner")->GetRect();
    std::vector<float> heardMargins;
    WindowResizeManager::Instance()->onDimensionsChanged.Add(
        Forever, [&] { heardMargins.push_back(inner->GetOffsetMin().x); });

    Screen::SetSize(2000, 768);
    Screen::SetSafeArea({50, 0, 1900, 768});
    RunFrames(3);
    // The safe area begins 50 pixels in, which is 100 canvas units here. A single entry with the
    // new margin shows that both changes gave one call, and that the layout was done before it.
    EXPECT_THAT(heardMargins, testing::ElementsAre(testing::FloatNear(100, 0.01f)));
    EXPECT_EQ(inner->GetOffsetMax(), Vector2(0, -7));
    // The margin of 100, the offset of 5 and the width of 40 add up to 145.
    EXPECT_NEAR(FindObject("Bar")->GetRect()->GetOffsetMin().x, -145, 0.01);
    // The 300 units are 150 pixels, measured from the window's edge at 2000 and not from the safe
    // area's at 1950: 2000 - 150 = 1850.
    EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(pinned->GetPosition()).x, 1850, 0.1);
}

}
}
