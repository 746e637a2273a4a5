/*
 * Shows the countdown, the name and the panels of the current map game, the panels only while the
 * local player is enrolled. StartPreGame, StartGame and EndGame move the phase flags, SetTimer
 * supplies the seconds left, and OnFrame counts them down by the server clock. The game is fetched
 * from the manager at each use, so once it is gone the next frame clears the flags and hides the
 * panels.
 */
#include "world/map_games/map_game_ui_base.h"

#include "backend/server/r2u_server_manager.h"
#include "engine/ui/text/text.h"
#include "world/map_games/map_game_data_model.h"
#include "world/map_games/map_game_manager.h"

LUM_DESCRIBE(World::MapGame_UI_Base, Engine::Behaviour,
             Fields(m_PreGameTimerText, m_TimerText, m_MapGameNameDisplay,
                    m_ActiveDuringPregameOnly, m_ActiveDuringPlayingOnly, m_ActiveDuringGame))

namespace World {

namespace {

constexpr int SecondsPerMinute = 60;

Ref<MapGameBase> CurrentGame() {
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    return manager ? manager->GetCurrentMapGame() : nullptr;
}

void SetObjectActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

template <class Widget>
void SetObjectActive(const Ref<Widget>& widget, bool active) {
    if (widget)
        widget->GetObject()->SetActive(active);
}

}

std::string MapGame_UI_Base::FormatTime(float seconds) {
    // The fraction is dropped: 125.9 becomes 125 and shows as 2:05, and the last second before
    // zero reads 0:00.
    const int whole = int(seconds);
    return fmt::format("{}:{:02}", whole / SecondsPerMinute, whole % SecondsPerMinute);
}

void MapGame_UI_Base::SetTimer(float seconds) {
    m_CurrentTime = seconds;
    // Value and timestamp belong together: UpdateTime subtracts the time since the stamp, so a new
    // value with an old stamp would lose seconds at once.
    m_lastTimeChecked = Backend::R2UServerManager::ServerTimeNow();
    // A phase flag must be up before this call, or neither text is switched on.
    if (m_isPregame)
        SetObjectActive(m_PreGameTimerText, true);
    else if (m_isPlaying)
        SetObjectActive(m_TimerText, true);
}

void MapGame_UI_Base::OnStart() {
    HideAllUI();
}

void MapGame_UI_Base::OnFrame() {
    if (!CurrentGame()) {
        // With the flags down, the blocks below do nothing for the rest of this frame.
        m_isPlaying = m_isPregame = m_isEnrolled = false;
        HideAllUI();
    }
    // The pregame panels are refreshed on each frame; during play a refresh waits for a change in
    // enrolment.
    if (m_isPregame)
        ShowUIIfEnrolled();
    if (m_isPregame || m_isPlaying) {
        UpdateTime();
        if (HasEnrolledStatusChanged())
            ShowUIIfEnrolled();
    }
}

void MapGame_UI_Base::UpdateTime() {
    const DateTime now = Backend::R2UServerManager::ServerTimeNow();
    // Uses the measured time between checks, so a stall costs no accuracy: with 30 seconds left
    // and 5 since the last check, 25 remain.
    m_CurrentTime -= float((now - m_lastTimeChecked).GetTotalSeconds());
    m_lastTimeChecked = now;
    // Once the time has run out both texts are switched off, and it takes another SetTimer call to
    // bring one back.
    if (m_CurrentTime <= 0) {
        SetObjectActive(m_PreGameTimerText, false);
        SetObjectActive(m_TimerText, false);
        return;
    }
    const Ref<Text>& shown = m_isPregame ? m_PreGameTimerText : m_TimerText;
    if (shown && (m_isPregame || m_isPlaying))
        shown->SetText(FormatTime(m_CurrentTime));
}

void MapGame_UI_Base::StartPreGame() {
    m_isPregame = true;
    const Ref<MapGameBase> game = CurrentGame();
    if (m_MapGameNameDisplay && game) {
        // When the type has no model, the name shown before stays in place.
        if (const Ref<MapGameDataModel> model =
                MapGameDataModelList::Instance().GetMapGameDataModel(game->GameType()))
            m_MapGameNameDisplay->SetText(model->GetEventName());
    }
    ShowUIIfEnrolled();
}

void MapGame_UI_Base::StartGame() {
    m_isPlaying = true;
    m_isPregame = false;
    ShowUIIfEnrolled();
}

void MapGame_UI_Base::EndGame() {
    m_isPlaying = false;
    HideAllUI();
}

void MapGame_UI_Base::ShowUIIfEnrolled() {
    const Ref<MapGameBase> game = CurrentGame();
    if (!game || !game->IsLocalPlayerEnrolled())
        return HideAllUI();
    switch (game->GetGameState()) {
    case MapGameState::PLAYING:
        // Removes the pregame panel. It has to come first, because it also switches off the shared
        // panel that the next line turns on.
        HideAllUI();
        SetObjectActive(m_ActiveDuringGame, true);
        SetObjectActive(m_ActiveDuringPlayingOnly, true);
        break;
    case MapGameState::PREGAME:
        // No HideAllUI here: OnFrame comes this way throughout the pregame, and the panels would
        // go off and on again each frame.
        SetObjectActive(m_ActiveDuringGame, true);
        SetObjectActive(m_ActiveDuringPregameOnly, true);
        break;
    case MapGameState::ENDED:
        HideAllUI();
        break;
    case MapGameState::INACTIVE:
        break;
    }
}

void MapGame_UI_Base::HideAllUI() {
    SetObjectActive(m_ActiveDuringPregameOnly, false);
    SetObjectActive(m_ActiveDuringPlayingOnly, false);
    SetObjectActive(m_ActiveDuringGame, false);
}

bool MapGame_UI_Base::HasEnrolledStatusChanged() {
    const Ref<MapGameBase> game = CurrentGame();
    if (!game)
        return false;
    const bool enrolled = game->IsLocalPlayerEnrolled();
    // Compares and stores in one step, so a change is reported once: going from false to true
    // returns true, and the next call returns false.
    return std::exchange(m_isEnrolled, enrolled) != enrolled;
}

}
