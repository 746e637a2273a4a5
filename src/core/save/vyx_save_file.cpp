/*
 * Stores a save as one NRBF root object with its name and its entries, and on reading refuses
 * another class or a name that could lead out of the saves' folder.
 */
#include "core/save/vyx_save_file.h"

#include "core/save/nrbf.h"
#include "engine/base/files.h"

namespace Core {
namespace {

constexpr std::string_view ClassName = "Vyx.SaveSystem.vyxSaveFile";
constexpr std::string_view LibraryName =
    "VyxSaveSystem, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}

Value vyxSaveFile::Get(const std::string& a_key) const {
    const Value* value = m_saveData.Find(a_key);
    return value ? *value : Value();
}

std::vector<std::string> vyxSaveFile::GetAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_saveData)
        keys.push_back(key);
    return keys;
}

Bytes vyxSaveFile::Serialize() const {
    // Deserialize looks up the class and both members by these exact names, so a change here makes
    // existing files unreadable.
    return Nrbf::Write({std::string(ClassName), {{"m_name", m_name}, {"m_saveData", m_saveData}}},
                       LibraryName);
}

vyxSaveFile vyxSaveFile::Deserialize(ByteSpan bytes) {
    Nrbf::Root root = Nrbf::Read(bytes);
    if (root.className != ClassName)
        throw std::runtime_error(fmt::format("The file holds a {}, not a save.", root.className));
    // The name becomes the path of the next write.
    const std::string& name = root.members["m_name"].AsText();
    // The backslash is refused on every platform, since Windows takes it as a separator: a\b would
    // name a file in another folder.
    if (!Files::IsPlainName(name) || name.find('\\') != std::string::npos)
        throw std::runtime_error("The save's name is not a file name.");
    return vyxSaveFile(name, root.members["m_saveData"].AsMap());
}

}
