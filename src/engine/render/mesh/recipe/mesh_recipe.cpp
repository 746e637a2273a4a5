/*
 * Turns a parsed recipe into a mesh with its surfaces. The recipe is walked from the outside in:
 * lists make shapes, shapes make copies, and a shape may be a group, a part or another mesh file
 * that starts the walk again. What applies to the shapes inside travels down in a Scope, while the
 * skeleton, morph names, surfaces and includes collect in one Builder for the whole mesh. Facets
 * come back up, changed by each level, and are welded into vertices and sub-meshes once the walk
 * is over.
 */
#include "engine/render/mesh/recipe/mesh_recipe.h"

#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"
#include "engine/render/mesh/recipe/recipe_copies.h"
#include "engine/render/mesh/recipe/recipe_paint.h"
#include "engine/render/mesh/recipe/recipe_shapes.h"
#include "engine/render/mesh/recipe/recipe_skeleton.h"
#include "engine/render/mesh/recipe/recipe_values.h"

namespace Engine::Recipe {

namespace {

// Scope is passed by value, so this counts lists inside lists and not lists side by side; the 33rd
// level fails.
constexpr int MaxNesting = 32;
constexpr size_t MaxTriangles = 400'000;
/// Keeps the edge of a `uv` area from counting as the start of the next whole number.
constexpr float UvMargin = 0.002f;

// KindOf refuses any key that is neither a kind nor in this list, so a new option has to be added
// here too.
constexpr std::string_view Options[] = {
    "arc",     "at",      "bands",  "base",   "bend",     "bone",   "closed", "color",
    "colors",  "crease",  "depth",  "detail", "drop",     "flat",   "glow",   "grain",
    "height",  "heights", "hills",  "lumpy",  "material", "mirror", "morph",  "open",
    "outline", "project", "radius", "repeat", "ring",     "round",  "rows",   "scale",
    "scatter", "seed",    "sides",  "smooth", "stripes",  "sway",   "taper",  "texture",
    "times",   "tint",    "top",    "turn",   "twoSided", "uv",     "width",
};

const Node* FindMeshFile(const std::string& address) {
    const auto file = ContentFolder::FindFile(address + ".mesh.yaml");
    if (!file)
        return nullptr;
    // A file is parsed once and then kept. The map never moves its nodes, which matters because
    // surfaces hold pointers to them and SurfaceNumber tells nodes apart by address.
    static std::map<std::filesystem::path, Node> files;
    const auto known = files.find(*file);
    return known != files.end() ? &known->second
                                : &files.emplace(*file, Yaml::ParseFile(*file)).first->second;
}

/// The entry that says what the shape is.
const Node& KindOf(const Node& shape) {
    if (!shape.IsMap())
        shape.Fail("expected a shape, such as {ball: 0.5, color: red}");
    const Node* kind = nullptr;
    for (const Node& entry : shape) {
        const std::string& key = entry.GetKey();
        if (IsShapeKind(key) || key == "mesh" || key == "group") {
            // The exchange hands back the kind found before, so a second one in the same shape is
            // caught here.
            if (std::exchange(kind, &entry))
                entry.Fail("a shape can be of only one kind");
        } else if (!IsShapeOption(key)) {
            entry.Fail(fmt::format("a shape has no option '{}'", key));
        }
    }
    if (!kind)
        shape.Fail("this shape does not say what it is: box, ball, mesh, group...");
    return *kind;
}

Matrix4 Pose(const Node& options) {
    return Matrix4::TRS({}, Quaternion::Euler(ValueOr(options, "turn", Angles, {})),
                        ValueOr(options, "scale", Triple, Vector3::One));
}

void AddBackFaces(Facets& facets) {
    // Works on a copy, as appending to the list while walking it would not do. The count doubles,
    // and the normals are turned so that each back is lit from its own side.
    Facets backs = facets;
    for (Facet& facet : backs)
        std::swap(facet.corners[1], facet.corners[2]);
    backs.ForEachCorner([](FacetCorner& corner) { corner.normal = -corner.normal; });
    facets.Append(std::move(backs));
}

// Runs after the shapes inside a group are finished, so a group's `glow` or `sway` replaces
// theirs, unlike bones and materials, where the inner one wins.
void ApplyTraits(const Node& shape, Facets& facets) {
    if (const Node* glow = shape.Find("glow")) {
        for (Facet& facet : facets)
            facet.glow = glow->AsFloat();
    }
    if (const Node* sway = shape.Find("sway")) {
        const Bounds bounds = facets.ComputeBounds();
        facets.ForEachCorner([&, amount = sway->AsFloat()](FacetCorner& corner) {
            // Grows from 0 at the lowest point to the full amount at the highest: with a sway of
            // 0.5 on a shape from y 0 to 2, a corner at y 1 gets 0.25.
            corner.sway =
                amount * Math::InverseLerp(bounds.Min().y, bounds.Max().y, corner.position.y);
        });
    }
    if (const Node* area = shape.Find("uv")) {
        const std::vector<float> edges = Numbers(*area, 4, 4);
        const auto within = [](float from, float to, float share) {
            return Math::Lerp(from, to, Math::Lerp(UvMargin, 1 - UvMargin, share));
        };
        facets.ForEachCorner([&](FacetCorner& corner) {
            // The area is given as two opposite corners. For 0, 0, 0.5, 1 a u of 0 becomes 0.001
            // and a u of 1 becomes 0.499.
            corner.uv = {within(edges[0], edges[2], corner.uv.x),
                         within(edges[1], edges[3], corner.uv.y)};
        });
    }
    // Comes last so that the back faces carry the glow, sway and uv set above.
    if (IsOn(shape, "twoSided"))
        AddBackFaces(facets);
}

/// What a shape takes from the groups and files around it.
struct Scope {
    Painter painter;
    const Node* parts = nullptr;
    float detail = 1;
    int nesting = 0;
};

// Serves one mesh. The walk fills the members and Weld reads them, so welding has to wait until
// the last shape is made.
class Builder {
public:
    BuiltMesh Build(const Node& recipe, float detail) {
        m_CurveDetail = detail;
        BuiltMesh built = Weld(MakeRecipe(recipe, Scope{Painter(m_Varies), nullptr, detail}));
        built.includes = std::move(m_Includes);
        return built;
    }

private:
    const Node& ReadMeshFile(const Node& address) {
        const Node* file = FindMeshFile(address.AsText());
        if (!file)
            address.Fail(fmt::format("there is no mesh or part '{}'", address.AsText()));
        // An address is listed once, however often the recipe includes it.
        if (std::ranges::find(m_Includes, address.AsText()) == m_Includes.end())
            m_Includes.push_back(address.AsText());
        return *file;
    }

