/*
 * Reads the attributes of the first "<svg" tag as plain text, takes the size from them and hands
 * the prefixed ones to the YAML parser as one flow map.
 */
#include "engine/render/picture/svg_header.h"

#include "engine/content/yaml.h"

#include <fstream>
#include <sstream>

namespace Engine {

namespace {

constexpr std::string_view SettingPrefix = "data-";

std::map<std::string, std::string> ReadRootAttributes(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string tag;
    while (std::getline(stream, tag, '>') && tag.find("<svg") == std::string::npos) {
    }
    // The stream has failed when it could not be opened or ran out before a piece with "<svg"
    // turned up.
    if (!stream)
        throw std::runtime_error("this is not an SVG drawing");

    std::map<std::string, std::string> attributes;
    std::istringstream rest(tag.substr(tag.find("<svg") + 4));
    std::string name;
    char quote = 0;
    // Takes the name up to '=', then the quote, then the value up to the same quote. A closing '/'
    // has no quote after it, which ends the loop.
    while (std::getline(rest >> std::ws, name, '=') && rest >> quote)
        std::getline(rest, attributes[name], quote);
    return attributes;
}

std::vector<std::string> Words(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}

SvgHeader SvgHeader::Read(const std::filesystem::path& file) {
    std::map<std::string, std::string> attributes = ReadRootAttributes(file);
    std::vector<std::string> viewBox = Words(attributes["viewBox"]);
    // A missing or short viewBox is padded with empty words, which atof reads as 0, so indexing 2
    // and 3 is valid.
    viewBox.resize(4);
    const auto length = [&](const std::string& stated, const std::string& viewed) {
        return static_cast<float>(
            std::atof((stated.empty() || stated.ends_with('%') ? viewed : stated).c_str()));
    };
    SvgHeader header{length(attributes["width"], viewBox[2]),
                     length(attributes["height"], viewBox[3])};
    // Written as a negated test so that NaN is refused as well.
    if (!(header.width >= 1 && header.height >= 1))
        throw std::runtime_error("the drawing needs a viewBox, or a width and a height");

    std::string settings;
    for (const auto& [name, value] : attributes) {
        const std::vector<std::string> words = Words(value);
        // A single word stays a scalar: "8" gives "name: 8, " while "8,16" gives "name: [8, 16],
        // ".
        if (name.starts_with(SettingPrefix))
            settings += fmt::format(fmt::runtime(words.size() == 1 ? "{}: {}, " : "{}: [{}], "),
                                    name.substr(SettingPrefix.size()), fmt::join(words, ", "));
    }
    header.settings = Yaml::Parse("{" + settings + "}", file.string());
    return header;
}

}
