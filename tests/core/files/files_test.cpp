/*
 * Exercises the file side of the core: the picture cache, the small build server with the image
 * downloader, and two kinds of table reader. Tests write their input through the fixture into
 * local storage and run frames until asynchronous work is done. Errors expected in the log are
 * taken out by the test that causes them.
 */
#include "core/data/text_tables.h"
#include "core/files/image_downloader.h"
#include "core/files/local_storage.h"
#include "core/files/simple_web_gl_server.h"
#include "core/files/vyx_file_cache.h"
#include "engine/base/compression.h"
#include "engine/web/web.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CoreFiles : public EngineTest {
protected:
    static std::string Write(std::string_view name, std::string_view text) {
        LocalStorage::SaveString(LocalStorage::GetFullPath(name), text);
        return LocalStorage::GetFullPath(name);
    }

    static WebReply Fetch(const std::string& address) {
        const WebCall call = Web::Get(address);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(RunUntil([&] { return call.IsDone(); }));
        return call.GetReply();
    }
};

TEST_F(CoreFiles, ACachedPictureComesBackUntilTheCacheIsCleared) {
    // Static, so that the lambda needs no capture. The optional tells a callback that has not come
    // from one that brought a null texture.
    static std::optional<Ref<Texture>> loaded;
    ASSERT_TRUE(VyxFileCache::CacheImage("../covers/1", Texture::Create(Picture(6, 4)), 90));
    VyxFileCache::GetCachedImage_Async("../covers/1",
                                       [](Ref<Texture> texture) { loaded = texture; });
    ASSERT_TRUE(RunUntil([] { return loaded.has_value(); }));
    EXPECT_EQ((*loaded)->GetWidth(), 6);

    EXPECT_TRUE(VyxFileCache::ClearCache());
    EXPECT_FALSE(VyxFileCache::GetCachedFile("../covers/1"));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("loading cached file '../covers/1'")));
}

TEST_F(CoreFiles, TheBuildServerServesItsFolderOnlyAndPicturesAreFetchedOnce) {
    static std::vector<Ref<Texture>> fetched;
    Write("secret", "hidden");
    Write("site/index.html", std::string(10'000, 'x'));
    Write("site/game.js.gz", ToText(GZip::Compress(ViewAsBytes("unpacked by the client"))));
    Write("site/a.png", ToText(Picture(3, 3).EncodePng()));
    // Port 0 lets the system choose a free one, so addresses are built from GetURL().
    SimpleWebGLServer server(LocalStorage::GetFullPath("site"), 0);

    EXPECT_EQ(Fetch(server.GetURL()).body.size(), 10'000u);
    EXPECT_EQ(Fetch(server.GetURL() + "game.js.gz").body, "unpacked by the client");
    // %2F decodes to a slash, so the path points at the file beside the served folder. It gets
    // 403, unlike the 404 of a missing file.
    EXPECT_EQ(Fetch(server.GetURL() + "..%2Fsecret").status, 403);
    EXPECT_EQ(Fetch(server.GetURL() + "nothing").status, 404);
    EXPECT_EQ(m_Log.TakeErrors().size(), 2u);

    const auto keep = [](Ref<Texture> texture) { fetched.push_back(texture); };
    ImageDownloader::FetchImage(server.GetURL() + "a.png", keep);
    ASSERT_TRUE(RunUntil([] { return !fetched.empty() && fetched[0]; }));
    server.Shutdown();
    // The server is gone and no frames run before the check, so the picture must come from memory
    // and its callback within the call. The file address is refused with a null texture.
    ImageDownloader::FetchImage(server.GetURL() + "a.png", keep);
    ImageDownloader::FetchImage("file:///etc/passwd", keep);
    EXPECT_THAT(fetched, ElementsAre(fetched[0], fetched[0], Ref<Texture>()));
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("not whitelisted")));
}

TEST_F(CoreFiles, TablesAreAddressedByColumnNameAndCellText) {
    const CSV csv(Write("t.CSV", "Name,b,c,\r\n\"x, y\",z\r\n"));
    // The comma ending the header adds no column, but the last line break counts as a third row.
    // The TSV below does count the cell after its final tab.
    EXPECT_EQ(std::pair(csv.GetColumnWidth(), csv.GetRowHeight()), std::pair(3, 3));
    EXPECT_EQ(csv.GetCell("NAME", 1), "x, y");
    // The row has only two cells, so this one is empty without an error; column 3, asked for
    // below, lies outside the table and is logged.
    EXPECT_EQ(csv.GetCell(2, 1), std::nullopt);
    EXPECT_EQ(csv.GetCellIndex("Z"), Vector2Int(1, 1));
    EXPECT_EQ(TSV(Write("t.tsv", "a\tb\t")).GetColumnWidth(), 3);

    csv.GetCell(3, 0);
    EXPECT_FALSE(CSV(Write("open.csv", "\"a")).GetData());
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre("[CSV] 3, 0 are invalid coordinates",
                                                HasSubstr("Exception Error"), "[CSV]"));
}

TEST_F(CoreFiles, TheStrictParserKeepsQuotesAndLineBreaksInCells) {
    using Rows = TextTable::Rows;
    EXPECT_EQ(CSVParser::ParseCSV("a,\"b\"\"q\"\"\nc\"\r\nd\n"), (Rows{{"a", "b\"q\"\nc"}, {"d"}}));
    // UTF-16 with a byte order mark. The length of 6 is given because the text holds zero bytes,
    // at which a plain literal would end.
    EXPECT_EQ(
        CSVParser::ReadCSVFromFile(Write("wide.csv", std::string_view("\xFF\xFE\xE9\0,\0", 6))),
        (Rows{{"é", ""}}));
    // An empty file is one row with one empty cell, while empty text given directly is refused,
    // which accounts for the single error.
    EXPECT_EQ(CSVParser::ReadCSVFromFile(Write("empty.csv", "")), Rows{{""}});
    EXPECT_FALSE(CSVParser::ParseCSV(""));
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

}
