/*
 * Exercises the shared helpers: packing bytes, comparing build versions, keeping extra build data,
 * wording texts and time spans, and timing fades and delayed calls. Where a helper logs an error
 * and still returns a value, the test checks both. The fixture collects the errors and moves the
 * clock.
 */
#include "core/build_info/vyx_build_helper.h"
#include "core/build_info/vyx_build_info.h"
#include "core/helpers/collection_extensions.h"
#include "core/helpers/helper_functions.h"
#include "core/helpers/interpolator.h"
#include "core/helpers/string_extensions.h"
#include "core/helpers/value_extensions.h"
#include "engine/base/crypto.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

using CoreHelpers = EngineTest;

TEST_F(CoreHelpers, EveryBlobUnpacksToItsInput) {
    const Bytes zeros(1000);
    // The blob opens with the unpacked length as four bytes, lowest first: 1000 is 0x3e8, hence e8
    // 03 00 00.
    EXPECT_THAT(Hex::Encode(HelperFunctions::Compress(zeros)), testing::StartsWith("e8030000"));
    EXPECT_LT(HelperFunctions::Compress(zeros).size(), 100u);
    for (const Bytes& input : {zeros, Bytes{}, Bytes{7}, Crypto::RandomBytes(500)})
        EXPECT_EQ(HelperFunctions::Decompress(HelperFunctions::Compress(input)), input);
}

TEST_F(CoreHelpers, ABlobsHeaderIsNotTrusted) {
    EXPECT_ANY_THROW(HelperFunctions::Decompress(Bytes{1, 0}));
    EXPECT_ANY_THROW(HelperFunctions::Decompress(Bytes{255, 255, 255, 255, 0, 9}));
    // These four bytes give the length 2147483647, but the rest unpacks to one byte. The mismatch
    // is logged and the byte still returned, whereas the two blobs above throw.
    EXPECT_EQ(HelperFunctions::Decompress(Bytes{255, 255, 255, 127, 0, 9}), Bytes{9});
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Expected [2147483647] but got [1]")));
}

TEST_F(CoreHelpers, VersionsAreComparedPartByPartAndFillPlaceholders) {
    AddContent("t/build.asset.yaml",
               "class: Core.vyxBuildInfo\naddress: vyxBuildInfo\nm_FullBuildVersion: 1.4.2\n"
               "m_BundleVersion: '1.4'\nm_ProductName: My Game");
    const std::tuple<const char*, bool, bool> cases[] = {
        {"1.4", true, false},   {"1.4.2.7", true, true}, {"1.5", false, false},
        {"1.3.9", true, false}, {"", true, false},       {"1.10", false, false},
    };
    for (const auto& [target, atLeast, equal] : cases) {
        EXPECT_EQ(HelperFunctions::IsClientBuildVersionHigherOrEqualToTargetVersion(target),
                  atLeast)
            << target;
        EXPECT_EQ(HelperFunctions::IsClientBuildVersionEqualToTargetVersion(target), equal)
            << target;
    }
    EXPECT_EQ(vyxBuildHelper::ReplaceStringWithVersionAndPlatform("$n/$s/$v-$fv"),
              "MyGame/v1.4-1.4.2");
}

TEST_F(CoreHelpers, TheBuildWritesItsInformationAndExtraDataKeepsTheNewest) {
    const Ref<vyxBuildInfo> build = vyxBuildInfo::Instance();
    EXPECT_EQ(build->GetProductName(), "Lumtree");
    build->AddExtraData("lives", 3);
    build->AddExtraData("lives", 4);
    EXPECT_EQ(build->GetExtraData<int>("lives"), 4);
    // The stored 4 is no list, so the result is empty and an error is logged.
    EXPECT_TRUE(build->GetExtraData<std::vector<int>>("lives").empty());
    EXPECT_EQ(build->GetExtraData<int>("deaths"), 0);
    EXPECT_THAT(m_Log.TakeErrors(),
                ElementsAre(HasSubstr("Could not convert"), HasSubstr("Could not find")));
}

TEST_F(CoreHelpers, TextsBecomeWords) {
    using namespace StringExtensions;
    // In a run of capitals the last one starts the next word if a small letter follows it.
    EXPECT_EQ(ToCamelCase("XMLReader"), "XML Reader");
    EXPECT_EQ(ToCamelCase("camelCase2"), "camel Case 2");
    EXPECT_EQ(FormatVariableName("m_XMLPlayerHP"), "XML Player HP");
    EXPECT_EQ(ToTitleCase("the DRAGON's tea-party"), "The Dragon's Tea-Party");
    EXPECT_EQ(ToSize(1536, SizeUnits::KB), "1.50");
    EXPECT_EQ(GetStableHashCode("abc"), -320589142);
    EXPECT_EQ(GetStableHashCode(""), 757602046);
    EXPECT_EQ(HelperFunctions::RemoveInvalidPunctuation("“it’s”"), "\"it's\"");
    EXPECT_THAT(CollectionExtensions::Combine<int>({1, 2}, {2, 3, 3}), ElementsAre(1, 2, 3));
}

TEST_F(CoreHelpers, SpansAreToldInTheirTwoLargestUnits) {
    // Parts are cut, not rounded: 3599.9 seconds stay below the hour. A second unit of zero is
    // left out, as 48 hours show.
    const std::pair<double, const char*> cases[] = {
        {90, "1 minute, 30 seconds"},       {25 * 3600, "1 day, 1 hour"}, {48 * 3600, "2 days"},
        {3599.9, "59 minutes, 59 seconds"}, {0.5, "0 seconds"},           {-5000, "0 seconds"},
        {-25 * 3600, "-1 day, -1 hours"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeSpanExtensions::ToNiceLongString(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(CoreHelpers, FadesUseRealTimeAndDelayedCallsGameTime) {
    static bool called = false;
    Interpolator fade(0, Interpolator::CurveType::SmoothStep);
    fade.MoveTo(10, 2);
    HelperFunctions::CallFunctionDelayed(0.5f, [] { called = true; });
    Time::SetScale(0);
    // Half of the two seconds puts SmoothStep at 3 * 0.25 - 2 * 0.125 = 0.5, so the fade from 0 to
    // 10 stands at 5 although game time is stopped.
    RunFor(1);
    EXPECT_NEAR(fade.GetValue(), 5, 0.001);
    EXPECT_FALSE(called);
    Time::SetScale(1);
    RunFor(1.1);
    EXPECT_FALSE(fade.IsMoving());
    EXPECT_TRUE(called);
}
