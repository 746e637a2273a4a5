/*
 * Turns the parsed node tree of an animator graph into plain data in which transitions refer to
 * states and parameters by index. GraphData::Read takes the declared parameters first, then the
 * top-level map as the base layer, then the extra layers, and passes them all through one
 * GraphReader that adds to a shared parameter list. Names are resolved while reading, so an
 * unknown target state is reported here and not during play. The other functions are queries on
 * the finished data: testing a condition, finding a state and listing the clips.
 */
#include "engine/animation/animator/graph_data.h"

namespace Engine {

namespace {

using Test = GraphCondition::Test;

// The order matters to ReadCondition, which takes the first symbol that splits the text in two.
// With "<" ahead of "<=", 'Speed <= 1' would split into 'Speed' and '= 1'.
constexpr std::pair<std::string_view, Test> Operators[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater},
};

constexpr std::string_view ClipKeys[] = {"length", "loop", "ease", "tracks", "events"};

std::string_view Trimmed(std::string_view text) {
    // Blank text has no such character, so the prefix is capped at the whole length. Below, npos +
    // 1 then wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The pieces are views into `text`, so its storage must outlive them. There is always at least
// one: the whole text when `word` does not occur, which is how ReadCondition sees that a symbol is
// absent.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view word) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(word)) != text.npos; text.remove_prefix(at + word.size())) {
        pieces.push_back(Trimmed(text.substr(0, at)));
    }
    pieces.push_back(Trimmed(text));
    return pieces;
}

// A scalar or null node also gives the fallback, so callers can pass a rule or a state in its
// short form.
float FloatOr(const Node& map, std::string_view key, float fallback) {
    const Node* node = map.IsMap() ? map.Find(key) : nullptr;
    return node ? node->AsFloat() : fallback;
}

/// Reads one layer at a time into a graph, collecting the parameters that it meets.
class GraphReader {
public:
    GraphReader(GraphData& graph, const GraphData::ClipLoader& loadClip)
        : m_Graph(graph), m_LoadClip(loadClip) {}

    // Adds an unknown name with the value 0, so a graph may use a parameter without declaring it.
    // Indices handed out earlier stay valid because entries are only appended.
    int ParameterNamed(std::string_view name) {
        auto& parameters = m_Graph.parameters;
        const auto index =
            std::ranges::find(parameters, name, &GraphParameter::name) - parameters.begin();
        if (index == std::ssize(parameters)) {
            parameters.push_back({std::string(name)});
        }
        return int(index);
    }

    GraphLayer ReadLayer(const Node& map, float usualFade) {
        // Set before any state is read, since transitions look up their targets here and may name
        // states further down.
        m_States = &map.Require("states");
        m_UsualFade = FloatOr(map, "fade", usualFade);
        if (!m_States->IsMap() || m_States->size() == 0) {
            m_States->Fail("'states' must map at least one name to a state");
        }
        GraphLayer layer{map.GetKey(), FloatOr(map, "weight", 1)};
        // Pushes one state per node, in order. StateNamed relies on this when it returns a node's
        // position as the index of the state.
        for (const Node& node : *m_States) {
            layer.states.push_back(ReadState(node));
            // 'on' is written in the target state but becomes a transition of the layer, leading
            // to this state.
            if (const Node* on = node.IsMap() ? node.Find("on") : nullptr) {
                ReadTransitions(node.ScalarHere(node.GetKey()), *on, layer.transitions);
            }
        }
        if (const Node* start = map.Find("start")) {
            layer.start = StateNamed(*start);
        }
        return layer;
    }

private:
    int StateNamed(const Node& name) const {
        const Node* state = m_States->Find(name.AsText());
        if (!state) {
            name.Fail(fmt::format("there is no state '{}'", name.AsText()));
        }
        return int(state - m_States->Items().data());
    }

