#pragma once

#include "engine/content/asset.h"

#include <map>

namespace Engine {

class SceneObject;
class TreeAsset;

}

namespace Engine::Detail {

/// What the content gives is held as long as something uses it. An asset read from a file, made
/// from its address or written in place belongs to what was being read when it was asked for, as
/// a template to the scene file whose tree names it; one that code asks for by itself lasts for
/// the run. A scene's file is held while the scene is open. What nothing open holds, and no living
/// object or asset made in code refers to by its declared fields or holds besides
/// (`Object::AddHeld`), goes when a scene closes; its next load reads it again.

/// While one lives, what is asked for belongs to `asset`, as while its tree is built.
class ReadingFor {
public:
    explicit ReadingFor(const Asset& asset);
    ~ReadingFor();
    ReadingFor(const ReadingFor&) = delete;
    ReadingFor& operator=(const ReadingFor&) = delete;
};

/// Says that the roots under `holder` are `tree`'s, so that what refers into the tree holds it.
void NoteTree(const Asset& tree, const SceneObject& holder);

/// Destroys and forgets what the content gave that neither `openFiles`, the run, the living
/// objects of open scenes nor the assets made in code use.
void LetUnusedContentGo(const std::vector<Ref<Asset>>& openFiles);

/// Whether a tree was written in YAML text that code parsed, as a test's template and what that
/// writes in place of a reference, and not in a file of the content, as a screen's asset writes its
/// canvas in place of one.
bool IsWrittenInText(const TreeAsset& tree);

/// The assets from the content that something holds now, counted by type: what the next scene to
/// close would keep of them. With `onlyLasting`, those that the run keeps whatever closes: what
/// code asked for by itself, and what that uses.
std::map<std::string, int> CountContentAssets(bool onlyLasting = false);

}
