/*
 * Holds the behaviour of small, independent controls: a folding list, a swappable set of arrows
 * and buttons, a loading spinner and a rising score. They share no state with each other.
 */
#include "hub/widgets/small_controls.h"

#include "engine/render/spawn_pool.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(Hub::ButtonDropdown, Engine::Behaviour, Fields(m_Items), Methods(OnClick, OnClose))
LUM_DESCRIBE(Hub::NavigationBackDropScript, Engine::Behaviour,
             Fields(arrows, defaultButtonSet, defaultArrowsSet, switchedButtonSet,
                    switchedArrowsSet),
             Methods(SwitchSets))
LUM_DESCRIBE(Hub::ProgressSpinnerScript, Engine::Behaviour, Fields(fillsUp, rotateSpeed, fillSpeed))
LUM_DESCRIBE(Hub::FloatingScoreScript, Engine::Behaviour, Fields(score, floatingScore),
             Methods(Floating))
LUM_DESCRIBE(Hub::ScoreInSceneScript, Engine::Behaviour, Methods(HideMe))

namespace Hub {

namespace {

constexpr float LeastSpinnerFill = 0.1f;

}

void ButtonDropdown::OnClick() {
    m_Items->SetActive(!m_Items->IsActiveSelf());
}

void ButtonDropdown::OnClose() {
    m_Items->SetActive(false);
}

void ButtonDropdown::OnFrame() {
    // The check for an open list comes first, so a closed one does not ask for the back key and
    // leaves it to others.
    if (m_Items->IsActiveSelf() && Ui::BackKey::TakeForSheet(m_Items))
        OnClose();
}

void NavigationBackDropScript::OnStart() {
    if (!arrows->IsActiveSelf())
        GetObject()->SetActive(false);
}

void NavigationBackDropScript::SwitchSets() {
    // Read once, before anything changes. All four sets follow this one value, so buttons and
    // arrows end up on the same side even if they disagreed before.
    const bool switches = defaultButtonSet->IsActiveSelf();
    defaultButtonSet->SetActive(!switches);
    defaultArrowsSet->SetActive(!switches);
    switchedButtonSet->SetActive(switches);
    switchedArrowsSet->SetActive(switches);
}

void ProgressSpinnerScript::OnStart() {
    imageComponent = GetComponent<Image>();
    Time::SetScale(1);
}

void ProgressSpinnerScript::OnFrame() {
    if (!fillsUp)
        return GetObject()->Rotate({0, 0, -rotateSpeed * Time::Delta()});
    // Between the two bounds the direction stays as it was. The fill starts at 0, below the lower
    // bound, so it grows first; in steps of 0.25 it reaches 1.25 before it turns, as exactly 1
    // does not count as over.
    if (currentFill > 1)
        fillingIt = false;
    else if (currentFill < LeastSpinnerFill)
        fillingIt = true;
    currentFill += fillingIt ? fillSpeed : -fillSpeed;
    imageComponent->SetFillClockwise(fillingIt);
    imageComponent->SetFillAmount(currentFill);
}

void FloatingScoreScript::Floating() {
    const Ref<SceneObject> label = SpawnPool::Take(floatingScore, GetObject()->GetPosition());
    // Written at each use, since a label from the pool may still carry an earlier score.
    label->GetComponentInChildren<Text>()->SetText(std::to_string(score));
}

}
