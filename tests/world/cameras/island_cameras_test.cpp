/*
 * Checks which camera has the view on the island, and what that does to the player and the screen.
 * The tests enable cameras, move the player or flip a switch, then read the result from the camera
 * brain or the scene. Frames have to run between a change and its check. Spawned cameras compete
 * with the island's own Follow Camera.
 */
#include "support/island_test.h"

#include "engine/input/input_feed.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "world/cameras/close_up_cameras.h"
#include "world/cameras/island_zoom_out_view.h"
#include "world/cameras/managed_cameras.h"
#include "world/cameras/track_scene_object.h"

namespace {

class IslandCamerasTest : public IslandTest {
protected:
    static Ref<VirtualCamera> AddCamera(std::string_view name, int priority) {
        return Spawn(fmt::format("{{name: {}, components: {{Viewpoint: {{priority: {}}}, "
                                 "World.VirtualCamera: {{m_managerControlsLookAt: true}}}}}}",
                                 name, priority))
            ->GetComponent<VirtualCamera>();
    }

    // Runs four frames before it asks the brain, so a call also moves the game on, and changes
    // made just before it can take effect.
    static std::string Live() {
        RunFrames(4);
        return IslandManager::Instance()->GetCameraBrain()->GetLive()->GetName();
    }
};

}

TEST_F(IslandCamerasTest, TheHighestAndThenTheLatestCameraGetsTheViewAndTheTarget) {
    const auto first = AddCamera("First", 20), second = AddCamera("Second", 20);
    // First is enabled again after Second and still loses to it, so a repeat does not count as the
    // latest. Low comes last and loses by priority, 15 against 20.
    for (const auto& camera : {first, second, first, AddCamera("Low", 15)})
        CameraManager::EnableCamera(camera);
    EXPECT_EQ(Live(), "Second");
    EXPECT_FALSE(first->IsSwitchedOn());

    // Second is destroyed while it is live, without being disabled first, so the view has to fall
    // back to First.
    DestroyNow(second->GetObject());
    EXPECT_EQ(Live(), "First");
    EXPECT_EQ(first->GetCamera()->GetLookAt(), Local()->GetCameraTrackingTransform());
    EXPECT_FALSE(first->GetCamera()->GetFollow());
}

TEST_F(IslandCamerasTest, SnapsThatOverlapStillPutTheSettingsBack) {
    const Ref<Viewpoint> view = CameraManager::GetActiveCamera()->GetCamera();
    const Ref<CameraDirector> brain = IslandManager::Instance()->GetCameraBrain();
    // Read before the first snap, since a snap sets the damping to zero. The second snap comes
    // while that zero is in force, and must not take it for the value to put back.
    const Vector3 damping = view->GetDamping();
    CameraManager::SnapCamera();
    RunFrames();
    CameraManager::SnapCamera();
    RunFrames();
    EXPECT_EQ(view->GetDamping(), Vector3::Zero);
    EXPECT_TRUE(brain->IsCutting());
    RunFrames(2);
    EXPECT_EQ(view->GetDamping(), damping);
    EXPECT_FALSE(brain->IsCutting());
}

TEST_F(IslandCamerasTest, TheFollowCameraSwingsBeyondItsDeadZone) {
    const auto pivot = RotatingFollowCamera::Instance();
    const Ref<SceneObject> camera = CameraManager::GetActiveCamera()->GetObject();
    // A tenth of the largest range beyond the dead zone turns the camera 9 degrees: 180 - 9 = 171
    // on one side, 180 + 9 = 189 on the other.
    const float tenth = pivot->GetMinRange() + pivot->GetMaxRange() / 10;
    for (const auto [x, yaw] :
         {std::pair(-pivot->GetMinRange(), 180.f), {tenth, 171}, {-tenth, 189}}) {
        Local()->SetPosition(x, 0);
        RunFrames(2);
        EXPECT_NEAR(camera->GetLocalEulerAngles().y, yaw, 0.1f);
    }
}

TEST_F(IslandCamerasTest, VolumesAndZonesTakeTheViewWhileTheLocalPlayerIsThere) {
    // The places lie 10 units from the origin, beyond the range of 2 and the box's half side of
    // 1.5, so a player at the origin is in none of them.
    const Ref<SceneObject> places = Spawn(R"(
children:
  - {name: Hint}
  - {name: Near, position: [10, 0, 0], components: {Viewpoint: {priority: 20}, World.ProximityCamera: {range: 2}}}
  - name: Volume
    position: [-10, 0, 0]
    components: {Viewpoint: {priority: 20}, World.VirtualCamera: ~, BoxCollider: {size: [3, 3, 3], isTrigger: true},
                 World.VirtualCameraTrigger: {m_Camera: .}}
  - name: Zone
    position: [0, 0, 10]
    components: {Viewpoint: {priority: 20}, World.VirtualCamera: ~, World.LandingZone: {range: 2, camera: ., UIToDisable: [$Hint]}})");
    for (const char* name : {"Near", "Volume", "Zone"}) {
        Local()->SetPosition(places->FindChild(name)->GetPosition());
        EXPECT_EQ(Live(), name);
        EXPECT_EQ(places->FindChild("Hint")->IsActive(), name != std::string("Zone"));
        Local()->SetPosition(0, 0);
        EXPECT_EQ(Live(), "Follow Camera");
    }
}

TEST_F(IslandCamerasTest, TheOverviewAndTheFirstPersonViewHoldThePlayer) {
    const auto overview = IslandZoomOutView::Instance();
    overview->ToggleImmediateActive(true);
    EXPECT_EQ(Live(), "Cut");
    EXPECT_TRUE(Local()->IsUncontrollable());
    overview->ToggleActive(false);
    EXPECT_EQ(Live(), "Follow Camera");

    const auto eyes = Spawn("{name: Eyes, components: {Viewpoint: {priority: 60}, "
                            "World.FirstPersonCamera: {m_lookSensitivity: 1}}}")
                          ->GetComponent<FirstPersonCamera>();
    RunFrames();
    eyes->SetSwitchedOn(true);
    InputFeed::PressFinger(0, {300, 300});
    RunFrames();
    InputFeed::MoveFinger(0, {300, 400});
    // The frames that Live() runs carry out the finger's move, so the angle is read after it.
    EXPECT_EQ(Live(), "Eyes");
    EXPECT_NEAR(eyes->GetObject()->GetLocalEulerAngles().x, 90, 0.1f);
    EXPECT_TRUE(Local()->IsUncontrollable());
    // The eyes are destroyed while still switched on, and the hold on the player has to end with
    // them.
    DestroyNow(eyes->GetObject());
    EXPECT_FALSE(Local()->IsUncontrollable());
}

TEST_F(IslandCamerasTest, ALabelWhoseObjectIsOutOfViewKeepsToTheScreensEdge) {
    const Ref<SceneObject> screen = Spawn(R"(
from: ui/canvas
children: [{name: Label, from: world/kit/landmark, active: true}])");
    const Ref<SceneObject> label = screen->FindChild("Label");
    const Ref<SceneObject> far = SceneObject::Create("Far");
    far->SetPosition({500, 0, 5});
    label->GetComponent<TrackSceneObject>()->TrackObject = far;
    RunFrames(2);
    // The label's centre stops half its width inside the right edge: 100 wide on a screen of 1280,
    // it would stand at 1230.
    EXPECT_NEAR(label->GetPosition().x, Screen::GetWidth() - label->GetRect()->GetSize().x / 2,
                0.5f);
}
