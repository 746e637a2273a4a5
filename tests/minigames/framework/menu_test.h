#pragma once

#include "minigames/framework/audio/audio_manager.h"
#include "support/pointer_test.h"

/// The base of tests that work the shared menu templates on a minigame's canvas.
class MenuTest : public PointerTest {
protected:
    void SetUp() override {
        Spawn("from: minigames/framework/audio_manager");
        m_Canvas = Spawn("from: minigames/framework/canvas");
        RunFrames();
    }

    /// `source` is a template's address inside the framework's folder, and any further keys.
    template <class T>
    Ref<T> Make(std::string_view source, Ref<SceneObject> parent = {}) {
        const std::string yaml = fmt::format("{{from: minigames/framework/{}}}", source);
        return Spawn(yaml, parent ? parent : m_Canvas)->GetComponent<T>();
    }

    /// A callback that notes its call.
    Action<> Note(std::string name) {
        return {Forever, [this, name] { m_Calls.push_back(name); }};
    }
    std::vector<std::string> TakeCalls() { return std::exchange(m_Calls, {}); }

    static void Swipe(Vector2 from, Vector2 by) {
        constexpr int Steps = 10;
        Press(from);
        for (int step = 1; step <= Steps; ++step)
            MoveTo(from + by * float(step) / Steps);
        Release();
        RunFor(1);
    }

    Ref<SceneObject> m_Canvas;

private:
    std::vector<std::string> m_Calls;
};
