/*
 * Moves the text by sliding both of its horizontal anchors together, in step with the frame time
 * and not the frame count.
 */
#include "minigames/word_puzzles/spy_hunt/hint_ticker.h"

#include "engine/ui/text/text.h"

LUM_DESCRIBE(KarvexHunt::HintTicker, Engine::Behaviour,
             Fields(scrollingText, scrollingTextTransform, m_BarTransform))

namespace KarvexHunt {
namespace {

/// The share of the bar that the text crosses each second.
constexpr float BarsPerSecond = 0.1f;

}

void HintTicker::Show(const std::optional<std::string>& hint) {
    if (hint)
        scrollingText->SetText("Suspect " + *hint + ".");
    Restart();
}

void HintTicker::Restart() {
    scrollingTextTransform->SetAnchors({1, 1}, {1, 1});
}

const std::string& HintTicker::GetText() const {
    return scrollingText->GetText();
}

void HintTicker::OnFrame() {
    const Vector2 anchor = scrollingTextTransform->GetAnchorMin();
    const float x = anchor.x - Time::Delta() * BarsPerSecond;
    scrollingTextTransform->SetAnchors({x, anchor.y},
                                       {x, scrollingTextTransform->GetAnchorMax().y});
    // With x as the text's left edge, this is when its right edge leaves the bar: a bar of 400 and
    // a text of 200 restart at x = -0.5, 15 seconds after the start.
    if (x * m_BarTransform->GetWidth() + scrollingTextTransform->GetWidth() <= 0)
        Restart();
}

}
