/*
 * Turns JSON text into a Value tree and a tree back into text. Parse lets the nlohmann parser send
 * its events to a ValueBuilder, which keeps a stack of the open containers and adds each new value
 * to the innermost. Write walks the tree recursively with a Writer that appends to one string.
 * Both directions count nesting against MaxDepth and report failure by throwing JsonError, which
 * TryParse turns into an empty result.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace Engine::Json {

namespace {

constexpr const char* TooDeep = "The JSON is nested too deeply";

/// Builds a Value from the parser's events. The method names are the parser's.
class ValueBuilder {
public:
    Value result;

    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    // The parser sends non-negative whole numbers here. Up to 9223372036854775807 they stay exact;
    // one more no longer fits int64_t and becomes a double, which may lose low digits.
    bool number_unsigned(uint64_t number) {
        return std::in_range<int64_t>(number) ? Add(number) : Add(double(number));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(ValueMap()); }
    bool start_array(size_t) { return Open(ValueList()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // Held until the value's own event arrives. A nested object may overwrite it, because Open
        // has by then already stored that object under its key.
        m_Key = std::move(name);
        return true;
    }

    /// The parser's own message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const std::exception&) {
        // Throwing leaves the parser at once, so Parse need not look at the result of sax_parse.
        throw JsonError(fmt::format("The text is not valid JSON at character {}", position));
    }

private:
    // With no container open the value is the root. In a map, assigning through the key replaces
    // an earlier value of the same name.
    bool Add(Value value) {
        if (m_Open.empty())
            result = std::move(value);
        else if (m_Open.back().IsList())
            m_Open.back().AsList().push_back(std::move(value));
        else
            m_Open.back().AsMap()[m_Key] = std::move(value);
        return true;
    }

    bool Open(Value container) {
        // Tested before anything is added: 128 containers may be open at once, and opening a 129th
        // throws.
        if (std::ssize(m_Open) == MaxDepth)
            throw JsonError(TooDeep);
        Add(container);
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    // The containers not yet closed, innermost last.
    ValueList m_Open;
    std::string m_Key;
};

class Writer {
public:
    explicit Writer(bool pretty) : m_Pretty(pretty) {}

    std::string text;

    void Write(const Value& value) {
        switch (value.GetKind()) {
        case Value::Kind::Null:
            text += "null";
            break;
        case Value::Kind::Bool:
            text += value.AsBool() ? "true" : "false";
            break;
        case Value::Kind::Int:
        case Value::Kind::Long:
            text += std::to_string(value.AsLong());
            break;
        case Value::Kind::Float:
            // Float is kept apart from Double so that the shortest digits are chosen for its own
            // precision: 0.1f gives 0.1, not the longer digits of its double value.
            return WriteFraction(value.AsFloat());
        case Value::Kind::Double:
            return WriteFraction(value.AsDouble());
        case Value::Kind::Text:
            return WriteText(value.AsText());
        case Value::Kind::Bytes:
            return WriteText(Base64::Encode(value.AsBytes()));
        case Value::Kind::Date:
            return WriteText(value.AsDate().ToString("o"));
        case Value::Kind::List:
            return WriteItems('[', value.AsList(), ']');
        case Value::Kind::Map:
            return WriteItems('{', value.AsMap(), '}');
        }
    }

private:
    // WriteItems calls Write for list items and map entries alike; overload resolution brings the
    // entries here.
    void Write(const ValueMap::value_type& entry) {
        WriteText(entry.first);
        text += m_Pretty ? ": " : ":";
        Write(entry.second);
    }

    void WriteItems(char open, const auto& items, char close) {
        if (++m_Depth > MaxDepth)
            throw JsonError(TooDeep);
        text += open;
        const char* separator = "";
        for (const auto& item : items) {
            // Yields nothing before the first item and a comma before every later one.
            text += std::exchange(separator, ",");
            BreakLine();
            Write(item);
        }
        // Lowered before the last line break, so the closing bracket lines up with the line that
        // opened it. An empty container gets no break and stays "[]" or "{}".
        --m_Depth;
        if (!items.empty())
            BreakLine();
        text += close;
    }

    void WriteFraction(std::floating_point auto number) {
        if (!std::isfinite(number))
            return WriteText(std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
        const std::string digits = fmt::to_string(number);
        text += digits;
        // A double of 2 formats as "2" and becomes "2.0"; "1e+20" already reads as a fraction and
        // is left alone.
        if (digits.find_first_of(".e") == std::string::npos)
            text += ".0";
    }

    /// Bytes that are not UTF-8 become replacement characters, so that the result can be read.
    void WriteText(const std::string& content) {
        // The library adds the quotes and escapes. Its default handler would throw on invalid
        // UTF-8.
        text +=
            nlohmann::json(content).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void BreakLine() {
        if (m_Pretty)
            text.append("\n").append(size_t(2 * m_Depth), ' ');
    }

    bool m_Pretty;
    int m_Depth = 0;
};

}

Value Parse(std::string_view text) {
    ValueBuilder builder;
    // Parsing is strict by default, so text left over after the first complete value is an error
    // too.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

// Only JsonError becomes an empty result; other exceptions, such as running out of memory, still
// reach the caller.
std::optional<Value> TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Write(const Value& value, bool pretty) {
    Writer writer(pretty);
    writer.Write(value);
    return std::move(writer.text);
}

}
