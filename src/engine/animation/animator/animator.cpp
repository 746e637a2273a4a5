/*
 * Plays a graph of states on the tree under its object. Public calls reach the graph's runner
 * through `GetRunner`, which first reloads if the graph's data has been replaced. Each `Step`
 * advances the runner, blends its layers into one pose, and only then delivers the notices
 * collected on the way, to state behaviours and to clip event receivers. `Load` ties the runner,
 * the behaviours and the poser to one graph, so they change together.
 */
#include "engine/animation/animator/animator.h"

#include "engine/animation/animator/graph_runner.h"
#include "engine/animation/clip/animation_clip.h"
#include "engine/animation/clip/poser.h"
#include "engine/content/assets.h"
#include "engine/content/reader.h"
#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::StateBehaviour, Engine::Object)
LUM_DESCRIBE(Engine::AnimatorGraph, Engine::Asset)
LUM_DESCRIBE(Engine::Animator, Engine::AnimationDriver, Fields(m_Graph), Watched(m_State),
             Methods(SetTrigger, ResetTrigger, Play, Rebind))
LUM_ASSET_FILES(Engine::AnimatorGraph, ".animator.yaml")

namespace Engine {

void AnimatorGraph::Read(const Node& node, Reader& reader) {
    // Built in a local and stored only after every check, so a faulty file leaves the earlier data
    // in place. The fresh allocation is what animators notice as a change.
    GraphData graph = GraphData::Read(node, [&](const Node& name) {
        const auto clip = reader.Read<Ref<AnimationClip>>(name);
        if (!clip) {
            name.Fail("expected the name of a clip");
        }
        return clip->GetData();
    });
    for (const GraphLayer& layer : graph.layers) {
        for (const GraphState& state : layer.states) {
            for (const Node& entry : state.behaviours) {
                AnimationDriver::RequireAttachmentType(entry, StateBehaviour::StaticType());
            }
        }
    }
    m_Data = std::make_shared<GraphData>(std::move(graph));
}

void Animator::SetGraph(Ref<AnimatorGraph> graph) {
    m_Graph = graph;
    // Loads at once, so the new runner and its behaviours exist before the next step.
    GetRunner();
}

void Animator::Rebind() {
    // Uses `m_Runner` directly: a graph not loaded yet has nothing to reset.
    if (m_Runner) {
        m_Runner->Reset();
    }
    ResetPoser();
}

void Animator::SetTrigger(const std::string& name) {
    if (GraphRunner* runner = GetRunner()) {
        // The last argument marks the value as a trigger, unlike the plain value that `SetFloat`
        // stores.
        runner->SetParameter(name, 1, true);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (GraphRunner* runner = GetRunner()) {
        runner->SetParameter(name, value);
    }
}

float Animator::GetFloat(std::string_view name) {
    return GetRunner() ? m_Runner->GetParameter(name) : 0;
}

bool Animator::HasParameter(std::string_view name) {
    return GetRunner() &&
           std::ranges::count(m_Runner->GetGraph()->parameters, name, &GraphParameter::name) > 0;
}

void Animator::FadeTo(std::string_view state, float seconds, int layer) {
    const StatePlace place = FindState(state, layer, true);
    // Fading to the layer's current state does nothing, so this can be called every frame without
    // restarting it. `place.state` is tested first because `m_Runner` may be null when nothing was
    // found.
    if (place.state && place.state != &m_Runner->GetState(place.layer)) {
        m_Runner->Enter(place.layer, *place.state, 0, seconds);
    }
}

void Animator::PlayFrom(std::string_view state, float normalizedTime, int layer) {
    // Unlike `FadeTo`, this enters the state even if it is already playing, and without a fade. A
    // time that is NaN or infinite becomes 0.
    if (const StatePlace place = FindState(state, layer, true); place.state) {
        m_Runner->Enter(place.layer, *place.state,
                        std::isfinite(normalizedTime) ? normalizedTime : 0, 0);
    }
}

void Animator::SetNormalizedTime(float normalizedTime, int layer) {
    // A time that is not finite is ignored here, so the state keeps its place.
    if (GetRunner(layer) && std::isfinite(normalizedTime)) {
        m_Runner->Seek(layer, normalizedTime);
    }
}

bool Animator::HasState(std::string_view state, int layer) {
    return FindState(state, layer, false).state != nullptr;
}

StateInfo Animator::GetState(int layer) {
    return GetRunner(layer) ? m_Runner->GetStateInfo(layer) : StateInfo();
}

bool Animator::IsFading(int layer) {
    return GetRunner(layer) && m_Runner->IsFading(layer);
}

int Animator::GetLayerCount() {
    return GetRunner() ? int(m_Runner->GetGraph()->layers.size()) : 0;
}

int Animator::FindLayer(std::string_view name) {
    // `GetRunner(layer)` gives null past the last layer, or at once without a graph, which ends
    // the search.
    for (int layer = 0; GetRunner(layer); ++layer) {
        if (m_Runner->GetGraph()->layers[layer].name == name) {
            return layer;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) {
    return GetRunner(layer) ? m_Runner->GetLayerWeight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (GetRunner(layer)) {
        m_Runner->SetLayerWeight(layer, Math::Clamp01(weight));
    }
}

void Animator::CheckContent() {
    // Loading the graph also creates its state behaviours, so faults in their fields are logged
    // during this check too.
    if (GetRunner()) {
        for (const std::shared_ptr<const ClipData>& clip : m_Runner->GetGraph()->GetClips()) {
            CheckClip(*clip);
        }
    }
}

void Animator::OnDisable() {
    // Only an inactive object starts the graph over. Disabling just this component keeps its
    // states for when it is enabled again.
    if (m_Runner && !GetObject()->IsActive()) {
        m_Runner->Reset();
    }
}

void Animator::Step(float seconds) {
    if (!GetRunner()) {
        return;
    }
    // Game code runs from the pose on. It may replace the graph, or destroy this component at once.
    const std::shared_ptr<GraphRunner> runner = m_Runner;
    // Tested before each notice, since any handler may destroy this component. The local runner
    // keeps the graph alive that the notices point into, even if a handler sets another one.
    const Ref<Animator> self = this;
    runner->Advance(seconds);
    // Taken before game code runs, so the notices of this step are complete and separate from
    // those that handlers cause.
    const std::vector<GraphRunner::Notice> notices = runner->TakeNotices();
    // The watched name follows layer 0 only.
    m_State = runner->GetState(0).name;
    WritePose(*runner);
    OnPosed.RaiseGuarded();

    using Kind = GraphRunner::Notice::Kind;
    for (const GraphRunner::Notice& notice : notices) {
        if (!self || IsDoomed()) {
            return;
        }
        switch (notice.kind) {
        case Kind::Enter:
            TellBehaviours(notice.state, notice.info, &StateBehaviour::OnEnter);
            break;
        case Kind::Update:
            TellBehaviours(notice.state, notice.info, &StateBehaviour::OnUpdate);
            break;
        case Kind::Exit:
            TellBehaviours(notice.state, notice.info, &StateBehaviour::OnExit);
            break;
        case Kind::ClipEvent:
            Send(*notice.event);
            break;
        }
    }
}

GraphRunner* Animator::GetRunner() {
    const GraphData* wanted = m_Graph ? m_Graph->GetData().get() : nullptr;
    // Compares the data's address and not the asset, so an asset that was read again also causes a
    // reload. The new runner starts afresh, without the parameters set on the old one.
    if (wanted != (m_Runner ? m_Runner->GetGraph().get() : nullptr)) {
        Load(wanted ? m_Graph->GetData() : nullptr);
    }
    return m_Runner.get();
}

GraphRunner* Animator::GetRunner(int layer) {
    // Null for a layer that the graph lacks, which lets callers test the graph and the layer in
    // one go.
    return GetRunner() && m_Runner->HasLayer(layer) ? m_Runner.get() : nullptr;
}

void Animator::Load(std::shared_ptr<const GraphData> graph) {
    // The list is emptied before its behaviours are destroyed, so code that runs meanwhile does
    // not find them in it.
    for (const AttachedBehaviour& attached : std::exchange(m_Behaviours, {})) {
        Destroy(attached.behaviour);
    }
    // Set before the attachments are made, so a `GetRunner` call during their creation sees
    // matching data and does not load again.
    m_Runner = graph ? std::make_shared<GraphRunner>(graph) : nullptr;
    for (const GraphLayer& layer : graph ? graph->layers : std::span<const GraphLayer>()) {
        for (const GraphState& state : layer.states) {
            for (const Node& entry : state.behaviours) {
                const Ref<Object> made = CreateAttachment(entry, StateBehaviour::StaticType());
                // A faulty entry is stored as a null reference, which `TellBehaviours` skips.
                m_Behaviours.push_back({&state, made.As<StateBehaviour>()});
            }
        }
    }
    // The poser still holds tracks looked up for the old graph, so it goes back to rest and is
    // dropped.
    ResetPoser();
}

Animator::StatePlace Animator::FindState(std::string_view name, int layer, bool warn) {
    for (int candidate = 0; GetRunner(candidate); ++candidate) {
        const GraphState* state = m_Runner->GetGraph()->layers[candidate].FindState(name);
        // With `AnyLayer` the lowest layer that has the state wins. If layers 0 and 1 both have
        // `Run`, asking for layer 1 passes over the first and returns 1.
        if (state && (layer == AnyLayer || layer == candidate)) {
            return {state, candidate};
        }
    }
    if (warn) {
        Log::Warning("The animator of '{}' has no state '{}'.", GetName(), name);
    }
    return {};
}

void Animator::WritePose(const GraphRunner& runner) {
    const std::shared_ptr<Poser> poser = GetPoser();
    std::vector<ClipSample> samples;
    for (int layer = 0; runner.HasLayer(layer); ++layer) {
        // The buffer is reused, so the samples of the layer before must go or they would be
        // blended in again.
        samples.clear();
        runner.Sample(layer, samples);
        poser->AddLayer(samples, runner.GetLayerWeight(layer));
    }
    // Applied once after all layers are in, so game code does not see a pose with only some of
    // them.
    poser->Apply(true);
}

void Animator::TellBehaviours(const GraphState* state, const StateInfo& info,
                              void (StateBehaviour::*hook)(Animator&, const StateInfo&)) {
    // Walked by index with the size read each time, since a hook may set another graph and replace
    // the list. States are matched by address, so notices of the old graph then find no behaviour
    // of the new one.
    for (size_t i = 0; i < m_Behaviours.size(); ++i) {
        StateBehaviour* behaviour = m_Behaviours[i].behaviour.Get();
        if (behaviour && m_Behaviours[i].state == state) {
            Guarded([&] { (behaviour->*hook)(*this, info); });
        }
    }
}

}