    Facets MakeRecipe(const Node& recipe, Scope scope) {
        // Without `shapes` the node is itself the shape or list of shapes, and the surrounding
        // parts stay as they were.
        if (!recipe.IsMap() || !recipe.Find("shapes"))
            return MakeList(recipe, scope);
        recipe.AllowOnly({"shapes", "colors", "parts", "bones", "morphs", "detail", "name",
                          "address", "labels"});
        if (const Node* colors = recipe.Find("colors"))
            scope.painter.Define(*colors, true);
        // The first bones met are kept. An outer recipe gets here before the files it includes, so
        // its skeleton wins over theirs. Plain text names a mesh file to borrow the bones from,
        // which then counts as included.
        if (const Node* bones = recipe.Find("bones"); bones && m_Skeleton.IsEmpty())
            m_Skeleton.Read(bones->IsScalar() ? ReadMeshFile(*bones).Require("bones") : *bones);
        if (const Node* names = recipe.Find("morphs")) {
            // Numbers the names before any shape uses them, so the blend shapes follow the order
            // of this list and not that of first use.
            for (const Node& name : *names)
                MorphNumber(name.AsText());
        }
        // Replaced even when the recipe has none, so a file does not see the parts of the one that
        // includes it.
        scope.parts = recipe.Find("parts");
        scope.detail *= NumberOr(recipe, "detail", 1);
        return MakeList(recipe.Require("shapes"), scope);
    }

