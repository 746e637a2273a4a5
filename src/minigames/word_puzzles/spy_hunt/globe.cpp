/*
 * Runs the travel scene, from choosing a city to landing there. A bar button calls
 * LocationGUI::LoadCity, which finds the city's pin and has the globe turn to it; when the turn
 * ends, the city card opens with Depart as its action. Depart draws the arc, starts the aeroplane
 * and records the new city in GameManager, and the end of the flight calls NextScene. GlobeObject,
 * Aeroplane and LocationGUI reach each other through static instances, set in OnCreate and cleared
 * in OnDestroy, so their users check for null.
 */
#include "minigames/word_puzzles/spy_hunt/globe.h"

#include "engine/content/template.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/word_puzzles/spy_hunt/constants.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"
#include "minigames/word_puzzles/spy_hunt/hint_ticker.h"
#include "minigames/word_puzzles/spy_hunt/music.h"

LUM_DESCRIBE(KarvexHunt::LocationMarker, Engine::Behaviour, Fields(m_Renderer), Watched(m_Location))
LUM_DESCRIBE(KarvexHunt::LocationPopUp, Engine::Behaviour,
             Fields(m_CityText, m_CountryText, m_DataText, m_Button, m_ScrollRect),
             Methods(Disable))
LUM_DESCRIBE(KarvexHunt::GlobeObject, Engine::Behaviour,
             Fields(m_LineRenderer, m_MarkerTemplate, m_MarkerParent, m_GlobeMesh, m_Popup,
                    m_StandardMarker, m_SelectedMarker),
             Watched(m_Rotating))
LUM_DESCRIBE(KarvexHunt::Aeroplane, Engine::Behaviour, Fields(m_Globe, plane))
LUM_DESCRIBE(KarvexHunt::LocationButton, Engine::Behaviour, Fields(text), Watched(location),
             Methods(OnClick))
LUM_DESCRIBE(KarvexHunt::LocationGUI, Engine::Behaviour,
             Fields(m_ButtonParent, m_ButtonTemplate, ticker, m_SelectedButton))

namespace KarvexHunt {
namespace {

constexpr float DegreesToRadians = 0.017453292f;
/// Degrees a second.
constexpr float GlobeTurnSpeed = 90;
// Also in degrees a second: two cities 90 degrees apart take 4.5 seconds.
constexpr float FlightTurnSpeed = 20;
/// How far ahead the model looks to face its way, in degrees.
constexpr float LookAheadDegrees = 2;
constexpr int DestinationCount = 3;

}

void LocationMarker::Initialize(Ref<Location> location, float globeRadius) {
    m_Location = std::move(location);
    const Vector3 direction =
        GlobeObject::ConvertLatLongToPoint(m_Location->GetLatitude(), m_Location->GetLongitude(), 1)
            .Normalized();
    // The marker's up axis is made to point away from the globe's centre, so the pin stands
    // upright on its city.
    GetObject()->SetLocalRotation(Quaternion::FromToRotation(Vector3::Up, direction));
    GetObject()->SetLocalPosition(direction * globeRadius);
}

void LocationPopUp::Initialise(const std::string& city, const std::string& country,
                               const std::string& information, Action<> action) {
    if (const Ref<LocationGUI> bar = LocationGUI::Instance())
        bar->GetObject()->SetActive(true);
    GetObject()->SetActive(true);
    m_CityText->SetText(city);
    m_CountryText->SetText(country);
    m_DataText->SetText(information);
    const Ref<RectTransform> content = m_ScrollRect->GetContent();
    const Ref<RectTransform> label = m_DataText->GetObject()->GetRect();
    // The label hangs below the content's top at a negative y, so subtracting it adds that gap: a
    // text 300 high at y -40 needs a content 340 high.
    content->SetSize(
        {content->GetWidth(), m_DataText->GetPreferredHeight() - label->GetAnchoredPosition().y});
    // The card is reused for each city, so earlier listeners must go, or one press would also run
    // the last city's action.
    m_Button->OnClick.RemoveAll();
    if (action)
        m_Button->OnClick.Add(std::move(action));
    m_Button->OnClick.Add(this, &LocationPopUp::Hide);
}

void LocationPopUp::Disable() {
    Hide();
    if (const Ref<LocationGUI> bar = LocationGUI::Instance())
        bar->GetObject()->SetActive(true);
}

// Y is the polar axis. At altitude 12.5, latitude 0 and longitude 0 give (12.5, 0, 0), longitude
// 90 gives (0, 0, 12.5) and latitude 90 gives (0, 12.5, 0), save for rounding.
Vector3 GlobeObject::ConvertLatLongToPoint(float latitude, float longitude, float altitude) {
    const float phi = latitude * DegreesToRadians;
    const float lambda = longitude * DegreesToRadians;
    return Vector3(std::cos(phi) * std::cos(lambda), std::sin(phi),
                   std::cos(phi) * std::sin(lambda)) *
           altitude;
}

std::vector<Vector3> GlobeObject::GetLine(Vector3 start, Vector3 end, int count) {
    const Quaternion from = Quaternion::LookRotation(start);
    const Quaternion to = Quaternion::LookRotation(end);
    std::vector<Vector3> points(count);
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            points[i] = from * Vector3::Forward * radius;
        else if (i == count - 1)
            points[i] = to * Vector3::Forward * radius;
        else
            points[i] = Quaternion::Lerp(from, to, float(i) / float(count - 1)) * Vector3::Forward *
                        hoverRadius;
    }
    return points;
}

