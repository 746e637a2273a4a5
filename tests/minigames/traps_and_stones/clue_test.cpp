/*
 * Feeds clue messages to the real clue template and reads back the rows it builds. Rows turns the
 * resulting objects into plain strings, so the layout tests can compare whole clues at a glance,
 * separators and blanks included. The other tests cover the headline, the closing of the message
 * and the greying of the button that opens it. One message serves several SetContent calls in a
 * test, so those calls also show that new content replaces the old rows.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/traps_and_stones/hud.h"
#include "support/engine_test.h"

namespace TrapsAndStones {
namespace {

using Format = VavavARevozsClueFormatType;
using Type = VavavARevozsClueType;

class ClueTest : public EngineTest {
protected:
    ClueTest() {
        m_Clue = Instantiate<VavavARevozsClueMessage>(
            Assets::Load<Template>("minigames/traps_and_stones/clue/message"));
    }

    /// The clue's rows, each named by its kind and followed by the names of its items.
    std::vector<std::string> Rows() const {
        // An item shows its label's text if it has any and its object's name otherwise, so spaces,
        // blanks and icons appear by name. A line with two words reads "Clue Line | one | Clue
        // Space | two".
        std::vector<std::string> rows;
        for (const Ref<SceneObject>& row : m_Clue->infoContainerTransform->GetChildren()) {
            std::string text = row->GetName();
            for (const Ref<SceneObject>& item : row->GetChildren()) {
                const Ref<Text> label = item->GetComponentInChildren<Text>();
                text += " | " +
                        (label && !label->GetText().empty() ? label->GetText() : item->GetName());
            }
            rows.push_back(text);
        }
        return rows;
    }

    // The flags come last here so that they can be left out, while the data takes them before the
    // format; the return line puts them in that order.
    static VavavARevozsClueMessageData Piece(std::string text, Format format = Format::DEFAULT,
                                             bool isNewLine = false, bool isNewContainer = false) {
        return {std::move(text), isNewLine, isNewContainer, format};
    }

    Ref<VavavARevozsClueMessage> m_Clue;
};

TEST_F(ClueTest, TheHeadlineTellsTheKindOfClueAndTheWordsLength) {
    const std::pair<Type, std::string> cases[] = {
        {Type::DEFAULT, "Find the 6 letter word"},
        {Type::CRYPTIC, "Solve this to find the 6 letter word"},
        {Type::FILL_GAPS, "Fill in the 6 letter word"}};
    for (const auto& [type, headline] : cases) {
        m_Clue->SetContent(type, {Piece("A yellow food")}, "cheese");
        EXPECT_EQ(m_Clue->infoTextField->GetText(), headline);
    }
    // Holds the last case's headline, "Fill in the 6 letter word", which a clue of kind NONE must
    // leave as it is.
    const std::string before = m_Clue->infoTextField->GetText();
    m_Clue->SetContent(Type::NONE, {}, "cheese");
    EXPECT_EQ(m_Clue->infoTextField->GetText(), before) << "no kind keeps the headline";
}

TEST_F(ClueTest, PiecesAreSpacedOnTheirLineAndRiddlesAddUp) {
    // Three pieces on one line give two spaces, the second of them before the exclamation mark
    // too. Emphasised text is shown in capitals.
    m_Clue->SetContent(Type::DEFAULT,
                       {Piece("A pet that says"), Piece("meow", Format::EMPHASISED), Piece("!")},
                       "cat");
    EXPECT_THAT(Rows(), testing::ElementsAre("Clue Line | A pet that says | Clue Space | MEOW | "
                                             "Clue Space | !"));

    // In a riddle a piece on a new line is joined by a plus row. The last piece also asks for a
    // new container, so it gets a plain line and no plus before it.
    m_Clue->SetContent(Type::CRYPTIC,
                       {Piece("sun", Format::EMPHASISED), Piece("flower", Format::EMPHASISED, true),
                        Piece("a plant", Format::DEFAULT, true, true)},
                       "sunflower");
    EXPECT_THAT(Rows(), testing::ElementsAre("Cryptic Line | SUN", "Clue Plus | Icon",
                                             "Cryptic Line | FLOWER", "Clue Line | a plant"));
}

TEST_F(ClueTest, GapsAreBoxesAndHintsSitBelowALineOfTheirOwn) {
    // The hidden text has five characters but gives four boxes: the space in "mo on" is dropped,
    // and the boxes match the four letters of "moon".
    m_Clue->SetContent(Type::FILL_GAPS, {Piece("Over the"), Piece("mo on", Format::HIDDEN)},
                       "moon");
    EXPECT_THAT(Rows(), testing::ElementsAre("Clue Line | Over the | Clue Space | Clue Blank | "
                                             "Clue Blank | Clue Blank | Clue Blank"));

    // The hint brings a spacer row of its own before its line, and the "Hint: " prefix is added by
    // the message, not by the piece.
    m_Clue->SetContent(Type::DEFAULT,
                       {Piece("A hen lays one"), Piece("Crack it", Format::HINT, true)}, "egg");
    EXPECT_THAT(Rows(), testing::ElementsAre("Clue Line | A hen lays one", "Clue Space",
                                             "Clue Line | Hint: Crack it"));
}

TEST_F(ClueTest, ItClosesOnceAndOnlyAfterItsFirstSecond) {
    int closing = 0;
    int closed = 0;
    m_Clue->onAnimateOutStarted = {Forever, [&] { closing += 1; }};
    // With interaction off the press is ignored, and it is not kept for later either: a second on,
    // nothing has started to close.
    m_Clue->SetInteractionEnabled(false);
    m_Clue->OnBackgroundPress();
    RunFor(1);
    EXPECT_EQ(closing, 0);
    m_Clue->SetInteractionEnabled(true);
    m_Clue->AnimateOut({Forever, [&] { closed += 1; }});
    // The second call comes while the first is under way and its callback is dropped. Had it run,
    // closed would be 10 or 11 instead of 1.
    m_Clue->AnimateOut({Forever, [&] { closed += 10; }});
    RunFor(1);
    EXPECT_EQ(std::pair(closing, closed), std::pair(1, 1));
    // The message destroys itself when it has closed, so the reference has turned empty.
    EXPECT_FALSE(m_Clue);
}

TEST_F(ClueTest, TheButtonLooksOffWhileItTakesNoTapAndItsOpenClueDoesNot) {
    const auto button = Instantiate<VavavARevozsClueButton>(
        Assets::Load<Template>("minigames/traps_and_stones/clue_button"));
    // Stands in for an open clue inside the button's container. The Image gives it a graphic that
    // would turn grey if the button greyed everything below it.
    const Ref<SceneObject> clue = SceneObject::Create("Clue", button->containerTransform);
    clue->AddComponent<Image>();
    const Ref<Graphic> icon = button->GetObject()->FindChild("Icon")->GetComponent<Graphic>();
    const Ref<Graphic> label = button->GetComponentInChildren<Text>();
    const Ref<Graphic> panel = button->containerTransform->GetParent()->GetComponent<Graphic>();
    // Off comes first and on second, so the loop also shows that the grey is lifted again.
    for (const bool enabled : {false, true}) {
        button->SetInteractionEnabled(enabled);
        EXPECT_EQ(icon->IsGrey(), !enabled);
        EXPECT_EQ(label->IsGrey(), !enabled) << "the word under the icon";
        EXPECT_FALSE(panel->IsGrey() || clue->GetComponent<Graphic>()->IsGrey()) << enabled;
    }
}

}
}
