#pragma once

#include "engine/animation/clip/clip_data.h"
#include "engine/content/asset.h"

namespace Engine {

/// A stretch of a timeline, in seconds.
struct TimelineSpan {
    float start = 0;
    float end = 0;
};

/// A cut-scene, from a `.timeline.yaml` file: a clip that also shows objects and runs behaviours
/// over stretches of its time. See docs/content/animation.md.
class Timeline final : public Asset {
public:
    /// An object that is active during its spans and inactive between them.
    struct Activation {
        Node path;
        std::vector<TimelineSpan> spans;
    };

    /// A `Type: {fields}` entry and when it runs.
    struct Cue {
        Node behaviour;
        TimelineSpan span;
    };

    float GetDuration() const { return m_Clip.length; }
    /// Its own tracks and events.
    const ClipData& GetClip() const { return m_Clip; }
    const std::vector<Activation>& GetActivations() const { return m_Activations; }
    const std::vector<Cue>& GetCues() const { return m_Cues; }
    /// Whether it stays on its last moment, still playing, instead of stopping there.
    bool Holds() const { return m_Holds; }
    bool Loops() const { return m_Clip.loops; }

private:
    void Read(const Node& node, Reader& reader) override;
    TimelineSpan ReadSpan(const Node& node) const;
    void ReadActivation(const Node& entry);
    void ReadCues(const Node& map);

    ClipData m_Clip;
    std::vector<Activation> m_Activations;
    std::vector<Cue> m_Cues;
    bool m_Holds = false;

    LUM_TYPE(Timeline)
};

}
