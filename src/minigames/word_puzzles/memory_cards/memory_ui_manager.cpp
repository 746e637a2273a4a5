/*
 * Turns the grid controller's events into label text and visible objects. Starting the game hides
 * the instructions and asks the controller for its first level. A next-level event then writes the
 * level's number and hides the cards, and a level-started event brings them into view. The clock
 * has no event here, so its text is copied from the controller on each frame.
 */
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/memory_cards/memory_grid_controller.h"

namespace WordPuzzles {

/// The memory game's labels, and the change from its instructions to its cards.
class MemoryUIManager : public Behaviour {
public:
    void OnStartGameClicked() {
        m_InstructionsObject->SetActive(false);
        m_GridController->SetLevel(0);
    }

private:
    void OnCreate() override {
        m_GridController->GroupFoundEvent.Add(this, &Self::OnGroupFound);
        m_GridController->NextLevelEvent.Add(this, &Self::OnNextLevel);
        // The number is dropped because OnNextLevel has already written it to both labels.
        m_GridController->LevelStartedEvent.Add(this, [this](int) { ShowCards(true); });
    }

    void OnFrame() override {
        if (m_GridController)
            m_TimeLabel->SetText(m_GridController->GetTimerString());
    }

    void OnGroupFound(int groups) { m_FoundGroupsLabel->SetText(std::to_string(groups)); }

    void OnNextLevel(int level) {
        m_NextLevelLabel->SetText(fmt::format("Level {}", level));
        m_LevelLabel->SetText(std::to_string(level));
        ShowCards(false);
    }

    // Keeps the cards and the next-level label exclusive: showing one hides the other.
    void ShowCards(bool shown) {
        m_GameplayObject->SetActive(shown);
        m_NextLevelLabel->SetEnabled(!shown);
    }

    Ref<MemoryGridController> m_GridController;
    Ref<Text> m_FoundGroupsLabel;
    Ref<Text> m_TimeLabel;
    Ref<Text> m_LevelLabel;
    Ref<Text> m_NextLevelLabel;
    Ref<SceneObject> m_InstructionsObject;
    Ref<SceneObject> m_GameplayObject;

    LUM_TYPE(MemoryUIManager)
};

}

LUM_DESCRIBE(WordPuzzles::MemoryUIManager, Engine::Behaviour,
             Fields(m_GridController, m_FoundGroupsLabel, m_TimeLabel, m_LevelLabel,
                    m_NextLevelLabel, m_InstructionsObject, m_GameplayObject),
             Methods(OnStartGameClicked))
