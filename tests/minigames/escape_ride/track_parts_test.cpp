#include "engine/physics2d/physics2d.h"
#include "minigames/escape_ride/active_game_state.h"
#include "minigames/escape_ride/game_camera.h"
#include "minigames/escape_ride/game_data.h"
#include "minigames/escape_ride/hazards.h"
#include "minigames/escape_ride/lasers.h"
#include "minigames/escape_ride/track_choice.h"
#include "minigames/escape_ride/track_props.h"
#include "minigames/escape_ride/triggers.h"
#include "minigames/escape_ride/vorpuff.h"
#include "minigames/escape_ride/water_area.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/tracks/ground_surface.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

constexpr std::string_view PartPrefix = "ZV_EscapeQuelmont_Track_";

/// The track's pieces as the loader sees them: every track-part scene, each taken into a
/// container of its own.
class TrackPartsTest : public EngineTest {
protected:
    static std::vector<std::string> PartNames() {
        std::vector<std::string> names;
        for (const std::string& name : Scenes::GetAllNames())
            if (name.starts_with(PartPrefix))
                names.push_back(name);
        return names;
    }

    static Ref<TrackPart> Load(const std::string& name) {
        const Ref<SceneObject> container = SceneObject::Create(name);
        const auto result = std::make_shared<LevelSceneLoad>();
        container->AddComponent<RestoredAfterPause>()->StartRoutine(
            LoadLevelRoot(name, SceneObjectName::TRACK_PART, container, "A track part", result));
        EXPECT_TRUE(RunUntil([&result] { return bool(result->root); })) << name;
        return result->root ? result->root->GetComponent<TrackPart>() : nullptr;
    }

    static std::vector<Ref<GroundSurface>> GroundsAlong(const Ref<TrackPart>& part) {
        auto grounds = part->GetObject()->GetComponentsInChildren<GroundSurface>();
        std::ranges::sort(grounds, std::less(),
                          [](const auto& ground) { return ground->GetStartPosition().x; });
        return grounds;
    }

    static bool Named(const Ref<Component>& component, std::string_view role) {
        return TrackObjectName::IsNamed(component->GetObject(), role);
    }

    template <class T>
    static void ExpectNamed(const Ref<SceneObject>& root, std::vector<std::string_view> roles,
                            const std::string& part) {
        for (const Ref<T>& each : root->GetComponentsInChildren<T>())
            for (const std::string_view role : roles)
                EXPECT_TRUE(Named(each, role)) << part << " " << each->GetObject()->GetName();
    }

    /// Whether something of type T covers x, from its colliders' bounds.
    template <class T>
    static bool Covers(const Ref<TrackPart>& part, float x, float belowY) {
        for (const Ref<T>& each : part->GetObject()->GetComponentsInChildren<T>()) {
            for (const Ref<Collider2D>& collider :
                 each->GetObject()->template GetComponents<Collider2D>()) {
                const Bounds bounds = collider->GetBounds();
                if (bounds.Min().x <= x && x <= bounds.Max().x && bounds.Min().y < belowY)
                    return true;
            }
        }
        return false;
    }

    /// The gaps of a part that the bike must leap, with no platform, door or plank across them.
    static int Leaps(const Ref<TrackPart>& part) {
        const std::vector<Ref<GroundSurface>> grounds = GroundsAlong(part);
        int leaps = 0;
        for (size_t k = 0; k + 1 < grounds.size(); ++k) {
            const float from = grounds[k]->GetEndPosition().x;
            const float to = grounds[k + 1]->GetStartPosition().x;
            const auto spans = [&](const Ref<Collider2D>& collider) {
                const Ref<SceneObject> object = collider->GetObject();
                const Bounds bounds = collider->GetBounds();
                return !collider->IsTrigger() && !object->GetComponent<GroundSurface>() &&
                       (Named(collider, TrackObjectName::GROUND) ||
                        Named(collider, TrackObjectName::PLATFORM)) &&
                       bounds.Max().x > from && bounds.Min().x < to;
            };
            if (std::ranges::none_of(
                    part->GetObject()->GetComponentsInChildren<Collider2D>(Search::WithInactive),
                    spans))
                ++leaps;
        }
        return leaps;
    }
};

