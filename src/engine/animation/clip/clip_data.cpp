/*
 * Turns the written form of a clip into tracks and time-ordered events, and works out which events
 * a move through the clip passes. ClipData::Read settles the length and the loop flag first,
 * because a spread list takes its key times from the length and smooth curves depend on the loop
 * flag. For each track the name gives the property and the channels meant, and the keys then
 * narrow those channels. Bad input is reported through Fail on the node concerned.
 */
#include "engine/animation/clip/clip_data.h"

#include "engine/object/enums.h"
#include "engine/render/palette.h"

namespace Engine {

namespace {

constexpr unsigned AllChannels = (1 << ClipTrack::MaxChannels) - 1;
constexpr std::string_view EaseKey = "ease";
/// The length of a clip that spreads a list of keys and says nothing more.
constexpr float UsualLength = 1;

// A missing node takes the fallback, which is how a track inherits the clip's own ease. "Linear"
// is not a kind of its own but an Eased one.
Interpolation ReadInterpolation(const Node* node, Interpolation fallback) {
    if (!node) {
        return fallback;
    }
    const std::string& name = node->AsText();
    if (name == "Smooth" || name == "Step") {
        return {name == "Step" ? Interpolation::Kind::Step : Interpolation::Kind::Smooth};
    }
    const std::optional<Ease> ease = ParseEnum<Ease>(name);
    if (!ease) {
        node->Fail(
            fmt::format("'{}' is not Smooth, Step, Linear or an ease such as OutBack", name));
    }
    return {Interpolation::Kind::Eased, *ease};
}

float ReadTime(const Node& entry) {
    const float time = entry.ScalarHere(entry.GetKey()).AsFloat();
    // Written as a negated >= so that NaN is refused as well.
    if (!(time >= 0) || std::isinf(time)) {
        entry.Fail("a time must be 0 or more seconds");
    }
    return time;
}

bool IsFlag(const Node& node) {
    return node.IsScalar() && (node.AsText() == "true" || node.AsText() == "false");
}

bool IsListOfNumbers(const Node& node) {
    return node.IsList() && node.size() > 0 && std::ranges::all_of(node, &Node::IsNumber);
}

/// Fills in the key's numbers and returns the channels that it gives. One number serves them all.
unsigned ReadNumbers(TrackKey& key) {
    const Node& node = key.value;
    if (node.IsNumber() || IsFlag(node)) {
        key.numbers = Vector4::One * (IsFlag(node) ? float(node.AsBool()) : node.AsFloat());
        return AllChannels;
    }
    if (IsListOfNumbers(node) && node.size() <= ClipTrack::MaxChannels) {
        for (size_t channel = 0; channel < node.size(); ++channel) {
            key.numbers[int(channel)] = node[channel].AsFloat();
        }
        // One bit for each number given: [5, 6] yields (1 << 2) - 1 = 3, the first two channels.
        return (1 << node.size()) - 1;
    }
    const std::optional<Color> color =
        node.IsScalar() ? Palette::Parse(node.AsText()) : std::nullopt;
    key.numbers = color.value_or(Color()).ToVector();
    // 0 marks a key that is not made of numbers, such as a text or a list of more than four; its
    // node remains in `value`.
    return color ? AllChannels : 0;
}

/// Splits "+Body.position.y" into the property and the one channel that is meant, if any.
void ReadTarget(std::string_view name, ClipTrack& track) {
    track.isRelative = name.starts_with('+');
    name.remove_prefix(track.isRelative ? 1 : 0);
    track.channels = AllChannels;
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        // The letters form two runs of four, so the remainder maps both to the same channels: 'y'
        // is 1 and gives bit 2, 'g' is 5 and gives 5 % 4 = 1, the same bit. Any other letter stays
        // part of the name.
        const size_t letter = std::string_view("xyzwrgba").find(name.back());
        if (letter != std::string_view::npos) {
            track.channels = 1 << letter % ClipTrack::MaxChannels;
            name.remove_suffix(2);
        }
    }
    track.property = name;
}

/// A whole position or rotation has no use for keys of one number, so three numbers are one value.
bool IsHeldVector(const Node& node) {
    std::string_view field = node.GetKey();
    // Without a dot or plus, npos + 1 wraps to 0 and the whole key is kept. "Body.position" leaves
    // "position", while "position.y" leaves "y", whose list is therefore spread as separate keys.
    field.remove_prefix(field.find_last_of(".+") + 1);
    return (field == "position" || field == "rotation") && IsListOfNumbers(node);
}

bool IsSpread(const Node& track) {
    return track.IsList() && track.size() > 1 && !IsHeldVector(track);
}

// A map gives its own times, a list is spread evenly over the length, and anything else is a
// single key at 0.
std::vector<TrackKey> ReadKeys(const Node& node, float length) {
    std::vector<TrackKey> keys;
    if (node.IsMap()) {
        for (const Node& entry : node) {
            if (entry.GetKey() != EaseKey) {
                keys.push_back({ReadTime(entry), {}, entry});
            }
        }
    } else if (node.IsList() && !IsHeldVector(node)) {
        // Five items over 1 second lie 0.25 apart, at 0 to 1. A single item gets spacing 0, which
        // avoids a division by zero, and the minimum below stops rounding from pushing the last
        // key past the end.
        const float spacing = IsSpread(node) ? length / float(node.size() - 1) : 0;
        for (const Node& item : node) {
            keys.push_back({std::min(spacing * float(keys.size()), length), {}, item});
        }
    } else {
        keys.push_back({0, {}, node});
    }
    if (keys.empty()) {
        node.Fail("a track needs at least one key");
    }
    // A map may list its times in any order, but SetKeys needs them sorted. Keys at equal times
    // keep their written order.
    std::ranges::stable_sort(keys, {}, &TrackKey::time);
    return keys;
}

ClipTrack ReadTrack(const Node& node, const ClipData& clip, Interpolation interpolation) {
    ClipTrack track;
    ReadTarget(node.GetKey(), track);
    std::vector<TrackKey> keys = ReadKeys(node, clip.length);
    for (TrackKey& key : keys) {
        // Only channels that every key gives survive. One text among the keys brings the mask to
        // 0, and the whole track counts as not made of numbers.
        track.channels &= ReadNumbers(key);
    }
    // A flag cannot be blended, so a first key of true or false forces steps, whatever ease is
    // written.
    if (IsFlag(keys.front().value)) {
        interpolation = {Interpolation::Kind::Step};
    } else if (node.IsMap()) {
        interpolation = ReadInterpolation(node.Find(EaseKey), interpolation);
    }
    // The channels must be final by now, because SetKeys builds curves only for those that are
    // set.
    track.SetKeys(std::move(keys), interpolation, clip.loops);
    return track;
}

/// `Method`, `{Method: argument}`, or a list of these.
void ReadEventsAt(float time, const Node& calls, std::vector<ClipEvent>& events) {
    for (const Node* call : calls.OneOrMany()) {
        if (!call->IsMap()) {
            events.push_back({time, call->ScalarHere(call->AsText())});
            continue;
        }
        for (const Node& argument : *call) {
            events.push_back({time, argument.ScalarHere(argument.GetKey()), argument});
        }
    }
}

/// The time of the last key or event that has one.
float ImpliedLength(const Node* tracks, const Node* events) {
    float length = 0;
    bool spreads = false;
    const auto cover = [&](const Node& timed) {
        for (const Node& entry : timed) {
            // "end" stands for the length that is being worked out here, so it cannot contribute
            // to it.
            if (entry.GetKey() != EaseKey && entry.GetKey() != "end") {
                length = std::max(length, ReadTime(entry));
            }
        }
    };
    for (const Node& track : tracks ? tracks->Items() : std::span<const Node>()) {
        spreads |= IsSpread(track);
        if (track.IsMap()) {
            cover(track);
        }
    }
    // Decided before the events are looked at. Otherwise an event at 0.4 would squeeze a spread
    // list into 0.4 seconds; this way the length is 1, and only a later event extends it.
    if (spreads && length == 0) {
        length = UsualLength;
    }
    if (events) {
        cover(*events);
    }
    return length;
}

}

