#pragma once

#include "engine/animation/animator/graph_data.h"
#include "engine/animation/animator/state_info.h"

namespace Engine {

/// Runs one animator graph: parameters, current states and fades. It touches no scene. What happens
/// on the way is collected as notices, so that game code never runs in the middle of a step.
class GraphRunner {
public:
    struct Notice {
        enum class Kind { Enter, Update, Exit, ClipEvent };

        Kind kind = Kind::Enter;
        const GraphState* state = nullptr;
        StateInfo info;
        const ClipEvent* event = nullptr;
    };

    explicit GraphRunner(std::shared_ptr<const GraphData> graph);

    const std::shared_ptr<const GraphData>& GetGraph() const { return m_Graph; }

    /// Back to the first states, weights and parameter values, without notices.
    void Reset();

    /// A name that the graph does not use is remembered and has no effect.
    void SetParameter(std::string_view name, float value, bool latch = false);
    float GetParameter(std::string_view name) const;

    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(m_Layers); }
    float GetLayerWeight(int layer) const { return m_Layers[layer].weight; }
    void SetLayerWeight(int layer, float weight) { m_Layers[layer].weight = weight; }

    /// The state that was entered last, also while the one before it fades out.
    const GraphState& GetState(int layer) const { return *m_Layers[layer].passes.back().state; }
    StateInfo GetStateInfo(int layer) const;
    bool IsFading(int layer) const { return m_Layers[layer].passes.size() > 1; }

    void Enter(int layer, const GraphState& state, double laps, float fadeSeconds);
    /// Moves within the current state, passing no events.
    void Seek(int layer, double laps);
    void Advance(float seconds);

    /// The clips that make up the layer's pose now. Their weights add up to 1.
    void Sample(int layer, std::vector<ClipSample>& samples) const;
    std::vector<Notice> TakeNotices() { return std::exchange(m_Notices, {}); }

private:
    /// One stay in a state.
    struct Pass {
        const GraphState* state = nullptr;
        double laps = 0;
        float fadeSeconds = 0;
        float age = 0;
        bool hasMoved = false;

        float GetFadeIn() const { return age < fadeSeconds ? age / fadeSeconds : 1; }
        double PlaceInClip(double at) const { return state->isReversed ? 1 - at : at; }
    };

    struct Layer {
        /// The current one is last; those before it are fading out.
        std::vector<Pass> passes;
        float weight = 1;
        bool hasBegun = false;
    };

    struct Exit {
        const GraphTransition* transition = nullptr;
        double laps = 0;
    };

    void Begin(int layer);
    void AdvanceLayer(int layer, double seconds);
    void MoveTo(int layer, double laps, double seconds);
    void Notify(Notice::Kind kind, int layer);

    bool Holds(const GraphTransition& transition) const;
    bool IsOpen(const GraphTransition& fromAnyState, int layer) const;
    const GraphTransition* FindImmediateTransition(int layer) const;
    Exit FindNextExit(int layer) const;
    void Take(const GraphTransition& transition, int layer);

    template <class Visit>
    void ForEachClip(const ClipMix& mix, float weight, const Visit& visit) const;
    const ClipData& GetLeadingClip(const GraphState& state) const;
    float GetClipLength(const GraphState& state) const;
    float GetSpeed(const GraphState& state) const;
    double GetLapsPerSecond(const GraphState& state) const;

    std::shared_ptr<const GraphData> m_Graph;
    std::vector<GraphParameter> m_Parameters;
    std::vector<Layer> m_Layers;
    std::vector<Notice> m_Notices;
};

}
