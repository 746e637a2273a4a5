#pragma once

#include "engine/ui/widget_forward.h"
#include "hub/newsfeed/newsfeed_post_model.h"

namespace Hub {

class NewsfeedController;
class Play_Newsfeed_UIScreen;

/// A poll in the detail view: the player picks one answer and sends it, and then sees every
/// answer's share of the votes as a bar.
class Play_Newsfeed_DetailView_PollContent : public Behaviour {
public:
    /// One answer the player can pick.
    struct PollOption {
        Ref<Engine::Button> Button;
        /// The row's background.
        Ref<Engine::Image> Image;
        /// The ring around the row.
        Ref<Engine::Image> Shadow;
        Ref<Engine::Text> Text;

        LUM_RECORD(PollOption)
    };

    /// One answer's share of the votes.
    struct PollResult {
        Ref<SceneObject> Root;
        Ref<Engine::Text> Text;
        Ref<Engine::Text> VoteCount;
        Ref<Engine::Image> BarFill;

        LUM_RECORD(PollResult)
    };

    void Initialize(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& post);
    void SelectOption(int index);
    void Submit();
    void ViewResults();
    void ViewAnswerScreen();
    void OnPollResultsUpdated(const std::vector<int>& results, int vote);
    void UpdateResults(const std::vector<int>& results, int vote);

    int GetSelectedOption() const { return m_SelectedOption; }
    /// The height that the question, the rows and the area under them take.
    float GetHeight() const { return m_Height; }

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
    void PaintOption(int index, bool selected);
    void LayOut();
    int AnswerCount() const;

    Ref<Text> m_QuestionText;
    Ref<SceneObject> m_AnswerScreen;
    Ref<SceneObject> m_ResultsScreen;
    Ref<SceneObject> m_LoadingSpinner;
    Ref<RectTransform> m_SelectYourResponse;
    Ref<RectTransform> m_AnswersRoot;
    Ref<RectTransform> m_ResultsRoot;
    Ref<RectTransform> m_UnderAnswers;
    Ref<RectTransform> m_UnderResults;
    /// Only for a player who has not voted yet.
    Ref<SceneObject> m_BackToAnswersButton;
    std::vector<PollOption> m_PollOptions;
    std::vector<PollResult> m_PollResults;
    Color m_NotSelectedColour = Color(1, 1, 1);
    Color m_SelectedColour = Color(1, 0.9f, 0.78f);
    Color m_NotSelectedOutlineColour = Color(0.85f, 0.8f, 0.7f);
    Color m_SelectedOutlineColour = Color(1, 0.54f, 0.24f);
    Color m_NotSelectedBarColour = Color(0.42f, 0.39f, 0.85f);
    Color m_SelectedBarColour = Color(1, 0.54f, 0.24f);

    Ref<NewsfeedController> m_Controller;
    NewsfeedPostModel::Pointer m_Model;
    NewsfeedPollModel m_PollModel;
    int m_SelectedOption = -1;
    float m_Height = 0;

    LUM_TYPE(Play_Newsfeed_DetailView_PollContent)
};

}