/// What a level's name tells a player its ride holds: how many of a kind of thing its drawn track
/// has at least, by the thing's component, or `Leap` for a gap that the bike must leap.
struct Promise {
    std::string_view level;
    std::vector<std::pair<std::string_view, int>> holds;
};

constexpr std::string_view Leap = "a leap";

const std::vector<Promise> Promises = {
    {"Loading Bay", {}},
    {"Conveyor Hall", {{"ConveyorBeltPlatform", 2}}},
    {"Saw Mill", {{"MovingSawObstacle", 2}}},
    {"Ooze Works", {{"Vat", 2}}},
    {"Wobbly Walkway", {{"TiltPlatform", 1}}},
    {"Puff Pantry", {{"Vorpuff", 3}}},
    {"Lift Shaft", {{"MovingPlatform", 1}}},
    {"Falling Bridges", {{"SwitchRigidBodyTypeTrigger", 2}}},
    {"Rockslide", {{"ObjectSpawner", 1}}},
    {"Big Leap", {{Leap, 1}}},
    // The last ride brings back the hardest of what came before.
    {"Grand Escape",
     {{"MovingPlatform", 1}, {"SwitchRigidBodyTypeTrigger", 1}, {"ObjectSpawner", 1}}},
};

TEST_F(TrackPartsTest, EveryPartStartsOnItsOwnGroundAndEndsWhereItsLastGroundEnds) {
    const std::vector<std::string> names = PartNames();
    ASSERT_GE(names.size(), 12u);
    for (const std::string& name : names) {
        const Ref<TrackPart> part = Load(name);
        ASSERT_TRUE(part) << name;
        const Ref<GroundSurface> start = part->startSurface;
        ASSERT_TRUE(start && part->endSurface && part->endLocation) << name;
        // The loader welds the first ground onto the last part's and moves the part by its first
        // point: anything else on that object, or a turn, would go astray. A part that nothing
        // welds onto, the loading bay, may run its floor back beyond its origin.
        EXPECT_TRUE(TrackObjectName::IsNamed(start->GetObject(), TrackObjectName::GROUND)) << name;
        EXPECT_EQ(start->GetObject()->GetLocalPosition(), Vector3()) << name;
        EXPECT_EQ(start->GetObject()->GetLocalRotation(), Quaternion()) << name;
        EXPECT_TRUE(start->GetObject()->GetChildren().empty()) << name;
        const Vector3 first = start->CopySpline().points.front().position;
        if (part->canJoinStart)
            EXPECT_EQ(first, Vector3()) << name;
        else
            EXPECT_TRUE(first.x <= 0 && first.y == 0 && first.z == 0) << name;
        const std::vector<Ref<GroundSurface>> grounds = GroundsAlong(part);
        EXPECT_EQ(grounds.front(), start) << name;
        EXPECT_EQ(grounds.back(), part->endSurface) << name;
        // The next part joins where the ground ends; the last part's end is its exit door, with
        // floor beyond it on which the bike rolls to a stop.
        if (part->GetObject()->GetComponentsInChildren<EndGoalTrigger>().empty())
            EXPECT_LT(
                Vector3::Distance(part->endLocation->GetPosition(), part->endSurface->LastVertex()),
                1e-3f)
                << name;

        // Over every gap the camera keeps a floor, and below its rim a fall ends the ride.
        for (size_t k = 0; k + 1 < grounds.size(); ++k) {
            const float from = grounds[k]->GetEndPosition().x;
            const float to = grounds[k + 1]->GetStartPosition().x;
            ASSERT_GT(to, from) << name;
            const float middle = (from + to) / 2;
            std::optional<float> rim;
            for (const RayHit2D& hit : Physics2D::RaycastAll({middle, 40}, {0, -1}, 80))
                if (TrackObjectName::IsNamed(hit.collider->GetObject(),
                                             TrackObjectName::CAMERA_FLOOR))
                    rim = hit.point.y;
            ASSERT_TRUE(rim) << name << " gap at " << middle;
            EXPECT_TRUE(Covers<DeathAreaTrigger>(part, middle, *rim - 1))
                << name << " gap at " << middle;
        }

        // A bike set down at a checkpoint lands on the floor.
        for (const Ref<CheckpointTrigger>& checkpoint :
             part->GetObject()->GetComponentsInChildren<CheckpointTrigger>()) {
            ASSERT_TRUE(checkpoint->spawnTransform) << name;
            const Vector3 spawn = checkpoint->spawnTransform->GetPosition();
            std::optional<RayHit2D> ground;
            for (const RayHit2D& hit : Physics2D::RaycastAll(spawn.XY(), {0, -1}, 3))
                if (!hit.collider->IsTrigger() && !ground)
                    ground = hit;
            ASSERT_TRUE(ground) << name;
            EXPECT_TRUE(
                TrackObjectName::IsNamed(ground->collider->GetObject(), TrackObjectName::GROUND))
                << name;
            EXPECT_GT(spawn.y - ground->point.y, 0.7f) << name << " wheels in the floor";
        }

        // A turret hangs over ground that its beam stops at.
        for (const Ref<LaserActivationTrigger>& trigger :
             part->GetObject()->GetComponentsInChildren<LaserActivationTrigger>()) {
            ASSERT_TRUE(trigger->spawnTransform && trigger->laserBox) << name;
            const Vector3 spawn = trigger->spawnTransform->GetPosition();
            bool hasGround = false;
            for (const RayHit2D& hit : Physics2D::RaycastAll(spawn.XY(), {0, -1}, 12))
                hasGround =
                    hasGround ||
                    (TrackObjectName::IsNamed(hit.collider->GetObject(), TrackObjectName::GROUND) &&
                     std::ranges::find(trigger->ignoreColliders, hit.collider) ==
                         trigger->ignoreColliders.end());
            EXPECT_TRUE(hasGround) << name << " turret at " << spawn.x;
        }
        Destroy(part->GetObject()->GetParent());
        RunFrames(2);
    }
}

