/*
 * Records how a set of objects stands over time and plays it back by blending neighbouring frames.
 * The recorder adds timed frames to `sampleFrames`; playback walks its own `sampleFrames` forward
 * from `Play`, finds each object's two samples by name and writes the blend to the object. Both
 * sides therefore need matching object names, and playback needs frames in order of rising time.
 */
#include "minigames/carpet_ride/replay.h"

LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::RecordedObjectSample,
                    Fields(name, isActive, localPosition, localRotation, localScale))
LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::RecordedSampleFrame, Fields(time, samples))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterReplayRecorder, Engine::Behaviour,
             Fields(sampleSceneObjects, sampleFrames, sampleWaitTime, isRecording))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CharacterReplay, Engine::Behaviour,
             Fields(sampleSceneObjects, sampleFrames), Watched(passedTime, isPlaying),
             Methods(Play))

namespace Tellmoor::MagicCarpetRide {

RecordedObjectSample RecordedObjectSample::Lerp(const RecordedObjectSample& a,
                                                const RecordedObjectSample& b, float value) {
    // The clamp holds the first pose when playback is still before the earliest frame: at 0.05 s
    // between frames at 0.1 and 0.2, `value` is -0.5 and `t` becomes 0.
    const float t = Math::Clamp01(value);
    RecordedObjectSample blended{a.name};
    blended.isActive = value < 0.5f ? a.isActive : b.isActive;
    blended.localPosition = Vector3::Lerp(a.localPosition, b.localPosition, t);
    blended.localScale = Vector3::Lerp(a.localScale, b.localScale, t);
    blended.localRotation = Quaternion::Lerp(a.localRotation, b.localRotation, t);
    return blended;
}

namespace {

std::vector<RecordingObjectReference> ReferencesTo(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<RecordingObjectReference> references;
    for (const Ref<SceneObject>& object : objects) {
        // Empty slots are dropped here, so the result can be shorter than the list given.
        if (object)
            references.push_back({object->GetName(), object});
    }
    return references;
}

}

void CharacterReplayRecorder::OnStart() {
    objectRefs = ReferencesTo(sampleSceneObjects);
    // This frame is taken whether or not recording is on, and gives the recording its pose at time
    // 0.
    CreateSample();
}

void CharacterReplayRecorder::CreateSample() {
    RecordedSampleFrame frame{passedTime};
    for (const RecordingObjectReference& reference : objectRefs) {
        const Ref<SceneObject>& object = reference.object;
        if (!object)
            continue;
        // The key is the object's name at this moment, while playback looks up the name it took in
        // its own `OnStart`. Names must be unique within the set, since a second object of the
        // same name overwrites the first.
        frame.samples[object->GetName()] = {object->GetName(), object->IsActiveSelf(),
                                            object->GetLocalPosition(), object->GetLocalRotation(),
                                            object->GetLocalScale()};
    }
    sampleFrames.push_back(std::move(frame));
}

void CharacterReplayRecorder::ClearFrames() {
    // The clock goes back together with the frames, so the times in a new recording start low
    // again.
    passedTime = samplePassedTime = 0;
    sampleFrames.clear();
}

void CharacterReplayRecorder::OnFrame() {
    if (!isRecording)
        return;
    passedTime += Time::Delta();
    samplePassedTime += Time::Delta();
    if (samplePassedTime < sampleWaitTime)
        return;
    CreateSample();
    // The overshoot is dropped, not carried over: with steps of 0.04 s and a wait of 0.1 s,
    // samples fall at 0.12 and 0.24. Each frame stores its real time, so playback keeps the right
    // pace.
    samplePassedTime = 0;
}

void CharacterReplay::Play() {
    passedTime = 0;
    // The length is fixed here, so frames have to be in place before `Play` is called.
    durationTime = TotalTime();
    currentFrameIndex = 0;
    isPlaying = true;
}

void CharacterReplay::OnStart() {
    objectRefs = ReferencesTo(sampleSceneObjects);
}

void CharacterReplay::OnFrame() {
    if (!isPlaying || sampleFrames.empty())
        return;
    passedTime = Math::Clamp(passedTime + Time::Delta(), 0, durationTime);
    const int last = int(sampleFrames.size()) - 1;
    int next = std::min(currentFrameIndex + 1, last);
    // One long step may pass several frames, hence a loop. With frames at 0, 0.1 and 0.2 and a
    // time of 0.15, the index moves to 1, `next` to 2, and `t` comes out at 0.5.
    while (passedTime > sampleFrames[next].time && currentFrameIndex < last) {
        currentFrameIndex = next;
        next = std::min(next + 1, last);
    }
    const RecordedSampleFrame& a = sampleFrames[currentFrameIndex];
    const RecordedSampleFrame& b = sampleFrames[next];
    // A recording of one frame, or two at one time, has no interval to blend over.
    const float span = b.time - a.time;
    const float t = span > 0 ? (passedTime - a.time) / span : 1;
    for (const RecordingObjectReference& reference : objectRefs) {
        const Ref<SceneObject>& object = reference.object;
        if (!object)
            continue;
        const auto from = a.samples.find(reference.name);
        const auto to = b.samples.find(reference.name);
        if (from == a.samples.end() || to == b.samples.end())
            throw std::runtime_error("A replay has no sample of " + reference.name);
        const RecordedObjectSample sample = RecordedObjectSample::Lerp(from->second, to->second, t);
        object->SetLocalPosition(sample.localPosition);
        object->SetLocalScale(sample.localScale);
        object->SetLocalRotation(sample.localRotation);
        object->SetActive(sample.isActive);
    }
    // Tested after the pose is written, so the last frame is shown in full before playback stops.
    isPlaying = passedTime < durationTime;
}

}
