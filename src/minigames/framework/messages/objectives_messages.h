#pragma once

// The cards that say what a level asks for. A range card lists a value for each step of the reward,
// and a requirement card states one.

#include "minigames/framework/data/game_player_data.h"
#include "minigames/framework/menus/menu_panel.h"

namespace Dudu {

/// "DIFFICULTY: EASY", as the cards and result screens write the difficulty.
std::string DifficultyCaption(DifficultyOption difficulty);

/// Writes a range card's labels, all in the size of the one that has to shrink most.
class EvenLabels {
public:
    /// Throws when there are fewer values than fields.
    void Write(Ref<SceneObject> card, const std::vector<Ref<Text>>& fields,
               const std::vector<std::string>& values);

private:
    std::optional<float> m_FullSize;
};

/// Writes a requirement card's prize and what wins it. With nothing to say of what wins it, the
/// prize alone fills the height the two share, rather than sitting over an empty row.
class RequirementLabels {
public:
    void Write(Ref<Text> result, Ref<Text> value, std::string resultText, std::string valueText);

private:
    std::optional<std::pair<Vector2, Vector2>> m_ResultAnchors;
};

/// The card beside the level and difficulty menus, whose texts follow the selection.
class ObjectivesInfoMessage : public MenuPanel {
public:
    Action<> onClosed;
    Ref<Text> infoTextField;
    Ref<Text> difficultyTextField;
    Ref<Image> highlightImage;
    bool isAnimatingOut = false;
    /// Set when a text is replaced by a different one. The game clears it.
    bool hasChanged = false;

    void SetInfoText(std::string text) { Change(infoTextField, std::move(text)); }
    void SetDifficultyText(std::string text) { Change(difficultyTextField, std::move(text)); }
    void PlayFlash();
    /// Flashes if `hasChanged`, and clears that.
    void FlashIfChanged();

    /// Writes the difficulty's caption and the info text, then animates in after `startDelay`.
    void Open(DifficultyOption difficulty, std::string infoText, float startDelay);
    void AnimateIn(float startDelay = 0);
    void AnimateOut();

protected:
    void Change(Ref<Text> field, std::string text);

    LUM_TYPE(ObjectivesInfoMessage)
};

class ObjectivesRangeInfoMessage : public ObjectivesInfoMessage {
public:
    std::vector<Ref<Text>> valueTextFields;

    void SetValueLabels(const std::vector<std::string>& values) {
        m_Labels.Write(GetObject(), valueTextFields, values);
    }

private:
    EvenLabels m_Labels;

    LUM_TYPE(ObjectivesRangeInfoMessage)
};

class ObjectivesRequirementInfoMessage : public ObjectivesInfoMessage {
public:
    Ref<Text> resultTextField;
    Ref<Text> valueTextField;
    /// The prize's picture, which a medal won by the difficulty shows as that medal.
    Ref<Image> prizeImage;

    void SetResultText(std::string text);
    void SetValueText(std::string text);
    /// The medal of the difficulty as the prize: its name in capitals, and its own picture.
    void SetMedal(DifficultyOption difficulty);

private:
    RequirementLabels m_Labels;

    LUM_TYPE(ObjectivesRequirementInfoMessage)
};

/// The card before a level or from the options menu, which waits to be closed. Escape does not.
class ObjectivesMessage : public MenuPanel {
public:
    ObjectivesMessage() { backgroundAlpha = 0.6f; }

    Action<> onClosed;
    Ref<Text> infoTextField;

    void SetInfoText(std::string text) { infoTextField->SetText(std::move(text)); }
    void AnimateIn(float startDelay = 0);
    void AnimateOut();
    void OnEventClosePress() { Raise({this, &ObjectivesMessage::AnimateOut}); }

private:
    void OnFrame() override;

    LUM_TYPE(ObjectivesMessage)
};

class ObjectivesRangeMessage : public ObjectivesMessage {
public:
    std::vector<Ref<Text>> valueTextFields;

    void SetValueLabels(const std::vector<std::string>& values) {
        m_Labels.Write(GetObject(), valueTextFields, values);
    }

private:
    EvenLabels m_Labels;

    LUM_TYPE(ObjectivesRangeMessage)
};

class ObjectivesRequirementMessage : public ObjectivesMessage {
public:
    Ref<Text> resultTextField;
    Ref<Text> valueTextField;

    void SetResultText(std::string text) {
        m_Labels.Write(resultTextField, valueTextField, std::move(text), valueTextField->GetText());
    }
    void SetValueText(std::string text) {
        m_Labels.Write(resultTextField, valueTextField, resultTextField->GetText(),
                       std::move(text));
    }
    /// The medal of the difficulty as the prize: its name in capitals, and its own picture.
    void SetMedal(DifficultyOption difficulty);

    Ref<Image> prizeImage;

private:
    RequirementLabels m_Labels;

    LUM_TYPE(ObjectivesRequirementMessage)
};

}