    Facets MakeList(const Node& shapes, Scope scope) {
        if (++scope.nesting > MaxNesting)
            shapes.Fail("this mesh includes itself");
        Facets all;
        for (const Node* shape : shapes.OneOrMany()) {
            // The shapes made so far in this list are handed over as the ground for placing
            // copies; they do not change until the new copies are complete.
            all.Append(MakeCopies(*shape, scope, all));
            if (all.GetCount() > MaxTriangles)
                shape->Fail(fmt::format("the mesh has more than {} triangles", MaxTriangles));
        }
        return all;
    }

    Facets MakeCopies(const Node& shape, Scope scope, const Facets& ground) {
        const Node& kind = KindOf(shape);
        const std::vector<Placement> placements = PlaceCopies(shape, ground);
        // Cleared so that making the first copy shows whether this shape varies; the old value is
        // put back into the answer below.
        const bool variedBefore = std::exchange(m_Varies, false);
        Facets all, one;
        for (size_t i = 0; i < placements.size(); ++i) {
            if (placements.size() > 1)
                scope.painter.SetCopy(i, placements[i].seed);
            // When the first copy did not vary, the others reuse it: 200 equal stones are made
            // once and moved 200 times.
            if (i == 0 || m_Varies)
                one = MakeOne(shape, kind, scope);
            if (i == 0)
                all.Reserve(placements.size() * one.GetCount());
            Facets copy = one;
            copy.Transform(placements[i].transform);
            all.Append(std::move(copy));
        }
        // With several copies the variation has been settled here. With a single one it stems from
        // copies further out, which must hear of it to make the shape anew each time.
        m_Varies = variedBefore || (m_Varies && placements.size() == 1);
        if (const Node* axes = shape.Find("mirror"))
            Mirror(*axes, all);
        return all;
    }

    // The order counts: patterns are painted before the shape is turned and scaled, morphs start
    // from the turned shape, and painting by height comes after `base` has settled where the shape
    // stands.
    Facets MakeOne(const Node& shape, const Node& kind, Scope scope) {
        if (const Node* colors = shape.Find("colors"))
            scope.painter.Define(*colors, false);
        scope.detail *= NumberOr(shape, "detail", 1);

        Facets facets = MakeBare(shape, kind, scope);
        scope.painter.PaintPattern(shape, facets);
        facets.Transform(Pose(shape));
        if (const Node* morphs = shape.Find("morph"))
            AddMorphs(*morphs, facets);
        // Puts the lowest point at height 0: a shape that reaches down to -0.5 moves up by 0.5.
        if (shape.Find("base"))
            facets.Transform(Matrix4::Translate(Vector3::Down * facets.ComputeBounds().Min().y));
        scope.painter.PaintByHeight(shape, facets);
        ApplyTraits(shape, facets);
        if (const Node* bone = shape.Find("bone"))
            FillIn(facets, &Facet::boneChain, m_Skeleton.ChainOf(*bone));
        if (shape.Find("material") || shape.Find("texture"))
            FillIn(facets, &Facet::material, SurfaceNumber(shape));
        return facets;
    }

    Facets MakeBare(const Node& shape, const Node& kind, const Scope& scope) {
        if (kind.GetKey() == "group")
            return MakeList(kind, scope);
        if (kind.GetKey() != "mesh")
            return MakeShape(shape, kind,
                             {scope.detail, Painter::CountPattern(shape, "stripes"),
                              scope.painter.CountRows(shape), m_CurveDetail});
        // A part hides a mesh file of the same name. It is made in the present scope, so a part
        // that uses itself runs into MaxNesting.
        if (const Node* part = scope.parts ? scope.parts->Find(kind.AsText()) : nullptr)
            return MakeList(*part, scope);
        return MakeRecipe(ReadMeshFile(kind),
                          {scope.painter, nullptr, scope.detail, scope.nesting});
    }

