/*
 * Builds a screen that narrows down suspects by ticked traits. On start the manager makes a card
 * for each suspect and a box for each trait toggle it shares with the hunt. A click on a box flips
 * that shared toggle and has the manager test the cards again, while a click on a card fills the
 * one profile panel. Showing the screen also refreshes the ticker and drops the loading cover. The
 * manager and the cover each register one live instance, which callers look up when they need it
 * and check before use.
 */
#include "minigames/word_puzzles/spy_hunt/suspect_screen.h"

#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"
#include "minigames/word_puzzles/spy_hunt/hint_ticker.h"
#include "minigames/word_puzzles/spy_hunt/menu_camera_manager.h"

LUM_DESCRIBE(KarvexHunt::SuspectScript, Engine::Behaviour, Fields(name, image), Watched(suspect),
             Methods(OnClick))
LUM_DESCRIBE(KarvexHunt::SuspectProfileGUI, Engine::Behaviour,
             Fields(_Image, _Name, _BirthLocation, _Gender, _HairColour, _Talents, _Interests,
                    _Trademark),
             Methods(Close))
LUM_DESCRIBE(KarvexHunt::SuspectCategoryCheckbox, Engine::Behaviour,
             Fields(text, image, uncheckedSprite, checkedSprite), Methods(OnClick))
LUM_DESCRIBE(KarvexHunt::SuspectManager, Engine::Behaviour,
             Fields(suspectTemplate, suspectParent, checkboxTemplate, genderParent,
                    hairColourParent, talentsParent, interestsParent, trademarkParent, ticker,
                    canvas, suspectProfile, enabled),
             Methods(OnGlobeClick, Show, Hide))
LUM_DESCRIBE(KarvexHunt::SuspectsLoadingFader, Engine::Behaviour,
             Fields(enabled, m_FadeTime, m_Renderer))

namespace KarvexHunt {
namespace {

/// How far the portrait sits inside its card while the pointer is elsewhere.
constexpr Vector2 RestingInsetMin{10, 0};
// Together the two insets make the resting portrait 20 narrower and 10 lower than its frame;
// hovering sets both to zero, so the picture grows to fill it.
constexpr Vector2 RestingInsetMax{-10, -10};

/// Each name followed by ", ", the last one too.
template <class List>
std::string NameList(const List& traits) {
    // Joined by commas, with none after the last, so that one talent does not read like a list
    // cut short.
    std::string text;
    // The separator goes in front of a name once there is text: two talents give "A, B", one gives
    // "A", and an empty list gives an empty string.
    for (const auto& trait : traits)
        text += (text.empty() ? "" : ", ") + trait->GetName();
    return text;
}

}

void SuspectScript::SetSuspect(Ref<Suspect> value) {
    // The argument is moved from here, so the lines below must read the member. The suspect must
    // not be null, as it is used at once.
    suspect = std::move(value);
    name->SetText(suspect->GetName());
    image->SetSprite(suspect->GetImage());
}

void SuspectScript::OnPointerEnter(const PointerEvent&) {
    image->GetObject()->GetRect()->SetOffsets({0, 0}, {0, 0});
}

void SuspectScript::OnPointerExit(const PointerEvent&) {
    image->GetObject()->GetRect()->SetOffsets(RestingInsetMin, RestingInsetMax);
}

void SuspectScript::OnClick() {
    // The manager is looked up at the moment of the click, and without one the click does nothing.
    if (const Ref<SuspectManager> manager = SuspectManager::Instance())
        manager->ShowSuspectInfo(suspect);
}

// Refills the same panel for whichever card was clicked, so every field has to be written each
// time. Gender, hair colour and trademark must be set on the suspect; talents and interests may be
// empty lists.
void SuspectProfileGUI::Initialise(const Ref<Suspect>& suspect) {
    _Image->SetSprite(suspect->GetImage());
    _Name->SetText(suspect->GetName());
    _BirthLocation->SetText(suspect->GetBirthLocation());
    _Gender->SetText(suspect->GetGender()->GetName());
    _HairColour->SetText(suspect->GetHairColour()->GetName());
    _Talents->SetText(NameList(suspect->GetTalents()));
    _Interests->SetText(NameList(suspect->GetInterests()));
    _Trademark->SetText(suspect->GetTrademark()->GetName());
    // Shown last, once all the fields hold the new suspect.
    GetObject()->SetActive(true);
}

// Keeps a share of the hunt's toggle and not a copy, so the first tick shown reflects a choice
// made before this box existed.
void SuspectCategoryCheckbox::SetAttribute(std::shared_ptr<AttributeToggle> toggle) {
    attribute = std::move(toggle);
    text->SetText(attribute->Attribute->GetName());
    ShowTick();
}

void SuspectCategoryCheckbox::ShowTick() {
    image->SetSprite(attribute->Toggle ? checkedSprite : uncheckedSprite);
}

void SuspectCategoryCheckbox::OnClick() {
    // The flip comes first, because both the tick and the manager's new pass over the cards must
    // see the new value.
    attribute->Toggle = !attribute->Toggle;
    ShowTick();
    if (Manager)
        Manager->UpdateList();
}

void SuspectManager::OnCreate() {
    // The first manager wins: a later one destroys its own object and never registers or touches
    // its canvas.
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
    canvas->SetActive(enabled);
}

void SuspectManager::OnDestroy() {
    // A rejected duplicate ends up here too; the comparison keeps it from clearing the
    // registration of the manager that stayed.
    if (s_Instance == Ref<SuspectManager>(this))
        s_Instance = nullptr;
}

void SuspectManager::OnStart() {
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt)
        return;
    for (const Ref<Suspect>& suspect : hunt->Suspects()) {
        const auto card = Instantiate<SuspectScript>(suspectTemplate, suspectParent);
        card->GetObject()->SetName(suspect->GetName());
        card->SetSuspect(suspect);
        suspectContainers.push_back({suspect, card, suspect->Attributes()});
    }
    // Pairs each of the hunt's option lists with the column its boxes go under. The lists are
    // pointed to, not copied, so they must stay put while the loop runs.
    const std::pair<const std::vector<std::shared_ptr<AttributeToggle>>*, Ref<SceneObject>>
        columns[] = {{&hunt->GenderOptions, genderParent},
                     {&hunt->HairColourOptions, hairColourParent},
                     {&hunt->InterestOptions, interestsParent},
                     {&hunt->TalentOptions, talentsParent},
                     {&hunt->TrademarkOptions, trademarkParent}};
    for (const auto& [toggles, parent] : columns) {
        for (const auto& toggle : *toggles) {
            const auto box = Instantiate<SuspectCategoryCheckbox>(checkboxTemplate, parent);
            box->GetObject()->SetName(toggle->Attribute->GetName());
            box->SetAttribute(toggle);
            // SetAttribute draws the tick without calling the manager, so the link can follow it,
            // and the cards are filtered once at the end instead of once per box.
            box->Manager = this;
            checkboxes.push_back(box);
        }
    }
    // Toggles can already be on when the screen is built, so the cards need a first pass before
    // any click.
    UpdateList();
}

