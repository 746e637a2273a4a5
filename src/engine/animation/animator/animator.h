#pragma once

#include "engine/animation/animation_driver.h"
#include "engine/animation/animator/state_behaviour.h"
#include "engine/content/asset.h"

namespace Engine {

class GraphRunner;
struct GraphData;
struct GraphState;

/// States, their clips and the transitions between them, from an `.animator.yaml` file. See
/// docs/content/animation.md.
class AnimatorGraph final : public Asset {
public:
    /// Null if the file was faulty.
    const std::shared_ptr<const GraphData>& GetData() const { return m_Data; }

private:
    void Read(const Node& node, Reader& reader) override;

    std::shared_ptr<const GraphData> m_Data;

    LUM_TYPE(AnimatorGraph)
};

/// Plays an animator graph on its object's tree. Deactivating the object puts the graph back to its
/// start; disabling the component only holds it. Unknown parameters and layers are harmless.
class Animator final : public AnimationDriver {
public:
    /// Any layer that has the state.
    static constexpr int AnyLayer = -1;

    /// After each pose is written and before the events: the moment to bend limbs or turn a head.
    Event<> OnPosed;

    Ref<AnimatorGraph> GetGraph() const { return m_Graph; }
    void SetGraph(Ref<AnimatorGraph> graph);
    /// Back to rest and to the start of the graph. Call it after changing the tree underneath.
    void Rebind();

    /// Stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) { return Math::RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name);
    /// Whether the graph names it.
    bool HasParameter(std::string_view name);

    /// Cuts to a state, unless it is the current one. The pose and the state behaviours follow at
    /// the next step. An unknown state is a warning.
    void Play(const std::string& state) { FadeTo(state, 0); }
    void FadeTo(std::string_view state, float seconds, int layer = AnyLayer);
    /// Cuts to that point of a state, also of the current one.
    void PlayFrom(std::string_view state, float normalizedTime, int layer = AnyLayer);
    /// Jumps within the current state.
    void SetNormalizedTime(float normalizedTime, int layer = 0);

    bool HasState(std::string_view state, int layer = AnyLayer);
    /// The state that was entered last, also while the one before it fades out.
    StateInfo GetState(int layer = 0);
    bool IsFading(int layer = 0);

    int GetLayerCount();
    /// -1 when there is none of that name.
    int FindLayer(std::string_view name);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    /// This animator's state behaviours of one class, in the order of the graph.
    template <class T>
    std::vector<Ref<T>> GetBehaviours() {
        GetRunner();
        std::vector<Ref<T>> found;
        for (const AttachedBehaviour& attached : m_Behaviours) {
            if (const Ref<T> behaviour = attached.behaviour.As<T>()) {
                found.push_back(behaviour);
            }
        }
        return found;
    }

    void CheckContent() override;

private:
    struct AttachedBehaviour {
        const GraphState* state;
        Ref<StateBehaviour> behaviour;
    };

    struct StatePlace {
        const GraphState* state = nullptr;
        int layer = 0;
    };

    void OnDisable() override;
    void Step(float seconds) override;

    /// Made when first needed, so that all methods work before the object is active. Null without
    /// a graph.
    GraphRunner* GetRunner();
    /// Null unless it has that layer.
    GraphRunner* GetRunner(int layer);
    void Load(std::shared_ptr<const GraphData> graph);
    StatePlace FindState(std::string_view name, int layer, bool warn);
    void WritePose(const GraphRunner& runner);
    void TellBehaviours(const GraphState* state, const StateInfo& info,
                        void (StateBehaviour::*hook)(Animator&, const StateInfo&));

    Ref<AnimatorGraph> m_Graph;
    std::shared_ptr<GraphRunner> m_Runner;
    std::vector<AttachedBehaviour> m_Behaviours;
    /// The first layer's state, for the driver to look at.
    std::string m_State;

    LUM_TYPE(Animator)
};

}
