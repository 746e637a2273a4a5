/*
 * Shows a scrolling map by filming island models into a texture and laying a button over the point
 * where each model appears. Creation hooks the screen's events and starts a routine that waits out
 * the frame, frees the stage from the canvas, makes the texture and then places the buttons.
 * Opening and closing the screen switch the stage and swap the music, and the buttons are placed
 * again on opening once the texture exists. The tutorial flags decide which arrow shows, where the
 * map scrolls to and whether the external links appear. A journey leaves either through a scene
 * change or through the server browser.
 */
#include "hub/world_map/map_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/audio/audio_manager.h"
#include "hub/server_browser/server_browser.h"
#include "hub/world_map/map_buttons.h"
#include "world/travel/island_transition_manager.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(Hub::Map_MapManager, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_IslandButtons, m_ExternalLinks, m_IslandMeshs,
                    m_ExternalLinkMeshes, m_Stage, m_islandMeshCamera, m_contentRender,
                    m_PlayerTracker, m_MapScroll, m_CloseMainUIMethod, m_OpenMainUIMethod,
                    m_OpenBrowserMethod, m_Music, m_SelectIslandTutorialArrow,
                    m_TravelIslandTutorialArrow, m_EventAlternateSelectIslandTutorialArrow,
                    m_EventAlternateTravelIslandTutorialArrow),
             Watched(m_InitialisingRenderTexture), Methods(OnQuitButton, ResetSelection))

namespace Hub {

using World::IslandTransitionManager;
using World::TutorialFlags;

namespace {

constexpr float ReferenceHeight = 720;
/// Out of the sight of every other camera.
constexpr Vector3 StagePosition{0, -1500, 0};

}

// The last hook closes the map's screen whenever a transition starts, so LoadIntoScene does not
// have to close it.
void Map_MapManager::OnCreate() {
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Self::OnOpen);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Self::OnClose);
    IslandTransitionManager::OnTransitionStarted.Add(m_ScreenCanvas,
                                                     &vyxEventUI_ScreenCanvas::CloseOwner);
    // The image stays off until BuildPicture has a texture to give it. The screen can open before
    // that, which is why OnOpen tests m_MapRenderTexture.
    m_contentRender->SetEnabled(false);
    StartRoutine(BuildPicture());
}

// SetUpStage takes the stage out of the canvas, so it no longer goes when its former parent does
// and has to be destroyed here along with the texture made in BuildPicture.
void Map_MapManager::OnDestroy() {
    Destroy(m_Stage);
    Destroy(m_MapRenderTexture);
}

// The stage leaves the canvas, whose scale would follow every change of the window.
void Map_MapManager::SetUpStage() {
    // A window 1080 high gives 1080 / 720 = 1.5. The stage and the camera's size both take this
    // factor, so the models keep their share of the view at any height.
    const float scale = float(Screen::GetHeight()) / ReferenceHeight;
    // The parent goes first: the pose and the local scale set next then count in the world, not
    // within the canvas.
    m_Stage->SetParent({});
    m_Stage->SetPose(StagePosition, {});
    m_Stage->SetLocalScale(Vector3::One * scale);
    m_islandMeshCamera->SetSize(scale);
}

// The flag is up for the whole run, so that a change of the rectangle in the meantime does not
// centre a map whose buttons are still unplaced. PlaceButtons does the centring itself at the end.
Routine Map_MapManager::BuildPicture() {
    m_InitialisingRenderTexture = true;
    co_await EndOfFrame();
    SetUpStage();
    const Vector2 size = m_MapScroll->GetContent()->GetSize();
    Log::Info("Setting renderTexture to {} {}", size.x, size.y);
    // Rounding up keeps the texture from falling short of the content: 2048.3 by 719.5 becomes
    // 2049 by 720. The absolute value turns a negative extent into a usable one.
    m_MapRenderTexture =
        RenderTexture::Create(std::abs(Math::CeilToInt(size.x)), std::abs(Math::CeilToInt(size.y)));
    m_islandMeshCamera->SetTarget(m_MapRenderTexture);
    m_islandMeshCamera->SetEnabled(true);
    m_contentRender->SetTexture(m_MapRenderTexture);
    m_contentRender->SetEnabled(true);
    // Buttons are placed by projecting through the camera, so this comes after the stage is scaled
    // and the camera has its target.
    PlaceButtons();
    ResetSelection();
    m_InitialisingRenderTexture = false;
}

// Needs a model for each button at the same index; a shorter list of models makes at() throw. Runs
// once the picture is built and again on each later opening.
void Map_MapManager::PlaceButtons() {
    m_PlayerTracker->SetActive(false);
    for (size_t i = 0; i < m_IslandButtons.size(); ++i) {
        const Ref<SceneObject> button = m_IslandButtons[i]->GetObject();
        Place(button, m_IslandMeshs.at(i), true);
        if (button->IsActiveSelf())
            m_IslandButtons[i]->UpdateTravelState();
    }
    for (size_t i = 0; i < m_ExternalLinks.size(); ++i)
        Place(m_ExternalLinks[i]->GetObject(), m_ExternalLinkMeshes.at(i),
              !TutorialFlags::TutorialActive);
    if (TutorialFlags::TutorialActive) {
        // Switched off a second time because the buttons' UpdateTravelState has run since; in the
        // tutorial the tracker ends hidden whatever they did with it.
        m_PlayerTracker->SetActive(false);
        CenterOnTutorialIsland();
    }
}

