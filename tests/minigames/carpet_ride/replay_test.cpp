/*
 * Blends two samples at chosen factors, then records a moving object and plays the frames back on
 * it. Samples are kept under the object's name, and recording is switched off before its frames
 * are handed to the replay.
 */
#include "minigames/carpet_ride/replay.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

TEST(CarpetReplay, ASampleBlendsHalfWayAndTakesTheNearerActiveFlag) {
    const RecordedObjectSample a{"Arm", false, {0, 0, 0}, {}, {1, 1, 1}};
    const RecordedObjectSample b{"Arm", true, {2, 0, 0}, Quaternion::Euler(0, 0, 90), {3, 3, 3}};
    // A quarter of the way from 0 to 2 is 0.5, and a is still the nearer sample, so its inactive
    // flag is taken.
    const RecordedObjectSample early = RecordedObjectSample::Lerp(a, b, 0.25f);
    EXPECT_FALSE(early.isActive);
    EXPECT_EQ(early.localPosition, Vector3(0.5f, 0, 0));
    // A factor of 2 is held to 1; unclamped, the scale would come out as 5.
    const RecordedObjectSample late = RecordedObjectSample::Lerp(a, b, 2);
    EXPECT_TRUE(late.isActive);
    EXPECT_EQ(late.localScale, Vector3(3, 3, 3));
}

class CarpetReplayTest : public EngineTest {};

TEST_F(CarpetReplayTest, ARecordingPlaysBackOnItsObjectsAndStopsAtItsEnd) {
    const Ref<SceneObject> arm = SceneObject::Create("Arm");
    const auto recorder = Spawn<CharacterReplayRecorder>();
    recorder->sampleSceneObjects = {arm};
    recorder->isRecording = true;
    for (int frame = 0; frame < 21; ++frame) {
        arm->SetLocalPosition({float(frame) / 60, 0, 0});
        RunFrames();
    }
    recorder->isRecording = false;
    const size_t frames = recorder->sampleFrames.size();
    // Far fewer samples than the 21 frames run: the recorder samples at its own, slower pace.
    EXPECT_GE(frames, 3u);
    EXPECT_LE(frames, 5u);
    const auto replay = Spawn<CharacterReplay>();
    replay->sampleSceneObjects = {arm};
    replay->sampleFrames = recorder->sampleFrames;
    replay->Play();
    RunFor(1);
    EXPECT_FALSE(replay->isPlaying);
    EXPECT_EQ(arm->GetLocalPosition(),
              recorder->sampleFrames.back().samples.at("Arm").localPosition);
}

}
}
