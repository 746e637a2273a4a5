/*
 * Shows a post's poll as rows of answers to choose from or as rows of results with bars, and sends
 * the player's vote. Initialize fills both sets of rows, then either shows the results the post
 * already holds or subscribes to the post and fetches them behind a spinner. When they arrive, the
 * model's vote decides which screen appears. The chosen row is held in m_SelectedOption, with -1
 * for none, until Submit passes it to the controller and the model and moves on to the results.
 * LayOut follows each change of screen, as positions and height depend on the one shown.
 */
#include "hub/newsfeed/newsfeed_poll_detail.h"

#include "backend/login/login_manager.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/newsfeed/newsfeed_controller.h"
#include "hub/newsfeed/newsfeed_screen.h"

LUM_DESCRIBE_RECORD(Hub::Play_Newsfeed_DetailView_PollContent::PollOption,
                    Fields(Button, Image, Shadow, Text))
LUM_DESCRIBE_RECORD(Hub::Play_Newsfeed_DetailView_PollContent::PollResult,
                    Fields(Root, Text, VoteCount, BarFill))
LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_PollContent, Engine::Behaviour,
             Fields(m_QuestionText, m_AnswerScreen, m_ResultsScreen, m_LoadingSpinner,
                    m_SelectYourResponse, m_AnswersRoot, m_ResultsRoot, m_UnderAnswers,
                    m_UnderResults, m_BackToAnswersButton, m_PollOptions, m_PollResults,
                    m_NotSelectedColour, m_SelectedColour, m_NotSelectedOutlineColour,
                    m_SelectedOutlineColour, m_NotSelectedBarColour, m_SelectedBarColour),
             Methods(SelectOption, Submit, ViewResults, ViewAnswerScreen))

namespace Hub {

namespace {

/// Between the question and the label under it, in layout units.
constexpr float LabelGap = 32;

void SetPartShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Takes the whole style, changes the outline's colour and sets it back, so the rest of the style
// is kept.
void SetOutline(const Ref<Image>& image, Color colour) {
    if (!image)
        return;
    BoxStyle style = image->GetStyle();
    style.outlineColor = colour;
    image->SetStyle(style);
}

}

// Rows in use: the least of the answers, the two row lists and the maximum. Loops up to this count
// can index answers, options and results alike.
int Play_Newsfeed_DetailView_PollContent::AnswerCount() const {
    // Results hold five counts, so a post that brings more answers shows its first five.
    return int(std::min({m_PollModel.Answers.size(), m_PollOptions.size(), m_PollResults.size(),
                         size_t(NewsfeedPollModel::MaxAnswers)}));
}

// Needs a post, which is read without a null check; the screen may be null, and then Submit does
// nothing.
void Play_Newsfeed_DetailView_PollContent::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                                      const NewsfeedPostModel::Pointer& post) {
    // Must come before m_Model is replaced, because Unsubscribe acts on the model held at that
    // time. Otherwise the former post would keep its subscription.
    Unsubscribe();
    m_Controller = screen ? screen->GetController() : nullptr;
    m_Model = post;
    m_PollModel = post->GetPoll();
    m_SelectedOption = -1;
    m_QuestionText->SetText(m_PollModel.Question);
    const int answers = AnswerCount();
    for (int row = 0; row < int(m_PollOptions.size()); ++row) {
        const PollOption& option = m_PollOptions[row];
        // Rows beyond the answer count are hidden rather than removed, so a later poll with more
        // answers can use them again.
        SetPartShown(option.Button->GetObject(), row < answers);
        if (row < answers)
            option.Text->SetText(m_PollModel.Answers[row]);
        PaintOption(row, false);
    }
    for (int row = 0; row < int(m_PollResults.size()); ++row) {
        const PollResult& result = m_PollResults[row];
        SetPartShown(result.Root, row < answers);
        if (row < answers)
            result.Text->SetText(m_PollModel.Answers[row]);
    }
    SetPartShown(m_AnswerScreen, true);
    SetPartShown(m_ResultsScreen, false);
    LayOut();
    if (!post->PollResults.empty())
        return OnPollResultsUpdated(post->PollResults, post->PlayerPollVote);
    SetPartShown(m_AnswerScreen, false);
    SetPartShown(m_ResultsScreen, false);
    SetPartShown(m_LoadingSpinner, true);
    // Subscribed before the fetch, so that an answer raised during the call itself is not missed.
    post->OnPollResultsUpdated.Add(this, &Self::OnPollResultsUpdated);
    post->FetchPollResults();
}

