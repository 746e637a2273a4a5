#pragma once

#include "backend/requests/server_callback.h"

namespace Ui {
class vyxEventUI_ScreenObject;
}

namespace World {

/// Streams a video on the video screen when the prop is used: from an address, or else one that
/// the server knows by its id.
class InteractableVideoPlayer : public Behaviour {
public:
    void PlayVideo();

private:
    void OnStart() override;
    void OnScreenOpened();
    void OnAddressReturned(const ServerRequest& request, const ServerResponse& response);

    Ref<vyxEventUI_ScreenObject> m_VideoPlayerUI;
    std::string m_VideoURL;
    std::string m_BrightcoveVideoID;

    LUM_TYPE(InteractableVideoPlayer)
};

/// Reports each use of one of the comic club's props.
class InteractableWCCAnalytics : public Behaviour {
    void OnStart() override;
    void FireAnalytics();

    bool m_WatchPOI = false;
    bool m_JoinPOI = false;
    bool m_CreatePOI = false;

    LUM_TYPE(InteractableWCCAnalytics)
};

}
