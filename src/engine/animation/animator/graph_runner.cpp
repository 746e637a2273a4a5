/*
 * Plays a graph as one list of passes per layer, where the last pass is the current state and the
 * earlier ones are still fading out. For each layer, Advance takes at most one immediate
 * transition, then spends the step's time while stopping at timed exits. Sample afterwards turns
 * the passes into weighted clips. Parameters are shared by all layers, so a trigger that one layer
 * uses is already cleared when the next one looks. Notices pile up in order until TakeNotices
 * fetches them.
 */
#include "engine/animation/animator/graph_runner.h"

namespace Engine {

namespace {

/// Stands in for the length of a state that takes no time.
constexpr float ShortestLength = 0.0001f;
/// Ends a step that circles through states of no length.
constexpr int MaxExitsPerStep = 256;
/// A state whose end is this close, in seconds, has reached it: frame times never add up exactly.
constexpr double TimeSlack = 0.00001;

}

// Walks a mix down to its clips and splits the weight on the way. With thresholds 0 and 2 and a
// value of 0.5, the share is 0.25, so the lower mix gets 0.75 of the weight and the upper one
// 0.25. Needs a sorted list with at least one entry.
template <class Visit>
void GraphRunner::ForEachClip(const ClipMix& mix, float weight, const Visit& visit) const {
    // Parts without weight are skipped entirely, so they add no samples and no length.
    if (weight <= 0) {
        return;
    }
    if (mix.clip) {
        visit(*mix.clip, weight);
        return;
    }
    const float value = m_Parameters[mix.parameter].value;
    const auto above = std::ranges::upper_bound(mix.blended, value, {}, &ClipMix::threshold);
    // Below the first threshold, and from the last one on, both sides are the same entry, which
    // then plays alone.
    const ClipMix& low = above == mix.blended.begin() ? *above : *(above - 1);
    const ClipMix& high = above == mix.blended.end() ? low : *above;
    const float share = Math::InverseLerp(low.threshold, high.threshold, value);
    ForEachClip(low, weight * (1 - share), visit);
    ForEachClip(high, weight * share, visit);
}

GraphRunner::GraphRunner(std::shared_ptr<const GraphData> graph) : m_Graph(std::move(graph)) {
    Reset();
}

// The parameters are copied because the graph is shared and constant. Each layer gets one pass at
// once, so `passes.back()` is valid from here on; the Enter notice of that first state waits for
// Begin.
void GraphRunner::Reset() {
    m_Parameters = m_Graph->parameters;
    m_Notices.clear();
    m_Layers.clear();
    for (const GraphLayer& layer : m_Graph->layers) {
        m_Layers.push_back({{Pass{&layer.states[layer.start]}}, layer.weight});
    }
}

void GraphRunner::SetParameter(std::string_view name, float value, bool latch) {
    auto parameter = std::ranges::find(m_Parameters, name, &GraphParameter::name);
    if (parameter == m_Parameters.end()) {
        // Appended at the end, since the conditions of the graph refer to parameters by index.
        parameter = m_Parameters.insert(parameter, {std::string(name)});
    }
    // A parameter can multiply a state's speed, so an infinity or NaN would spread into the lap
    // count.
    parameter->value = std::isfinite(value) ? value : 0;
    // A plain set also drops an earlier latch, after which a transition no longer clears the
    // value.
    parameter->isLatched = latch;
}

float GraphRunner::GetParameter(std::string_view name) const {
    const auto parameter = std::ranges::find(m_Parameters, name, &GraphParameter::name);
    return parameter == m_Parameters.end() ? 0 : parameter->value;
}

StateInfo GraphRunner::GetStateInfo(int layer) const {
    const Pass& pass = m_Layers[layer].passes.back();
    const GraphState& state = *pass.state;
    const float speed = std::abs(GetSpeed(state));
    // The length is in seconds at the present speed: a 1.5 second clip at speed 2 reports 0.75. At
    // speed 0 the unscaled length stands in, which avoids dividing by zero.
    const float length = GetClipLength(state) / (speed > 0 ? speed : 1);
    return {state.name, state.tag, layer, length, float(pass.laps), GetLeadingClip(state).loops};
}

void GraphRunner::Enter(int layer, const GraphState& state, double laps, float fadeSeconds) {
    Layer& target = m_Layers[layer];
    // Sent before the passes change, because Notify describes the current state. A start state
    // that is replaced before its first step was never announced, so it gets no Exit either.
    if (target.hasBegun) {
        Notify(Notice::Kind::Exit, layer);
    }
    if (!target.hasBegun || fadeSeconds <= 0) {
        target.passes.clear();
    }
    // With nothing left to fade from, the fade is 0 and the state shows in full at once. Otherwise
    // the pass joins the list, even in the middle of another fade.
    target.passes.push_back({&state, laps, target.passes.empty() ? 0 : fadeSeconds});
    target.hasBegun = true;
    Notify(Notice::Kind::Enter, layer);
}

// The fresh pass replaces the whole list, so a running fade ends and the next move counts as the
// first one.
void GraphRunner::Seek(int layer, double laps) {
    std::vector<Pass>& passes = m_Layers[layer].passes;
    passes = {Pass{passes.back().state, laps}};
}

void GraphRunner::Advance(float seconds) {
    for (int layer = 0; HasLayer(layer); ++layer) {
        Begin(layer);
        // Taken before time passes, so the new state gets the whole step. If that state has an
        // open immediate transition too, it waits for the next step.
        if (const GraphTransition* transition = FindImmediateTransition(layer)) {
            Take(*transition, layer);
        }
        AdvanceLayer(layer, seconds);
        // Comes last, so it tells of the state in which the step ended.
        Notify(Notice::Kind::Update, layer);
    }
}

void GraphRunner::Sample(int layer, std::vector<ClipSample>& samples) const {
    float remaining = 1;
    const std::vector<Pass>& passes = m_Layers[layer].passes;
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        ForEachClip(pass->state->mix, remaining * pass->GetFadeIn(),
                    [&](const ClipData& clip, float weight) {
                        samples.push_back(
                            {&clip, clip.TimeAt(pass->PlaceInClip(pass->laps)), weight});
                    });
        // Each older pass shares what the newer ones leave. With fade-ins of 1, 0.4 and 0.5 from
        // oldest to newest, the weights are 0.3, 0.2 and 0.5. The oldest pass is always fully
        // faded in, so the sum is 1.
        remaining *= 1 - pass->GetFadeIn();
    }
}

