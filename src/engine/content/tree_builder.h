#pragma once

#include "engine/content/reader.h"
#include "engine/scene/component.h"

#include <deque>
#include <map>

namespace Engine {

/// Builds the dormant tree of a scene or template file in two passes: first every object and
/// component, then their fields, so that references can point forwards. Each fault is logged with
/// its file and line, and the rest is still built.
class TreeBuilder {
public:
    TreeBuilder();

    Ref<SceneObject> GetHolder() const { return m_Holder; }
    void AddScene(const Node& file);
    void AddTemplate(const Node& file, const std::string& name);
    void ReadFields();

private:
    /// A value for one field, kept for the second pass.
    struct Assignment {
        Component* component;
        std::string field;
        const Node* value;
        FileScope* scope;
        /// What `.` means in the value.
        SceneObject* object;
    };

    /// A name by which a template lets its users set things inside it.
    using Inputs = std::map<std::string, std::vector<std::string>>;

    void Apply(const Node& node, SceneObject& object, FileScope& scope, bool isFileRoot = false);
    void ApplyKey(const Node& entry, std::string_view key, SceneObject& object, FileScope& scope);
    void ApplyBase(const Node& address, SceneObject& object);
    void ApplyComponents(const Node& components, SceneObject& object, FileScope& scope);
    void ApplyChild(const Node& node, SceneObject& parent, FileScope& scope, size_t inherited);
    void ApplyChildren(const Node& children, SceneObject& parent, FileScope& scope);
    void ApplySetting(std::string_view target, const Node& value, SceneObject& object,
                      FileScope& scope);
    void ApplyRect(const Node& node, SceneObject& object);
    void Remove(const Node& what, SceneObject& object);
    void Finish(SceneObject& object);

    SceneObject* m_Holder;
    std::deque<FileScope> m_Scopes;
    std::vector<Assignment> m_Assignments;
    std::map<const SceneObject*, Inputs> m_Inputs;
    std::set<const SceneObject*> m_WithPosition;
    std::set<const SceneObject*> m_WithLayer;
    std::vector<const Node*> m_BasesBeingApplied;
};

}
