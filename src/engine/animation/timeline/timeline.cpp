/*
 * Reads a timeline file into a clip, the objects to show and the behaviours to run. The clip has
 * to be read first, since `ReadSpan` takes both the word "end" and the upper limit of a span from
 * the clip's length.
 */
#include "engine/animation/timeline/timeline.h"

#include "engine/animation/timeline/timeline_player.h"
#include "engine/content/assets.h"
#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::Timeline, Engine::Asset)
LUM_ASSET_FILES(Engine::Timeline, ".timeline.yaml")

namespace Engine {

void Timeline::Read(const Node& node, Reader&) {
    node.AllowOnly({"name", "address", "labels", "length", "loop", "hold", "ease", "tracks",
                    "events", "show", "behaviours"});
    // Written as a negation so that NaN fails as well.
    if (const Node& length = node.Require("length"); !(length.AsFloat() > 0)) {
        length.Fail("a timeline's length must be above 0");
    }
    m_Clip = ClipData::Read(node);
    m_Holds = node.Find("hold") && node.Require("hold").AsBool();
    if (const Node* show = node.Find("show")) {
        for (const Node& entry : *show) {
            ReadActivation(entry);
        }
    }
    if (const Node* behaviours = node.Find("behaviours")) {
        for (const Node& map : *behaviours) {
            ReadCues(map);
        }
    }
}

TimelineSpan Timeline::ReadSpan(const Node& node) const {
    if (node.IsList() && node.size() == 2) {
        const TimelineSpan span{node[0].AsFloat(),
                                node[1].AsText() == "end" ? GetDuration() : node[1].AsFloat()};
        // With a length of 10, [4, end] becomes 4 to 10, while [4, 4], [-1, 3] and [8, 12] are
        // refused.
        if (span.start >= 0 && span.start < span.end && span.end <= GetDuration()) {
            return span;
        }
    }
    node.Fail("expected [start, end] in seconds, within the timeline's length");
}

void Timeline::ReadActivation(const Node& entry) {
    Activation activation{entry.ScalarHere(entry.GetKey())};
    // The first item tells [2, 5] from [[2, 5], [7, end]]. An empty list goes on to `ReadSpan` and
    // fails there.
    if (entry.size() > 0 && entry[0].IsList()) {
        for (const Node& span : entry) {
            activation.spans.push_back(ReadSpan(span));
        }
    } else {
        activation.spans.push_back(ReadSpan(entry));
    }
    m_Activations.push_back(std::move(activation));
}

void Timeline::ReadCues(const Node& map) {
    const TimelineSpan span = ReadSpan(map.Require("during"));
    // One `during` holds for all the other entries of its map, and each of them becomes a cue.
    for (const Node& entry : map) {
        if (entry.GetKey() != "during") {
            AnimationDriver::RequireAttachmentType(entry, TimelineBehaviour::StaticType());
            m_Cues.push_back({entry, span});
        }
    }
}

}