// The arrow's world position is turned into the content's own space, and only x is used, since the
// map scrolls sideways.
void Map_MapManager::CenterOnTutorialIsland() {
    const Ref<SceneObject> arrow = TutorialFlags::JoinedFromEventPopup
                                       ? m_EventAlternateSelectIslandTutorialArrow
                                       : m_SelectIslandTutorialArrow;
    const Ref<SceneObject> content = m_MapScroll->GetContent()->GetObject();
    CenterScrollAreaOnPosition(content->InverseTransformPoint(arrow->GetPosition()).x);
}

// A wider or narrower screen shows more or less of the map round the same scroll position, which
// could leave the island that the tour leads to half beyond the edge.
void Map_MapManager::OnRectChanged() {
    // Before the texture is there, or while it is being set up, there is nothing to correct:
    // PlaceButtons centres the map when it is ready.
    if (TutorialFlags::TutorialActive && m_MapRenderTexture && !m_InitialisingRenderTexture)
        CenterOnTutorialIsland();
}

// This can turn a button off but never on: one that is already inactive stays so even when shows
// is true. The model follows its button, so neither is seen without the other.
void Map_MapManager::Place(Ref<SceneObject> button, Ref<SceneObject> model, bool shows) const {
    button->SetActive(shows && button->IsActiveSelf());
    model->SetActive(button->IsActiveSelf());
    const Vector3 point = m_islandMeshCamera->WorldToScreenPoint(model->GetPosition());
    // A model filmed at (400, 900) puts its button's anchored position at (400, 250).
    button->GetRect()->SetAnchoredPosition({point.x, point.y - m_buttonOffset});
}

void Map_MapManager::OnOpen() {
    m_Stage->SetActive(true);
    ResetSelection();
    ShowTutorialArrows(false);
    // A child screen that covered the map has left its controls all usable.
    if (m_MapRenderTexture)
        PlaceButtons();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        // If the map's own music is already playing, the earlier choice is kept. Storing the map's
        // music here would make OnClose go on playing it.
        if (audio->GetCurrentMusicDefintion() != m_Music)
            m_PreviousMusic = audio->GetCurrentMusicDefintion();
        audio->PlayMusic(m_Music);
    }
}

// Switching off the stage takes the camera and the models with it, so nothing is filmed while the
// map is closed.
void Map_MapManager::OnClose() {
    m_Stage->SetActive(false);
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->PlayMusic(m_PreviousMusic);
}

// At most one of the four arrows shows. Joined from the event popup with an island selected, it is
// the event's travel arrow; without a tutorial all four are off.
void Map_MapManager::ShowTutorialArrows(bool isIslandSelected) {
    const bool toMain = TutorialFlags::TutorialActive && !TutorialFlags::JoinedFromEventPopup;
    const bool toEvent = TutorialFlags::TutorialActive && TutorialFlags::JoinedFromEventPopup;
    m_SelectIslandTutorialArrow->SetActive(toMain && !isIslandSelected);
    m_TravelIslandTutorialArrow->SetActive(toMain && isIslandSelected);
    m_EventAlternateSelectIslandTutorialArrow->SetActive(toEvent && !isIslandSelected);
    m_EventAlternateTravelIslandTutorialArrow->SetActive(toEvent && isIslandSelected);
}

void Map_MapManager::ResetSelection() {
    for (const Ref<Map_IslandButton_Template>& island : m_IslandButtons)
        island->DeselectIsland();
    for (const Ref<Map_ExternalLink_Template>& link : m_ExternalLinks)
        link->DeselectLink();
}

// Turns a point into a scroll fraction that puts it mid-view. With content 3000 wide and a view of
// 1000, travel is 2000; x = 1500 wants its left edge at 1000, which gives 0.5. Content narrower
// than the view would make travel negative, so it is held at 0 and the range never runs backwards.
void Map_MapManager::CenterScrollAreaOnPosition(float x) {
    const float view = m_MapScroll->GetViewport()->GetWidth();
    const float travel = m_MapScroll->GetContent()->GetSizeDelta().x - view;
    m_MapScroll->SetHorizontalPosition(Math::InverseLerp(0, std::max(travel, 0.0f), x - view / 2));
}

// The visit is reported before the scene change is asked for. The travel manager and the tutorial
// may each be absent, and the other step still runs.
void Map_MapManager::LoadIntoScene(const std::string& a_islandName,
                                   const std::string& a_sceneName) {
    AdobeAnalyticsActions::OnWorldMapIslandOpen(a_islandName);
    if (const Ref<IslandTransitionManager> travel = IslandTransitionManager::Instance())
        travel->ChangeScene(a_sceneName);
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
        tutorial->OnHubIslandTravel();
}

void Map_MapManager::OpenServerBrowserForIsland(const std::string& a_islandName,
                                                const std::string& a_sceneName) {
    Log::Info("Opening browser for scene : {}", a_sceneName);
    // Comes before any state is touched, so a guest who is turned away stays on the map with
    // nothing changed.
    if (OpenServerBrowser::TurnGuestAway())
        return;
    Play_ServerBrowser_UIScreen::OpenedFromMap = true;
    // The Run call below carries neither name, so both have to be on the method before it.
    m_OpenBrowserMethod->SpecificIslandToOpenFor = a_islandName;
    m_OpenBrowserMethod->SpecificIslandSceneToOpenFor = a_sceneName;
    m_ScreenCanvas->CloseOwner();
    m_CloseMainUIMethod->Run({}, this);
    m_OpenBrowserMethod->Run({}, this);
}

void Map_MapManager::OnQuitButton() {
    m_OpenMainUIMethod->Run({}, this);
    m_ScreenCanvas->CloseOwner();
}

}
