#pragma once

#include "minigames/framework/messages/modal_dialog.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace WordPuzzles::Tagging {

using namespace Lumtree;

/// The game's panels: they dim the play area as they fade in, and hold the countdown.
class TaggingDialog : public Dudu::ModalDialog {
protected:
    /// Dims the game behind the panel, as all but the question dialog do.
    bool m_DimsGame = true;

    void OnShowing() override;
    void OnFade(float alpha) override;
    void OnHidden() override;
    /// Lets the countdown run again, when there is one.
    static void ReleaseCountdown();
    /// Covers the whole of the parent.
    void Stretch();

    Ref<Button> xCloseButton;

    LUM_TYPE(TaggingDialog)
};

/// Where the player picks the target of the next game.
class StartNewGameDialog : public TaggingDialog, public Dudu::SceneCurrent<StartNewGameDialog> {
public:
    Ref<Button> button1;
    Ref<Button> button2;
    Ref<SceneObject> selectionBackground;
    std::vector<Ref<RectTransform>> targetSelections;
    /// The help dialog was opened from here.
    bool help = false;

    void ShowDialog(const Action<>& event1, const Action<>& event2);
    void ShowDialog(const std::vector<int>& ebuttons, const std::vector<Action<>>& events,
                    bool closebutton);
    void SelectTarget(int targetID);
    void SettingsButtonPressed();
    void ShowHelpPanel();

private:
    void OnCreate() override;
    void OnShowing() override;
    void OnHidden() override;
    void AfterBinding();

    LUM_TYPE(StartNewGameDialog)
};

/// The pause menu, which is also the settings menu.
class QuitGameDialog : public TaggingDialog, public Dudu::SceneCurrent<QuitGameDialog> {
public:
    Ref<Button> button1;
    Ref<Button> button2;
    Ref<Button> button3;
    Ref<Button> button4;

    void ShowDialog(const Action<>& event1);
    void ShowDialog(int eventbutton, const Action<>& event1, int closebutton);
    void ShowDialog(const std::vector<int>& ebuttons, const std::vector<Action<>>& events,
                    bool closebutton);
    void ClosePanel() override;

private:
    void OnCreate() override;
    void OnHidden() override;

    LUM_TYPE(QuitGameDialog)
};

/// The score of a finished game, and the coins it is worth.
class GameIsOverDialog : public TaggingDialog, public Dudu::SceneCurrent<GameIsOverDialog> {
public:
    /// Points for each coin; a part of ten counts as a whole coin.
    static constexpr int PointsPerCoin = 10;

    static int CoinsFor(int score);

    Ref<Button> button1;
    Ref<Button> button2;
    Ref<Text> scoreText;
    Ref<Text> moolahText;

    void ShowDialog(const Action<>& event1, const Action<>& event2, int score);
    void ShowDialog(const std::vector<int>& ebuttons, const std::vector<Action<>>& events,
                    bool closebutton, int score);

private:
    void OnCreate() override;
    void OnHidden() override;

    LUM_TYPE(GameIsOverDialog)
};

/// A question with up to three answers, and a picture.
class Dialog : public TaggingDialog, public Dudu::SceneCurrent<Dialog> {
public:
    Ref<Text> dialogText;
    Ref<Image> iconImage;
    Ref<Button> button1;
    Ref<Button> button2;
    Ref<Button> button3;

    void ShowDialog(const std::string& question, const Action<>& event1,
                    const std::string& button1Text, const Action<>& event2,
                    const std::string& button2Text, const Action<>& event3,
                    const std::string& button3Text, Ref<Sprite> icon);
    void ShowDialog(const std::string& question, const Action<>& event1,
                    const std::string& button1Text, const Action<>& event2,
                    const std::string& button2Text, Ref<Sprite> icon);
    void ShowDialog(const std::string& question, const Action<>& event1,
                    const std::string& button1Text, Ref<Sprite> icon);
    void ClosePanel() override;

private:
    void OnCreate() override;
    void OnHidden() override;
    void SetLabelledButton(Ref<Button> button, const Action<>& action, const std::string& text);
    void ShowIcon(Ref<Sprite> icon);

    LUM_TYPE(Dialog)
};

}
