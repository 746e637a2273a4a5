/*
 * Shows and hides the tagging game's panels and ties them to its countdown. Showing a panel pauses
 * the current GameTimer; hiding it clears any dimming and, depending on the panel, lets the
 * countdown run again or returns to the choice of a target. The concrete panels make themselves
 * current in OnCreate, so other code reaches them through Current(). Their ShowDialog overloads
 * call StartShowing first, then bind buttons and fill in texts.
 */
#include "minigames/word_puzzles/tagging/dialogs.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "minigames/word_puzzles/tagging/game_master.h"
#include "minigames/word_puzzles/tagging/help_dialog.h"

LUM_DESCRIBE(WordPuzzles::Tagging::TaggingDialog, Dudu::ModalDialog, Fields(xCloseButton))
LUM_DESCRIBE(WordPuzzles::Tagging::StartNewGameDialog, WordPuzzles::Tagging::TaggingDialog,
             Fields(button1, button2, selectionBackground, targetSelections), Watched(help),
             Methods(SelectTarget, SettingsButtonPressed, ShowHelpPanel))
LUM_DESCRIBE(WordPuzzles::Tagging::QuitGameDialog, WordPuzzles::Tagging::TaggingDialog,
             Fields(button1, button2, button3, button4))
LUM_DESCRIBE(WordPuzzles::Tagging::GameIsOverDialog, WordPuzzles::Tagging::TaggingDialog,
             Fields(button1, button2, scoreText, moolahText))
LUM_DESCRIBE(WordPuzzles::Tagging::Dialog, WordPuzzles::Tagging::TaggingDialog,
             Fields(dialogText, iconImage, button1, button2, button3))

