/*
 * Parses a condition on the running game from command words and tests it on demand. Take checks
 * the condition up front and throws on a malformed one, so that a finished Watch has an operand
 * that fits its test. Holds looks at the game afresh at each call: a text goes to MayShowText,
 * while a field or place goes through Read and is compared as JSON.
 */
#include "app/drive/watch.h"

#include "app/drive/object_queries.h"
#include "app/drive/screen_survey.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace App {

using namespace Engine;

namespace {

/// What a journey reads of a value, which travels as JSON text: a float as its shortest digits.
Value AsSent(const Value& value) {
    // The operand was parsed from JSON, so the value read must pass through JSON too. The float
    // 0.1f widened to a double is about 0.1000000015 and would not equal a parsed 0.1; written as
    // 0.1 and read back, it does.
    return Json::Parse(Json::Write(value));
}

}

Watch Watch::Take(Words& words, bool checks) {
    Watch watch;
    watch.m_Checks = checks;
    const std::string kind = words.Take("the kind of watch");
    if (kind == "text") {
        watch.m_Kind = Kind::Text;
        watch.m_Subject = words.Take("the text");
        return watch;
    }
    if (kind != "field" && kind != "place")
        throw std::runtime_error(fmt::format("'{}' is not 'field', 'place' or 'text'", kind));
    watch.m_Kind = kind == "field" ? Kind::Field : Kind::Place;
    watch.m_Subject = words.Take(kind == "field" ? "the component" : "the object");
    if (watch.m_Kind == Kind::Field) {
        // The word stats.hp.max gives the field stats and the keys hp and max, which Read follows
        // in that order.
        std::vector<std::string> path = Strings::Split(words.Take("the field"), '.');
        watch.m_Field = path.front();
        watch.m_Keys.assign(path.begin() + 1, path.end());
    } else {
        watch.m_Field = words.Take("the axis");
        if (watch.m_Field != "x" && watch.m_Field != "y" && watch.m_Field != "z")
            throw std::runtime_error(fmt::format("'{}' is not x, y or z", watch.m_Field));
    }
    const std::string test = words.Take("'is' or 'atleast'");
    if (test != "is" && test != "atleast")
        throw std::runtime_error(fmt::format("'{}' is neither 'is' nor 'atleast'", test));
    watch.m_Test = test == "is" ? Test::Is : Test::AtLeast;
    const std::string value = words.Take("the value");
    // A text operand needs JSON quotes of its own inside the quoted word: "\"idle\"" arrives here
    // as "idle" with its quotes, while a plain idle is refused.
    const std::optional<Value> parsed = Json::TryParse(value);
    if (!parsed)
        throw std::runtime_error(fmt::format("'{}' is not a JSON value", value));
    watch.m_Value = *parsed;
    if (watch.m_Test == Test::AtLeast && !watch.m_Value.IsNumber())
        throw std::runtime_error(fmt::format("'atleast' needs a number, not '{}'", value));
    return watch;
}

std::optional<Value> Watch::Read() const {
    if (m_Kind == Kind::Place) {
        const std::optional<Vector3> position = FindPosition(m_Subject);
        if (!position)
            return std::nullopt;
        return AsSent(m_Field == "x" ? position->x : m_Field == "y" ? position->y : position->z);
    }
    Value value = AsSent(ReadField("*", m_Subject, m_Field));
    for (const std::string& key : m_Keys) {
        if (!value.Contains(key))
            throw std::runtime_error(fmt::format("{}'s {} holds no '{}'", m_Subject, m_Field, key));
        // The copy is taken first, since value[key] may refer into the very value that the
        // assignment replaces.
        const Value inner = value[key];
        value = inner;
    }
    return value;
}

bool Watch::Holds() const {
    if (m_Kind == Kind::Text)
        return MayShowText(m_Subject, m_Checks);
    const std::optional<Value> value = Read();
    if (!value)
        return false;
    if (m_Test == Test::Is)
        return *value == m_Value;
    return value->IsNumber() && value->AsDouble() >= m_Value.AsDouble();
}

}
