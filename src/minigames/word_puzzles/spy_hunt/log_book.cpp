/*
 * Fills the hunt's log book, sizes its entries and acts on its closing. Enabling the manager
 * rebuilds the list from the assignment and the hunt's clues, then scrolls down to the last entry.
 * Each entry measures its own texts at the end of a frame, so the canvas stays hidden until the
 * next one. Disabling it reads the two close flags, which must be set before then, and moves the
 * hunt on.
 */
#include "minigames/word_puzzles/spy_hunt/log_book.h"

#include "engine/content/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/word_puzzles/spy_hunt/constants.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"

LUM_DESCRIBE(KarvexHunt::LogBookItem, Engine::Behaviour, Fields(title, body, rectTransform))
LUM_DESCRIBE(KarvexHunt::LogBookManager, Engine::Behaviour,
             Fields(listItemTemplate, listItemParent, scrollRect, canvas),
             Watched(m_LoadCityZoomOnClose), Methods(Close))

namespace KarvexHunt {
namespace {

constexpr std::string_view HighlightStart = "<color=#FFFF00>";
constexpr std::string_view HighlightEnd = "</color>";
/// Room above the title and below the body, in canvas units.
constexpr float EntryPadding = 128;
constexpr float BodyTop = 64;
constexpr float ScrollSeconds = 1;

}

std::string LogBookItem::Title() const {
    return title->GetText();
}

void LogBookItem::SetTitle(const std::string& text) {
    title->SetText(text);
}

std::string LogBookItem::Body() const {
    return body->GetText();
}

void LogBookItem::SetBody(const std::string& text) {
    body->SetText(text);
}

void LogBookItem::OnStart() {
    StartRoutine(LayOut());
}

Routine LogBookItem::LayOut() {
    // The texts are set after the entry is created, and the newest gets its highlight later still;
    // waiting lets the final texts be measured.
    co_await EndOfFrame();
    const Ref<RectTransform> titleRect = title->GetObject()->GetRect();
    const Ref<RectTransform> bodyRect = body->GetObject()->GetRect();
    // The preferred height is in the text's own units, so it is scaled for the entry's layout.
    // SetHeight below takes it unscaled, because the object's scale applies on top.
    const float titleHeight =
        title->GetPreferredHeight() * titleRect->GetObject()->GetLocalScale().y;
    const float bodyHeight = body->GetPreferredHeight() * bodyRect->GetObject()->GetLocalScale().y;
    titleRect->SetHeight(title->GetPreferredHeight());
    bodyRect->SetHeight(body->GetPreferredHeight());
    bodyRect->SetAnchoredPosition({0, -BodyTop - titleHeight});
    // With a title 40 high and a body of 200, the body starts at -104 and the entry is 368 high,
    // which leaves 64 free below the body.
    rectTransform->SetSize({rectTransform->GetWidth(), titleHeight + bodyHeight + EntryPadding});
    if (const Ref<SceneObject> parent = rectTransform->GetObject()->GetParent())
        Layout::Rebuild(parent);
}

void LogBookManager::OnEnable() {
    PopulateLogBook();
    canvas->SetEnabled(false);
    StartRoutine(ScrollToNewest());
}

void LogBookManager::PopulateLogBook() {
    // The member is emptied before anything is destroyed, so it holds no dead entries meanwhile.
    for (const Ref<LogBookItem>& item : std::exchange(items, {}))
        DestroyNow(item->GetObject());
    AddItem("New Assignment", m_InitialText);
    if (const Ref<GameManager> hunt = GameManager::Instance()) {
        for (const Clue& clue : hunt->Clues())
            AddItem("Discovered in " + clue.PlayerLocation->GetName(),
                    "Personal Data Recovered:\nSuspect " + clue.AttributeFlavourText +
                        "\n\nLocation Data Recovered:\nSuspect " + clue.LocationFlavourText);
    }
    // The assignment is added even without a hunt or clues, so there is a last entry to highlight.
    const Ref<LogBookItem>& newest = items.back();
    newest->SetTitle(std::string(HighlightStart) + newest->Title() + std::string(HighlightEnd));
    newest->SetBody(std::string(HighlightStart) + newest->Body() + std::string(HighlightEnd));
}

void LogBookManager::AddItem(const std::string& title, const std::string& body) {
    const auto item = Instantiate<LogBookItem>(listItemTemplate, listItemParent->GetObject());
    item->SetTitle(title);
    item->SetBody(body);
    items.push_back(item);
}

Routine LogBookManager::ScrollToNewest() {
    co_await NextFrame();
    canvas->SetEnabled(true);
    float remaining = ScrollSeconds;
    while (remaining > 0) {
        remaining -= Time::Delta();
        // The time left serves directly as the fraction because ScrollSeconds is 1; another length
        // would need dividing. The position eases from 1 to 0: half a second before the end it is
        // 0.5, at a quarter about 0.16.
        scrollRect->SetVerticalPosition(std::clamp(Math::SmoothStep(0, 1, remaining), 0.f, 1.f));
        co_await NextFrame();
    }
}

void LogBookManager::OnDisable() {
    // Only a close moves the hunt on: a log book that is destroyed with the hunt does nothing.
    if (IsDoomed() || GetObject()->IsDoomed() || GetObject()->IsActiveSelf())
        return;
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt || hunt->IsDoomed())
        return;
    // Taking the flag clears it, so a later close does not move the hunt again. If both are set,
    // the next scene wins and the other flag stays set.
    if (std::exchange(m_LoadNextSceneOnClose, false)) {
        hunt->LoadNextScene();
    } else if (std::exchange(m_LoadCityZoomOnClose, false)) {
        hunt->State = GameState::MAP_TRANSITION;
        hunt->GlobalLoadLevel(std::string(Constants::MAP_TRANSITION_SCENE));
        hunt->CurrentTimerState = TimerState::PAUSED;
    }
}

}
