#pragma once

#include "engine/object/type.h"

#include <filesystem>

namespace Engine {

struct CatalogueEntry;

/// Something that scenes share: a template, a mesh, a sound, a table of settings. One from the
/// content folder is read when first asked for and stays while something uses it: what code asks
/// for by itself stays for the run, and what a scene's or template's file names goes when no open
/// scene, living object or asset made in code refers to it any more (content/holding.h), to be read
/// again when next asked for. One made with `CreateAsset` lives until it is destroyed.
class Asset : public Object {
public:
    /// The `name:` in its file; else its `address:`; else the file's name without its endings.
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Its path in the content folder without the endings; empty unless it has a file of its own.
    const std::string& GetAddress() const { return m_Address; }

protected:
    /// Fills it from a YAML file, or from a map or list that stands in place of a reference. By
    /// default that sets the declared fields, after those of the asset named under `from:`. The
    /// keys `class`, `name`, `address` and `labels` have been dealt with. A file's node lasts for
    /// good.
    virtual void Read(const Node& node, Reader& reader);
    /// Fills it from a file that is not YAML.
    virtual void ReadFile(const std::filesystem::path& file);
    /// Fills it from an address like "emoji:🍎", given without its prefix. Throws if it cannot.
    virtual void Generate(std::string_view recipe);
    /// After it has been filled.
    virtual void OnLoaded();
    /// An asset of a type that reads its file when first used (`LUM_ASSET_READ_WHEN_USED`) calls
    /// this before it looks at its fields.
    void ReadIfUnread() const {
        if (m_Unread)
            FinishReading();
    }

private:
    void FinishReading() const;

    std::string m_Name;
    std::string m_Address;
    /// The file that a reference made it for, until it is read.
    mutable const CatalogueEntry* m_Unread = nullptr;

    friend class Assets;

    LUM_TYPE(Asset)
};

/// One shared, mutable record that designers fill in: an `.asset.yaml` file with a `class:`.
class DataAsset : public Asset {
protected:
    /// When it has been loaded or made.
    virtual void OnEnable();
    /// When it is destroyed, or the game ends.
    virtual void OnDisable();

private:
    void OnLoaded() final;
    void FinishDestruction() final;

    friend class Assets;

    LUM_TYPE(DataAsset)
};

}
