// Figures: moving_component_ns instantiate_10k_ms

#include "engine/engine.h"
#include "engine/runtime/frame_loop.h"

using namespace Engine;

namespace {

constexpr int Count = 10'000;

// Reads and writes its object's local position on every frame, so the frame figure covers the
// update call and the move of an object with a child and a grandchild.
class Drifter : public Behaviour {
    void OnFrame() override {
        GetObject()->SetLocalPosition(GetObject()->GetLocalPosition() + m_Velocity * Time::Delta());
    }

    Vector3 m_Velocity;
    Ref<SceneObject> m_Arm;

    LUM_TYPE(Drifter)
};

template <class F>
double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}

LUM_DESCRIBE(Drifter, Engine::Behaviour, Fields(m_Velocity, m_Arm))

int main() {
    const Ref<Template> drifter = Template::Parse(R"(
components: {Drifter: {m_Velocity: [1, 0, 0], m_Arm: ./Arm}}
children: [{name: Arm, children: [{name: Hand}]}])");

    // Both figures keep the lowest time seen, so they start at the largest double and the first
    // measurement always replaces it.
    double instantiate = std::numeric_limits<double>::max();
    double frame = instantiate;
    for (int round = 0; round < 5; ++round) {
        const Ref<SceneObject> field = SceneObject::Create("Field");
        instantiate = std::min(instantiate, SecondsOf([&] {
                                   for (int i = 0; i < Count; ++i)
                                       Instantiate(drifter, Vector3(float(i), 0, 0), {}, field);
                               }));
        // Over five rounds this takes the best of 500 single frames.
        for (int i = 0; i < 100; ++i)
            frame = std::min(frame, SecondsOf([] { FrameLoop::RunFrames(1); }));
        // The field goes before the next round, so each round times 10,000 objects and not a
        // growing pile.
        DestroyNow(field);
        FrameLoop::RunFrames(1);
    }
    // The whole frame is shared among the objects: a 1 ms frame over 10,000 of them prints 100 ns.
    fmt::print("moving_component_ns {:.1f} ns\n", frame / Count * 1e9);
    fmt::print("instantiate_10k_ms {:.1f} ms\n", instantiate * 1e3);
}
