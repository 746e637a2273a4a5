#pragma once

#include "engine/base/value.h"
#include "floors.h"

/// The published binary format for object graphs (MS-NRBF), as far as a save needs it: one class
/// whose members are numbers, texts, dates, arrays and dictionaries with text keys.
namespace Core::Nrbf {

struct Root {
    std::string className;
    ValueMap members;
};

Bytes Write(const Root& root, std::string_view libraryName);
/// Stops at the end record. Throws `std::runtime_error` for a damaged stream.
Root Read(ByteSpan stream);

enum class RecordType : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Primitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberKind : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

struct MemberType {
    MemberKind kind = MemberKind::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
};

struct ClassLayout {
    std::string name;
    std::vector<std::pair<std::string, MemberType>> members;
};

/// The format's customary names for a dictionary from text to `valueType`, and for its parts.
constexpr std::string_view DictionaryPrefix =
    "System.Collections.Generic.Dictionary`2[[System.String,";
constexpr std::string_view ObjectTypeName = "System.Object";
constexpr std::string_view SingleTypeName = "System.Single";
constexpr int MaxDepth = 128;

}
