#pragma once

#include "core/save/vyx_save_parser.h"

/// A new save for the test alone, current from the start, which leaves the list of saves when the
/// test ends, so that the next test in its process may make one of the same name.
class OwnSave {
public:
    explicit OwnSave(const std::string& name) : m_Save(Core::vyxSaveParser::CreateSave(name)) {}
    ~OwnSave() { Core::vyxSaveParser::DeleteSave(m_Save->GetName()); }
    OwnSave(const OwnSave&) = delete;
    OwnSave& operator=(const OwnSave&) = delete;

private:
    Core::vyxSaveParser::SavePointer m_Save;
};
