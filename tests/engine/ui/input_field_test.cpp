/*
 * Tests text entry on two levels. A bare TextEditor is fed typed text under different rules, and
 * then whole input fields on a spawned screen are driven by taps and key strokes. Keys go to the
 * field being edited, so a test taps a field or begins editing before it types.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/platform/clipboard.h"
#include "engine/ui/text/text.h"
#include "support/pointer_test.h"

namespace {

using testing::ElementsAre;

TEST(TextEditor, TakesOnlyWhatTheRulesAllow) {
    // Refused characters are dropped and the rest is kept, so a second point turns 1.5.2 into
    // 1.52. The limit fits a count in UTF-16 units: a and one apple make 3, a second apple would
    // make 5, over 4, and the b behind it is not taken either.
    const struct {
        TextEditor::Rules rules;
        const char* typed;
        const char* kept;
    } cases[] = {{{FieldContent::Integer}, "-1a2-.3", "-123"},
                 {{FieldContent::Decimal}, "1.5.2", "1.52"},
                 {{FieldContent::LettersAndDigits}, "é 4!", "é4"},
                 {{FieldContent::Email}, "a @b@c", "a@bc"},
                 {{}, "a\n\tb", "ab"},
                 {{.multiLine = true}, "a\r\nb", "a\nb"},
                 {{.limit = 4}, "a🍎🍎b", "a🍎"}};
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.Insert(typed, rules);
        EXPECT_EQ(editor.GetText(), kept);
    }
}

class InputFields : public PointerTest {
protected:
    void SetUp() override {
        SpawnScreen(R"(
- {name: Name, from: ui/input_field, placeholder: Name}
- {name: Secret, from: ui/input_field, content: Password, rect: {at: [0, -100]}}
- {name: Story, from: ui/text_area, rect: {at: [0, 200]}})");
        m_Name = Field("Name");
    }

    static Ref<InputField> Field(std::string_view name) {
        return FindObject(name)->GetComponent<InputField>();
    }

    Ref<InputField> m_Name;
};

TEST_F(InputFields, EditsAtTheCaretAndShowsTagsAsTyped) {
    Type("ignored");
    Tap("Name");
    Type("red fox🍎");
    EXPECT_TRUE(Input::IsTextEntryActive());
    Strike(Key::Backspace);
    // The caret jumps back over the word to stand before fox, so the tag is typed in the middle.
    // Shift and Home later select from behind the tag to the start, which cuts "red <b>" and
    // leaves fox.
    Strike(Key::LeftControl, Key::Left);
    Type("<b>");
    EXPECT_EQ(m_Name->GetLabel()->GetPlainText(), "red <b>fox");
    EXPECT_FALSE(m_Name->GetPlaceholder()->IsEnabled());

    Strike(Key::LeftShift, Key::Home);
    Strike(Key::LeftControl, Key::X);
    Strike(Key::End);
    Strike(Key::LeftControl, Key::V);
    EXPECT_EQ(m_Name->GetText(), "foxred <b>");
}

TEST_F(InputFields, EditingEndsByReturnTabOrAPressElsewhere) {
    std::vector<std::string> events;
    m_Name->OnSubmit.Add(m_Name, [&](std::string text) { events.push_back("submit " + text); });
    m_Name->OnEndEdit.Add(m_Name, [&](std::string text) { events.push_back("end " + text); });
    Tap("Name");
    Type("a");
    Strike(Key::Return);
    Tap("Name");
    Type("b");
    Tap(Vector2(1, 1));
    m_Name->BeginEditing();
    Strike(Key::Tab);
    // Only Return submits, and it does so before the editing ends. A press elsewhere and Tab just
    // end it, and Tab moves on to the next field.
    EXPECT_THAT(events, ElementsAre("submit a", "end a", "end ab", "end ab"));
    EXPECT_TRUE(Field("Secret")->IsEditing());
}

TEST_F(InputFields, APasswordIsNeitherShownNorCopied) {
    Clipboard::SetText("");
    Tap("Secret");
    Type("plum");
    Strike(Key::LeftControl, Key::A);
    Strike(Key::LeftControl, Key::C);
    EXPECT_EQ(Field("Secret")->GetText(), "plum");
    EXPECT_EQ(Field("Secret")->GetLabel()->GetText(), "••••");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST_F(InputFields, TheCaretStaysInSightInLongText) {
    for (const char* name : {"Name", "Story"}) {
        Tap(name);
        for (int line = 0; line < 12; ++line)
            Type("many words go here\n");
        const Ref<Text> label = Field(name)->GetLabel();
        const Rect caret = ScreenPoints::GetScreenRect(
            label->GetObject(), label->GetCaretRect(Field(name)->GetCaret()));
        EXPECT_TRUE(ScreenPoints::IsInside(Field(name)->GetRect(), caret.Center())) << name;
    }
    Strike(Key::Up);
    // Each line is 18 characters and a line break, 19 in all. After twelve of them the caret
    // stands on an empty line, and Up takes it to the start of the twelfth, at 11 * 19 = 209.
    EXPECT_EQ(Field("Story")->GetCaret(), 11 * 19);
}

}