void GlobeObject::OnCreate() {
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
    GlobeRadius = m_GlobeMesh->GetWorldScale().z;
}

void GlobeObject::OnDestroy() {
    // A duplicate that is being destroyed must not clear the instance of the globe that stays.
    if (s_Instance == Ref<GlobeObject>(this))
        s_Instance = nullptr;
}

void GlobeObject::OnStart() {
    if (const Ref<GameManager> hunt = GameManager::Instance()) {
        for (const Ref<Location>& location : hunt->Locations()) {
            const auto marker = Instantiate<LocationMarker>(m_MarkerTemplate, m_MarkerParent);
            marker->GetObject()->SetName(location->GetName() + " Marker");
            marker->Initialize(location, GlobeRadius);
            Markers.emplace_back(location, marker);
        }
    }
    scrAudioSequencer::PlayMenuMusicIfAny(Constants::MENU_MUSIC);
}

Ref<LocationMarker> GlobeObject::MarkerOf(const Ref<Location>& location) const {
    for (const auto& [city, marker] : Markers) {
        if (city == location)
            return marker;
    }
    return nullptr;
}

void GlobeObject::SetTargetMarker(Ref<LocationMarker> marker, bool) {
    TargetMarker = marker;
    // The old pin is reset before the new one is lit, so choosing the same pin twice leaves it
    // lit.
    if (m_lastTargetMarker)
        m_lastTargetMarker->GetRenderer()->SetMaterial(m_StandardMarker);
    marker->GetRenderer()->SetMaterial(m_SelectedMarker);
    m_lastTargetMarker = marker;
    const Ref<Location> location = marker->GetLocation();
    m_CurrentLat = location->GetLatitude();
    m_CurrentLong = location->GetLongitude();
    const Vector3 point =
        ConvertLatLongToPoint(location->GetLatitude(), location->GetLongitude(), radius);
    // The inverse turn brings the city's direction onto the forward axis of the globe's parent,
    // whichever way the globe stood before.
    RotateTowards(Quaternion::LookRotation(point, Vector3::Up).Inverse());
}

void GlobeObject::RotateTowards(Quaternion rotation) {
    StartRoutine(TurnTowards(rotation));
}