TEST_F(TrackPartsTest, TheMenusLookAtTheLoadingBayOverItsFloorFromEdgeToEdge) {
    // The title and the menus see the bay from the scene's camera at rest, 30 units back from the
    // origin with a 30 degree field, on the widest screen the ride is played on.
    constexpr float Distance = 30;
    constexpr float FieldOfView = 30;
    constexpr float Aspect = 2560.0f / 1080;
    const float halfWidth = Distance * std::tan(FieldOfView * Math::DegToRad / 2) * Aspect;
    const Ref<TrackPart> part = Load(std::string(PartPrefix) + "Start");
    ASSERT_TRUE(part);
    const Spline spline = part->startSurface->CopySpline();
    EXPECT_LE(spline.points.front().position.x, -halfWidth);
    EXPECT_GE(part->endSurface->LastVertex().x, halfWidth);
}

TEST_F(TrackPartsTest, TheExitsFloorRunsOnPastTheWidestViewOfIt) {
    // Once the rider is through the door the camera stays where it is: at its farthest 50 units
    // back, with a 30 degree field, on the widest screen, and the bike a little past the door at
    // 275/2048 of the screen's width from its left edge.
    constexpr float Distance = 50;
    constexpr float FieldOfView = 30;
    constexpr float Aspect = 2560.0f / 1080;
    constexpr float BikeAcross = 275.0f / 2048;
    constexpr float PastTheDoor = 3;
    const float width = 2 * Distance * std::tan(FieldOfView * Math::DegToRad / 2) * Aspect;
    const Ref<TrackPart> part = Load(std::string(PartPrefix) + "End");
    ASSERT_TRUE(part);
    const float rightEdge =
        part->endLocation->GetPosition().x + PastTheDoor + width * (1 - BikeAcross);
    EXPECT_GE(part->endSurface->LastVertex().x, rightEdge);
    for (const Ref<Collider2D>& collider :
         part->GetObject()->GetComponentsInChildren<Collider2D>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() &&
            !Named(collider, TrackObjectName::GROUND))
            EXPECT_GE(collider->GetBounds().Min().x, rightEdge)
                << collider->GetObject()->GetName() << " stands in view";
    }
}

