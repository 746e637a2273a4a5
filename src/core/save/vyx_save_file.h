#pragma once

#include "engine/engine.h"

namespace Core {

/// A named set of entries in stored form. Keys are compared exactly.
class vyxSaveFile final {
public:
    static constexpr std::string_view DefaultFileName = "vyxSaveFile";
    static constexpr std::string_view FileExtension = ".vyxsf";

    explicit vyxSaveFile(std::string name, ValueMap data = {})
        : m_name(std::move(name)), m_saveData(std::move(data)) {}

    const std::string& GetName() const { return m_name; }
    const ValueMap& GetData() const { return m_saveData; }

    void Set(const std::string& a_key, Value a_value) { m_saveData[a_key] = std::move(a_value); }
    /// Null when absent.
    Value Get(const std::string& a_key) const;
    std::vector<std::string> GetAllKeys() const;
    bool HasKey(const std::string& a_name) const { return m_saveData.contains(a_name); }
    bool DeleteKey(const std::string& a_name) { return m_saveData.erase(a_name) != 0; }
    void DeleteAll() { m_saveData.clear(); }

    /// The binary file: one MS-NRBF stream.
    Bytes Serialize() const;
    /// Throws `std::runtime_error` for anything but a sound save.
    static vyxSaveFile Deserialize(ByteSpan bytes);

private:
    std::string m_name;
    ValueMap m_saveData;
};

}