Routine GlobeObject::TurnTowards(Quaternion target) {
    // While a turn is under way, the newcomer raises the flag and leaves m_Rotating set. The
    // handover relies on the older routine resuming first on the next frame: it takes the flag and
    // ends without opening the card, and the newer one turns on from where the globe then stands.
    if (m_Rotating)
        m_BreakRotateTowards = true;
    else
        m_Rotating = true;
    co_await NextFrame();
    while (true) {
        if (std::exchange(m_BreakRotateTowards, false))
            co_return;
        const Quaternion rotation = GetObject()->GetLocalRotation();
        if (rotation == target)
            break;
        GetObject()->SetLocalRotation(
            Quaternion::RotateTowards(rotation, target, GlobeTurnSpeed * Time::Delta()));
        co_await NextFrame();
    }
    m_Rotating = false;
    const Ref<Location> location = TargetMarker->GetLocation();
    m_Popup->Initialise(location->GetName(), location->GetCountryName(), location->GetInformation(),
                        {this, &GlobeObject::Depart});
}

void GlobeObject::Depart() {
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt)
        return;
    // SetTargetMarker has put the chosen city's coordinates in m_CurrentLat and m_CurrentLong.
    // They must go back to the player's city before CurrentPlayerLocation changes below, or the
    // arc would start where it ends.
    CorrectCurrentLoc();
    const Ref<Location> target = TargetMarker->GetLocation();
    SetSelected(target->GetLongitude(), target->GetLatitude());
    const Vector3 start = ConvertLatLongToPoint(m_CurrentLat, m_CurrentLong, radius);
    const Vector3 end = ConvertLatLongToPoint(m_SelectedLat, m_SelectedLong, radius);
    m_LineRenderer->GetObject()->SetActive(true);
    m_LineRenderer->SetPoints(GetLine(start, end, m_NumPoints));
    if (const Ref<Aeroplane> aeroplane = Aeroplane::Instance()) {
        aeroplane->GetObject()->SetActive(true);
        // The points are in the globe's own space, while the flight works with world positions, so
        // the globe's turn has to be applied to them.
        aeroplane->Fly(GetObject()->TransformPoint(start), GetObject()->TransformPoint(end));
    }
    hunt->CurrentPlayerLocation = target;
    if (const Ref<LocationGUI> bar = LocationGUI::Instance())
        bar->SetHideButtons(true);
}

void GlobeObject::CorrectCurrentLoc() {
    if (const Ref<GameManager> hunt = GameManager::Instance()) {
        m_CurrentLat = hunt->CurrentPlayerLocation->GetLatitude();
        m_CurrentLong = hunt->CurrentPlayerLocation->GetLongitude();
    }
}

void GlobeObject::SetSelected(float longitude, float latitude) {
    m_SelectedLong = longitude;
    m_SelectedLat = latitude;
}

void GlobeObject::NextScene() {
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt)
        return;
    hunt->State = GameState::MAP;
    // Needs the destination that Depart stores in CurrentPlayerLocation; with the old city there,
    // the comparison would judge the wrong place.
    hunt->CorrectCity = hunt->CurrentPlayerLocation == hunt->CurrentKarvexLocation;
    hunt->LoadNextScene();
}

void Aeroplane::OnCreate() {
    s_Instance = this;
    m_PlaneRest = plane->GetLocalRotation();
}

void Aeroplane::OnDestroy() {
    if (s_Instance == Ref<Aeroplane>(this))
        s_Instance = nullptr;
}

void Aeroplane::OnStart() {
    // Fly may come before this and sets m_Flying; without the test, a flight just begun would be
    // switched off.
    if (!m_Flying)
        GetObject()->SetActive(false);
}

void Aeroplane::Fly(Vector3 start, Vector3 end) {
    m_Flying = true;
    StopAllRoutines();
    StartRoutine(Flight(start, end));
}

