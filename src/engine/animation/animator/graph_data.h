#pragma once

#include "engine/animation/clip/clip_data.h"

#include <functional>
#include <memory>

namespace Engine {

/// A test of one parameter. Flags and triggers are the numbers 0 and 1.
struct GraphCondition {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    int parameter = 0;
    Test test = Test::NotEqual;
    float threshold = 0;

    bool HoldsFor(float value) const;
};

struct GraphTransition {
    int target = 0;
    /// All must hold.
    std::vector<GraphCondition> conditions;
    /// The lap of the source state at which it is taken; without one it is taken at once.
    std::optional<double> exitLaps;
    float fadeSeconds = 0;
};

/// What a state shows: one clip, or other mixes blended along a parameter.
struct ClipMix {
    std::shared_ptr<const ClipData> clip;
    int parameter = 0;
    /// In the order of their thresholds.
    std::vector<ClipMix> blended;
    /// The value of the parent's parameter at which this mix plays alone.
    float threshold = 0;
};

struct GraphState {
    std::string name;
    std::string tag;
    ClipMix mix;
    float speed = 1;
    bool isReversed = false;
    /// A parameter that multiplies the speed.
    std::optional<int> speedParameter;
    std::vector<GraphTransition> transitions;
    /// A map from the type of each state behaviour to its fields.
    Node behaviours;
};

struct GraphLayer {
    std::string name;
    float weight = 1;
    std::vector<GraphState> states;
    int start = 0;
    /// Taken from any state, ahead of the state's own.
    std::vector<GraphTransition> transitions;

    const GraphState* FindState(std::string_view stateName) const;
};

struct GraphParameter {
    std::string name;
    float value = 0;
    /// Set as a trigger: the transition that uses it clears it.
    bool isLatched = false;
};

/// The states and transitions of an animator graph. Never changes once it is read.
struct GraphData {
    using ClipLoader = std::function<std::shared_ptr<const ClipData>(const Node& name)>;

    /// Every parameter that the graph names, with its first value.
    std::vector<GraphParameter> parameters;
    std::vector<GraphLayer> layers;

    static GraphData Read(const Node& map, const ClipLoader& loadClip);

    /// Every clip once, in the order of the states.
    std::vector<std::shared_ptr<const ClipData>> GetClips() const;
};

}
