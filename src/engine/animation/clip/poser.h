#pragma once

#include "engine/animation/clip/animated_property.h"
#include "engine/animation/clip/clip_data.h"

#include <deque>
#include <span>

namespace Engine {

/// Blends clips and writes the result into one tree of objects. A property's rest value is the one
/// that it had when a clip took hold of it. Tracks that lead nowhere are skipped.
class Poser {
public:
    explicit Poser(Ref<SceneObject> root) : m_Root(root) {}

    /// Lays a blend of clips over the layers that were added since the last `Apply`.
    void AddLayer(std::span<const ClipSample> samples, float weight = 1);
    /// Writes the pose. What no clip moved this time goes back to rest if `releaseOthers` is set,
    /// and otherwise stays. Game code can run inside this call.
    void Apply(bool releaseOthers);

private:
    /// One property, and the pose that is being worked out for it.
    struct Slot {
        AnimatedProperty property;
        Vector4 rest;
        Vector4 pose;
        /// The channels that a clip has hold of, and those that this pose sets.
        unsigned held = 0;
        unsigned posed = 0;
        /// The running mean of the layer that is being added, and its weight.
        Vector4 layerMean;
        Vector4 layerWeight;

        // For a property that is not made of numbers.
        std::shared_ptr<void> restValue;
        const Node* posedValue = nullptr;
        const Node* shownValue = nullptr;

        void AddNumbers(const ClipTrack& track, float time, float weight);
        void CloseLayer(float weight);
        void ApplyNumbers(bool release);
        void ApplyValue(bool release);
    };

    /// The slot of each track of a clip; null for a track that leads nowhere.
    const std::vector<Slot*>& SlotsOf(const ClipData& clip);
    Slot* Bind(const ClipTrack& track);

    Ref<SceneObject> m_Root;
    std::deque<Slot> m_Slots;
    std::unordered_map<const ClipData*, std::vector<Slot*>> m_SlotsByClip;
};

}
