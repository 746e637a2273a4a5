#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"

namespace Tellmoor::MagicCarpetRide {

/// Where one object stood in one frame of a recording.
struct RecordedObjectSample {
    std::string name;
    bool isActive = true;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;

    /// Position and scale straight, rotation by the normalised blend, the active flag from the
    /// nearer side.
    static RecordedObjectSample Lerp(const RecordedObjectSample& a, const RecordedObjectSample& b,
                                     float value);

    LUM_RECORD(RecordedObjectSample)
};

struct RecordedSampleFrame {
    /// Seconds since the recording began.
    float time = 0;
    std::map<std::string, RecordedObjectSample> samples;

    LUM_RECORD(RecordedSampleFrame)
};

/// An object of a recording, with the name that it had when it was taken up.
struct RecordingObjectReference {
    std::string name;
    Ref<SceneObject> object;
};

/// Samples how a set of objects stand, every `sampleWaitTime` seconds while it records.
class CharacterReplayRecorder : public Behaviour {
public:
    std::vector<Ref<SceneObject>> sampleSceneObjects;
    std::vector<RecordedSampleFrame> sampleFrames;
    float passedTime = 0;
    float samplePassedTime = 0;
    float sampleWaitTime = 0.1f;
    bool isRecording = false;
    std::vector<RecordingObjectReference> objectRefs;

    void CreateSample();
    void ClearFrames();

private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(CharacterReplayRecorder)
};

/// Plays a recording back on a set of objects, blending between its frames.
class CharacterReplay : public Behaviour {
public:
    std::vector<Ref<SceneObject>> sampleSceneObjects;
    std::vector<RecordedSampleFrame> sampleFrames;
    float passedTime = 0;
    float durationTime = 0;
    int currentFrameIndex = 0;
    bool isPlaying = false;
    std::vector<RecordingObjectReference> objectRefs;

    void Play();
    float TotalTime() const { return sampleFrames.empty() ? 0 : sampleFrames.back().time; }

private:
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(CharacterReplay)
};

}
