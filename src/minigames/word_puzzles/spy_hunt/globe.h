#pragma once

#include "minigames/word_puzzles/spy_hunt/suspect.h"

namespace Engine {
class Button;
class LineRenderer;
class Material;
class Renderer;
class ScrollView;
class Text;
}

namespace KarvexHunt {

class HintTicker;
class LocationGUI;

/// A city's pin on the globe.
class LocationMarker final : public Behaviour {
public:
    void Initialize(Ref<Location> location, float globeRadius);
    Ref<Location> GetLocation() const { return m_Location; }
    Ref<Renderer> GetRenderer() const { return m_Renderer; }

private:
    Ref<Location> m_Location;
    Ref<Renderer> m_Renderer;

    LUM_TYPE(LocationMarker)
};

/// The city card: where the chosen city is, and what an agent should know of it.
class LocationPopUp final : public Behaviour {
public:
    void Initialise(const std::string& city, const std::string& country,
                    const std::string& information, Action<> action);
    /// Back to the bar without travelling.
    void Disable();

private:
    void Hide() { GetObject()->SetActive(false); }

    Ref<Text> m_CityText;
    Ref<Text> m_CountryText;
    Ref<Text> m_DataText;
    Ref<Button> m_Button;
    Ref<ScrollView> m_ScrollRect;

    LUM_TYPE(LocationPopUp)
};

/// The globe: its city pins, its turn toward a chosen city, and the arc that the flight follows.
class GlobeObject final : public Behaviour {
public:
    static constexpr float radius = 12.5f;
    static constexpr float hoverRadius = 13.5f;
    static constexpr int m_NumPoints = 50;

    static Ref<GlobeObject> Instance() { return s_Instance; }
    static Vector3 ConvertLatLongToPoint(float latitude, float longitude, float altitude);
    static std::vector<Vector3> GetLine(Vector3 start, Vector3 end, int count);

    /// Whether to show the card is not asked: the card always opens.
    void SetTargetMarker(Ref<LocationMarker> marker, bool showCard);
    void RotateTowards(Quaternion rotation);
    void CorrectCurrentLoc();
    void SetSelected(float longitude, float latitude);
    void NextScene();

    Ref<LocationMarker> MarkerOf(const Ref<Location>& location) const;
    Ref<LocationMarker> TargetMarker;
    float GlobeRadius = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine TurnTowards(Quaternion target);
    void Depart();

    static inline Ref<GlobeObject> s_Instance;

    Ref<LineRenderer> m_LineRenderer;
    Ref<LocationMarker> m_lastTargetMarker;
    float m_CurrentLat = 0;
    float m_CurrentLong = 0;
    float m_SelectedLat = 0;
    float m_SelectedLong = 0;
    Ref<Template> m_MarkerTemplate;
    Ref<SceneObject> m_MarkerParent;
    Ref<SceneObject> m_GlobeMesh;
    Ref<LocationPopUp> m_Popup;
    Ref<Material> m_StandardMarker;
    Ref<Material> m_SelectedMarker;
    bool m_Rotating = false;
    bool m_BreakRotateTowards = false;
    std::vector<std::pair<Ref<Location>, Ref<LocationMarker>>> Markers;

    LUM_TYPE(GlobeObject)
};

/// Flies from one city to another around the globe's centre, turning its model along the way.
class Aeroplane final : public Behaviour {
public:
    static constexpr float radius = 13.5f;

    static Ref<Aeroplane> Instance() { return s_Instance; }
    void Fly(Vector3 start, Vector3 end);
    void Finish();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine Flight(Vector3 start, Vector3 end);

    static inline Ref<Aeroplane> s_Instance;

    Ref<SceneObject> m_Globe;
    Ref<SceneObject> plane;
    /// The model's own turn, before it is turned toward where it flies.
    Quaternion m_PlaneRest;
    bool m_Flying = false;

    LUM_TYPE(Aeroplane)
};

/// A destination button of the bar.
class LocationButton final : public Behaviour {
public:
    Ref<Location> GetLocation() const { return location; }
    void SetLocation(Ref<Location> value);
    void OnClick();

    Ref<LocationGUI> Bar;

private:
    Ref<Location> location;
    Ref<Text> text;

    LUM_TYPE(LocationButton)
};

/// The bar of three destinations, one of which is where the suspect went.
class LocationGUI final : public Behaviour {
public:
    static Ref<LocationGUI> Instance() { return s_Instance; }

    void LoadCity(const Ref<Location>& location);
    bool HideButtons() const;
    void SetHideButtons(bool hide);
    Ref<Location> GetSelectedLocation() const;
    const std::vector<Ref<LocationButton>>& Buttons() const { return m_Buttons; }
    void OnClick(Ref<LocationButton>) {}
    void ResetGUI() {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OfferDestinations();

    static inline Ref<LocationGUI> s_Instance;

    Ref<SceneObject> m_ButtonParent;
    Ref<Template> m_ButtonTemplate;
    std::vector<Ref<LocationButton>> m_Buttons;
    Ref<HintTicker> ticker;
    Ref<LocationButton> m_SelectedButton;

    LUM_TYPE(LocationGUI)
};

}
