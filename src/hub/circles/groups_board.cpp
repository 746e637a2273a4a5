/*
 * Runs the board on which a player browses circles, joins them, enters a code or picks one for
 * another screen. Two listings, the player's circles and the others, keep the pages loaded so far,
 * the next page number, whether more may follow and a generation number. Tab switches, refreshes
 * and reaching the end of the scroll ask for a page; OnPage adds it to the listing it was
 * requested for and hands the shown listing to the scroll content, whose tiles bind to the
 * circles. Page requests are dropped while the screen is loading, and answers of an older
 * generation are thrown away. Tiles and the circle popup share CircleCard, where ButtonType must
 * be chosen before label and colour are set.
 */
#include "hub/circles/groups_board.h"

#include "backend/groups/groups_api.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/object/enums.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/profile/local_player.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/events/vyx_event.h"

LUM_DESCRIBE(Hub::Play_Groups_InfiniteScrollContent, Ui::InfiniteScrollBase)
LUM_DESCRIBE(Hub::Play_Groups_InfiniteScrollElement, Engine::Behaviour, Fields(m_GroupDisplay))
LUM_DESCRIBE(Hub::CircleCard, Engine::Behaviour,
             Fields(m_GroupVisibility, m_GroupName, m_MemberCount, m_GroupButton,
                    m_GroupButtonText),
             Watched(ButtonType))
LUM_DESCRIBE_ENUM(Hub::CircleCard::GroupDisplayButtonType, View, Join, Request, Accept, Select,
                  Pending)
LUM_DESCRIBE(Hub::Play_Groups_GroupDisplay, Hub::CircleCard,
             Fields(m_OwnerIcon, m_GroupType, m_AdminButton, m_SummerReadingParent, m_CheckinsText,
                    m_BooksText, m_HighestStreakParent, m_HighestStreakUsernameText,
                    m_HighestStreakCountText),
             Methods(OnGroupDisplayButtonPressed, OnAdminButtonPressed))
LUM_DESCRIBE(Hub::Play_Groups_GroupPopup, Hub::CircleCard,
             Fields(m_GroupCategory, OpenCirclesScreenEvent),
             Methods(OnGroupDisplayButtonPressed, Return))
LUM_DESCRIBE(Hub::Play_Groups_GroupCodePopup, Engine::Behaviour,
             Fields(m_GroupCodeField, m_RequestSentTitle, m_RequestSentDescription),
             Methods(Show, Submit))
LUM_DESCRIBE(Hub::Play_Groups_GroupsHomeScreen, Engine::Behaviour,
             Fields(m_SelectGroupText, m_CreateGroupButton, m_GroupCodeButton,
                    m_MyGroupsToggleButton, m_OrderingDropdown, m_GroupCategoryDropdown,
                    m_GroupVisibilityDropdown, m_MyGroupsButtonBackground,
                    m_BrowseGroupsButtonBackground, m_ScrollContent, m_NoGroupsFoundMessage),
             Methods(RefreshGroupsLists, ToggleShowOnlyMyGroups, SetOnlyShowMyGroups, ClosePage),
             Watched(m_IsSelectingGroups, m_OnlyShowMyGroups))

