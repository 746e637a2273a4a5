/*
 * Shows the points and panels of a running game and handles things that a character takes by
 * touch. A pickup's touch goes through TryPick, which checks who touched it, calls the subclass's
 * Pick, plays the effect and deactivates the pickup. Points go to the points keeper, whose events
 * bring the total back to the HUD. The time modifier stands apart from that path: its own routine
 * slows the game, waits and restores the pace.
 */
#include "minigames/framework/platformer/pickups.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/points_keeper.h"

LUM_DESCRIBE(Dudu::Platformer::PlatformerHud, Engine::Behaviour,
             Fields(m_PointsText, m_Splash, m_PauseScreen, m_OptionsScreen))
LUM_DESCRIBE(Dudu::Platformer::FloatingScore, Engine::Behaviour,
             Fields(m_Text, m_Group, m_Rise, m_Duration))
LUM_DESCRIBE(Dudu::Platformer::Pickup, Engine::Behaviour, Fields(m_Effect, m_FloatingScore))
LUM_DESCRIBE(Dudu::Platformer::PointsPickup, Dudu::Platformer::Pickup, Fields(m_PointsToAdd))
LUM_DESCRIBE(Dudu::Platformer::HealthPickup, Dudu::Platformer::Pickup, Fields(m_HealthToGive))
LUM_DESCRIBE(Dudu::Platformer::TimeModifier, Engine::Behaviour, Fields(Effect, TimeSpeed, Duration),
             Watched(_changeTimeWFS))

namespace Dudu::Platformer {

void PlatformerHud::OnStart() {
    if (const Ref<PointsKeeper> keeper = PointsKeeper::Instance()) {
        keeper->OnPointsChanged.Add(this, &PlatformerHud::SetPoints);
        keeper->OnPauseChanged.Add(this, &PlatformerHud::SetPauseScreen);
        keeper->OnPanelChanged.Add(this, &PlatformerHud::SetPanel);
        // The event reports changes, so the total so far is read once here.
        SetPoints(keeper->GetPoints());
    }
}

void PlatformerHud::SetPoints(int points) {
    if (m_PointsText && !m_PointsHeld)
        m_PointsText->SetText(std::to_string(points));
}

void PlatformerHud::SetSplash(bool shown) {
    if (m_Splash)
        m_Splash->SetActive(shown);
}

void PlatformerHud::SetPauseScreen(bool shown) {
    if (m_PauseScreen)
        m_PauseScreen->SetActive(shown);
}

void PlatformerHud::SetPanel(std::string name, bool shown) {
    // Any name but "options" means the pause screen. Showing is refused while the other screen is
    // up; hiding goes through regardless.
    const bool options = name == "options";
    const Ref<SceneObject>& panel = options ? m_OptionsScreen : m_PauseScreen;
    const Ref<SceneObject>& other = options ? m_PauseScreen : m_OptionsScreen;
    if (!panel || (shown && other && other->IsActiveSelf()))
        return;
    panel->SetActive(shown);
}

Ref<FloatingScore> FloatingScore::Show(const Ref<Template>& look, Vector3 at, int points) {
    const Ref<SceneObject> made = Instantiate(look);
    made->SetPosition(at);
    const Ref<FloatingScore> score = made->GetComponent<FloatingScore>();
    if (!score) {
        Log::Error("[FloatingScore] The look '{}' has no FloatingScore", made->GetName());
        // The instance is already in the scene, so one without the component has to be removed
        // again.
        Destroy(made);
        return nullptr;
    }
    if (score->m_Text)
        score->m_Text->SetText(fmt::format("+{}", points));
    return score;
}

void FloatingScore::OnStart() {
    StartRoutine(RiseAndFade());
}

Routine FloatingScore::RiseAndFade() {
    const Vector3 from = GetObject()->GetPosition();
    // Both values follow from the share of the life that has passed, not from the last frame's
    // values: 0.4 seconds into 0.8 give half the rise and an alpha of 0.75, so the fade starts
    // slowly. A duration of zero skips the loop, and with it the division.
    for (float shown = 0; shown < m_Duration; shown += Time::Delta()) {
        const float share = shown / m_Duration;
        GetObject()->SetPosition(from + Vector3(0, m_Rise * share, 0));
        if (m_Group)
            m_Group->SetAlpha(1 - share * share);
        co_await NextFrame();
    }
    Destroy(GetObject());
}

void Pickup::ShowFloatingScore(int points) const {
    if (m_FloatingScore)
        FloatingScore::Show(m_FloatingScore, GetObject()->GetPosition(), points);
}

void Pickup::OnOverlapBegin(Ref<Collider2D> other) {
    TryPick(other);
}

void Pickup::OnOverlapStay(Ref<Collider2D> other) {
    // One that the player may take only in a certain way is taken once the player does so.
    TryPick(other);
}

void Pickup::TryPick(const Ref<Collider2D>& other) {
    const Ref<Character> picker = other->GetObject()->GetComponentInParent<Character>();
    // A second collider of the same player may still report a touch after the pickup was taken;
    // the active check keeps it from being taken twice.
    if (!picker || picker->GetCharacterType() != CharacterType::Player ||
        !GetObject()->IsActive() || !CanPick(picker))
        return;
    Pick(picker);
    if (m_Effect)
        Instantiate(m_Effect, GetObject()->GetPosition(), GetObject()->GetRotation());
    GetObject()->SetActive(false);
}

void PointsPickup::Pick(const Ref<Character>&) {
    ShowFloatingScore(m_PointsToAdd);
    if (const Ref<PointsKeeper> keeper = PointsKeeper::Instance())
        keeper->AddPoints(m_PointsToAdd);
}

void HealthPickup::Pick(const Ref<Character>& picker) {
    if (const Ref<Health> health = picker->GetComponent<Health>())
        health->GetHealth(m_HealthToGive);
}

void TimeModifier::OnOverlapBegin(Ref<Collider2D> other) {
    if (!other->GetObject()->GetComponentInParent<Character>())
        return;
    // Set before the routine starts, which reads it. One real second at a speed of 0.5 passes as
    // 0.5 game seconds.
    _changeTimeWFS = Duration * TimeSpeed;
    StartRoutine(ChangeTime());
    if (Effect)
        Instantiate(Effect, GetObject()->GetPosition(), GetObject()->GetRotation());
    // Hidden and made untouchable, while the object itself stays active until ChangeTime has
    // finished; another touch in the meantime would start a second routine.
    if (const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>())
        sprite->SetEnabled(false);
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>())
        collider->SetEnabled(false);
}

Routine TimeModifier::ChangeTime() {
    const Ref<PointsKeeper> keeper = PointsKeeper::Instance();
    if (keeper)
        keeper->SetTimeScale(TimeSpeed);
    if (const Ref<PlatformerHud> hud = PlatformerHud::Instance())
        hud->SetSplash(true);
    // Game seconds at the slowed pace, so that a pause in between does not end it.
    co_await Seconds(_changeTimeWFS);
    if (keeper)
        keeper->ResetTimeScale();
    // Asked for again, since the HUD found before the wait may be gone by now.
    if (const Ref<PlatformerHud> hud = PlatformerHud::Instance())
        hud->SetSplash(false);
    // Turned back on before the object is deactivated, so that it can be seen and touched if it is
    // activated again.
    if (const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>())
        sprite->SetEnabled(true);
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>())
        collider->SetEnabled(true);
    GetObject()->SetActive(false);
}

}
