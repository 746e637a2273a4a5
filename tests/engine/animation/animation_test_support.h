#pragma once

#include "engine/animation/animator/animator.h"
#include "support/engine_test.h"

/// A component with one field of each kind, which notes the clip events that reach it.
class ClipProbe : public Behaviour {
public:
    void Note(const std::string& text) { notes.push_back(text); }
    void Vanish() { DestroyNow(GetObject()); }

    float amount = 0;
    int count = 0;
    Color tint;
    std::string label = "rest";
    std::vector<float> weights{0, 0};
    std::vector<std::string> notes;
    int changes = 0;

private:
    void OnFieldsChanged() override { ++changes; }

    LUM_TYPE(ClipProbe)
};

class AnimationTest : public EngineTest {
protected:
    /// An object with a probe, the children Body/Arm, and `component` with the given fields.
    template <class T>
    Ref<T> SpawnWith(std::string_view fields) {
        m_Root = Spawn(
            fmt::format("{{name: Root, children: [{{name: Body, position: [0, 2, 0], "
                        "children: [{{name: Arm}}]}}], components: {{ClipProbe: {{}}, {}: {}}}}}",
                        T::StaticType().GetName(), fields));
        m_Probe = m_Root->GetComponent<ClipProbe>();
        m_Body = m_Root->FindChild("Body");
        m_Arm = m_Body->FindChild("Arm");
        return m_Root->GetComponent<T>();
    }

    Ref<Animator> SpawnGraph(std::string_view graph) {
        return SpawnWith<Animator>(fmt::format("{{graph: {}}}", graph));
    }

    /// What the probe has heard since the last call, joined by spaces.
    std::string TakeNotes() {
        return fmt::format("{}", fmt::join(std::exchange(m_Probe->notes, {}), " "));
    }

    Ref<SceneObject> m_Root;
    Ref<SceneObject> m_Body;
    Ref<SceneObject> m_Arm;
    Ref<ClipProbe> m_Probe;
};