    GraphState ReadState(const Node& node) {
        GraphState state{.name = node.GetKey(), .mix = ReadMix(node)};
        if (!node.IsMap()) {
            return state;
        }
        node.AllowOnly({"clip", "blend", "clips", "length", "loop", "ease", "tracks", "events",
                        "speed", "tag", "fade", "on", "to", "then", "behaviours"});
        if (const Node* tag = node.Find("tag")) {
            state.tag = tag->AsText();
        }
        // A number is split into size and direction: -2 gives speed 2 and isReversed. Other text
        // names a parameter and leaves the speed at 1.
        if (const Node* speed = node.Find("speed"); speed && speed->IsNumber()) {
            state.speed = std::abs(speed->AsFloat());
            state.isReversed = speed->AsFloat() < 0;
        } else if (speed) {
            state.speedParameter = ParameterNamed(speed->AsText());
        }
        if (const Node* to = node.Find("to")) {
            for (const Node& rule : *to) {
                ReadTransitions(rule.ScalarHere(rule.GetKey()), rule, state.transitions);
            }
        }
        // Read after 'to', so that a 'to' rule due at the same lap wins: FindNextExit keeps the
        // earlier of two equals. The null rule means no condition and an exit at lap 1.
        if (const Node* then = node.Find("then")) {
            ReadTransitions(*then, Node(), state.transitions);
        }
        if (const Node* behaviours = node.Find("behaviours")) {
            state.behaviours = *behaviours;
        }
        return state;
    }

    // An empty node gives an empty clip and a plain value goes to the loader. A map with 'clip',
    // 'blend' or 'clips' refers to other clips; without them the map is the clip itself.
    ClipMix ReadMix(const Node& node) {
        if (!node.IsMap()) {
            return {node.IsNull() ? std::make_shared<ClipData>() : m_LoadClip(node)};
        }
        const Node* file = node.Find("clip");
        const Node* blend = node.Find("blend");
        if (!file && !blend && !node.Find("clips")) {
            return {std::make_shared<ClipData>(ClipData::Read(node))};
        }
        // Next to a named clip these keys would have no effect, so they are refused instead of
        // being dropped silently.
        for (std::string_view key : ClipKeys) {
            if (const Node* stray = node.Find(key)) {
                stray->Fail(fmt::format("'{}' belongs in the clip that is named here", key));
            }
        }
        return file ? ClipMix{m_LoadClip(*file)} : ReadBlend(node);
    }

    ClipMix ReadBlend(const Node& node) {
        ClipMix mix{.parameter = ParameterNamed(node.Require("blend").AsText())};
        for (const Node& entry : node.Require("clips")) {
            if (entry.IsMap()) {
                entry.AllowOnly({"blend", "clips", "length", "loop", "ease", "tracks", "events"});
            }
            // An entry may be a blend of its own, hence the recursion. Its key is the threshold.
            mix.blended.push_back(ReadMix(entry));
            mix.blended.back().threshold = entry.ScalarHere(entry.GetKey()).AsFloat();
        }
        // GraphRunner::ForEachClip picks an entry without checking for an empty list.
        if (mix.blended.empty()) {
            node.Fail("a blend needs at least one clip");
        }
        // ForEachClip does a binary search over the thresholds, so they must ascend. Equal ones
        // keep their order in the file.
        std::ranges::stable_sort(mix.blended, {}, &ClipMix::threshold);
        return mix;
    }

    /// `rule` is a condition or `{when, after, fade}`. Each side of an "or" is its own transition.
    void ReadTransitions(const Node& target, const Node& rule, std::vector<GraphTransition>& list) {
        GraphTransition common{StateNamed(target)};
        // The closest setting wins: the rule's own fade, then that of the target state, then that
        // of the layer.
        common.fadeSeconds =
            FloatOr(rule, "fade", FloatOr((*m_States)[common.target], "fade", m_UsualFade));
        const Node* when = rule.IsNull() ? nullptr : &rule;
        if (rule.IsMap()) {
            rule.AllowOnly({"when", "after", "fade"});
            when = rule.Find("when");
        }
        // 'Open' alone is taken at once, {when: Open, after: 0.5} waits for half a lap, and {fade:
        // 0.2} waits for the end of the lap.
        if (!when || (rule.IsMap() && rule.Find("after"))) {
            common.exitLaps = FloatOr(rule, "after", 1);
        }
        if (!when) {
            list.push_back(common);
            return;
        }
        // Splitting at "or" first makes "and" bind tighter. 'A and B or C' gives two transitions,
        // one with the conditions A and B and one with C, both with the same target, fade and exit
        // lap.
        for (std::string_view side : SplitAt(when->AsText(), " or ")) {
            list.push_back(common);
            for (std::string_view condition : SplitAt(side, " and ")) {
                list.back().conditions.push_back(ReadCondition(condition, *when));
            }
        }
    }