namespace Hub {

namespace {

using ButtonKind = CircleCard::GroupDisplayButtonType;

Ref<Play_Groups_UIScreen> BoardScreen() {
    return Play_Groups_UIScreen::Instance();
}

/// A code that has a character outside the link alphabet, or none at all, names no circle.
int64_t ReadCircleCode(const std::string& typed) {
    // Trimmed, stripped of dashes and lowered before the test, so the form players see is
    // accepted: " B54-231 " becomes "b54231". Every character is then checked before conversion.
    // The 0 returned for a bad code is what Submit refuses.
    const std::string code = Strings::ToLower(Strings::Replace(Strings::Trim(typed), "-", ""));
    if (code.empty() ||
        code.find_first_not_of(NewsfeedLinkUtility::LINK_CHARS) != std::string::npos)
        return 0;
    return NewsfeedLinkUtility::ConvertLinkToLong(code);
}

std::string Tag(std::string name) {
    // Turns an enum name into a hashtag: a value named Non_Fiction would read "#non fiction".
    return "#" + Strings::Replace(Strings::ToLower(name), "_", " ");
}

}

// Passes on the pointer and not a copy, so a status the tile changes after joining is changed in
// that same record. An element without data keeps what it showed.
void Play_Groups_InfiniteScrollElement::OnSetData(const std::shared_ptr<CircleModel>& data) {
    if (data)
        m_GroupDisplay->Initialise(data);
}

// What tiles and the popup share

std::string CircleCard::CategoryTag(CircleCategory a_Category) {
    // The category is cast to the dropdown's display enum to get its readable name, so the numeric
    // values of the two enums have to agree.
    return Tag(EnumName(static_cast<Groups::CategoryPretty>(a_Category)));
}

std::string CircleCard::VisibilityTag(CircleType a_Type) {
    return Tag(EnumName(a_Type));
}

int64_t CircleCard::CircleID() const {
    return m_Circle->circleId.value_or(0);
}

bool CircleCard::IsFull() const {
    return m_Circle->circleCurrentMemberCount >= m_Circle->circleMaxMembers;
}

bool CircleCard::HasRequested() const {
    return m_Circle->myMembershipStatus == CircleMemberStatus::RequestedJoin;
}

bool CircleCard::CanJoin() const {
    // A waiting request blocks a private circle but not a public one, where joining needs no
    // approval. Room is needed in both cases: at 29 of 30 the button works, at 30 of 30 it
    // doesn't.
    return (m_Circle->circleType == CircleType::Public || !HasRequested()) &&
           m_Circle->circleCurrentMemberCount < m_Circle->circleMaxMembers;
}

void CircleCard::SetButtonLabel() {
    // The label is searched for once and then kept. The text is the enum's own name, such as
    // "Join" or "Accept", so renaming a value changes what players read.
    if (!m_GroupButtonText)
        m_GroupButtonText = m_GroupButton->GetComponentInChildren<Text>();
    m_GroupButtonText->SetText(EnumName(ButtonType));
}

void CircleCard::ReplaceClick(void (CircleCard::*then)()) {
    // Tiles are bound again and again as the list scrolls. Without the removal, a tile bound three
    // times would answer one press with three requests.
    m_GroupButton->OnClick.RemoveAll();
    m_GroupButton->OnClick.Add(this, then);
}

// The callback is copied into the lambda because the request outlives this call. Loading ends
// before the callback runs, so whatever it opens or fetches finds the screen no longer busy.
void CircleCard::RequestOrJoin(Action<const std::string&> a_OnAnswer) {
    CirclesScreen::SetLoading(true);
    GroupsAPI::RequestOrJoinGroup(CircleID(), {this, [a_OnAnswer](const std::string& error) {
                                                   CirclesScreen::SetLoading(false);
                                                   a_OnAnswer(error);
                                               }});
}

// A tile

void Play_Groups_GroupDisplay::Initialise(std::shared_ptr<Backend::CircleModel> a_CircleModel) {
    m_Circle = std::move(a_CircleModel);
    m_GroupType->SetText(CategoryTag(m_Circle->circleCategory));
    m_GroupVisibility->SetText(VisibilityTag(m_Circle->circleType));
    m_GroupName->SetText(m_Circle->circleName);
    m_MemberCount->SetText(
        fmt::format("{} / {}", m_Circle->circleCurrentMemberCount, m_Circle->circleMaxMembers));
    m_OwnerIcon->SetActive(IsOwner());
    // The order matters: this sets ButtonType and whether the button is enabled, from which the
    // label and the colour below are taken.
    ChooseButton();
    SetButtonLabel();
    SetButtonColor();
    // The handler belongs to the derived class, and the cast fits it to the base's pointer type.
    // That is valid because it is called on this very object, which is a Play_Groups_GroupDisplay.
    ReplaceClick(static_cast<void (CircleCard::*)()>(
        &Play_Groups_GroupDisplay::OnGroupDisplayButtonPressed));
    if (m_AdminButton)
        m_AdminButton->GetObject()->SetActive(false);
    ShowReadingTotals();
}

bool Play_Groups_GroupDisplay::IsOwner() const {
    return m_Circle && m_Circle->circleOwner == LocalPlayerName();
}

void Play_Groups_GroupDisplay::ChooseButton() {
    const Ref<Play_Groups_GroupsHomeScreen> board = Play_Groups_GroupsHomeScreen::Instance();
    bool enabled = true;
    // While circles are being picked, membership is ignored and each tile offers Select. The board
    // must therefore set its selecting flag before the tiles are filled.
    if (board && board->IsSelectingGroups()) {
        ButtonType = ButtonKind::Select;
    } else {
        switch (m_Circle->myMembershipStatus) {
        case CircleMemberStatus::Joined:
            ButtonType = ButtonKind::View;
            break;
        case CircleMemberStatus::Invited:
            ButtonType = ButtonKind::Accept;
            break;
        // Waiting for moderation is shown but can't be pressed, hence the empty Pending case in
        // the click handler.
        case CircleMemberStatus::PendingModeration:
            ButtonType = ButtonKind::Pending;
            enabled = false;
            break;
        // Everyone else may try to get in: by Request for a private circle, by Join otherwise.
        // CanJoin greys the button when the circle is full or a private one was already asked.
        default:
            ButtonType = m_Circle->circleType == CircleType::Private ? ButtonKind::Request
                                                                     : ButtonKind::Join;
            enabled = CanJoin();
        }
    }
    m_GroupButton->SetInteractable(enabled);
}

void Play_Groups_GroupDisplay::SetButtonColor() {
    const Ref<Image> image = m_GroupButton->GetComponent<Image>();
    // Being disabled outranks the kind of button, so a full circle's Join is grey. Call this again
    // after each change to the interactable state, as the request handlers do.
    if (!m_GroupButton->IsInteractable())
        image->SetColor(BUTTON_GREY);
    else
        image->SetColor(ButtonType == ButtonKind::Accept ? BUTTON_YELLOW : BUTTON_BLUE);
}

void Play_Groups_GroupDisplay::ShowReadingTotals() {
    m_SummerReadingParent->SetActive(true);
    m_CheckinsText->SetText(std::to_string(m_Circle->srcTotalCheckins.value_or(0)));
    m_BooksText->SetText(std::to_string(m_Circle->NumBooksDonatedToShow()));
    const std::string holder = m_Circle->srcHighestStreakUsername;
    // Hides the streak part when nobody holds one. It is set on every binding, since a reused tile
    // may have hidden it for the circle before.
    m_HighestStreakParent->SetActive(!holder.empty());
    if (holder.empty())
        return;
    // "by" tells whose the longest streak is, where a bare name beside it said nothing.
    m_HighestStreakUsernameText->SetText("by " + holder);
    m_HighestStreakCountText->SetText(std::to_string(m_Circle->srcHighestStreak.value_or(0)));
    // The tile may show another circle by the time the nickname comes.
    const auto showNickname = [this, holder](const ModeratedText& nickname, bool) {
        if (nickname && !nickname->empty() && m_Circle->srcHighestStreakUsername == holder)
            m_HighestStreakUsernameText->SetText("by " + *nickname);
    };
    // The holder captured above is compared when the answer comes, so a late nickname is dropped
    // once the tile shows a circle with another holder.
    NicknameManager::GetPlayerNickname(holder, {this, showNickname});
}

void Play_Groups_GroupDisplay::ViewCircle() {
    if (const Ref<Play_Groups_UIScreen> screen = BoardScreen())
        screen->ViewGroup(CircleID());
}

void Play_Groups_GroupDisplay::OnGroupDisplayButtonPressed() {
    switch (ButtonType) {
    case ButtonKind::View:
        return ViewCircle();
    case ButtonKind::Join:
    case ButtonKind::Accept:
        return RequestOrJoin({this, &Play_Groups_GroupDisplay::OnJoined});
    case ButtonKind::Request:
        // Disabled until an answer arrives, so the request isn't sent twice. After success it
        // stays disabled, and OnRequested enables it again after an error.
        m_GroupButton->SetInteractable(false);
        SetButtonColor();
        return RequestOrJoin({this, &Play_Groups_GroupDisplay::OnRequested});
    case ButtonKind::Select:
        if (const auto board = Play_Groups_GroupsHomeScreen::Instance())
            board->SelectCircle(*m_Circle);
        return;
    case ButtonKind::Pending:
        return;
    }
}

void Play_Groups_GroupDisplay::OnJoined(const std::string& a_Error) {
    if (!a_Error.empty())
        return CirclesScreen::ShowError(a_Error, false);
    ViewCircle();
    m_Circle->myMembershipStatus = CircleMemberStatus::Joined;
    ++m_Circle->circleCurrentMemberCount;
    // Runs after the status and count were changed, because the button and the "n / max" text are
    // worked out from them. A circle at 4 / 30 becomes 5 / 30, and its button turns from Join into
    // View.
    Initialise(m_Circle);
    TrophyProgress::Add("CIRC_JOIN");
}

void Play_Groups_GroupDisplay::OnRequested(const std::string& a_Error) {
    if (a_Error.empty()) {
        if (const Ref<Play_Groups_UIScreen> screen = BoardScreen()) {
            screen->ShowInfoPopup("Join a Circle",
                                  "Your request has been sent. You will be able to view the "
                                  "Circle once its owner accepts your request.");
        }
        return;
    }
    // The request failed, so the button is given back. The colour follows the interactable state
    // and has to be set after it.
    CirclesScreen::ShowError(a_Error, false);
    m_GroupButton->SetInteractable(true);
    SetButtonColor();
}

// The circle popup

void Play_Groups_GroupPopup::Show(const Backend::CircleModel& a_CircleModel,
                                  const Action<>& a_OnClose, const Action<>& a_OnViewGroup) {
    // The popup works on its own copy, so the caller's model may go away or change while the popup
    // is open.
    m_Circle = std::make_shared<Backend::CircleModel>(a_CircleModel);
    m_OnClose = a_OnClose;
    m_OnViewGroup = a_OnViewGroup;
    m_GroupCategory->SetText(CategoryTag(m_Circle->circleCategory));
    m_GroupVisibility->SetText(VisibilityTag(m_Circle->circleType));
    m_GroupName->SetText(m_Circle->circleName);
    m_MemberCount->SetText(
        fmt::format("{}/{}", m_Circle->circleCurrentMemberCount, m_Circle->circleMaxMembers));
    // The same choice as on a tile, but without Select, as this popup isn't part of picking a
    // circle. CanJoin is asked only for those neither joined nor invited.
    bool enabled = true;
    if (m_Circle->myMembershipStatus == CircleMemberStatus::Joined) {
        ButtonType = ButtonKind::View;
    } else if (m_Circle->myMembershipStatus == CircleMemberStatus::Invited) {
        ButtonType = ButtonKind::Accept;
    } else {
        ButtonType =
            m_Circle->circleType == CircleType::Private ? ButtonKind::Request : ButtonKind::Join;
        enabled = CanJoin();
    }
    m_GroupButton->SetInteractable(enabled);
    SetButtonLabel();
    ReplaceClick(
        static_cast<void (CircleCard::*)()>(&Play_Groups_GroupPopup::OnGroupDisplayButtonPressed));
    GetObject()->SetActive(true);
}

void Play_Groups_GroupPopup::OnGroupDisplayButtonPressed() {
    if (OpenCirclesScreenEvent)
        OpenCirclesScreenEvent->FireEvent(this);
    // Looked up after the event has fired, so a screen opened by one of its listeners is found
    // here.
    const Ref<Play_Groups_UIScreen> screen = BoardScreen();
    switch (ButtonType) {
    case ButtonKind::View:
        if (screen)
            screen->ViewGroup(CircleID(), {}, {this, &Play_Groups_GroupPopup::Return});
        break;
    case ButtonKind::Request:
        m_GroupButton->SetInteractable(false);
        RequestOrJoin({this, &Play_Groups_GroupPopup::OnAnswered});
        break;
    case ButtonKind::Join:
    case ButtonKind::Accept:
        RequestOrJoin({this, &Play_Groups_GroupPopup::OnAnswered});
        break;
    default:
        break;
    }
    // Runs right after the press for whichever button it was, without waiting for the server's
    // answer to a request or join.
    m_OnViewGroup();
}

void Play_Groups_GroupPopup::OnAnswered(const std::string& a_Error) {
    const Ref<Play_Groups_UIScreen> screen = BoardScreen();
    if (!screen)
        return;
    if (!a_Error.empty()) {
        // Only Request disabled the button on the press, so only that kind has to be enabled
        // again.
        if (ButtonType == ButtonKind::Request)
            m_GroupButton->SetInteractable(true);
        return screen->ShowErrorPopup(a_Error, true);
    }
    if (ButtonType == ButtonKind::Request) {
        return screen->ShowInfoPopup("Join a Group",
                                     "Your request has been sent. You will be able to view the "
                                     "group once its owner accepts your request.",
                                     {screen, &Play_Groups_UIScreen::Close});
    }
    screen->ViewGroup(CircleID(), {}, {this, &Play_Groups_GroupPopup::Return});
    // The popup is filled again from a copy marked as joined, with the count one higher, so its
    // button now reads View when the player returns from the page. The close action is kept, while
    // the view action is replaced by an empty one, so it doesn't run again on a later press.
    Backend::CircleModel joined = *m_Circle;
    joined.myMembershipStatus = CircleMemberStatus::Joined;
    ++joined.circleCurrentMemberCount;
    Show(joined, m_OnClose, {});
}

// Handed to ViewGroup as its closing action, so the caller's own close action runs when the player
// comes back from the circle and the popup goes away with it.
void Play_Groups_GroupPopup::Return() {
    m_OnClose();
    GetObject()->SetActive(false);
}

// Joining by code

void Play_Groups_GroupCodePopup::Show() {
    m_GroupCodeField->SetText("");
    GetObject()->SetActive(true);
}

void Play_Groups_GroupCodePopup::Submit() {
    const int64_t circleId = ReadCircleCode(m_GroupCodeField->GetText());
    // Catches the 0 for an unreadable code as well as a converted value that is not positive,
    // before a request is spent on it.
    if (circleId <= 0)
        return CirclesScreen::ShowError("Please enter a valid Circle code (eg. B54-231).", false);
    CirclesScreen::SetLoading(true);
    GroupsAPI::RequestOrJoinGroup(circleId, {this, [this](const std::string& error) {
                                                 CirclesScreen::SetLoading(false);
                                                 OnAnswered(error);
                                             }});
}

// After an error the popup stays open with the code in place, so a typing mistake can be
// corrected. After success the lists are refreshed through the info popup's action, as the circle
// may now belong to the player's own.
void Play_Groups_GroupCodePopup::OnAnswered(const std::string& a_Error) {
    const Ref<Play_Groups_UIScreen> screen = BoardScreen();
    if (!screen)
        return;
    if (!a_Error.empty())
        return screen->ShowErrorPopup(a_Error, false);
    GetObject()->SetActive(false);
    const Ref<Play_Groups_GroupsHomeScreen> board = Play_Groups_GroupsHomeScreen::Instance();
    screen->ShowInfoPopup(m_RequestSentTitle, m_RequestSentDescription,
                          {board, &Play_Groups_GroupsHomeScreen::RefreshGroupsLists});
}

// The board

void Play_Groups_GroupsHomeScreen::OnStart() {
    m_OrderingDropdown.InitialiseValues();
    m_GroupCategoryDropdown.InitialiseValues();
    m_GroupVisibilityDropdown.InitialiseValues();
    // The three dropdowns are of different types, so they are reached through their common base
    // and share one handler. They are filled first, before the handler is attached.
    for (EnumDropdownBase* filter : std::initializer_list<EnumDropdownBase*>{
             &m_OrderingDropdown, &m_GroupCategoryDropdown, &m_GroupVisibilityDropdown})
        filter->dropdown->OnValueChanged.Add(this, &Play_Groups_GroupsHomeScreen::OnFilterChanged);
}

void Play_Groups_GroupsHomeScreen::PrepareLists() {
    // Removed before it is added, because this runs each time the board opens. One registration
    // must remain, or reaching the end of the list would call the handler several times.
    m_ScrollContent->RemoveOnReachedFinalElementCallback(
        {this, &Play_Groups_GroupsHomeScreen::OnEndOfPageReached});
    m_ScrollContent->AddOnReachedFinalElementCallback(
        {this, &Play_Groups_GroupsHomeScreen::OnEndOfPageReached});
    SetDefaultFilters();
}

void Play_Groups_GroupsHomeScreen::ShowBrowsingControls(bool a_Show) {
    m_SelectGroupText->SetActive(!a_Show);
    for (const Ref<SceneObject>& control :
         {m_CreateGroupButton, m_GroupCodeButton, m_MyGroupsToggleButton})
        control->SetActive(a_Show);
}

void Play_Groups_GroupsHomeScreen::Initialise(bool a_OnlyShowMyGroups) {
    // Set before any list is drawn, since tiles read it to choose between Select and the
    // membership buttons.
    m_IsSelectingGroups = false;
    PrepareLists();
    ShowBrowsingControls(true);
    if (m_OnlyShowMyGroups != a_OnlyShowMyGroups) {
        // The flag changes before the filter is updated, because that call already fetches for the
        // listing the flag points to. The refresh below then clears both listings, which makes the
        // answer to that first fetch out of date; OnPage notices this and asks again.
        m_OnlyShowMyGroups = a_OnlyShowMyGroups;
        UpdateMyGroupsFilter(a_OnlyShowMyGroups, true);
    }
    RefreshGroupsLists();
    OnSelectedCircle = {};
}

void Play_Groups_GroupsHomeScreen::InitaliseForSelection(const CircleAction& a_Callback) {
    m_IsSelectingGroups = true;
    PrepareLists();
    ShowBrowsingControls(false);
    if (!a_Callback)
        return;
    // Picking starts from the player's own circles, so the tab is switched over if the board last
    // showed the others.
    if (!m_OnlyShowMyGroups) {
        m_OnlyShowMyGroups = true;
        UpdateMyGroupsFilter(true, true);
    }
    RefreshGroupsLists();
    // Kept until SelectCircle hands over the choice.
    OnSelectedCircle = a_Callback;
}

void Play_Groups_GroupsHomeScreen::SetOnlyShowMyGroups(bool a_Only) {
    // Pressing the tab already shown does nothing. A real switch keeps both listings, so pages
    // loaded earlier come back without a request.
    if (m_OnlyShowMyGroups == a_Only)
        return;
    m_OnlyShowMyGroups = a_Only;
    UpdateMyGroupsFilter(a_Only, true);
}

void Play_Groups_GroupsHomeScreen::UpdateMyGroupsFilter(bool a_OnlyShowMyGroups,
                                                        bool a_RefreshGroups) {
    m_MyGroupsButtonBackground->SetActive(a_OnlyShowMyGroups);
    m_BrowseGroupsButtonBackground->SetActive(!a_OnlyShowMyGroups);
    if (a_RefreshGroups)
        FetchOrShowGroupsNow();
}

bool Play_Groups_GroupsHomeScreen::OldestFirst() {
    return m_OrderingDropdown.GetRealValue() == Groups::Order::Oldest;
}

CircleCategory Play_Groups_GroupsHomeScreen::GroupCategory() {
    return m_GroupCategoryDropdown.GetRealValue();
}

CircleType Play_Groups_GroupsHomeScreen::GroupVisibility() {
    return m_GroupVisibilityDropdown.GetRealValue();
}

void Play_Groups_GroupsHomeScreen::SetDefaultFilters() {
    m_OrderingDropdown.InitialiseValues();
    m_GroupCategoryDropdown.InitialiseValues();
    m_GroupVisibilityDropdown.InitialiseValues();
    // The board always opens with the newest first and nothing filtered out, whatever was chosen
    // on the last visit.
    m_OrderingDropdown.SetValue(Groups::Order::Newest);
    m_GroupCategoryDropdown.SetValue(Groups::CategoryPretty::All);
    m_GroupVisibilityDropdown.SetValue(Groups::VisibilityFilter::All);
}

// Both listings are emptied but only the shown one is fetched. The other is fetched when the
// player switches to it, because it is then found empty.
void Play_Groups_GroupsHomeScreen::RefreshGroupsLists() {
    ClearMyGroupsList();
    ClearOtherGroupsList();
    FetchOrShowGroupsNow();
}

void Play_Groups_GroupsHomeScreen::ClearList(Listing& a_Listing) {
    // Back to the state before the first page. The new generation disowns pages still on their
    // way: one requested at generation 4 returns after this made it 5, and OnPage won't add it.
    a_Listing.circles->clear();
    a_Listing.page = 0;
    a_Listing.hasMore = true;
    ++a_Listing.generation;
    UpdateGroupDisplayList(true);
}

void Play_Groups_GroupsHomeScreen::ClearMyGroupsList() {
    ClearList(m_MyGroups);
}

void Play_Groups_GroupsHomeScreen::ClearOtherGroupsList() {
    ClearList(m_OtherGroups);
}

void Play_Groups_GroupsHomeScreen::ClearGroupsLists() {
    ClearMyGroupsList();
    ClearOtherGroupsList();
}

// Draws what is already there, or else loads a first page. The callback draws from the top once
// that page is in, and also after an error or an empty page, so the "nothing found" message can
// show.
void Play_Groups_GroupsHomeScreen::FetchOrShowGroupsNow() {
    if (!ShownListing().circles->empty())
        return UpdateGroupDisplayList(true);
    const Action<> showFromTop = {this, [this] { UpdateGroupDisplayList(true); }};
    if (m_OnlyShowMyGroups)
        FetchNextPageOfMyGroups(showFromTop);
    else
        FetchNextPageOfOtherGroups(showFromTop);
}

void Play_Groups_GroupsHomeScreen::UpdateGroupDisplayList(bool a_ResetScrollPosition) {
    const Listing& shown = ShownListing();
    m_ScrollContent->SetData(shown.circles, a_ResetScrollPosition);
    // The scroll content and the message take turns: exactly one of them is active. This also
    // holds while a first page is still loading, when the list is empty.
    m_ScrollContent->GetObject()->SetActive(!shown.circles->empty());
    m_NoGroupsFoundMessage->SetActive(shown.circles->empty());
}

// Goes no further once an empty page has marked the end of the shown listing; clearing the listing
// lifts that.
void Play_Groups_GroupsHomeScreen::FetchNextPageOfGroups() {
    if (ShownListing().hasMore) {
        if (m_OnlyShowMyGroups)
            FetchNextPageOfMyGroups({});
        else
            FetchNextPageOfOtherGroups({});
    }
}

void Play_Groups_GroupsHomeScreen::FetchNextPageOfMyGroups(const Action<>& a_Callback) {
    // One page at a time. Two requests together would both ask for the same page number and list
    // its circles twice. A dropped call does not run a_Callback.
    if (BoardScreen() && BoardScreen()->IsLoading())
        return;
    CirclesScreen::SetLoading(true);
    GroupsAPI::FetchMyGroups(
        GroupCategory(), GroupVisibility(), OldestFirst(), m_MyGroups.page,
        {this, [this, generation = m_MyGroups.generation,
                a_Callback](const std::string& error, const std::vector<CircleModel>& page) {
             OnPage(true, generation, error, page, a_Callback);
         }});
}

void Play_Groups_GroupsHomeScreen::FetchNextPageOfOtherGroups(const Action<>& a_Callback) {
    // The same guard as for the player's own circles, since both kinds of fetch share the loading
    // state.
    if (BoardScreen() && BoardScreen()->IsLoading())
        return;
    CirclesScreen::SetLoading(true);
    GroupsAPI::FetchOtherGroups(
        GroupCategory(), GroupVisibility(), OldestFirst(), m_OtherGroups.page,
        {this, [this, generation = m_OtherGroups.generation,
                a_Callback](const std::string& error, const std::vector<CircleModel>& page) {
             OnPage(false, generation, error, page, a_Callback);
         }});
}

void Play_Groups_GroupsHomeScreen::OnPage(bool a_Mine, int a_Generation, const std::string& a_Error,
                                          const std::vector<CircleModel>& a_Page,
                                          const Action<>& a_Callback) {
    CirclesScreen::SetLoading(false);
    // Chosen by what was asked for, not by the tab now on show, as the player may have switched
    // while the page was loading.
    Listing& listing = a_Mine ? m_MyGroups : m_OtherGroups;
    if (a_Generation != listing.generation) {
        // The list was emptied while this page was on its way, perhaps for other filters, and the
        // fetch for the new ones was dropped meanwhile: ask again.
        if (&listing == &ShownListing())
            FetchOrShowGroupsNow();
        return;
    }
    // An error leaves the page number alone, so the next attempt asks for the same page again.
    if (!a_Error.empty()) {
        CirclesScreen::ShowError(a_Error, true);
    } else if (a_Page.empty()) {
        // An empty page, not a short one, marks the end, so the last page with circles is followed
        // by one more request.
        listing.hasMore = false;
    } else {
        CircleList added;
        for (const CircleModel& circle : a_Page) {
            // While picking, only circles the player has really joined are kept, which leaves out
            // those where an invitation or request is still open. Outside picking, everything the
            // server sent is added.
            if (!a_Mine || !m_IsSelectingGroups ||
                circle.myMembershipStatus == CircleMemberStatus::Joined)
                added.push_back(std::make_shared<CircleModel>(circle));
        }
        // Counts the page as read even if the filter dropped all of it. If page 0 held only
        // invitations, the next request is for page 1, and so on until a joined circle or an empty
        // page turns up.
        ++listing.page;
        if (a_Mine && added.empty()) {
            // Nothing was added, so the scroll can't report a new end by itself. The time is reset
            // so that the wait in OnEndOfPageReached doesn't hold back the next report.
            m_LastRefreshTime = 0;
            FetchNextPageOfGroups();
        } else {
            listing.circles->insert(listing.circles->end(), added.begin(), added.end());
            // A page for the hidden tab is stored without being drawn. For the shown one, false
            // keeps the scroll position, so the list grows below the reader.
            if (&listing == &ShownListing())
                UpdateGroupDisplayList(false);
        }
    }
    a_Callback();
}

void Play_Groups_GroupsHomeScreen::OnEndOfPageReached() {
    if (BoardScreen() && BoardScreen()->IsLoading())
        return;
    // The scroll may report its end many times in a row. Reports that come sooner than
    // m_RefreshBuffer after the last accepted one are ignored.
    if (Time::Now() - m_LastRefreshTime < m_RefreshBuffer)
        return;
    FetchNextPageOfGroups();
    m_LastRefreshTime = Time::Now();
}

void Play_Groups_GroupsHomeScreen::SelectCircle(const std::optional<CircleModel>& a_Circle) {
    if (const Ref<Play_Groups_UIScreen> screen = BoardScreen())
        screen->Close();
    // Taken out before it is called, so it answers one selection, and a new selection started from
    // inside the callback isn't wiped out afterwards.
    const CircleAction callback = std::exchange(OnSelectedCircle, {});
    callback(a_Circle);
}

void Play_Groups_GroupsHomeScreen::Cleanup() {
    // Undoes the registration made in PrepareLists. The action has to name the same object and
    // method, or it wouldn't match the one that was added.
    m_ScrollContent->RemoveOnReachedFinalElementCallback(
        {this, &Play_Groups_GroupsHomeScreen::OnEndOfPageReached});
}

}