// Only the object's rotation changes, never its position, so the model travels by being carried
// around that centre.
Routine Aeroplane::Flight(Vector3 start, Vector3 end) {
    const Vector3 centre = GetObject()->GetPosition();
    const Vector3 up = m_Globe->GetUp();
    const Quaternion target = Quaternion::LookRotation(end - centre, up);
    GetObject()->SetRotation(Quaternion::LookRotation(start - centre, up));
    while (true) {
        const Quaternion rotation = GetObject()->GetRotation();
        if (rotation == target)
            break;
        const Quaternion next =
            Quaternion::RotateTowards(rotation, target, FlightTurnSpeed * Time::Delta());
        GetObject()->SetRotation(next);
        // On the last step the look-ahead point would lie where the object already faces, which
        // leaves no heading to take an angle from.
        if (next == target)
            break;
        const Vector3 ahead =
            Quaternion::RotateTowards(next, target, LookAheadDegrees) * Vector3::Forward;
        const Vector3 heading = ahead * radius + centre - plane->GetPosition();
        // The angle is measured about the object's forward axis, which points outward from the
        // centre, so the model swings only within the plane of travel. m_PlaneRest is applied
        // first and keeps the model's own turn.
        const float angle =
            Vector3::SignedAngle(GetObject()->GetUp(), heading, GetObject()->GetForward());
        plane->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Forward) * m_PlaneRest);
        co_await NextFrame();
    }
    Finish();
}

void Aeroplane::Finish() {
    m_Flying = false;
    if (const Ref<GlobeObject> globe = GlobeObject::Instance())
        globe->NextScene();
    GetObject()->SetActive(false);
}

void LocationButton::SetLocation(Ref<Location> value) {
    location = std::move(value);
    text->SetText(location->GetName());
    GetObject()->SetName(location->GetName());
}

void LocationButton::OnClick() {
    if (Bar && location)
        Bar->LoadCity(location);
}

void LocationGUI::OnCreate() {
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
    for (int i = 0; i < DestinationCount; ++i) {
        const auto button = Instantiate<LocationButton>(m_ButtonTemplate, m_ButtonParent);
        button->Bar = this;
        m_Buttons.push_back(button);
    }
}

void LocationGUI::OnDestroy() {
    if (s_Instance == Ref<LocationGUI>(this))
        s_Instance = nullptr;
}

void LocationGUI::OnEnable() {
    OfferDestinations();
}

void LocationGUI::OfferDestinations() {
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt || !hunt->CurrentKarvexLocation)
        return;
    const int slot = Random::Range(0, DestinationCount);
    m_Buttons[slot]->SetLocation(hunt->CurrentKarvexLocation);
    std::vector<Ref<Location>> decoys;
    for (const Ref<Location>& city : hunt->Locations()) {
        if (city != hunt->CurrentKarvexLocation && city != hunt->CurrentPlayerLocation)
            decoys.push_back(city);
    }
    // A drawn decoy is removed, so it is not offered twice. With the suspect's city in slot 1,
    // buttons 0 and 2 get decoys; if these run out, the remaining buttons keep the location they
    // had.
    for (int i = 0; i < DestinationCount && !decoys.empty(); ++i) {
        if (i == slot)
            continue;
        const int pick = Random::Range(0, int(decoys.size()));
        m_Buttons[i]->SetLocation(decoys[pick]);
        decoys.erase(decoys.begin() + pick);
    }
    // With no clue yet, the ticker keeps the line that the scene gave it.
    const std::vector<Clue> clues = hunt->Clues();
    ticker->Show(clues.empty() ? std::nullopt
                               : std::optional<std::string>(clues.back().LocationFlavourText));
}

void LocationGUI::LoadCity(const Ref<Location>& location) {
    if (const Ref<GlobeObject> globe = GlobeObject::Instance()) {
        // SetTargetMarker uses its marker unchecked, so a city without a pin must be dropped here.
        if (const Ref<LocationMarker> marker = globe->MarkerOf(location))
            globe->SetTargetMarker(marker, true);
    }
}

// The first button speaks for all, since SetHideButtons switches them together; with no buttons
// the answer is false.
bool LocationGUI::HideButtons() const {
    return !m_Buttons.empty() && !m_Buttons.front()->GetObject()->IsActiveSelf();
}

void LocationGUI::SetHideButtons(bool hide) {
    for (const Ref<LocationButton>& button : m_Buttons)
        button->GetObject()->SetActive(!hide);
}

Ref<Location> LocationGUI::GetSelectedLocation() const {
    return m_SelectedButton ? m_SelectedButton->GetLocation() : nullptr;
}

}
