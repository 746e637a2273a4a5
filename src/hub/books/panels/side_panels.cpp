/*
 * Runs the side tabs of the podium screen. A podium's tap fills the static Videos and Authors
 * lists before it opens the screen; when a card tab is enabled, it compares its list with the one
 * it showed last and rebuilds its cards if they differ. A tapped video card hands its video to the
 * panel, which prepares the player, starts it once it is ready and reports to analytics. The
 * website tab only reports its opening, and the library tab supplies the newsfeed brands.
 */
#include "engine/media/video_player.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/web/web.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/newsfeed/newsfeed_brands.h"

LUM_DESCRIBE(Hub::BookPodium_Videos, Engine::Behaviour,
             Fields(videoDisplayParent, videoDisplayTemplate, videoPlayer, m_VideoPicture),
             Methods(ClosePlayer))
LUM_DESCRIBE(Hub::BookPodium_VideoDisplay, Engine::Behaviour, Fields(title, thumbnail),
             Methods(OnClick))
LUM_DESCRIBE(Hub::BookPodium_Authors, Engine::Behaviour,
             Fields(authorDisplayParent, authorDisplayTemplate))
LUM_DESCRIBE(Hub::BookPodium_Website, Engine::Behaviour)
LUM_DESCRIBE(Hub::BookPodium_Library, Engine::Behaviour, Fields(m_NewsfeedBrands))

namespace Hub {

namespace {

std::string ActiveSceneName() {
    return Scenes::GetActive()->GetName();
}

// Cards stack downwards: with a spacing of 100, index 2 lands at y = -200, while x stays as the
// template set it.
void PlaceCard(const Ref<SceneObject>& card, int index, float spacing) {
    if (const Ref<RectTransform> rect = card->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -spacing * float(index)});
}

void DestroyAll(std::vector<Ref<SceneObject>>& cards) {
    for (const Ref<SceneObject>& card : cards)
        if (card)
            Destroy(card);
    // Both builders take the list's size as the next card's index, so it must be empty before they
    // start.
    cards.clear();
}

}

void BookPodium_Videos::OnEnable() {
    AdobeAnalyticsActions::OnVideoTabOpened(ActiveSceneName(), ZoneEvar);
    // The screen is kept between podiums, so the cards follow whichever opened it last.
    if (m_ShownVideos != Videos || m_Cards.size() != Videos.size())
        BuildCards();
    if (videoPlayer) {
        // OnDisable leaves these listeners in place, so they are removed before being added again;
        // otherwise a second opening would report each completion twice.
        videoPlayer->OnEnded.RemoveAllOf(this);
        videoPlayer->OnEnded.Add(this, &BookPodium_Videos::OnVideoComplete);
        videoPlayer->OnPrepared.RemoveAllOf(this);
        videoPlayer->OnPrepared.Add(this, &BookPodium_Videos::OnVideoPrepared);
    }
}

void BookPodium_Videos::OnDisable() {
    ClosePlayer();
}

void BookPodium_Videos::BuildCards() {
    DestroyAll(m_Cards);
    // The next OnEnable compares against this copy, field by field through Video's defaulted
    // equality.
    m_ShownVideos = Videos;
    for (const Video& video : Videos) {
        const Ref<SceneObject> card = Instantiate(videoDisplayTemplate, videoDisplayParent);
        PlaceCard(card, int(m_Cards.size()), CardSpacing);
        card->GetComponent<BookPodium_VideoDisplay>()->Initialize(video, this);
        m_Cards.push_back(card);
    }
}

void BookPodium_Videos::Play(const Video& video) {
    // Kept because OnVideoComplete gets no argument and needs the title for its report.
    m_CurrentVideo = video;
    if (videoPlayer) {
        // ClosePlayer may have switched this object off, so it comes back on before the player
        // prepares. Playback itself waits for OnVideoPrepared.
        videoPlayer->GetObject()->SetActive(true);
        videoPlayer->SetAddress(video.URL);
        videoPlayer->Prepare();
    }
    AdobeAnalyticsActions::OnBookPodiumVideoPlay(ActiveSceneName(), video.Title, ZoneEvar);
}

void BookPodium_Videos::OnVideoPrepared() {
    if (m_VideoPicture)
        m_VideoPicture->SetTexture(videoPlayer->GetTexture());
    videoPlayer->Play();
}

void BookPodium_Videos::OnVideoComplete() {
    AdobeAnalyticsActions::OnBookPodiumVideoComplete(ActiveSceneName(), m_CurrentVideo.Title,
                                                     ZoneEvar);
}

void BookPodium_Videos::ClosePlayer() {
    if (!videoPlayer)
        return;
    videoPlayer->Stop();
    videoPlayer->GetObject()->SetActive(false);
}

void BookPodium_VideoDisplay::Initialize(const Video& video, Ref<BookPodium_Videos> panel) {
    m_Video = video;
    m_Videos = panel;
    if (title)
        title->SetText(video.Title);
    // Without an address the card keeps the picture of its template.
    if (!video.ThumbnailURL.empty())
        StartRoutine(FetchThumbnail(video.ThumbnailURL));
}

// The address is taken by value because the routine goes on after the call that starts it has
// returned, when a reference could dangle.
Routine BookPodium_VideoDisplay::FetchThumbnail(std::string url) {
    const WebCall call = Web::Get(url);
    co_await call;
    const WebReply& reply = call.GetReply();
    if (reply.HasError()) {
        Log::Error("WWW Error: {}", reply.error);
        co_return;
    }
    const Ref<Texture> picture = Texture::Decode(reply.GetBytes());
    if (!picture) {
        Log::Error("WWW Error: the thumbnail at {} is no picture", url);
        co_return;
    }
    if (thumbnail)
        thumbnail->SetSprite(Sprite::Create(picture));
}

void BookPodium_VideoDisplay::OnClick() {
    if (m_Videos)
        m_Videos->Play(m_Video);
}

void BookPodium_Authors::OnEnable() {
    AdobeAnalyticsActions::OnAuthorTabOpened(ActiveSceneName(), ZoneEVar);
    if (m_ShownAuthors != Authors || m_Cards.size() != Authors.size())
        BuildCards();
}

void BookPodium_Authors::BuildCards() {
    DestroyAll(m_Cards);
    m_ShownAuthors = Authors;
    for (const Ref<AuthorData>& author : Authors) {
        if (!author)
            continue;
        const Ref<SceneObject> card = Instantiate(authorDisplayTemplate, authorDisplayParent);
        // The index counts cards made, not authors seen, so a null between two authors still puts
        // them at positions 0 and 1.
        PlaceCard(card, int(m_Cards.size()), CardSpacing);
        const Ref<BookPodium_AuthorDisplay> display =
            card->GetComponent<BookPodium_AuthorDisplay>();
        display->SetImage(author->Image());
        display->SetName(author->Name());
        display->SetBio(author->Bio());
        m_Cards.push_back(card);
    }
}

void BookPodium_Website::OnEnable() {
    AdobeAnalyticsActions::OnWebsiteTabOpened(ActiveSceneName(), ZoneEVar);
}

// A brand list set on this panel wins over the shared one.
Ref<NewsfeedBrands> BookPodium_Library::GetNewsfeedBrands() const {
    return m_NewsfeedBrands ? m_NewsfeedBrands : NewsfeedBrands::Get();
}

}
