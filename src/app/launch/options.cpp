/*
 * Reads command lines against a table of options and turns failures into exit codes. ReadOptions
 * finds each word in the table and hands its value to the option's callback, which may use
 * ParseInteger or ParseSize. A UsageError from the callback gains the option's name and, inside a
 * body run by RunProgram, ends as a printed line and an exit code.
 */
#include "app/launch/options.h"

namespace App {

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

void PrintHelp(std::string_view summary, const std::vector<Option>& options) {
    const auto nameOf = [](const Option& option) { return option.name + " " + option.valueName; };
    // The texts stand in one column, two spaces clear of the longest name.
    size_t width = 18;
    // "--server URL" has 12 characters and asks for 14, so the column stays at 18; only a name and
    // value of more than 16 characters widen it.
    for (const Option& option : options)
        width = std::max(width, nameOf(option).size() + 2);
    fmt::print("{}\n\nOptions:\n", summary);
    for (const Option& option : options)
        fmt::print("  {:<{}}{}\n", nameOf(option), width, option.help);
    fmt::print("  {:<{}}{}\n", "--help", width, "show this text");
}

std::optional<int> TryInteger(std::string_view text) {
    int number = 0;
    // The whole text must be used up, so 12px fails, as do an empty text, a leading space or plus
    // sign, and a number too big for an int.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}

bool ReadOptions(std::string_view summary, const std::vector<Option>& options,
                 std::span<char* const> arguments) {
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string word = arguments[index];
        if (word == "--help") {
            PrintHelp(summary, options);
            return false;
        }
        // Without an equals sign this is npos, and substr then gives the whole word.
        const size_t equals = word.find('=');
        const auto option = std::ranges::find(options, word.substr(0, equals), &Option::name);
        const bool isSwitch = option != options.end() && option->valueName.empty();
        if (option == options.end() || (isSwitch && equals != std::string::npos))
            throw UsageError(fmt::format("unknown option '{}'; --help lists them", word));

        std::string value;
        if (equals != std::string::npos)
            value = word.substr(equals + 1);
        else if (!isSwitch && index + 1 < arguments.size())
            value = arguments[++index];
        // For "--data --cache" the second word is taken as the value and refused here, so a
        // forgotten value does not swallow the next option.
        if (!isSwitch && (value.empty() || value.starts_with("--")))
            throw UsageError(fmt::format("{} needs a value: {}", option->name, option->valueName));
        try {
            option->take(value);
        } catch (const UsageError& error) {
            throw UsageError(fmt::format("{}: {}", option->name, error.what()));
        }
    }
    return true;
}

int ParseInteger(std::string_view text) {
    if (const auto number = TryInteger(text))
        return *number;
    throw UsageError(fmt::format("'{}' is not a whole number", text));
}

Engine::Vector2Int ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    const int width = TryInteger(text.substr(0, cross)).value_or(0);
    // A side that is missing or not a number becomes 0 and fails the range check below: 1280 alone
    // gives 1280 and 0, and 640x480x2 gives 640 and 0.
    const int height = cross == text.npos ? 0 : TryInteger(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide)
        throw UsageError(
            fmt::format("'{}' is not a size such as 1280x720, with sides from {} to {}", text,
                        SmallestSide, LargestSide));
    return {width, height};
}

int RunProgram(std::string_view name, const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

}
