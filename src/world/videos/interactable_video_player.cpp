/*
 * Opens the video screen when a prop is used, and gives it a clip once it has opened: at once if
 * there is an address, otherwise after the server has turned the id into one. Failures end as a
 * message on that same screen. The analytics component works by itself and only listens for uses
 * of its own prop.
 */
#include "world/videos/interactable_video_player.h"

#include "backend/requests/social/newsfeed_requests.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/video/video_player_screen.h"
#include "ui/screens/event_ui_screen.h"
#include "world/interaction/player_interactable.h"

LUM_DESCRIBE(World::InteractableVideoPlayer, Engine::Behaviour,
             Fields(m_VideoPlayerUI, m_VideoURL, m_BrightcoveVideoID))
LUM_DESCRIBE(World::InteractableWCCAnalytics, Engine::Behaviour,
             Fields(m_WatchPOI, m_JoinPOI, m_CreatePOI))

namespace World {

namespace Analytics = Hub::AdobeAnalyticsActions;
using VideoScreen = Hub::Play_GenericVideoPlayer_UIScreen;

void InteractableVideoPlayer::OnStart() {
    GetComponent<PlayerInteractable>()->OnInteract_NoParam.Add(this, &Self::PlayVideo);
}

void InteractableVideoPlayer::PlayVideo() {
    Analytics::OnVideoInteractblePlayed(m_BrightcoveVideoID, m_VideoURL);
    // Nothing is played here: the screen's instance is first used in the callback, when it is
    // open.
    m_VideoPlayerUI->Open({}, {this, &Self::OnScreenOpened});
}

void InteractableVideoPlayer::OnScreenOpened() {
    // The address wins if both are set, and the server is asked only when there is an id alone.
    if (!m_VideoURL.empty())
        VideoScreen::Instance()->PlayVideo(m_VideoURL);
    else if (m_BrightcoveVideoID.empty())
        VideoScreen::Instance()->DisplayError("No video URL provided!");
    else
        SendRequest<HttpServerRequest_Newsfeed_GetBrightcoveVideo>({this, &Self::OnAddressReturned},
                                                                   m_BrightcoveVideoID);
}

void InteractableVideoPlayer::OnAddressReturned(const ServerRequest&,
                                                const ServerResponse& response) {
    // The player may have closed the screen while the request was under way, and then the answer
    // is dropped.
    if (!m_VideoPlayerUI->IsOpen())
        return;
    const Ref<VideoScreen> screen = VideoScreen::Instance();
    // Any other type of response counts as a failure. The one for players without an account is
    // told apart by the server's exact wording, so a change there would lead to the general
    // message.
    if (const auto* video = response->As<HttpServerResponse_Newsfeed_GetBrightcoveVideo>())
        screen->PlayVideo(video->URL);
    else if (response->Body.find("Authorization header isn't set, login to obtain user token") !=
             std::string::npos)
        screen->DisplayError("Please register an account to watch this video.");
    else
        screen->DisplayError("Could not load video, please try again later.");
}

void InteractableWCCAnalytics::OnStart() {
    GetComponent<PlayerInteractable>()->OnInteract_NoParam.Add(this, &Self::FireAnalytics);
}

void InteractableWCCAnalytics::FireAnalytics() {
    // The flags are independent: a prop with two of them set sends two reports for each use.
    if (m_WatchPOI)
        Analytics::OnWCCWatchPOI();
    if (m_JoinPOI)
        Analytics::OnWCCJoinPOI();
    if (m_CreatePOI)
        Analytics::OnWCCCreatePOI();
}

}