namespace WordPuzzles::Tagging {

void TaggingDialog::OnShowing() {
    if (const Ref<GameTimer> timer = GameTimer::Current())
        timer->pause = true;
}

// The cover follows the panel's own fade, so the game darkens in step with it. Nothing happens
// when m_DimsGame is off or no GameMaster is current.
void TaggingDialog::OnFade(float alpha) {
    if (m_DimsGame && GameMaster::Current())
        GameMaster::Current()->gameBackgroundCover->SetAlpha(alpha);
}

// Clears the cover but leaves the countdown paused; releasing it is left to the OnHidden of the
// derived panels.
void TaggingDialog::OnHidden() {
    if (m_DimsGame && GameMaster::Current())
        GameMaster::Current()->gameBackgroundCover->SetAlpha(0);
}

void TaggingDialog::ReleaseCountdown() {
    if (const Ref<GameTimer> timer = GameTimer::Current())
        timer->pause = false;
}

void TaggingDialog::Stretch() {
    GetRect()->SetOffsets({0, 0}, {0, 0});
}

void StartNewGameDialog::OnCreate() {
    MakeCurrent(this);
    buttons = {button1, button2};
    Stretch();
    selectionBackground->SetActive(false);
    TaggingDialog::OnCreate();
}

void StartNewGameDialog::OnShowing() {
    TaggingDialog::OnShowing();
    // button1 is locked again at each opening, so a highlight left from an earlier choice has to
    // go as well.
    selectionBackground->SetActive(false);
}

void StartNewGameDialog::OnHidden() {
    TaggingDialog::OnHidden();
    ReleaseCountdown();
}

void StartNewGameDialog::ShowDialog(const Action<>& event1, const Action<>& event2) {
    StartShowing();
    SetButton(button1, event1);
    SetButton(button2, event2);
    AfterBinding();
}

void StartNewGameDialog::ShowDialog(const std::vector<int>& ebuttons,
                                    const std::vector<Action<>>& events, bool closebutton) {
    StartShowing();
    SetButtons(ebuttons, events);
    if (xCloseButton)
        xCloseButton->GetObject()->SetActive(closebutton);
    AfterBinding();
}

// Both ShowDialog overloads run this last, and SelectTarget undoes it.
void StartNewGameDialog::AfterBinding() {
    // No game starts before a target has been chosen.
    button1->SetInteractable(false);
}

// Takes an index into targetSelections. With three entries, 0 to 2 are accepted, while -1 or 3 is
// logged and leaves target, button and highlight as they were.
void StartNewGameDialog::SelectTarget(int targetID) {
    if (targetID < 0 || targetID >= std::ssize(targetSelections)) {
        Log::Error("[StartNewGameDialog] There is no target {}", targetID);
        return;
    }
    GameMaster::Current()->targetID = targetID;
    button1->SetInteractable(true);
    const Ref<RectTransform> highlight = selectionBackground->GetRect();
    const Vector2 at = highlight->GetAnchoredPosition();
    // Only x comes from the chosen entry; the highlight keeps its own y, which suits entries laid
    // out in a row.
    highlight->SetAnchoredPosition({targetSelections[targetID]->GetAnchoredPosition().x, at.y});
    selectionBackground->SetActive(true);
}

void StartNewGameDialog::SettingsButtonPressed() {
    QuitGameDialog::Current()->ShowDialog({2}, {{this, &StartNewGameDialog::ShowHelpPanel}}, true);
    ClosePanel();
}

void StartNewGameDialog::ShowHelpPanel() {
    // QuitGameDialog::OnHidden reads this flag: while it is true, hiding that panel does not bring
    // back the target choice.
    help = true;
    HelpDialog::Current()->ShowDialog();
}

void QuitGameDialog::OnCreate() {
    MakeCurrent(this);
    // The order matters, since closebutton is an index into this list: 0 is button1 and 3 is
    // button4.
    buttons = {button1, button2, button3, button4};
    Stretch();
    TaggingDialog::OnCreate();
    if (xCloseButton)
        xCloseButton->GetObject()->SetActive(false);
}

void QuitGameDialog::ShowDialog(const Action<>& event1) {
    StartShowing();
    SetButton(button1, event1);
    button2->GetObject()->SetActive(true);
}

// Binds one button and shows a second by its index in buttons. A closebutton outside the list,
// such as -1 or 4, shows no extra button.
void QuitGameDialog::ShowDialog(int eventbutton, const Action<>& event1, int closebutton) {
    StartShowing();
    SetButtons({eventbutton}, {event1});
    if (closebutton >= 0 && closebutton < std::ssize(buttons))
        buttons[closebutton]->GetObject()->SetActive(true);
}

void QuitGameDialog::ShowDialog(const std::vector<int>& ebuttons,
                                const std::vector<Action<>>& events, bool closebutton) {
    StartShowing();
    SetButtons(ebuttons, events);
    if (xCloseButton)
        xCloseButton->GetObject()->SetActive(closebutton);
}

void QuitGameDialog::ClosePanel() {
    DeactivateButtons();
    if (xCloseButton)
        xCloseButton->GetObject()->SetActive(false);
    Hide();
}

// What follows depends on the game. While one is on, the countdown resumes and the play area is
// shown again, provided a GameTimer is current. Otherwise the player goes back to the target
// choice, unless there is no start panel or its help flag is set.
void QuitGameDialog::OnHidden() {
    TaggingDialog::OnHidden();
    const Ref<GameMaster> master = GameMaster::Current();
    if (!master)
        return;
    if (master->GameOn) {
        if (GameTimer::Current()) {
            ReleaseCountdown();
            master->ShowGame();
        }
    } else if (const Ref<StartNewGameDialog> start = StartNewGameDialog::Current();
               start && !start->help) {
        master->SelectTargetForNewGame();
    }
}

// Rounds positive scores up to whole coins: 1 and 10 give 1, and 11 gives (11 - 1) / 10 + 1 = 2.
// Zero needs its own case because integer division turns (0 - 1) / 10 into 0, and the formula
// would then yield 1.
int GameIsOverDialog::CoinsFor(int score) {
    return score == 0 ? 0 : std::max(0, (score - 1) / PointsPerCoin + 1);
}

void GameIsOverDialog::OnCreate() {
    MakeCurrent(this);
    buttons = {button1, button2};
    TaggingDialog::OnCreate();
}

void GameIsOverDialog::OnHidden() {
    TaggingDialog::OnHidden();
    ReleaseCountdown();
}

void GameIsOverDialog::ShowDialog(const Action<>& event1, const Action<>& event2, int score) {
    StartShowing();
    SetButton(button1, event1);
    SetButton(button2, event2);
    scoreText->SetText(std::to_string(score));
    moolahText->SetText(std::to_string(CoinsFor(score)));
}

void GameIsOverDialog::ShowDialog(const std::vector<int>& ebuttons,
                                  const std::vector<Action<>>& events, bool closebutton,
                                  int score) {
    StartShowing();
    SetButtons(ebuttons, events);
    if (xCloseButton)
        xCloseButton->GetObject()->SetActive(closebutton);
    scoreText->SetText(std::to_string(score));
}

void Dialog::OnCreate() {
    MakeCurrent(this);
    // Keeps OnFade away from the cover, so the game is not darkened behind a question.
    m_DimsGame = false;
    buttons = {button1, button2, button3};
    Stretch();
    TaggingDialog::OnCreate();
    iconImage->GetObject()->SetActive(false);
}

void Dialog::SetLabelledButton(Ref<Button> button, const Action<>& action,
                               const std::string& text) {
    SetButton(button, action);
    if (const Ref<Text> label = button->GetComponentInChildren<Text>())
        label->SetText(text);
}

// A null sprite hides the picture, so the image of an earlier question does not linger.
void Dialog::ShowIcon(Ref<Sprite> icon) {
    iconImage->GetObject()->SetActive(bool(icon));
    if (icon)
        iconImage->SetSprite(icon);
}

void Dialog::ShowDialog(const std::string& question, const Action<>& event1,
                        const std::string& button1Text, const Action<>& event2,
                        const std::string& button2Text, const Action<>& event3,
                        const std::string& button3Text, Ref<Sprite> icon) {
    StartShowing();
    SetLabelledButton(button1, event1, button1Text);
    SetLabelledButton(button2, event2, button2Text);
    SetLabelledButton(button3, event3, button3Text);
    dialogText->SetText(question);
    ShowIcon(icon);
}

void Dialog::ShowDialog(const std::string& question, const Action<>& event1,
                        const std::string& button1Text, const Action<>& event2,
                        const std::string& button2Text, Ref<Sprite> icon) {
    StartShowing();
    SetLabelledButton(button1, event1, button1Text);
    SetLabelledButton(button2, event2, button2Text);
    dialogText->SetText(question);
    ShowIcon(icon);
}

void Dialog::ShowDialog(const std::string& question, const Action<>& event1,
                        const std::string& button1Text, Ref<Sprite> icon) {
    StartShowing();
    SetLabelledButton(button1, event1, button1Text);
    dialogText->SetText(question);
    ShowIcon(icon);
}

void Dialog::ClosePanel() {
    DeactivateButtons();
    iconImage->GetObject()->SetActive(false);
    Hide();
}

// The base version is not called: it only clears the cover, which this panel leaves alone because
// m_DimsGame is false.
void Dialog::OnHidden() {
    ReleaseCountdown();
}

}
