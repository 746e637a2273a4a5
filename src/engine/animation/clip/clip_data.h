#pragma once

#include "engine/animation/clip/clip_track.h"

namespace Engine {

/// A method that a clip calls by name on its object.
struct ClipEvent {
    float time = 0;
    Node method;
    /// Null when there is none.
    Node argument;
};

/// The tracks and events of one clip. A position in it is counted in laps: 0 at its start, 1 at its
/// end, and on from there while it loops.
struct ClipData {
    float length = 0;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    /// In time order.
    std::vector<ClipEvent> events;

    /// Reads the clip's own keys of `map` and leaves the others to the caller.
    static ClipData Read(const Node& map);

    /// The second of the clip that is shown at `laps`.
    float TimeAt(double laps) const;

    /// Appends the events passed on the way between two positions, in the order they are met. Those
    /// exactly at `from` count only when `includeStart` is set.
    void CollectEvents(double from, double to, bool includeStart,
                       std::vector<const ClipEvent*>& passed) const;
};

/// One moment of a clip, and its share of a pose.
struct ClipSample {
    const ClipData* clip = nullptr;
    float time = 0;
    float weight = 1;
};

}
