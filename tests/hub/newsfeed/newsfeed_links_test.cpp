/*
 * Checks the plain functions behind post links and post contents, which need no signed-in player:
 * ids and codes into each other, typed links into rich text and back, JSON records into contents,
 * and which addresses may be fetched. Typed text holds links as a code and a title between square
 * brackets; the shown text wraps them in link, colour and underline tags, and editing has to find
 * its way back from there. Input that cannot be read gives a fallback or the unchanged text.
 */
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_post_model.h"
#include "support/engine_test.h"

using namespace Hub;

namespace {

using Links = EngineTest;

// Codes are numbers to the base 25, padded to six digits with a dash in the middle; z is the digit
// 24. So 24 is 000-00z, 25 carries to 000-010, and 624 = 24 * 25 + 24 is 000-0zz. Zero is the
// exception: it becomes an empty code, and an empty code reads as zero.
TEST_F(Links, IdsAndCodesTurnIntoEachOther) {
    const int64_t power4 = 25LL * 25 * 25 * 25;
    for (const auto& [id, code] : {std::pair<int64_t, std::string>{0, ""},
                                   {1, "000-001"},
                                   {24, "000-00z"},
                                   {25, "000-010"},
                                   {624, "000-0zz"},
                                   {625, "000-100"},
                                   {15624, "000-zzz"},
                                   {15625, "001-000"},
                                   {power4, "010-000"},
                                   {power4 * 25, "100-000"},
                                   {123456789, "gp1-5wm"}}) {
        EXPECT_EQ(NewsfeedLinkUtility::ConvertLinkToString(id), code);
        EXPECT_EQ(NewsfeedLinkUtility::ConvertLinkToLong(code), id);
    }
    // Reading is laxer than writing: dashes are skipped wherever they stand, leading zeros may be
    // missing, and capitals count like small letters.
    EXPECT_EQ(NewsfeedLinkUtility::ConvertLinkToLong("0-0-1"), 1);
    EXPECT_EQ(NewsfeedLinkUtility::ConvertLinkToLong("000-00Z"), 24);
    // A letter outside the alphabet counts as -1; a code too long for 64 bits wraps around.
    EXPECT_EQ(NewsfeedLinkUtility::ConvertLinkToLong("a1"), -25 + 1);
    EXPECT_NO_THROW(NewsfeedLinkUtility::ConvertLinkToLong(std::string(40, 'z')));
}

// A link needs a bar between its brackets. The innermost pair counts, so an outer bracket stays as
// typed, and the first bar divides code from title: in [c|d|e] the code is c and the title d|e.
TEST_F(Links, OnlySpansWithABarBecomeLinks) {
    const std::string link = "<link=\"a\"><color=#F6BC37><u>[b]</u></color></link>";
    for (const auto& [typed, shown] :
         {std::pair<std::string, std::string>{"[a|b]", link},
          {"see [a] now", "see [a] now"},
          {"[x[a|b]]", "[x" + link + "]"},
          {"[a|b] and [c|d|e]", link + " and <link=\"c\"><color=#F6BC37><u>[d|e]</u>"
                                       "</color></link>"},
          {"plain", "plain"}}) {
        EXPECT_EQ(NewsfeedLinkUtility::ConvertToRichText(typed, "#F6BC37"), shown) << typed;
    }
}

// Editing drops the titles and keeps the codes, so a link edited and sent again is not tied to a
// title of old. The colour plays no part in finding the tags.
TEST_F(Links, EditingGivesTheBareCodesBack) {
    const std::string shown =
        NewsfeedLinkUtility::ConvertToRichText("go [000-001|Home] or [000-002|Away]!", "#FFFFFF");
    EXPECT_EQ(NewsfeedLinkUtility::ConvertForEditing(shown), "go [000-001] or [000-002]!");
}

// Three ways to be broken: no closing tag at all, a closing tag that stands before the opening
// one, and an opening tag that never ends. Each time the text comes back as it went in, and the
// loop over links has to stop rather than search for ever.
TEST_F(Links, ABrokenLinkStopsEditingWithWhatItHas) {
    EXPECT_EQ(NewsfeedLinkUtility::ConvertForEditing("<link=\"abc"), "<link=\"abc");
    EXPECT_EQ(NewsfeedLinkUtility::ConvertForEditing("x</link> <link=\"abc"),
              "x</link> <link=\"abc");
    EXPECT_EQ(NewsfeedLinkUtility::ConvertForEditing("<link=\"abc</link>"), "<link=\"abc</link>");
    EXPECT_THAT(m_Log.TakeErrors(), testing::Each(testing::HasSubstr("Missing a </link> tag")));
}

// Text that is no JSON record still yields a model, with an error message in the place of the
// words, so a view has something to show. An empty content is different: it gives no model at all,
// so callers have to check for null.
TEST_F(Links, ContentTextsThatAreNotRecordsShowAnError) {
    EXPECT_EQ(NewsfeedTextContentModel::GetTextContentModelFromJson("hello").text,
              "Error: Text Not Found");
    EXPECT_EQ(NewsfeedTextContentModel::GetTextContentModelFromJson("{\"text\":\"hi\"}").text,
              "hi");
    EXPECT_EQ(NewsfeedContentModel::GetContentModelFromJson("{oops")->content,
              "Error: Content Not Found");
    m_Log.TakeWarnings();
    EXPECT_FALSE(NewsfeedContentModel::GetContentModelFromJson(""));
    EXPECT_EQ(NewsfeedTextContentModel::GetJsonFromTextContentModel({"a"}), "{\"text\":\"a\"}");
}

// The record's shape does not match the type here, a text field where a video normally has
// content, and GetContent() falls back on it. For a status the same field goes through the link
// conversion, so the brackets come out as rich text.
TEST_F(Links, AVideoWrittenAsATextRecordStillGivesItsAddress) {
    const auto post = MakePost(
        {.content = "{\"text\":\"https://x/v.mp4\"}", .contentType = NewsfeedContentType::Video});
    EXPECT_EQ(post->GetContent(), "https://x/v.mp4");
    const auto status = MakePost(
        {.content = "{\"text\":\"see [a|b]\"}", .contentType = NewsfeedContentType::Status});
    EXPECT_EQ(status->GetContent(), "see <link=\"a\"><color=#F6BC37><u>[b]</u></color></link>");
}

TEST_F(Links, OnlyWebAddressesAndKeysInsideTheMediaFolderAreFetched) {
    EXPECT_TRUE(IsFetchableAddress("https://a/b.png"));
    EXPECT_FALSE(IsFetchableAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsFetchableAddress("/home/me/picture.png"));
    // Keys are paths below the media folder, and one that climbs out gives no address. The second
    // key goes down one step and up two, so checking just the start of the key would not catch it.
    EXPECT_FALSE(MediaAddressOf("../secret"));
    EXPECT_FALSE(MediaAddressOf("a/../../b"));
    // A valid key is escaped on the way, so a blank becomes %20 in the address.
    EXPECT_TRUE(MediaAddressOf("pictures/my pic.png")->ends_with("pictures/my%20pic.png"));
}

}
