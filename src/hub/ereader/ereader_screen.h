/*
 * Joins a browser of book cards to a reader that turns its pages with a fade. Each card downloads
 * and checks one book, then passes it by shared pointer to the screen that made the card. The
 * screen holds one active book, its page index and a fade timer; turns and jumps set these through
 * ShowPage, and OnFrame carries out the visible change over the following frames.
 */
#pragma once

#include "backend/requests/server_callback.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/ereader/ebook.h"
#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Sprite;
class Text;
}

namespace Hub {

class Play_EReader_UIScreen;

/// A book's card in the e-reader's browser. It downloads the book and its cover.
class Play_EReader_BookPost : public Behaviour {
public:
    void StartInitialision(Ref<Play_EReader_UIScreen> a_Screen, const EBookModel& a_Model);
    void Initialise(std::shared_ptr<Ebook> a_Book);
    void OnBookPostRead();

private:
    void OnDestroy() override;
    void OnBookDownloaded(const ServerRequest& request, const ServerResponse& response);
    void ShowError();
    Routine ShowCover(std::string isbn);

    Ref<Text> m_TitleText, m_AuthorText, m_DescriptionText;
    Ref<Image> m_CoverImage;
    Ref<Button> m_ReadButton;
    Ref<SceneObject> m_LoadingObject;
    Ref<Sprite> m_DefaultCover;
    Ref<Sprite> m_Cover;

    Ref<Play_EReader_UIScreen> m_Screen;
    EBookModel m_Model;
    // Null until the download has been validated. It is shared with the screen, so a book being
    // read outlives its card when the list is refreshed.
    std::shared_ptr<Ebook> m_Book;

    LUM_TYPE(Play_EReader_BookPost)
};

/// Free books to read in the game: a browser of cards, and a reader that shows one page or two
/// facing pages and remembers where each book was left.
class Play_EReader_UIScreen : public Behaviour {
public:
    static constexpr const char* ProgressKey = "BookProgress";

    void OnBookPostRead(std::shared_ptr<Ebook> a_Book);

    void NextPage();
    void PrevPage();
    void SwitchOrientation();
    void FinishBook();
    void ExitBookReward();
    void StayBookReward();
    void BackToBrowser();
    void StartOverButton();
    void GotoPageButton(const std::string& a_Text);
    void VerifyPageNumber(const std::string& a_Text);
    void VerifyPageNumberAndGoToPage(Ref<InputField> a_Field);
    void GotoPagePanelButton();
    void GotoPagePanelContinue();
    void BeforeBookStartOnPage(const std::string& a_Text);
    void BeforeBookContinueButton();
    /// The popup's own button, for the page typed into it.
    void BeforeBookStartOnTypedPage() { BeforeBookStartOnPage(m_BeforeBookPageInput->GetText()); }
    void Quit();

    /// `ShowPage` ignores a page while a fade runs, unless forced.
    void ShowPage(int a_PageIndex, bool a_Force = false);
    void RefreshList();

    int GetActivePageIndex() const { return m_ActivePageIndex; }
    // Also true for the first moments of the screen, because the timer starts above zero.
    bool IsFading() const { return m_TextFadeTimer > 0; }
    const BookProgressData& GetSavedProgress() const { return m_SavedBookProgress; }
    /// A typed page number clamped to the book, or none when the text is not a number.
    std::optional<int> ClampedPageNumber(const std::string& a_Text) const;

private:
    void OnStart() override;
    void OnFrame() override;

    void OnBookList(const ServerRequest& request, const ServerResponse& response);
    void StartReader(std::shared_ptr<Ebook> book);
    void GoToPageNumber(int pageNumber);
    void ShowLayout(bool horizontal);
    void SetPageTextColor(Color color);
    void SaveProgress();
    void LoadProgress();

    std::string m_EBookKey = "EReader_BookList";
    // The seconds for a whole fade: the old text goes in the first half and the new one comes in
    // the second.
    float m_TextFadeTime = 1;
    // Gives how far the old text has faded, while m_FadeInCurve gives the new text's opacity; both
    // are read from 0 to 1.
    Curve m_FadeOutCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve m_FadeInCurve = Curve::EaseInOut(0, 0, 1, 1);
    Vector2 m_ReferenceSize{1000, 470};

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<SceneObject> m_BrowserPanel, m_ReaderPanel;
    Ref<Play_EReader_BookPost> m_BookPostTemplate;
    Ref<SceneObject> m_BookPostParent;
    Ref<Text> m_HeaderText;
    Ref<SceneObject> m_LoadingObject, m_ErrorObject;
    Ref<SceneObject> m_HorizontalContent, m_VerticalContent;
    Ref<CanvasGroup> m_HorizontalGroup, m_VerticalGroup;
    Ref<Text> m_LeftPageText, m_RightPageText, m_SinglePageText;
    Ref<Text> m_LeftPageNumber, m_RightPageNumber, m_SinglePageNumber;
    std::vector<Ref<SceneObject>> m_NextButtons, m_PreviousButtons;
    Ref<Button> m_SwapLayoutButton;
    Ref<SceneObject> m_FinishedPopup;
    Ref<Text> m_FinishedTitle, m_FinishedAuthor;
    Ref<SceneObject> m_BeforeBookPopup;
    Ref<Text> m_BeforeBookTitle;
    Ref<InputField> m_BeforeBookPageInput;
    Ref<SceneObject> m_GotoPagePanel;
    Ref<Text> m_GotoPageText;

    std::vector<Ref<Play_EReader_BookPost>> m_BookPosts;
    std::shared_ptr<Ebook> m_ActiveEBook;
    // Counted from 0, while the labels and typed numbers count from 1. With two pages open it is
    // the left one.
    int m_ActivePageIndex = 0;
    // Starting above zero makes OnFrame run one fade before a book is opened, which replaces any
    // text left in the pages with the empty waiting text.
    float m_TextFadeTimer = 1;
    bool m_HasSwappedText = false;
    // The texts that wait for the middle of the fade. The second is for the right page and is
    // empty when the book has no such page.
    std::string m_NewTextToFadeTo, m_NewTextToFadeToAlso;
    // Set by SwitchOrientation, acted on at the middle of the fade, and cleared by the first frame
    // after the fade has ended.
    bool m_IsSwitchingOrientation = false;
    Color m_NormalTextColor, m_TransparentTextColor;
    // Its layout flag is also the reader's current layout, so turns and jumps read it to decide
    // between one page and two.
    BookProgressData m_SavedBookProgress;
    // Holds a page number counted from 1 between the question and its confirmation. The initial 0
    // is no page, and GoToPageNumber refuses it.
    int m_GotoPageNumber = 0;

    LUM_TYPE(Play_EReader_UIScreen)
};

}
