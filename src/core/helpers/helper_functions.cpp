/*
 * Gathers unrelated helpers: delayed calls, version checks, a compressed blob format, text
 * clean-up and sharing a picture. Delayed calls run on the shared StaticComponentEvents component
 * and not on an object of the caller's. Both version checks go through CompareClientWith, which
 * sets the rules for targets of another length. Compress and Decompress must change together,
 * since the blob has no marker for how its body is stored.
 */
#include "core/helpers/helper_functions.h"

#include "core/build_info/vyx_build_info.h"
#include "core/events/component_extentions.h"
#include "core/events/static_component_events.h"
#include "core/helpers/string_extensions.h"
#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/base/vyx_bit_converter.h"
#include "engine/platform/desktop.h"
#include "engine/render/picture/picture.h"

namespace Core::HelperFunctions {
namespace {

std::vector<int> ParseVersion(std::string_view version) {
    std::vector<int> numbers;
    // A part that is no number counts as 0, so "1.beta.3" gives {1, 0, 3}.
    for (const std::string& part : Strings::Split(version, '.'))
        numbers.push_back(Strings::TryParseInt(part).value_or(0));
    return numbers;
}

std::strong_ordering CompareClientWith(std::string_view version) {
    std::vector<int> target = ParseVersion(version);
    target.resize(GetClientBuildVersionNumberInts().size());
    return GetClientBuildVersionNumberInts() <=> target;
}

}

// With a delay of 0 or less a_Func has run before this returns. Otherwise it runs later, so
// whatever it captures must still be valid then. A delayed call with an empty action, or with no
// host to run it, is dropped silently.
void CallFunctionDelayed(float a_Delay, const Action<>& a_Func) {
    if (a_Delay <= 0)
        a_Func();
    else if (const Ref<StaticComponentEvents> host =
                 a_Func ? StaticComponentEvents::Instance() : nullptr)
        RunAfterSeconds(host, a_Delay, a_Func);
}

void CallFunctionDelayedFrames(int a_NumFrames, const Action<>& a_Func) {
    if (a_NumFrames < 1)
        a_Func();
    else if (const Ref<StaticComponentEvents> host =
                 a_Func ? StaticComponentEvents::Instance() : nullptr)
        RunAfterFrames(host, a_NumFrames, a_Func);
}

const std::vector<int>& GetClientBuildVersionNumberInts() {
    // Parsed on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<int> numbers =
        ParseVersion(vyxBuildInfo::Instance()->GetFullBuildVersion());
    return numbers;
}

// An empty target means no requirement and passes here, yet it never counts as equal in the check
// below.
bool IsClientBuildVersionHigherOrEqualToTargetVersion(std::string_view a_TargetVersion) {
    return a_TargetVersion.empty() || CompareClientWith(a_TargetVersion) >= 0;
}

bool IsClientBuildVersionEqualToTargetVersion(std::string_view a_TargetVersion) {
    return !a_TargetVersion.empty() && CompareClientWith(a_TargetVersion) == 0;
}

Bytes Compress(ByteSpan a_InputBytes) {
    const std::optional<Bytes> packed = Lzf::Compress(a_InputBytes);
    // Falls back to the raw input when LZF gives no result. If 100 bytes pack into 60, the blob
    // has 64 bytes; if they do not pack, it has 104. The header holds 100 in both cases.
    const ByteSpan body = packed ? ByteSpan(*packed) : a_InputBytes;
    const auto header = VyxBitConverter::GetBytes(int32_t(a_InputBytes.size()));
    Bytes blob(header.begin(), header.end());
    blob.insert(blob.end(), body.begin(), body.end());
    return blob;
}

Bytes Decompress(ByteSpan a_CompressedBytes) {
    const int32_t length = VyxBitConverter::ToInt32(a_CompressedBytes, 0);
    if (length < 0)
        throw CompressionError("The blob's length is negative.");
    const ByteSpan body = a_CompressedBytes.subspan(sizeof length);
    // A body as long as the header says was stored raw. This works only because a packed body is
    // always shorter than its input. Four zero bytes give an empty result here.
    if (std::ssize(body) == length)
        return Bytes(body.begin(), body.end());
    Bytes unpacked = Lzf::Decompress(body, length);
    if (std::ssize(unpacked) != length)
        Log::Error(
            "Error - didnt get the right amount of bytes from decompressed. Expected [{}] but got [{}].",
            length, unpacked.size());
    return unpacked;
}

std::string RemoveInvalidPunctuation(std::string_view a_Input) {
    std::string text(a_Input);
    // Only these four quotes change; other typographic marks, such as dashes, stay.
    for (const auto& [typographic, plain] :
         {std::pair("\u201C", "\""), {"\u201D", "\""}, {"\u2018", "'"}, {"\u2019", "'"}})
        text = Strings::Replace(text, typographic, plain);
    return text;
}

std::string RemoveFormatTags(std::string_view a_Text) {
    return Strings::Replace(Strings::Replace(a_Text, "<b>", "\n"), "<p>", "\n\n");
}

std::string ColorText(std::string_view a_Text, Color a_Color) {
    return fmt::format("<color=#{0}>{1}</color>", a_Color.ToHex(), a_Text);
}

// ToCamelCase does the splitting, whatever its name suggests: "playerHealth" gives "player
// Health".
std::string SplitCamelCase(std::string_view str) {
    return StringExtensions::ToCamelCase(str);
}

bool IsInGameplayTutorial() {
    // Depends on the scene's exact name, so renaming the scene means changing this too.
    return Scenes::GetActive()->GetName() == "scTutorial";
}

void ShareReadingReportTexture(const Picture& a_Texture) {
    // The name is fixed, so each share replaces the picture of the one before. The file stays in
    // place after the call.
    const std::filesystem::path file = Application::GetTemporaryFolder() / "ShareTexture.png";
    Files::WriteAtomically(file, a_Texture.EncodePng());
    Desktop::Share(file, "Lumtree Reading Report", "Lumtree Reading Report");
}

}
