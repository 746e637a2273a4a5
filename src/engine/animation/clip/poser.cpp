/*
 * Blends clip samples into one pose per bound property and writes the poses out. `AddLayer` finds
 * a clip's slots, gathers a weighted mean for each channel and folds it into the slot's pose, so
 * later layers lie over earlier ones. `Apply` writes the result and clears the posed marks, which
 * makes the next `AddLayer` start again from rest. Properties without channels are not mixed: they
 * keep one wanted value and the rest value to go back to.
 */
#include "engine/animation/clip/poser.h"

#include "engine/object/action.h"

namespace Engine {

namespace {

/// What cannot be blended changes over when its clip gains this weight.
constexpr float ChangeOverWeight = 0.5f;

// A share of 1 or more gives `to` itself, so the first weighted sample of a layer, whose share is
// weight / weight, does not depend on what the mean held before.
float Mix(float from, float to, float share, bool isAngle) {
    if (share >= 1) {
        return to;
    }
    return isAngle ? Math::LerpAngle(from, to, share) : Math::Lerp(from, to, share);
}

}

void Poser::Slot::AddNumbers(const ClipTrack& track, float time, float weight) {
    const unsigned channels = track.channels & property.GetChannels();
    // The property is read only when a channel is about to be taken hold of; that reading becomes
    // its rest.
    const Vector4 current = channels & ~held ? property.ReadNumbers() : rest;
    for (int channel = 0; channel < ClipTrack::MaxChannels; ++channel) {
        const unsigned bit = 1 << channel;
        if (!(channels & bit)) {
            continue;
        }
        if (!(held & bit)) {
            rest[channel] = current[channel];
        }
        // The first touch since the last `Apply` starts from rest, not from the last pose, or
        // relative tracks would pile up frame after frame.
        if (!(posed & bit)) {
            pose[channel] = rest[channel];
        }
        const float value = track.Sample(channel, time) + (track.isRelative ? pose[channel] : 0);
        layerWeight[channel] += weight;
        // Running mean: 10 at weight 0.25, then 20 at 0.75, gives 10 and then Mix(10, 20, 0.75 /
        // 1) = 17.5.
        layerMean[channel] =
            Mix(layerMean[channel], value, weight / layerWeight[channel], property.IsAngles());
    }
    held |= channels;
    posed |= channels;
}

void Poser::Slot::CloseLayer(float weight) {
    for (int channel = 0; channel < ClipTrack::MaxChannels; ++channel) {
        if (layerWeight[channel] > 0) {
            pose[channel] = Mix(pose[channel], layerMean[channel], layerWeight[channel] * weight,
                                property.IsAngles());
        }
    }
    // The mean itself needs no reset, since the next layer's first weighted sample replaces it.
    layerWeight = {};
}

void Poser::Slot::ApplyNumbers(bool release) {
    const unsigned shown = std::exchange(posed, 0);
    // A released channel also loses its held bit, so the next clip that takes it reads a new rest.
    const unsigned released = release ? held & ~shown : 0;
    held &= ~released;
    if (!(shown | released) || !property.IsAlive()) {
        return;
    }
    // Read afresh, so that channels which no clip sets or releases are written back as they are.
    Vector4 numbers = property.ReadNumbers();
    for (int channel = 0; channel < ClipTrack::MaxChannels; ++channel) {
        if ((shown | released) >> channel & 1) {
            numbers[channel] = shown >> channel & 1 ? pose[channel] : rest[channel];
        }
    }
    property.WriteNumbers(numbers);
}

void Poser::Slot::ApplyValue(bool release) {
    const Node* wanted = std::exchange(posedValue, nullptr);
    if (wanted == shownValue || (!wanted && !release) || !property.IsAlive()) {
        return;
    }
    // Rest is read only when no clip value was showing; going from one clip value to another keeps
    // the first rest.
    if (!std::exchange(shownValue, wanted)) {
        restValue = property.ReadValue();
    }
    Guarded([&] { property.WriteValue((wanted ? property.Parse(*wanted) : restValue).get()); });
}

void Poser::AddLayer(std::span<const ClipSample> samples, float weight) {
    if (weight <= 0) {
        return;
    }
    const ClipSample* heaviest =
        std::to_address(std::ranges::max_element(samples, {}, &ClipSample::weight));
    for (const ClipSample& sample : samples) {
        const std::vector<Slot*>& slots = SlotsOf(*sample.clip);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i] || !slots[i]->property.IsAlive()) {
                continue;
            }
            const ClipTrack& track = sample.clip->tracks[i];
            if (slots[i]->property.GetChannels()) {
                slots[i]->AddNumbers(track, sample.time, sample.weight);
            } else if (&sample == heaviest && weight >= ChangeOverWeight) {
                slots[i]->posedValue = &track.SampleValue(sample.time);
            }
        }
    }
    for (Slot& slot : m_Slots) {
        slot.CloseLayer(weight);
    }
}

void Poser::Apply(bool releaseOthers) {
    // By index: game code that runs in here may pose again and bind further slots.
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].property.GetChannels()) {
            m_Slots[i].ApplyNumbers(releaseOthers);
        } else {
            m_Slots[i].ApplyValue(releaseOthers);
        }
    }
}

const std::vector<Poser::Slot*>& Poser::SlotsOf(const ClipData& clip) {
    const auto [entry, isNew] = m_SlotsByClip.try_emplace(&clip);
    // Null slots are stored too, which keeps the list in step with `clip.tracks` index for index.
    if (isNew) {
        for (const ClipTrack& track : clip.tracks) {
            entry->second.push_back(Bind(track));
        }
    }
    return entry->second;
}

Poser::Slot* Poser::Bind(const ClipTrack& track) {
    std::optional<AnimatedProperty> property = AnimatedProperty::Find(*m_Root, track.property);
    if (!property) {
        return nullptr;
    }
    // Clips that move the same property share one slot, which is what lets them blend. The deque
    // keeps earlier slot pointers valid when it grows at the end.
    for (Slot& slot : m_Slots) {
        if (slot.property.IsSameAs(*property)) {
            return &slot;
        }
    }
    return &m_Slots.emplace_back(Slot{std::move(*property)});
}

}
