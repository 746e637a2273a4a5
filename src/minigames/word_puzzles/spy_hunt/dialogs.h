#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}

namespace KarvexHunt {

using namespace Lumtree;

/// A message with one button. A press hides it before the button's own action runs, so that the
/// action may open it again.
class DialogScript : public Behaviour {
public:
    /// Without a body the previous one stays.
    virtual void Initialise(const std::string& title, std::optional<std::string> body,
                            const std::string& buttonText, Action<> action);
    /// Only the action: the dialog stays open unless the action closes it.
    void SetButton(const std::string& buttonText, Action<> action);
    void SetBodyText(const std::string& text);
    void SetTitleText(const std::string& text);
    virtual void Disable();

protected:
    Ref<Text> m_Title;
    Ref<Text> m_Body;
    Ref<Text> m_ButtonTextText;
    Ref<Button> m_Button;

    LUM_TYPE(DialogScript)
};

/// A message without a button, for while something is under way.
class WaitingDialogScript final : public DialogScript {
public:
    using DialogScript::Initialise;
    void Initialise(const std::string& title, const std::string& body);

    LUM_TYPE(WaitingDialogScript)
};

/// A question with two buttons, each of which hides it before its own action.
class YNDialog : public Behaviour {
public:
    virtual void Initialise(const std::string& title, const std::string& body);
    void SetButton1(const std::string& caption, Action<> action);
    void SetButton2(const std::string& caption, Action<> action);
    void SetBodyText(const std::string& text);
    void SetTitleText(const std::string& text);
    void Disable();

protected:
    void OnCreate() override;

    Ref<Text> m_Title;
    Ref<Text> m_Body;
    Ref<Text> m_Button1TextText;
    Ref<Button> m_Button1;
    Ref<Text> m_Button2TextText;
    Ref<Button> m_Button2;
    std::string m_TitleText;
    std::string m_BodyText;
    std::string m_Button1Text;
    std::string m_Button2Text;
    int m_Depth = 1;

private:
    void SetButton(const Ref<Button>& button, const Ref<Text>& label, const std::string& caption,
                   Action<> action);

    LUM_TYPE(YNDialog)
};

/// The end of a hunt, with the medal that it earned.
class GotMedalGUI final : public YNDialog {
public:
    /// None leaves no picture, and the words take its place in the middle of the window.
    void SetImage(Ref<Sprite> sprite);

private:
    Ref<Image> m_MedalGraphic;
    /// Where the words begin beside the picture, as they were laid out.
    std::optional<float> m_WordsBesidePicture;

    LUM_TYPE(GotMedalGUI)
};

/// The hunt's three dialogs and its loading cover, which every scene of the hunt reaches.
class GUIList final : public Behaviour {
public:
    static Ref<GUIList> Instance() { return s_Instance; }

    Ref<DialogScript> DialogBox() const { return m_DialogBox; }
    Ref<YNDialog> YesNoDialogBox() const { return m_YesNoDialogBox; }
    Ref<GotMedalGUI> GotMedalDialog() const { return m_GotMedalGUI; }
    Ref<SceneObject> LoadingGUI() const { return m_LoadingGUI; }

    void DisableAllGUI();
    void ActivateLoadingGUI() { m_LoadingGUI->SetActive(true); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<GUIList> s_Instance;

    Ref<DialogScript> m_DialogBox;
    Ref<YNDialog> m_YesNoDialogBox;
    Ref<GotMedalGUI> m_GotMedalGUI;
    Ref<SceneObject> m_LoadingGUI;

    LUM_TYPE(GUIList)
};

}