void SuspectManager::SetEnabled(bool value) {
    enabled = value;
    canvas->SetActive(value);
    if (!value)
        return;
    const Ref<GameManager> hunt = GameManager::Instance();
    const std::vector<Clue> clues = hunt ? hunt->Clues() : std::vector<Clue>();
    // Calling back() on an empty vector is undefined, hence the test; no hunt counts as no clues,
    // and the ticker then gets no text.
    ticker->Show(clues.empty() ? std::nullopt
                               : std::optional<std::string>(clues.back().AttributeFlavourText));
    if (const Ref<SuspectsLoadingFader> fader = SuspectsLoadingFader::Instance())
        fader->SetEnabled(false);
}

// Cards are switched on and off but never removed, so a suspect hidden by one tick can return with
// the next.
void SuspectManager::UpdateList() {
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt)
        return;
    int shown = 0;
    for (const SuspectContainer& container : suspectContainers) {
        const bool fits = hunt->CheckSuspect(container.Suspect);
        container.Script->GetObject()->SetActive(fits);
        shown += fits ? 1 : 0;
    }
    // Exactly one remaining card sets the flag; with none, or with two or more, it is left as it
    // was.
    if (shown == 1)
        hunt->m_FinalKarvexGuessed = true;
}

void SuspectManager::OnGlobeClick() {
    MenuCameraManager::SetCurrentState(MenuCameraManager::State::Globe);
}

void SuspectManager::ShowSuspectInfo(const Ref<Suspect>& suspect) {
    suspectProfile->Initialise(suspect);
}

void SuspectsLoadingFader::OnCreate() {
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
    SetAlpha(enabled ? 1 : 0);
}

void SuspectsLoadingFader::OnDestroy() {
    if (s_Instance == Ref<SuspectsLoadingFader>(this))
        s_Instance = nullptr;
}

void SuspectsLoadingFader::SetEnabled(bool value) {
    // Asking for the current state again changes nothing, so a repeated call cannot restart a fade
    // that is under way.
    if (value == enabled)
        return;
    enabled = value;
    m_Elapsed = 0;
    // Only switching on fades; switching off clears the cover at once.
    m_Fading = value;
    if (!value)
        SetAlpha(0);
}

void SuspectsLoadingFader::OnFrame() {
    if (!m_Fading)
        return;
    // The elapsed seconds serve directly as the alpha: 0.25 s gives a quarter-opaque cover, and
    // the cap stops a long frame from passing 1.
    m_Elapsed = std::min(m_Elapsed + Time::Delta(), 1.f);
    SetAlpha(m_Elapsed);
    m_Fading = m_Elapsed < 1;
}

void SuspectsLoadingFader::SetAlpha(float alpha) {
    m_Renderer->SetColor(Color::White.WithAlpha(alpha));
    // The cover catches the pointer from the first trace of opacity and lets it through again at
    // zero.
    m_Renderer->SetTakesPointer(alpha > 0);
}

}