void GraphRunner::Begin(int layer) {
    if (!std::exchange(m_Layers[layer].hasBegun, true)) {
        Notify(Notice::Kind::Enter, layer);
    }
}

/// Stops at every timed exit on the way and gives the rest of the time to the next state, so a long
/// frame meets the same states and events as many short ones.
void GraphRunner::AdvanceLayer(int layer, double seconds) {
    for (int exits = 0; exits < MaxExitsPerStep; ++exits) {
        // Fetched anew on each turn, since MoveTo and Take change the list of passes.
        const Pass& pass = m_Layers[layer].passes.back();
        const double rate = GetLapsPerSecond(*pass.state);
        const Exit exit = FindNextExit(layer);
        const double ahead = exit.laps - pass.laps;
        // An exit already reached needs no wait; one ahead is out of reach while the state stands
        // still or runs backward. At lap 0.5 of a 2 second clip, an exit at lap 1 is 0.5 / 0.5 = 1
        // second away.
        const double wait = ahead <= 0 ? 0 : (rate > 0 ? ahead / rate : Math::Infinity);
        if (!exit.transition || wait > seconds + TimeSlack) {
            MoveTo(layer, pass.laps + rate * seconds, seconds);
            return;
        }
        MoveTo(layer, exit.laps, wait);
        Take(*exit.transition, layer);
        // The slack lets `wait` exceed the time left by a little, so the rest is kept from going
        // below zero.
        seconds = std::max(0.0, seconds - wait);
    }
}

// `laps` is the new place of the current pass, while `seconds` moves the older passes and ages the
// fades.
void GraphRunner::MoveTo(int layer, double laps, double seconds) {
    std::vector<Pass>& passes = m_Layers[layer].passes;
    Pass& current = passes.back();
    const ClipData& clip = GetLeadingClip(*current.state);
    // A clip that plays once may have stood at its end for long. Stepping back by 0.25 from lap 5
    // gives 4.75 - 4 = 0.75, so the motion is seen at once; it stops at 0.
    if (!clip.loops && laps < current.laps) {
        // Running backward starts from the clip's end, however long ago that was reached.
        laps = std::max(0.0, laps - std::max(0.0, current.laps - 1));
    }
    std::vector<const ClipEvent*> events;
    // Must run before the laps are updated below, as it needs the old place. A reversed state
    // going from lap 0 to 0.25 covers its clip from 1 to 0.75. Passes that are fading out send no
    // events.
    clip.CollectEvents(current.PlaceInClip(current.laps), current.PlaceInClip(laps),
                       !current.hasMoved, events);
    for (const ClipEvent* event : events) {
        m_Notices.push_back({.kind = Notice::Kind::ClipEvent, .event = event});
    }
    current.hasMoved = true;
    for (Pass& pass : passes) {
        // Older passes keep playing at their own rates while they fade.
        pass.laps = &pass == &current ? laps : pass.laps + GetLapsPerSecond(*pass.state) * seconds;
        pass.age += float(std::abs(seconds));
    }
    // Once the second pass is fully faded in, it hides the first. GetFadeIn returns exactly 1 from
    // then on, so the comparison is reliable.
    while (passes.size() > 1 && passes[1].GetFadeIn() == 1) {
        passes.erase(passes.begin());
    }
}

// Only states with behaviours get these notices. The info is a snapshot, so later moves within the
// same step do not alter it.
void GraphRunner::Notify(Notice::Kind kind, int layer) {
    const GraphState& state = GetState(layer);
    if (!state.behaviours.IsNull()) {
        m_Notices.push_back({kind, &state, GetStateInfo(layer)});
    }
}