TEST_F(TrackPartsTest, ThingsAreNamedForWhatTheBikeAndRiderMakeOfThem) {
    for (const std::string& name : PartNames()) {
        const Ref<SceneObject> root = Load(name)->GetObject();
        ExpectNamed<MovingSawObstacle>(root, {TrackObjectName::SAW_OBSTACLE}, name);
        // The bike rides a platform as ground; one that moves carries it, and becomes its ground
        // only once it has settled on it.
        ExpectNamed<MovingPlatform>(root, {TrackObjectName::PLATFORM}, name);
        ExpectNamed<TiltPlatform>(root, {TrackObjectName::GROUND}, name);
        ExpectNamed<SpinningPlatform>(root, {TrackObjectName::GROUND}, name);
        ExpectNamed<ConveyorBeltPlatform>(root, {TrackObjectName::GROUND}, name);
        ExpectNamed<TrapdoorSurface>(root, {TrackObjectName::GROUND}, name);
        ExpectNamed<ExplodingObstacle>(root, {TrackObjectName::OBSTACLE}, name);
        // What throws the rider off carries "Obstacle"; a loose piece of floor, "Ground"; a crate
        // is smashed by the bike, not a hazard to the rider.
        for (const auto& obstacle : root->GetComponentsInChildren<Obstacle>())
            EXPECT_TRUE(Named(obstacle, TrackObjectName::OBSTACLE) ||
                        Named(obstacle, TrackObjectName::GROUND))
                << name << " " << obstacle->GetObject()->GetName();
        for (const auto& crate : root->GetComponentsInChildren<ObjectDamage>(Search::WithInactive))
            EXPECT_FALSE(Named(crate, TrackObjectName::OBSTACLE)) << name;
        Destroy(root->GetParent());
        RunFrames(2);
    }
}

TEST_F(TrackPartsTest, ThroughAShutdownEverySawSinksWhollyBelowTheFloor) {
    int saws = 0;
    for (const std::string& name : PartNames()) {
        const Ref<SceneObject> root = Load(name)->GetObject();
        for (const Ref<MovingSawObstacle>& saw :
             root->GetComponentsInChildren<MovingSawObstacle>()) {
            ++saws;
            const Vector3 at = saw->GetObject()->GetPosition();
            const Vector3 hidden = at + saw->exitOffsetPosition;
            std::optional<float> floor;
            for (const RayHit2D& hit : Physics2D::RaycastAll({at.x, at.y + 20}, {0, -1}, 60))
                if (!hit.collider->IsTrigger() && !floor &&
                    TrackObjectName::IsNamed(hit.collider->GetObject(), TrackObjectName::GROUND))
                    floor = hit.point.y;
            ASSERT_TRUE(floor) << name;
            const float radius = saw->GetComponent<CircleCollider2D>()->GetRadius();
            EXPECT_LT(hidden.y + radius, *floor) << name << " " << saw->GetObject()->GetName();
        }
        Destroy(root->GetParent());
        RunFrames(2);
    }
    EXPECT_GT(saws, 0);
}

TEST_F(TrackPartsTest, ThePartsTogetherHoldEveryHazardPlatformTriggerAndProp) {
    std::set<std::string> found;
    for (const std::string& name : PartNames()) {
        const Ref<SceneObject> root = Load(name)->GetObject();
        for (const Ref<Component>& component :
             root->GetComponentsInChildren<Component>(Search::WithInactive))
            found.insert(component->GetType().GetName());
        Destroy(root->GetParent());
        RunFrames(2);
    }
    for (const std::string_view type : {"MovingSawObstacle",
                                        "ExplodingBox",
                                        "ExplodingObstacle",
                                        "Vat",
                                        "MovingPlatform",
                                        "TiltPlatform",
                                        "SpinningPlatform",
                                        "ConveyorBeltPlatform",
                                        "TrapdoorSurface",
                                        "WaterArea",
                                        "Obstacle",
                                        "ObjectDamage",
                                        "ObjectSpawner",
                                        "ObjectDestroyArea",
                                        "DeathAreaTrigger",
                                        "RotatingGroundCog",
                                        "CheckpointTrigger",
                                        "CameraLookAtTargetTrigger",
                                        "CameraFollowCharacterTrigger",
                                        "ActivateBehaviourTrigger",
                                        "EnableSceneObjectTrigger",
                                        "SwitchRigidBodyTypeTrigger",
                                        "GameStartTrigger",
                                        "LevelSectionDecal",
                                        "EndGoalTrigger",
                                        "SceneEventTrigger",
                                        "GameHelpMessage",
                                        "LaserActivationTrigger",
                                        "LaserBox",
                                        "Vorpuff"})
        EXPECT_TRUE(found.contains("Dudu.Gorvane.EscapeQuelmont." + std::string(type))) << type;
}

