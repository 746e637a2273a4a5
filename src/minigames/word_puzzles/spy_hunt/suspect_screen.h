#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/word_puzzles/spy_hunt/suspect.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}

namespace KarvexHunt {

class HintTicker;
class SuspectManager;

/// A suspect's card on the terminal.
class SuspectScript final : public Behaviour, public HoverHandler {
public:
    Ref<Suspect> GetSuspect() const { return suspect; }
    void SetSuspect(Ref<Suspect> value);
    /// Wired to the card's button.
    void OnClick();

private:
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    Ref<Suspect> suspect;
    Ref<Text> name;
    Ref<Image> image;

    LUM_TYPE(SuspectScript)
};

/// What the terminal knows of one suspect.
class SuspectProfileGUI final : public Behaviour {
public:
    void Initialise(const Ref<Suspect>& suspect);
    /// Wired to its close button.
    void Close() { GetObject()->SetActive(false); }

private:
    Ref<Image> _Image;
    Ref<Text> _Name;
    Ref<Text> _BirthLocation;
    Ref<Text> _Gender;
    Ref<Text> _HairColour;
    Ref<Text> _Talents;
    Ref<Text> _Interests;
    Ref<Text> _Trademark;

    LUM_TYPE(SuspectProfileGUI)
};

/// One trait's tick box.
class SuspectCategoryCheckbox final : public Behaviour {
public:
    const std::shared_ptr<AttributeToggle>& Attribute() const { return attribute; }
    void SetAttribute(std::shared_ptr<AttributeToggle> toggle);
    /// Wired to the box.
    void OnClick();

    Ref<SuspectManager> Manager;

private:
    void ShowTick();

    Ref<Text> text;
    Ref<Image> image;
    Ref<Sprite> uncheckedSprite;
    Ref<Sprite> checkedSprite;
    std::shared_ptr<AttributeToggle> attribute;

    LUM_TYPE(SuspectCategoryCheckbox)
};

struct SuspectContainer {
    Ref<Suspect> Suspect;
    Ref<SuspectScript> Script;
    std::vector<Ref<SuspectAttribute>> Traits;
};

/// The suspect terminal: a card for each suspect, a box for each trait, and a card for every
/// suspect who fits the ticks. It is built afresh each time the menu scene loads.
class SuspectManager final : public Behaviour {
public:
    static Ref<SuspectManager> Instance() { return s_Instance; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    void UpdateList();
    /// The ticks reach the boxes when the menu scene is loaded again, which builds them anew.
    void UpdateCheckboxes() {}
    void OnGlobeClick();
    void ShowSuspectInfo(const Ref<Suspect>& suspect);
    /// Wired to the view's enter and exit.
    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

    Ref<SuspectProfileGUI> suspectProfile;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<SuspectManager> s_Instance;

    Ref<Template> suspectTemplate;
    Ref<SceneObject> suspectParent;
    Ref<Template> checkboxTemplate;
    Ref<SceneObject> genderParent;
    Ref<SceneObject> hairColourParent;
    Ref<SceneObject> talentsParent;
    Ref<SceneObject> interestsParent;
    Ref<SceneObject> trademarkParent;
    Ref<HintTicker> ticker;
    Ref<SceneObject> canvas;
    bool enabled = false;
    std::vector<SuspectContainer> suspectContainers;
    std::vector<Ref<SuspectCategoryCheckbox>> checkboxes;

    LUM_TYPE(SuspectManager)
};

/// A cover that fades in over the terminal while a resumed hunt gets ready.
class SuspectsLoadingFader final : public Behaviour {
public:
    static Ref<SuspectsLoadingFader> Instance() { return s_Instance; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void SetAlpha(float alpha);

    static inline Ref<SuspectsLoadingFader> s_Instance;

    bool enabled = false;
    float m_FadeTime = 1;
    Ref<Graphic> m_Renderer;
    float m_Elapsed = 0;
    bool m_Fading = false;

    LUM_TYPE(SuspectsLoadingFader)
};

}
