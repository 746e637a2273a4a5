#pragma once

#include "backend/server/api_environment.h"
#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace Hub {

/// A developer's panel that points the web API at one of the four environments. It hides itself.
class APIEnvironmentSelector : public Behaviour {
public:
    void SetEnvironmentToDev() { SetEnvironment(APIEnvironment::Dev); }
    void SetEnvironmentToQA() { SetEnvironment(APIEnvironment::QA); }
    void SetEnvironmentToLive() { SetEnvironment(APIEnvironment::Live); }
    void SetEnvironmentToPerf() { SetEnvironment(APIEnvironment::Perf); }
    void UpdateTextField();

private:
    void OnCreate() override;
    void SetEnvironment(APIEnvironment environment);

    /// Optional.
    Ref<Text> m_CurrentEnvironmentTextField;
    /// The button that shows the panel; only developer builds keep it.
    Ref<SceneObject> m_RevealButton;

    LUM_TYPE(APIEnvironmentSelector)
};

}