TEST_F(TrackPartsTest, EveryLevelsDrawnTrackHoldsWhatItsNameTellsOf) {
    const auto& data = *Assets::Load<EscapeQuelmontDataAsset>("minigames/escape_ride/game_data");
    for (const EscapeQuelmontLevelData& level : data.GetPlayableLevels()) {
        const auto promise =
            std::ranges::find(Promises, std::string_view(level.name), &Promise::level);
        ASSERT_NE(promise, Promises.end()) << level.name << " has no promise listed above";
        std::map<std::string, int> held;
        const std::vector<std::string> scenes = TrackChoice::ChooseScenes(level);
        for (const std::string& scene : scenes) {
            const Ref<TrackPart> part = Load(scene);
            ASSERT_TRUE(part) << scene;
            for (const Ref<Component>& component :
                 part->GetObject()->GetComponentsInChildren<Component>(Search::WithInactive))
                ++held[component->GetType().GetName()];
            held[std::string(Leap)] += Leaps(part);
            Destroy(part->GetObject()->GetParent());
            RunFrames(2);
        }
        for (const auto& [kind, least] : promise->holds) {
            const std::string key = kind == Leap
                                        ? std::string(Leap)
                                        : "Dudu.Gorvane.EscapeQuelmont." + std::string(kind);
            EXPECT_GE(held[key], least) << level.name << " draws " << testing::PrintToString(scenes)
                                        << " with too few of " << kind;
        }
    }
}

TEST_F(TrackPartsTest, EveryLevelRidesAsFarAgainAsTheEndMusicBeforeItsNoticeComes) {
    // The ride's own music plays until the exit is this near; from there on the end music and
    // "EXIT AHEAD!". A level gives the ride's music at least the first half of its way.
    constexpr float RideShareBeforeTheNotice = 0.5f;
    const float endMusicUnits = GameConstants::nearGoalDistance *
                                GameConstants::distanceScaleFactor / GameConstants::distanceToUnits;
    const float least = endMusicUnits / (1 - RideShareBeforeTheNotice);
    const auto& data = *Assets::Load<EscapeQuelmontDataAsset>("minigames/escape_ride/game_data");
    for (const EscapeQuelmontLevelData& level : data.GetPlayableLevels()) {
        // The parts laid one after another as the ride's loader lays them.
        const Ref<SceneObject> track = SceneObject::Create("Track");
        TrackJoin join({}, {});
        std::vector<Ref<TrackPart>> parts;
        const std::vector<std::string> scenes = TrackChoice::ChooseScenes(level);
        for (const std::string& scene : scenes) {
            const Ref<TrackPart> loaded = Load(scene);
            ASSERT_TRUE(loaded) << scene;
            parts.push_back(join.Append(loaded->GetObject(), track));
            Destroy(loaded->GetObject()->GetParent());
        }
        RunFrames(2);
        const auto gates = track->GetComponentsInChildren<GameStartTrigger>();
        ASSERT_EQ(gates.size(), 1u) << level.name;
        const float ride = EscapeQuelmontActiveGameState::DistanceToExit(
            gates.front()->GetObject()->GetPosition(), parts.back()->endLocation);
        EXPECT_GE(ride, least) << level.name << " rides " << ride
                               << " units from its start gate over "
                               << testing::PrintToString(scenes);
        Destroy(track);
        RunFrames(2);
    }
}

}
}
