/*
 * Checks the helpers that work on raw bytes and files, with fixed vectors where the output is
 * known and with round trips elsewhere. Damaged input is part of nearly every test: the Try forms
 * answer it with an empty result, the others throw their own error type.
 */
#include "engine/base/compression.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/guid.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(Bytes, Base64IsStrictAboutWhatItReads) {
    for (auto [plain, coded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(ToBytes(plain)), coded);
        EXPECT_EQ(ToText(Base64::Decode(coded)), plain);
    }
    // In turn: padding left out, too much padding, text after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!=="})
        EXPECT_FALSE(Base64::TryDecode(text)) << text;
    // These bytes need the digits 62 and 63, the two that the URL alphabet writes differently.
    EXPECT_EQ(Base64::TryDecodeUrl(Base64::EncodeUrl(Bytes{0xFB, 0xFF})), (Bytes{0xFB, 0xFF}));
}

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Hex::Encode(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex::Encode(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Hex::Encode(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const Bytes zeros(16);
    // Only the first block of 16 bytes is compared, whatever follows it.
    EXPECT_THAT(Hex::Encode(Crypto::AesEncrypt(zeros, zeros, zeros)),
                testing::StartsWith("66e94bd4ef8a2c3b884cfa59ca342b2e"));
}

TEST(Crypto, TwoKeyTripleDesRepeatsItsFirstKeyAndReportsDamage) {
    const std::string key = "0123456789abcdef";
    Bytes secret = Crypto::TripleDesEncrypt(key, "hello world");
    // The 16-byte key stands for the 24-byte one whose last third repeats its first 8 bytes.
    EXPECT_EQ(ToText(Crypto::TripleDesDecrypt(key + key.substr(0, 8), secret)), "hello world");
    // One byte short, the secret is no longer a whole number of 8-byte blocks.
    secret.pop_back();
    EXPECT_THROW(Crypto::TripleDesDecrypt(key, secret), CryptoError);
    EXPECT_THROW(Crypto::TripleDesEncrypt("short", "x"), CryptoError);
}

TEST(Compression, RoundTripsAndRefusesDamageAndBombs) {
    const Bytes data(100'000, 'a');
    const std::pair<Bytes, Bytes (*)(ByteSpan, size_t)> forms[] = {
        {GZip::Compress(data), GZip::Decompress}, {*Lzf::Compress(data), Lzf::Decompress}};
    for (const auto& [packed, unpack] : forms) {
        EXPECT_EQ(unpack(packed, data.size()), data);
        // The second argument caps the unpacked size, so one byte too few must throw instead of
        // returning cut data.
        EXPECT_THROW(unpack(packed, data.size() - 1), CompressionError);
        EXPECT_THROW(unpack(ByteSpan(packed).first(packed.size() - 1), SIZE_MAX), CompressionError);
    }
    // Random bytes hold no repeats to shorten, and Lzf then gives no result, which is why the
    // pointer above is dereferenced only for compressible data.
    EXPECT_FALSE(Lzf::Compress(Crypto::RandomBytes(64)));
}

TEST(Guid, IsNewEachTimeAndReadsBack) {
    const Guid guid = Guid::New();
    EXPECT_NE(guid, Guid::New());
    // The 4 marks a random GUID, and 8, 9, a or b its variant.
    EXPECT_THAT(guid.ToString(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    EXPECT_FALSE(Guid::TryParse("-" + guid.ToString()));
}

TEST(Files, ReplacesWholeFilesAndLeavesNothingBehindOnFailure) {
    const fs::path folder = fs::temp_directory_path() / "saves";
    Files::WriteAtomically(folder / "a", "a long first text");
    // The second text is shorter, so a remainder of the first would show.
    Files::WriteAtomically(folder / "a", "second");
    EXPECT_EQ(Files::ReadAll(folder / "a"), "second");

    // A folder in the place of the target makes the write fail.
    fs::create_directory(folder / "taken");
    EXPECT_THROW(Files::WriteAtomically(folder / "taken", "x"), std::system_error);
    EXPECT_FALSE(Files::ReadAll(folder / "taken"));
    // Just "a" and "taken": the failed write left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);

    const fs::path aside = Files::MoveAside(folder / "a");
    Files::WriteAtomically(folder / "a", "third");
    // A second file of the same name gets another name, so the first one set aside keeps its text.
    EXPECT_NE(Files::MoveAside(folder / "a"), aside);
    EXPECT_EQ(Files::ReadAll(aside), "second");
    EXPECT_TRUE(Files::IsInside(aside, folder));
    // The ".." must be resolved first, and "saves2" merely begins like "saves".
    EXPECT_FALSE(Files::IsInside(folder / "../saves2/a", folder));
}
