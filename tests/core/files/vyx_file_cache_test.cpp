/*
 * Stores bytes in the file cache, reads them back, clears the cache twice and checks what gets
 * logged.
 */
#include "core/files/vyx_file_cache.h"
#include "support/engine_test.h"

using FileCache = EngineTest;
using testing::HasSubstr;

TEST_F(FileCache, KeepsAFileUnderAnyNameUntilItIsCleared) {
    const char* name = "../covers/a b.jpg";
    ASSERT_TRUE(VyxFileCache::CacheFile(name, ToBytes("one")));
    EXPECT_EQ(VyxFileCache::GetCachedFile(name), ToBytes("one"));
    EXPECT_FALSE(VyxFileCache::HasCachedFile("a b.jpg"));

    VyxFileCache::ClearCache();
    EXPECT_EQ(VyxFileCache::GetCachedFile(name), std::nullopt);
    // Nothing is left by now, so this clear logs the second error; the first came from the read.
    VyxFileCache::ClearCache();
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(HasSubstr("while loading cached file"),
                                                         HasSubstr("Failed to clear")));
}