    // Fills only what is still unset. Inner shapes are finished first, so their own bone or
    // material stands and the group's goes to the rest.
    static void FillIn(Facets& facets, int Facet::* field, int value) {
        for (Facet& facet : facets) {
            if (facet.*field == Facet::Unset)
                facet.*field = value;
        }
    }

    void Mirror(const Node& axes, Facets& facets) {
        for (const char axis : axes.AsText()) {
            if (axis < 'x' || axis > 'z')
                axes.Fail("expected x, y, z or several of them, such as xz");
            Vector3 flip = Vector3::One;
            flip[axis - 'x'] = -1;
            // Each axis doubles all that is there, earlier images included, so `xz` leaves four
            // times the facets.
            Facets image = facets;
            image.Transform(Matrix4::Scale(flip));
            // Only a flip in x exchanges bone chains for their mirrored ones; y and z keep the
            // chain.
            for (Facet& facet : image)
                facet.boneChain =
                    axis == 'x' ? m_Skeleton.Mirrored(facet.boneChain) : facet.boneChain;
            facets.Append(std::move(image));
        }
    }

    void AddMorphs(const Node& morphs, Facets& facets) {
        for (const Node& morph : morphs) {
            morph.AllowOnly({"move", "turn", "scale"});
            const int number = MorphNumber(morph.GetKey());
            const Matrix4 change =
                Matrix4::Translate(ValueOr(morph, "move", Point, {})) * Pose(morph);
            // The corners themselves stay put, so each morph is measured from the same rest
            // position, whatever their order.
            facets.ForEachCorner([&](FacetCorner& corner) {
                corner.morphs.emplace_back(number,
                                           change.MultiplyPoint(corner.position) - corner.position);
            });
        }
    }

    // The number is the name's place in the list and later the index of its blend shape, so names
    // may be added but not reordered.
    int MorphNumber(const std::string& name) {
        const int number = std::ranges::find(m_MorphNames, name) - m_MorphNames.begin();
        if (number == std::ssize(m_MorphNames))
            m_MorphNames.push_back(name);
        return number;
    }

    /// Shapes that name the same material and texture share a sub-mesh.
    int SurfaceNumber(const Node& shape) {
        Surface surface;
        std::string identity;
        for (auto [key, field, source] :
             {std::tuple("material", &surface.material, &surface.materialSource),
              {"texture", &surface.texture, &surface.textureSource}}) {
            if (const Node* node = shape.Find(key)) {
                *field = *node;
                *source = node;
                // Text is compared by content, but a written-out material by its node's address.
                // It is therefore shared when the same node is used again, as in a file included
                // twice, and not with an equal one elsewhere.
                identity += node->IsScalar() ? node->AsText() : fmt::format("{}", fmt::ptr(node));
            }
            // Added even when the key is absent, so material `a` gives "a\n\n" and texture `a`
            // gives "\na\n".
            identity += '\n';
        }
        // The next free index serves as the number, so m_Surfaces has to grow with each new entry.
        const auto [entry, isNew] = m_SurfaceNumbers.emplace(identity, m_Surfaces.size());
        if (isNew)
            m_Surfaces.push_back(std::move(surface));
        return entry->second;
    }

    uint32_t AddVertex(MeshData& mesh, const Facet& facet, const FacetCorner& corner) const {
        mesh.positions.push_back(corner.position);
        mesh.normals.push_back(corner.normal);
        mesh.colors.push_back(corner.color.value_or(Color::White));
        mesh.uvs[0].push_back(corner.uv);
        mesh.uvs[MeshData::TraitSet].emplace_back(facet.glow, corner.sway);
        if (!m_Skeleton.IsEmpty())
            mesh.boneWeights.push_back(m_Skeleton.Weigh(facet.boneChain, corner.position));
        // Every blend shape needs an entry for every vertex, so each starts at zero and the
        // corner's own morphs are added. They add up because a shape and its group can both move
        // the corner under one name.
        for (BlendShape& shape : mesh.blendShapes)
            shape.offsets.emplace_back();
        for (const auto& [number, offset] : corner.morphs)
            mesh.blendShapes[number].offsets.back() += offset;
        return mesh.positions.size() - 1;
    }