// Stacks question, label, rows and the part beneath, with y falling downwards. For a question 100
// high, a label of 40 and rows of 300, the label sits at -132, the rows at -172 and the part
// beneath at -472. If m_UnderResults is 60 high, m_Height is 60 + 472 = 532.
void Play_Newsfeed_DetailView_PollContent::LayOut() {
    const float top = LabelGap + m_QuestionText->GetPreferredHeight();
    // Read before m_AnswersRoot is moved below, where its x is replaced by that of m_UnderAnswers.
    const float across = m_AnswersRoot->GetAnchoredPosition().x;
    m_SelectYourResponse->SetAnchoredPosition({across, -top});
    const float rowsAt = -top - m_SelectYourResponse->GetHeight();
    m_AnswersRoot->SetAnchoredPosition({m_UnderAnswers->GetAnchoredPosition().x, rowsAt});
    m_ResultsRoot->SetAnchoredPosition(m_AnswersRoot->GetAnchoredPosition());
    // The rows' heights are read only after this update, so they belong to the texts and screens
    // now set.
    Canvas::UpdateAll();
    const bool answering = m_AnswerScreen && m_AnswerScreen->IsActiveSelf();
    const Ref<RectTransform> shown = answering ? m_AnswersRoot : m_ResultsRoot;
    const float under = shown->GetAnchoredPosition().y - shown->GetHeight();
    m_UnderAnswers->SetAnchoredPosition({m_UnderAnswers->GetAnchoredPosition().x, under});
    m_UnderResults->SetAnchoredPosition({m_UnderResults->GetAnchoredPosition().x, under});
    m_Height = m_UnderResults->GetHeight() - m_UnderResults->GetAnchoredPosition().y;
}

void Play_Newsfeed_DetailView_PollContent::OnPollResultsUpdated(const std::vector<int>& results,
                                                                int vote) {
    // The screen is chosen by the model's own vote; the `vote` argument only marks the bar.
    const bool voted = m_Model && m_Model->PlayerPollVote >= 0;
    SetPartShown(m_AnswerScreen, !voted);
    SetPartShown(m_ResultsScreen, voted);
    SetPartShown(m_BackToAnswersButton, !voted);
    SetPartShown(m_LoadingSpinner, false);
    UpdateResults(results, vote);
    // One set of results is enough, so the subscription ends with the first. Coming straight from
    // Initialize there is none yet to remove.
    Unsubscribe();
    LayOut();
}

void Play_Newsfeed_DetailView_PollContent::Unsubscribe() {
    if (m_Model)
        m_Model->OnPollResultsUpdated.Remove(this, &Self::OnPollResultsUpdated);
}

void Play_Newsfeed_DetailView_PollContent::PaintOption(int index, bool selected) {
    // Lets callers pass m_SelectedOption as it is, since -1 paints nothing.
    if (index < 0 || index >= int(m_PollOptions.size()))
        return;
    const PollOption& option = m_PollOptions[index];
    option.Image->SetColor(selected ? m_SelectedColour : m_NotSelectedColour);
    SetOutline(option.Shadow, selected ? m_SelectedOutlineColour : m_NotSelectedOutlineColour);
}

void Play_Newsfeed_DetailView_PollContent::SelectOption(int index) {
    if (index < 0 || index >= AnswerCount())
        return;
    // The old row is cleared before the new one is painted, so choosing the same row twice leaves
    // it marked.
    PaintOption(m_SelectedOption, false);
    m_SelectedOption = index;
    PaintOption(index, true);
}

void Play_Newsfeed_DetailView_PollContent::ViewAnswerScreen() {
    PaintOption(m_SelectedOption, false);
    m_SelectedOption = -1;
    SetPartShown(m_AnswerScreen, true);
    SetPartShown(m_ResultsScreen, false);
    LayOut();
}

void Play_Newsfeed_DetailView_PollContent::ViewResults() {
    SetPartShown(m_AnswerScreen, false);
    SetPartShown(m_ResultsScreen, true);
    // The way back to the answers is offered only until the player has voted.
    SetPartShown(m_BackToAnswersButton, m_Model && m_Model->PlayerPollVote < 0);
    LayOut();
}

void Play_Newsfeed_DetailView_PollContent::Submit() {
    // A vote needs a chosen row, a post not yet voted on, results already loaded, a controller and
    // a connection. If one is lacking, nothing changes and the choice stays.
    if (m_SelectedOption < 0 || !m_Model || m_Model->PlayerPollVote >= 0 ||
        m_Model->PollResults.empty() || !m_Controller || !LoginManager::IsOnline())
        return;
    const int answer = m_SelectedOption;
    m_Controller->VotePoll(m_Model->PostId, answer);
    m_Model->VotePoll(answer);
    PaintOption(answer, false);
    m_SelectedOption = -1;
    // Taken from the model after its VotePoll, so the bars show the state that call leaves behind.
    UpdateResults(m_Model->PollResults, m_Model->PlayerPollVote);
    ViewResults();
}

void Play_Newsfeed_DetailView_PollContent::UpdateResults(const std::vector<int>& results,
                                                         int vote) {
    // Without results the rows keep what they showed before.
    if (results.empty())
        return;
    const int answers = AnswerCount();
    // Only rows on show count towards the total. Counts of 3, 1 and 0 make 4, so the bars fill to
    // 0.75, 0.25 and 0.
    int total = 0;
    for (int row = 0; row < answers && row < int(results.size()); ++row)
        total += results[row];
    for (int row = 0; row < answers; ++row) {
        const PollResult& result = m_PollResults[row];
        const int votes = row < int(results.size()) ? results[row] : 0;
        // The test of total keeps a poll without votes from dividing by zero, and the casts keep
        // the fraction that whole-number division would drop.
        const float share = votes > 0 && total > 0 ? float(votes) / float(total) : 0;
        result.VoteCount->SetText(NewsfeedPollModel::ShareText(votes, total));
        result.BarFill->SetFillAmount(share);
        // A vote of -1 matches no row, so no bar is marked.
        result.BarFill->SetColor(row == vote ? m_SelectedBarColour : m_NotSelectedBarColour);
    }
}

}
