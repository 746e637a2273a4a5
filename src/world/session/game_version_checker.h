#pragma once

#include "backend/requests/http_server_response.h"
#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace World {

/// Lets the game go on unless the server says that this build is too old. An answer that cannot be
/// understood keeps nobody out.
class GameVersionChecker : public Behaviour {
public:
    Event<> m_OnVersionMatchEvent;

    void OnUpdateClicked() const;

    /// Compares the parts that `required` has; one that `local` lacks counts as 0. None when a part
    /// is no number.
    static std::optional<bool> IsVersionMatch(std::string_view local, std::string_view required);

private:
    void OnCreate() override;
    void OnReply(const HttpServerResponse& response);

    Ref<SceneObject> m_VersionMismatchContainer;
    Ref<Text> m_VersionMismatchText;
    /// Where the update button leads; when empty, to the game's page in the store.
    std::string m_UpdateAddress;

    LUM_TYPE(GameVersionChecker)
};

}