    /// Corners that are alike in everything become one vertex. See-through facets get sub-meshes of
    /// their own.
    BuiltMesh Weld(const Facets& facets) const {
        MeshData mesh;
        // Bones and blend shapes are set up before the first vertex, since AddVertex indexes the
        // blend shapes by number.
        m_Skeleton.WriteInto(mesh);
        for (const std::string& name : m_MorphNames)
            mesh.blendShapes.push_back({name});

        // The sorted key fixes the order of sub-meshes: facets without a surface first, as Unset
        // is -1, and for each surface the opaque ones before the see-through ones.
        std::map<std::pair<int, bool>, std::vector<uint32_t>> indicesBySurface;
        // One table serves all sub-meshes, so facets of different materials can share a vertex.
        std::unordered_map<std::string, uint32_t> vertices;
        vertices.reserve(facets.GetCount() * 3);
        std::string identity;
        for (const Facet& facet : facets) {
            // One corner with an alpha below 1 is enough to count the whole facet as see-through.
            const bool isTranslucent = std::ranges::any_of(
                facet.corners, [](auto& corner) { return corner.color && corner.color->a < 1; });
            std::vector<uint32_t>& indices = indicesBySurface[{facet.material, isTranslucent}];
            for (const FacetCorner& corner : facet.corners) {
                WriteIdentity(facet, corner, identity);
                // Most corners are shared, so a known one is looked up without making a key.
                auto entry = vertices.find(identity);
                if (entry == vertices.end())
                    entry = vertices.emplace(identity, AddVertex(mesh, facet, corner)).first;
                indices.push_back(entry->second);
            }
        }

        std::vector<Surface> surfaces;
        for (auto& [key, indices] : indicesBySurface) {
            const int number = key.first;
            mesh.subMeshes.push_back(std::move(indices));
            // Surfaces run parallel to the sub-meshes, so one that has both opaque and see-through
            // facets is listed twice.
            surfaces.push_back(number == Facet::Unset ? Surface() : m_Surfaces[number]);
        }
        return {std::move(mesh), std::move(surfaces)};
    }

    /// What tells a corner's vertex from every other, into `bytes`.
    static void WriteIdentity(const Facet& facet, const FacetCorner& corner, std::string& bytes) {
        bytes.clear();
        const auto add = [&](const auto&... values) {
            (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        };
        // Whatever AddVertex stores must be told apart here, or corners that differ in it would
        // merge. The comparison is by exact bytes, except that colours are first reduced to
        // Color32, so nearly equal ones can share a vertex.
        add(corner.position, corner.normal, corner.uv, Color32(corner.color.value_or(Color::White)),
            corner.sway, facet.glow, facet.boneChain);
        for (const auto& [number, offset] : corner.morphs)
            add(number, offset);
    }

    Skeleton m_Skeleton;
    std::vector<std::string> m_MorphNames;
    std::vector<Surface> m_Surfaces;
    std::map<std::string, int> m_SurfaceNumbers;
    // In the order in which the walk first met them; Build moves the list into the result.
    std::vector<std::string> m_Includes;
    /// Whether what was made since it was last cleared differs from copy to copy.
    bool m_Varies = false;
    /// What the quality level asked for, without the recipe's own `detail`.
    float m_CurveDetail = 1;
};

}

BuiltMesh Build(const Node& recipe, float detail) {
    // A new Builder for each call keeps names and surfaces of one mesh out of the next; only the
    // parsed files are kept.
    return Builder().Build(recipe, detail);
}

bool IsShapeOption(std::string_view key) {
    return std::ranges::find(Options, key) != std::end(Options);
}

const Node& ReadIncluded(const std::string& address) {
    const Node* file = FindMeshFile(address);
    if (!file)
        throw ContentError(fmt::format("there is no mesh or part '{}'", address));
    return *file;
}

}