bool GraphRunner::Holds(const GraphTransition& transition) const {
    // Without conditions this is true, which is how a purely timed transition passes.
    return std::ranges::all_of(transition.conditions, [&](const GraphCondition& condition) {
        return condition.HoldsFor(m_Parameters[condition.parameter].value);
    });
}

/// A trigger restarts the state that is playing; a flag that merely stays set does not.
bool GraphRunner::IsOpen(const GraphTransition& fromAnyState, int layer) const {
    const auto isTriggered = [&](const GraphCondition& condition) {
        return m_Parameters[condition.parameter].isLatched;
    };
    // States are told apart by address, as both lie in the same graph. A transition without
    // conditions never restarts its own state, since any_of over nothing is false.
    const bool restarts = &m_Graph->layers[layer].states[fromAnyState.target] == &GetState(layer);
    return Holds(fromAnyState) &&
           (!restarts || std::ranges::any_of(fromAnyState.conditions, isTriggered));
}

// The first match wins: the layer's transitions in order, then the state's own. Those with an exit
// lap are left to FindNextExit.
const GraphTransition* GraphRunner::FindImmediateTransition(int layer) const {
    for (const GraphTransition& transition : m_Graph->layers[layer].transitions) {
        if (!transition.exitLaps && IsOpen(transition, layer)) {
            return &transition;
        }
    }
    for (const GraphTransition& transition : GetState(layer).transitions) {
        if (!transition.exitLaps && Holds(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

GraphRunner::Exit GraphRunner::FindNextExit(int layer) const {
    const Pass& pass = m_Layers[layer].passes.back();
    Exit nearest;
    const auto consider = [&](const GraphTransition& transition) {
        double laps = *transition.exitLaps;
        // In a looping clip an exit within the first lap comes round again: for 0.75 at lap 2.9,
        // ceil(2.15) = 3 moves it to 3.75. A later exit, such as 2.5, is counted once from entry.
        if (laps <= 1 && GetLeadingClip(*pass.state).loops) {
            laps += std::max(0.0, std::ceil(pass.laps - laps));
        }
        // An exit already passed is due now, not in the past, so a condition that comes true late
        // still lets the state go.
        laps = std::max(laps, pass.laps);
        // Only a strictly nearer exit replaces the one found, so ties go to the layer's
        // transitions and then to file order.
        if (!nearest.transition || laps < nearest.laps) {
            nearest = {&transition, laps};
        }
    };
    for (const GraphTransition& transition : m_Graph->layers[layer].transitions) {
        if (transition.exitLaps && IsOpen(transition, layer)) {
            consider(transition);
        }
    }
    for (const GraphTransition& transition : pass.state->transitions) {
        if (transition.exitLaps && Holds(transition)) {
            consider(transition);
        }
    }
    return nearest;
}

void GraphRunner::Take(const GraphTransition& transition, int layer) {
    // Uses up the triggers among its conditions, which would otherwise open the transition again.
    // Flags that were set plainly keep their value.
    for (const GraphCondition& condition : transition.conditions) {
        GraphParameter& parameter = m_Parameters[condition.parameter];
        if (std::exchange(parameter.isLatched, false)) {
            parameter.value = 0;
        }
    }
    Enter(layer, m_Graph->layers[layer].states[transition.target], 0, transition.fadeSeconds);
}

/// The heaviest clip of a blend decides whether it loops, and only its events are sent.
const ClipData& GraphRunner::GetLeadingClip(const GraphState& state) const {
    // Equal weights keep the clip visited first, the one with the lower threshold. The full weight
    // of 1 is handed out, so a clip is found as long as every mix leads to one.
    ClipSample leading{.weight = 0};
    ForEachClip(state.mix, 1, [&](const ClipData& clip, float weight) {
        if (weight > leading.weight) {
            leading = {&clip, 0, weight};
        }
    });
    return *leading.clip;
}

// The average by weight: 1 second at 0.75 and 2 seconds at 0.25 give 1.25. Blended clips share one
// lap count, so they stay in step despite their different lengths.
float GraphRunner::GetClipLength(const GraphState& state) const {
    float length = 0;
    ForEachClip(state.mix, 1,
                [&](const ClipData& clip, float weight) { length += clip.length * weight; });
    return length;
}

// Leaves out isReversed, which PlaceInClip handles by mirroring the place, so laps still grow in a
// reversed state. A negative parameter does make them shrink.
float GraphRunner::GetSpeed(const GraphState& state) const {
    return state.speed * (state.speedParameter ? m_Parameters[*state.speedParameter].value : 1);
}

// A 2 second clip at speed 1 gives 0.5. The lower bound keeps an empty clip from dividing by zero.
double GraphRunner::GetLapsPerSecond(const GraphState& state) const {
    return double(GetSpeed(state)) / std::max(GetClipLength(state), ShortestLength);
}

}