    GraphCondition ReadCondition(std::string_view text, const Node& place) {
        constexpr std::string_view Negation = "not ";
        for (const auto& [symbol, test] : Operators) {
            // A chained '1 < Speed < 3' falls into three pieces, so it matches no operator and is
            // refused below.
            if (const auto sides = SplitAt(text, symbol); sides.size() == 2) {
                const float threshold = place.ScalarHere(std::string(sides[1])).AsFloat();
                return {ParameterNamed(sides[0]), test, threshold};
            }
        }
        if (text.empty() || text.find_first_of("=<>!&|") != text.npos) {
            place.Fail(
                "a condition reads like 'Open', 'not Open' or 'Speed > 1 and Kind == 2 or Jump'");
        }
        // The threshold stays 0, so 'not Open' holds at exactly 0 and a bare 'Open' at anything
        // else.
        if (text.starts_with(Negation)) {
            return {ParameterNamed(text.substr(Negation.size())), Test::Equal};
        }
        return {ParameterNamed(text), Test::NotEqual};
    }

    // This and the loader are borrowed, so the reader must not outlive either.
    GraphData& m_Graph;
    const GraphData::ClipLoader& m_LoadClip;
    const Node* m_States = nullptr;
    float m_UsualFade = 0;
};

void CollectClips(const ClipMix& mix, std::vector<std::shared_ptr<const ClipData>>& clips) {
    // Clips are compared by address: one that several states share is listed once, while each
    // inline clip counts on its own.
    if (mix.clip && std::ranges::find(clips, mix.clip) == clips.end()) {
        clips.push_back(mix.clip);
    }
    for (const ClipMix& part : mix.blended) {
        CollectClips(part, clips);
    }
}

}

bool GraphCondition::HoldsFor(float value) const {
    switch (test) {
    // The comparison is exact, which suits flags and small whole numbers, as a float holds them
    // without rounding.
    case Test::Equal:
        return value == threshold;
    case Test::NotEqual:
        return value != threshold;
    case Test::Less:
        return value < threshold;
    case Test::LessOrEqual:
        return value <= threshold;
    case Test::Greater:
        return value > threshold;
    case Test::GreaterOrEqual:
        return value >= threshold;
    }
    return false;
}

// The result points into `states`, so it lasts only as long as that list is left alone.
const GraphState* GraphLayer::FindState(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &GraphState::name);
    return found == states.end() ? nullptr : &*found;
}

GraphData GraphData::Read(const Node& map, const ClipLoader& loadClip) {
    map.AllowOnly({"name", "address", "labels", "parameters", "start", "fade", "states", "layers"});
    GraphData graph;
    GraphReader reader(graph, loadClip);
    // Values are stored as numbers, true being 1. A parameter that first turns up in a state or
    // condition starts at 0.
    if (const Node* parameters = map.Find("parameters")) {
        for (const Node& entry : *parameters) {
            const int index = reader.ParameterNamed(entry.GetKey());
            graph.parameters[index].value =
                entry.IsNumber() ? entry.AsFloat() : float(entry.AsBool());
        }
    }
    // The top-level map doubles as the first layer, so its key is replaced by a fixed name.
    graph.layers.push_back(reader.ReadLayer(map, 0));
    graph.layers.front().name = "Base";
    if (const Node* layers = map.Find("layers")) {
        for (const Node& layer : *layers) {
            layer.AllowOnly({"weight", "start", "fade", "states"});
            // An extra layer without a fade of its own falls back to the one at the top of the
            // file.
            graph.layers.push_back(reader.ReadLayer(layer, FloatOr(map, "fade", 0)));
        }
    }
    return graph;
}

std::vector<std::shared_ptr<const ClipData>> GraphData::GetClips() const {
    std::vector<std::shared_ptr<const ClipData>> clips;
    for (const GraphLayer& layer : layers) {
        for (const GraphState& state : layer.states) {
            CollectClips(state.mix, clips);
        }
    }
    return clips;
}

}
