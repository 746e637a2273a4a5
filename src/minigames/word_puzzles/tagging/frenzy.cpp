/*
 * Keeps the frenzy meter between 0 and GameMaster's frenzyBoundary, draws it as a bar, and plays
 * the popup for a combo bonus. A full meter calls GameMaster::TriggerFrenzy, whose routine later
 * drains it through the same ChangeFrenzyValue.
 */
#include "minigames/word_puzzles/tagging/frenzy.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/tagging/game_master.h"
#include "minigames/word_puzzles/tagging/hud.h"

LUM_DESCRIBE(WordPuzzles::Tagging::FrenzyMeter, Engine::Behaviour, Fields(),
             Watched(frenzyValue, meterMax))
LUM_DESCRIBE(WordPuzzles::Tagging::BoppinComboDisplayScript, Engine::Behaviour,
             Fields(starsAnimation1, starsAnimation2, scoreText),
             Methods(KillMe, StartSecondStarWave))

namespace WordPuzzles::Tagging {

void FrenzyMeter::OnStart() {
    const int boundary = GameMaster::Current()->frenzyBoundary;
    // A boundary above SpentAtEnd would leave a rest after a frenzy, and 0 would make
    // SetFrenzyMeter divide by zero. A bad value is logged but still used.
    if (boundary < 1 || boundary > SpentAtEnd)
        Log::Error("[FrenzyMeter] The frenzy boundary must lie between 1 and {}, not {}",
                   SpentAtEnd, boundary);
    meterMax = GameMaster::Current()->frenzyMeterWidth;
    GUI::Current()->FrenzyGUI()->SetSize({0, StartHeight});
}

// With a boundary of 100, 95 plus 10 is held at 100 and sets off a frenzy; a further gain while
// full sets it off again.
void FrenzyMeter::ChangeFrenzyValue(int change) {
    frenzyValue = std::max(0, frenzyValue + change);
    const int boundary = GameMaster::Current()->frenzyBoundary;
    if (frenzyValue >= boundary) {
        frenzyValue = boundary;
        GameMaster::Current()->TriggerFrenzy();
    }
    SetFrenzyMeter();
}

void FrenzyMeter::SetFrenzyMeter() {
    const float share = float(frenzyValue) / float(GameMaster::Current()->frenzyBoundary);
    GUI::Current()->FrenzyGUI()->SetSize({meterMax * share, BarHeight});
}

void BoppinComboDisplayScript::OnStart() {
    const int bonus = GameMaster::Current()->comboAdd;
    if (bonus == 0) {
        KillMe();
        return;
    }
    starsAnimation1->SetTrigger("StarGlow");
    CallLater(SecondWaveDelay, {this, &Self::StartSecondStarWave});
    scoreText->SetText(fmt::format("+{}", bonus));
}

void BoppinComboDisplayScript::StartSecondStarWave() {
    starsAnimation2->SetTrigger("StarGlow");
}

void BoppinComboDisplayScript::KillMe() {
    // Removes the parent too, so this script must sit one level below the popup's root.
    Destroy(GetObject()->GetParent());
}

}
