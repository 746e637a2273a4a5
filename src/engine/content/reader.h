#pragma once

#include "engine/content/node.h"
#include "engine/object/type.h"

namespace Engine {

class RefFieldType;
class SceneObject;

/// The objects that one scene or template file can name in its references.
struct FileScope {
    Ref<SceneObject> root;
    /// The objects that the file itself names; `$Name` looks here first.
    std::vector<Ref<SceneObject>> named;
};

/// Reads nodes into declared fields. Faults throw `ContentError`.
class Reader {
public:
    enum class Source {
        /// Strict: an unknown key is an error.
        Content,
        /// Lenient: unknown keys are skipped, and null keeps the default.
        Json,
    };

    explicit Reader(Source source = Source::Content) : m_Source(source) {}
    /// For the fields of a component on `object`.
    Reader(const FileScope& scope, Ref<SceneObject> object) : m_Scope(&scope), m_Object(object) {}

    bool IsJson() const { return m_Source == Source::Json; }

    /// Any type that could be a declared field. Needs describe.h.
    template <class T>
    void Read(const Node& node, T& value) {
        FieldTypeOf<T>().Read(&value, node, *this);
    }

    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    /// The value under `key` of a map, or `fallback` when the key is absent.
    template <class T>
    T ReadOr(const Node& map, std::string_view key, T fallback) {
        if (const Node* node = map.Find(key))
            Read(*node, fallback);
        return fallback;
    }

    /// The declared fields of a record or object from a map, but for the keys in `skipped`.
    template <class T>
    void ReadFields(const Node& map, T& target,
                    std::initializer_list<std::string_view> skipped = {}) {
        if constexpr (std::is_base_of_v<Object, T>)
            ReadFields(map, target.GetType(), AddressOf(target), skipped);
        else
            ReadFields(map, T::StaticType(), &target, skipped);
    }

    void ReadFields(const Node& map, const Type& type, void* instance,
                    std::initializer_list<std::string_view> skipped = {});
    /// The one field called `name`.
    void ReadField(const Node& value, std::string_view name, const Type& type, void* instance);

    /// The object, component or asset that a reference names, or the asset that a map describes.
    Ref<Object> Resolve(const Node& reference, const RefFieldType& wanted);
    /// The target of a wired call: the first thing at `reference` that has the method.
    Ref<Object> ResolveReceiver(const Node& reference, std::string_view method);

private:
    using Filter = std::function<bool(const Object&)>;

    Ref<Object> Pick(const Node& reference, const Filter& filter, std::string_view wanted);
    Ref<SceneObject> FindObject(const Node& reference, std::string_view path) const;
    Ref<SceneObject> FindNamed(const Node& reference, std::string_view name) const;

    Source m_Source = Source::Content;
    const FileScope* m_Scope = nullptr;
    Ref<SceneObject> m_Object;
};

}