ClipData ClipData::Read(const Node& map) {
    const Node* tracks = map.Find("tracks");
    const Node* events = map.Find("events");
    const Node* length = map.Find("length");
    const Node* loop = map.Find("loop");

    ClipData clip;
    clip.length = length ? length->AsFloat() : ImpliedLength(tracks, events);
    clip.loops = loop && loop->AsBool();
    if (!(clip.length >= 0)) {
        map.Fail("a clip's length must be 0 or more seconds");
    }
    const Interpolation interpolation = ReadInterpolation(map.Find(EaseKey), {});
    for (const Node& track : tracks ? tracks->Items() : std::span<const Node>()) {
        clip.tracks.push_back(ReadTrack(track, clip, interpolation));
    }
    for (const Node& entry : events ? events->Items() : std::span<const Node>()) {
        const float time = entry.GetKey() == "end" ? clip.length : ReadTime(entry);
        if (time > clip.length) {
            entry.Fail("this event lies beyond the end of its clip");
        }
        ReadEventsAt(time, entry, clip.events);
    }
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

// In a loop of 2 seconds, 2.25 laps show 0.5 s and -0.25 laps show 1.5 s. Exactly 1 lap shows 0 in
// a loop, but the end otherwise.
float ClipData::TimeAt(double laps) const {
    return length * float(loops ? laps - std::floor(laps) : std::clamp(laps, 0.0, 1.0));
}

// Visits each lap touched and places every event at lap + time / length. With length 2, an event
// at 0.5 s lies at 0.25 and 1.25, so going from 0.9 to 1.3 passes it once. The pointers refer to
// `events` and last only as long as it stays unchanged.
void ClipData::CollectEvents(double from, double to, bool includeStart,
                             std::vector<const ClipEvent*>& passed) const {
    if (events.empty()) {
        return;
    }
    const bool repeats = loops && length > 0;
    const bool forward = to >= from;
    const int step = forward ? 1 : -1;
    // Forward, a position on a seam belongs to the lap that it begins; backward, to the one it
    // ends.
    const auto lapOf = [&](double laps) {
        // At position 1, forward gives lap 1 and backward gives ceil(1) - 1 = lap 0. A clip that
        // does not repeat has just lap 0.
        return repeats ? int64_t(forward ? std::floor(laps) : std::ceil(laps) - 1) : 0;
    };
    for (int64_t lap = lapOf(from); lap != lapOf(to) + step; lap += step) {
        for (size_t i = 0; i < events.size(); ++i) {
            const ClipEvent& event = events[forward ? i : events.size() - 1 - i];
            const double place = double(lap) + (length > 0 ? double(event.time) / length : 0);
            // The start is left out and the end counts, so consecutive moves that share a position
            // do not pass an event twice. Multiplying by `step` turns the comparisons round for
            // backward play.
            const bool isAhead = (place - from) * step > 0 || (includeStart && place == from);
            if (isAhead && (to - place) * step >= 0) {
                passed.push_back(&event);
            }
        }
    }
}

}
