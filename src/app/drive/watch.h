#pragma once

#include "app/drive/words.h"
#include "engine/base/value.h"

namespace App {

/// Something about the game that a wait stops at, as a journey would see it in a reply:
///   field COMPONENT FIELD[.KEY...] is|atleast VALUE   a declared field of the first such
///                                                     component, or a key of what it holds
///   place OBJECT x|y|z is|atleast VALUE               where the first active object so named is
///   text PART                                         an uncovered text that may hold PART, as
///                                                     `MayShowText` finds it
/// `is` holds for an equal JSON value, `atleast` for a number as great or greater. A place of an
/// object that is not there holds neither; a field of a component that is not there is an error.
class Watch {
public:
    /// From the words after `until`. A text watch that `checks` reads the screen as a checked
    /// survey does.
    static Watch Take(Words& words, bool checks = false);

    bool Holds() const;

private:
    enum class Kind { Field, Place, Text };
    enum class Test { Is, AtLeast };

    std::optional<Engine::Value> Read() const;

    Kind m_Kind = Kind::Field;
    /// A component, an object, or a text.
    std::string m_Subject;
    /// A field, or an axis.
    std::string m_Field;
    std::vector<std::string> m_Keys;
    Test m_Test = Test::Is;
    Engine::Value m_Value;
    bool m_Checks = false;
};

}
