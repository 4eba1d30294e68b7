// Reading scene and template files into descriptions, and building objects from them.
#include "internal.h"
#include "scene_json.h"

#include "engine/log.h"
#include "engine/assets.h"
#include "engine/data_file.h"
#include "engine/scene_format.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
// Turns scene and template JSON into trees of ObjectDesc, builds live objects from such trees, and
// describes live objects in the same form so that they can be copied. Parser walks the parse tree,
// takes in templates as deep copies and lays overrides on top. Builder makes the objects of a tree
// first and reads their field values afterwards, so a value can name an object that comes later.
// Describer writes the index references that Builder resolves. Field values hold a raw pointer to
// the description their paths start from, so copying or moving a description calls for a remap.
std::string Describe(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& problem) {
    std::string s = file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += (object.empty() ? ": field '" : ", field '") + field + "'";
    return s + ": " + problem;
}
}  // namespace

// The base class is initialised before the members, so Describe reads the four strings while they
// are still whole; the moves into the members come after.
SceneLoadError::SceneLoadError(std::string file, std::string objectPath, std::string field, std::string problem)
    : std::runtime_error(Describe(file, objectPath, field, problem)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

namespace detail {

using nlohmann::json;

namespace {

// An empty parent adds no slash: "" and "Car" give "Car", then "Car" and "Wheel" give "Car/Wheel".
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Deep copy of a description; paths written relative to a copied node follow the copy.
std::unique_ptr<ObjectDesc> Clone(const ObjectDesc& src,
                                  std::unordered_map<const ObjectDesc*, const ObjectDesc*>& map) {
    auto out = std::make_unique<ObjectDesc>();
    out->children.reserve(src.children.size());
    out->name = src.name;
    out->tag = src.tag;
    out->active = src.active;
    out->position = src.position;
    out->rotation = src.rotation;
    out->scale = src.scale;
    out->components = src.components;
    // The copied field values still point at scopes in the source tree. This records which copy
    // stands for which source node, and Remap uses the finished map in a second pass.
    map[&src] = out.get();
    for (auto& c : src.children) out->children.push_back(Clone(*c, map));
    return out;
}

// A scope that is not in the map stays as it is, so a null scope or one outside the copied tree is
// left alone.
void Remap(ObjectDesc& node, const std::unordered_map<const ObjectDesc*, const ObjectDesc*>& map) {
    for (auto& c : node.components)
        for (auto& v : c.fields)
            if (auto it = map.find(v.scope); it != map.end()) v.scope = it->second;
    for (auto& child : node.children) Remap(*child, map);
}

// Follows child names down from `root`. An empty path gives `root` itself, empty parts and "." are
// skipped, and ".." has no special meaning. Among siblings of the same name the first one wins;
// the result is null when a part has no match.
ObjectDesc* FindDesc(ObjectDesc& root, std::string_view path) {
    ObjectDesc* at = &root;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        // For "Body/Wheel" the slash is at 4, so the part is "Body" and "Wheel" remains. In the
        // next round there is no slash: substr takes the whole rest and the path becomes empty,
        // which ends the loop.
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        ObjectDesc* next = nullptr;
        for (auto& c : at->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return at;
}

// Holds what is the same for one file while its objects are parsed. The file name is shared with
// each field value, so an error found while building can still name the file after the parser is
// gone. The include stack belongs to the caller and must outlive this.
struct Parser {
    Runtime& rt;
    std::shared_ptr<const std::string> file;
    const ObjectDesc* scope;  // paths written in this file start here
    std::vector<std::string>& includeStack;

    // Callers go on to use what they have just checked, such as a pointer that was null, so this
    // must not return.
    [[noreturn]] void Fail(const std::string& object, const std::string& field, const std::string& problem) const {
        throw SceneLoadError(*file, object, field, problem);
    }

    // A true result also bounds the size, which lets ApplyProperty index the items without another
    // check.
    static bool Numbers(const SceneValue& v, std::size_t min, std::size_t max) {
        if (!v.IsArray() || v.Size() < min || v.Size() > max) return false;
        for (auto& x : v.Items())
            if (!x.IsNumber()) return false;
        return true;
    }

    // Object keys shared by plain objects, includes and "@" overrides.
    bool ApplyProperty(ObjectDesc& node, std::string_view key, const SceneValue& v, const std::string& path) const {
        // The result is false only for a key that is none of these, so that the caller can try
        // other keys or report it. A known key with a wrong value throws here instead.
        auto fail = [&](const char* problem) { Fail(path, std::string(key), problem); };
        if (key == "name") {
            if (!v.IsString()) fail("expected a text");
            node.name = v.Text();
        } else if (key == "tag") {
            if (!v.IsString()) fail("expected a text");
            node.tag = v.Text();
        } else if (key == "active") {
            if (!v.IsBoolean()) fail("expected true or false");
            node.active = v.Boolean();
        } else if (key == "position") {
            if (!Numbers(v, 2, 3)) fail("expected [x, y] or [x, y, z]");
            // Two numbers set z to 0, also on an include whose template had another z.
            node.position = {v[0].Float(), v[1].Float(), v.Size() > 2 ? v[2].Float() : 0.0f};
        } else if (key == "rotation") {
            if (!v.IsNumber()) fail("expected a number of degrees");
            node.rotation = v.Float();
        } else if (key == "scale") {
            // One number scales both axes alike: 2 gives {2, 2}.
            if (v.IsNumber())
                node.scale = {v.Float(), v.Float()};
            else if (Numbers(v, 2, 2))
                node.scale = {v[0].Float(), v[1].Float()};
            else
                fail("expected [x, y] or a number");
        } else {
            return false;
        }
        return true;
    }

    // The descriptions keep a pointer to the type returned here, so the registered type has to
    // outlive them.
    const ComponentType& TypeNamed(const SceneValue& name, const std::string& path) const {
        if (!name.IsString()) Fail(path, "type", "expected a component type name");
        const ComponentType* type = ComponentRegistry::Global().Find(name.Text());
        if (!type) Fail(path, "", "unknown component type '" + std::string(name.Text()) + "'");
        return *type;
    }

    // Checks only that the component has such a field. Whether the value suits it comes out when
    // Builder reads it. The JSON is copied because the parse tree's memory is used again or freed
    // while the description lives on.
    FieldValueDesc Value(const ComponentType& type, std::string_view field, const SceneValue& v,
                         const std::string& path) const {
        const FieldInfo* info = type.FindField(field);
        if (!info) {
            std::string name(field);
            Fail(path, type.Name() + "." + name, "unknown field '" + name + "' of component '" + type.Name() + "'");
        }
        return FieldValueDesc{info, v.ToJson(), scope, file};
    }

    // Appends to what the node already has, so the components an include adds come after those of
    // its template. Two entries of the same type are both kept.
    void ParseComponents(ObjectDesc& node, const SceneValue& list, const std::string& path) const {
        if (!list.IsArray()) Fail(path, "components", "expected a list of components");
        node.components.reserve(node.components.size() + list.Size());
        for (auto& entry : list.Items()) {
            const SceneValue* typeName = entry.IsObject() ? entry.Find("type") : nullptr;
            if (!typeName) Fail(path, "components", "each component needs a \"type\"");
            const ComponentType& type = TypeNamed(*typeName, path);
            ComponentDesc c;
            c.type = &type;
            // One member is the "type" found above, so the size is at least 1 and the subtraction
            // cannot wrap.
            c.fields.reserve(entry.Size() - 1);
            // Members come sorted by key, so the fields are stored, and later read, in key order
            // and not in the order of the file.
            for (auto& [key, v] : entry.Members()) {
                if (key == "type") continue;
                if (key == "enabled") {
                    if (!v.IsBoolean()) Fail(path, type.Name() + ".enabled", "expected true or false");
                    c.enabled = v.Boolean();
                    continue;
                }
                c.fields.push_back(Value(type, key, v, path));
            }
            node.components.push_back(std::move(c));
        }
    }

    // Handles one entry of "set". The last slash parts the object from the member:
    // "Body/Wheel/Light.color" goes to the object "Body/Wheel", component type "Light", field
    // "color". Without a slash the target is the include's own root.
    void ApplyOverride(ObjectDesc& node, const std::string& key, const SceneValue& v, const std::string& path) const {
        auto slash = key.rfind('/');
        std::string objectPath = slash == std::string::npos ? "" : key.substr(0, slash);
        std::string member = slash == std::string::npos ? key : key.substr(slash + 1);
        std::string targetPath = objectPath.empty() ? path : Join(path, objectPath);
        ObjectDesc* target = FindDesc(node, objectPath);
        if (!target) Fail(targetPath, key, "there is no object '" + objectPath + "' in the template");
        if (member.starts_with('@')) {
            if (!ApplyProperty(*target, member.substr(1), v, targetPath))
                Fail(targetPath, key, "unknown object property '" + member.substr(1) + "'");
            return;
        }
        auto dot = member.find('.');
        if (dot == std::string::npos) Fail(targetPath, key, "expected \"Type.field\" or \"@property\"");
        std::string typeName = member.substr(0, dot), field = member.substr(dot + 1);
        ComponentDesc* comp = nullptr;
        // The first component of the type is taken; a second one of the same type on that object
        // cannot be reached by an override.
        for (auto& c : target->components)
            if (c.type->Name() == typeName) {
                comp = &c;
                break;
            }
        if (!comp) Fail(targetPath, key, "the object has no component '" + typeName + "'");
        if (field == "enabled") {
            if (!v.IsBoolean()) Fail(targetPath, key, "expected true or false");
            comp->enabled = v.Boolean();
            return;
        }
        FieldValueDesc value = Value(*comp->type, field, v, targetPath);
        value.scope = &node;  // paths in an override start at the included template's root
        // Replacing the whole entry also replaces its scope and file, so paths and error messages
        // follow the override and not the template. A field the template did not set is appended.
        for (auto& existing : comp->fields)
            if (existing.field->Name == field) {
                existing = std::move(value);
                return;
            }
        comp->fields.push_back(std::move(value));
    }

    // Starts from a copy of the template or from an empty description, settles the name, then lets
    // FillObject apply the remaining keys. `parentPath` is only for messages and is empty for a
    // top-level object.
    std::unique_ptr<ObjectDesc> ParseObject(const SceneValue& j, const std::string& parentPath) const {
        if (!j.IsObject()) Fail(parentPath, "", "expected an object description");
        std::unique_ptr<ObjectDesc> node;
        const SceneValue* name = j.Find("name");
        if (const SceneValue* t = j.Find("template")) {
            if (!t->IsString()) Fail(parentPath, "template", "expected a template name");
            const std::string templateName(t->Text());
            std::error_code ec;
            // The node does not exist yet, so messages about the template use the entry's own name
            // where it has one.
            std::string at = name && name->IsString() ? Join(parentPath, std::string(name->Text())) : parentPath;
            // A name from a data file never leads outside the templates folder.
            if (!IsSafeAssetPath(templateName))
                Fail(at, "template",
                     "bad template name '" + templateName +
                         "': a template is named by its path inside scenes/templates, without '..'");
            // With the error code passed in, a file system error counts as "no such file" and does
            // not throw an exception of its own.
            if (!std::filesystem::is_regular_file(TemplatePath(rt, templateName), ec))
                Fail(at, "template",
                     "there is no template '" + templateName + "' (looked for " +
                         TemplatePath(rt, templateName).string() + ")");
            // This tree is shared with the template cache and other includes, so it is cloned
            // before the name or any override changes it.
            auto tpl = ParseTemplateFile(rt, templateName, includeStack);
            std::unordered_map<const ObjectDesc*, const ObjectDesc*> map;
            node = Clone(*tpl, map);
            Remap(*node, map);
        } else {
            node = std::make_unique<ObjectDesc>();
            if (!name) Fail(parentPath, "name", "every object needs a \"name\"");
        }
        // An include may leave out its name and then keeps the template's. The name is set before
        // FillObject because it is part of the path in that call's messages.
        if (name) {
            if (!name->IsString()) Fail(parentPath, "name", "expected a text");
            node->name = name->Text();
        }
        FillObject(*node, j, Join(parentPath, node->name));
        return node;
    }

    // Applies the keys ParseObject has not dealt with. They come in sorted order, so "children" is
    // handled before "components" whatever the file's order.
    void FillObject(ObjectDesc& node, const SceneValue& j, const std::string& path) const {
        const bool include = j.Contains("template");
        for (auto& [key, v] : j.Members()) {
            if (key == "template" || key == "name") continue;
            if (ApplyProperty(node, key, v, path)) continue;
            if (key == "components") {
                ParseComponents(node, v, path);
            } else if (key == "children") {
                if (!v.IsArray()) Fail(path, "children", "expected a list of objects");
                // New children go after the template's. FindDesc takes the first match, so an
                // override path finds the template's child before an added one of the same name.
                node.children.reserve(node.children.size() + v.Size());
                for (auto& child : v.Items()) node.children.push_back(ParseObject(child, path));
            } else if (key == "set") {
                // Only the form of "set" is checked in this loop; its entries are applied once the
                // loop has finished.
                if (!include) Fail(path, "set", "\"set\" is only for template includes");
                if (!v.IsObject()) Fail(path, "set", "expected an object of overrides");
            } else {
                Fail(path, std::string(key), "unknown key '" + std::string(key) + "'");
            }
        }
        // Overrides last, so they see the template's contents and what this entry added.
        if (const SceneValue* set = j.Find("set"); set && include)
            for (auto& [key, v] : set->Members()) ApplyOverride(node, std::string(key), v, path);
    }
};

}  // namespace

// Only builds the path: "enemies/bat" gives scenes/templates/enemies/bat.json under the asset
// root. The name is not checked here; ParseObject and ParseTemplateFile do that before they open
// or look for the file.
std::filesystem::path TemplatePath(Runtime& rt, std::string_view name) {
    return rt.GetAssets().Root() / "scenes" / "templates" / (std::string(name) + ".json");
}

namespace {

// Describes each object of a scene file's list as soon as it has been read. The
// first failure is kept for after the whole file has been read and checked, so a
// broken file is told of as it would be if the objects came after the parse.
struct RootObjects final : SceneItemSink {
    const Parser& parser;
    std::vector<std::unique_ptr<ObjectDesc>> roots;
    std::exception_ptr failure;

    explicit RootObjects(const Parser& p) : parser(p) {}

    void Item(const SceneValue& item) override {
        // Once an item has failed the rest are skipped, so the error kept is the first one in the
        // list.
        if (failure) return;
        try {
            // The item has to be described within this call, because its memory is used again for
            // the next one.
            roots.push_back(parser.ParseObject(item, ""));
        } catch (...) { failure = std::current_exception(); }
    }

    // A repeated "objects" key replaces the earlier list, so a failure in that earlier list no
    // longer counts either.
    void Restart() override {
        roots.clear();
        failure = nullptr;
    }
};

}  // namespace

// Errors surface in a fixed order: unreadable or malformed JSON, a missing "objects" list, an
// unknown root key, and last the first object that could not be described.
std::shared_ptr<SceneDesc> ParseSceneFile(Runtime& rt, const std::filesystem::path& file) {
    auto desc = std::make_shared<SceneDesc>();
    desc->file = file.string();
    std::vector<std::string> stack;
    // The scope is null because paths in a scene file start at the scene, not at a description;
    // ResolveObject then searches the whole scene.
    Parser p{rt, std::make_shared<const std::string>(desc->file), nullptr, stack};
    RootObjects described(p);
    SceneJson tree = ReadSceneJson(file, &described);
    const SceneValue& j = tree.Root();
    // The sink has taken the items, so the list in the tree is empty. It serves only to show that
    // the key is there and holds a list.
    const SceneValue* objects = j.Find("objects");
    if (!objects || !objects->IsArray()) p.Fail("", "objects", "a scene file holds { \"objects\": [ ... ] }");
    for (auto& [key, v] : j.Members())
        if (key != "objects") p.Fail("", std::string(key), "unknown key '" + std::string(key) + "'");
    if (described.failure) std::rethrow_exception(described.failure);
    desc->roots = std::move(described.roots);
    return desc;
}

// Parses a template once and keeps the result under its name; later calls share that tree, which
// is why it is returned as const.
std::shared_ptr<const ObjectDesc> ParseTemplateFile(Runtime& rt, const std::string& name,
                                                    std::vector<std::string>& includeStack) {
    auto& cache = Lifecycle::Templates(rt);
    // A template enters the cache only after its own includes are done, so a hit needs no check
    // against the include stack.
    if (auto it = cache.find(name); it != cache.end()) return DescAccess::Shared(it->second);
    std::filesystem::path file = TemplatePath(rt, name);
    if (!IsSafeAssetPath(name))
        throw SceneLoadError("scenes/templates", "", "template", "bad template name '" + name + "'");
    // The stack holds the templates now being parsed. If a includes b and b includes a, it holds a
    // and b when a is asked for again, and the chain stops here instead of recursing without end.
    for (auto& n : includeStack)
        if (n == name)
            throw SceneLoadError(file.string(), "", "template", "the template '" + name + "' includes itself");
    SceneJson tree = ReadSceneJson(file);
    const SceneValue& j = tree.Root();
    includeStack.push_back(name);
    // Made before the parser, since its address is the scope of the values written in this file
    // and must stay the same to the end.
    auto root = std::make_shared<ObjectDesc>();
    Parser p{rt, std::make_shared<const std::string>(file.string()), root.get(), includeStack};
    if (!j.IsObject()) p.Fail("", "", "a template file holds one object description");
    if (j.Contains("template")) {
        auto inner = p.ParseObject(j, "");
        // The file's top object is itself an include, so ParseObject made a node of its own.
        // Values from the inner template and from "set" have that node as scope, and its contents
        // now move into `root`, so those scopes must follow. The children are held by pointer and
        // keep their addresses.
        std::unordered_map<const ObjectDesc*, const ObjectDesc*> map{{inner.get(), root.get()}};
        *root = std::move(*inner);
        Remap(*root, map);
    } else {
        const SceneValue* name = j.Find("name");
        if (!name) p.Fail("", "name", "every object needs a \"name\"");
        if (!name->IsString()) p.Fail("", "name", "expected a text");
        root->name = name->Text();
        p.FillObject(*root, j, root->name);
    }
    includeStack.pop_back();
    // Reached only when the whole template has parsed, so a failed one is not cached and is read
    // anew at the next request.
    cache[name] = DescAccess::Make(name, root);
    return root;
}

Template ReadTemplate(Runtime& rt, const std::string& name) {
    std::vector<std::string> stack;
    return DescAccess::Make(name, ParseTemplateFile(rt, name, stack));
}

namespace {

// Goes depth first and lists each name where it first appears; `seen` spans the whole walk. A
// picture field may hold one text or a list of texts; empty texts and other values are passed
// over.
void CollectPictures(const ObjectDesc& node, std::vector<std::string>& out, std::unordered_set<std::string>& seen) {
    auto add = [&](const json& v) {
        if (v.is_string() && !v.get_ref<const std::string&>().empty() && seen.insert(v.get<std::string>()).second)
            out.push_back(v.get<std::string>());
    };
    for (auto& c : node.components)
        for (auto& v : c.fields) {
            if (!v.field || !v.field->Picture) continue;
            if (v.value.is_array())
                for (auto& item : v.value) add(item);
            else
                add(v.value);
        }
    for (auto& child : node.children) CollectPictures(*child, out, seen);
}

}  // namespace

// Included templates are covered because their contents were copied into the scene's description.
// A template merely named in a field value is not opened.
std::vector<std::string> PicturesNamed(const SceneDesc& desc) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (auto& root : desc.roots) CollectPictures(*root, out, seen);
    return out;
}

// ---- building ------------------------------------------------------------------

namespace {

// Use it in two steps: Make for each tree, then ApplyValues once. The pending values point into
// both the descriptions and the new components, so both must stay alive until ApplyValues has
// finished.
struct Builder final : FieldReadContext {
    Runtime& rt;
    Scene& scene;
    const std::vector<Handle<GameObject>>* externals;
    // The objects being built from the root down to the one in hand: a value's paths
    // start at one of these (its template's root or the include it was set on).
    std::vector<std::pair<const ObjectDesc*, GameObject*>> lineage;
    // The trees built, and for a scope outside a value's own line (found only then) every object by its description.
    std::vector<std::pair<const ObjectDesc*, GameObject*>> trees;
    std::unordered_map<const ObjectDesc*, GameObject*> everything;
    struct Pending {
        Component* component;
        const FieldValueDesc* value;
        GameObject* scopeObject;  // null with a scope: not among the object's own line
    };
    std::vector<Pending> values;
    // ApplyValues sets this before each read, because ResolveObject is given only the JSON and not
    // the value's scope.
    GameObject* currentScopeObject = nullptr;

    Builder(Scene& s, const std::vector<Handle<GameObject>>* ext) : rt(s.GetRuntime()), scene(s), externals(ext) {}

    std::unique_ptr<GameObject> Make(const ObjectDesc& desc) {
        auto o = Lifecycle::MakeObject(scene, desc.name);
        // Marked before any component is attached. BuildScene and BuildObject lift the mark once
        // the values have been read.
        Lifecycle::Dormant(*o) = true;
        o->SetTag(desc.tag);
        Lifecycle::SetActiveSelfRaw(*o, desc.active);
        Transform& t = o->GetTransform();
        t.SetLocalPosition(desc.position);
        t.SetLocalRotation(desc.rotation);
        t.SetLocalScale(desc.scale);
        // An empty lineage means this call is for the root of a tree, not for a child.
        if (lineage.empty()) trees.emplace_back(&desc, o.get());
        lineage.emplace_back(&desc, o.get());
        Lifecycle::ReserveComponents(*o, desc.components.size());
        for (auto& c : desc.components) {
            Component& comp = Lifecycle::AttachComponent(*o, c.type->Create(), *c.type, c.enabled);
            for (auto& v : c.fields) {
                Pending p{&comp, &v, nullptr};
                // Searches from the object in hand outwards to the root. A null scope skips the
                // search; a scope not found on this line is left for ScopeObject.
                for (auto it = lineage.rbegin(); v.scope && !p.scopeObject && it != lineage.rend(); ++it)
                    if (it->first == v.scope) p.scopeObject = it->second;
                values.push_back(p);
            }
        }
        Lifecycle::ReserveChildren(*o, desc.children.size());
        for (auto& child : desc.children) Lifecycle::Adopt(*o, Make(*child));
        lineage.pop_back();
        return o;
    }

    // The index of all objects is made at the first scope that Make could not match. By then every
    // tree is built, so it covers later trees as well.
    GameObject* ScopeObject(const Pending& p) {
        if (p.scopeObject || !p.value->scope) return p.scopeObject;
        if (everything.empty())
            for (auto& [desc, object] : trees) Index(*desc, *object);
        auto it = everything.find(p.value->scope);
        return it != everything.end() ? it->second : nullptr;
    }

    // An object's children were built in the order of its description's.
    void Index(const ObjectDesc& desc, GameObject& object) {
        everything.emplace(&desc, &object);
        for (std::size_t i = 0; i < desc.children.size() && i < object.ChildCount(); ++i)
            Index(*desc.children[i], object.Child(i));
    }

    GameObject* ResolveObject(const nlohmann::json& v) override {
        // Four forms are accepted: null, the "$external" and "$child" objects that Describer
        // writes, and a path as text.
        if (v.is_null()) return nullptr;
        if (v.is_object() && v.contains("$external") && externals) {
            std::size_t i = v["$external"].get<std::size_t>();
            // A slot beyond the end of the list gives null, not an error.
            return i < externals->size() ? (*externals)[i].Get() : nullptr;
        }
        GameObject* scopeObject = currentScopeObject;
        if (v.is_object() && v.contains("$child") && scopeObject) {
            GameObject* at = scopeObject;
            // Each number picks a child one level further down: [2, 0] is the first child of the
            // scope's third child. An empty list is the scope object itself, and an index past the
            // end gives null.
            for (auto& i : v["$child"]) {
                std::size_t index = i.get<std::size_t>();
                if (index >= at->ChildCount()) return nullptr;
                at = &at->Child(index);
            }
            return at;
        }
        if (!v.is_string()) throw FieldValueError("expected an object path, got " + v.dump());
        std::string path = v.get<std::string>();
        GameObject* found = nullptr;
        // A leading slash, or a value without a scope, searches the scene. Otherwise the path is
        // relative to the scope object, which "" and "." name directly.
        if (path.starts_with('/') || !scopeObject)
            found = scene.Find(path);
        else
            found = (path.empty() || path == ".") ? scopeObject : scopeObject->Find(path);
        if (!found) throw FieldValueError("there is no object '" + path + "'");
        return found;
    }

    Template LoadTemplate(const nlohmann::json& v) override {
        if (v.is_null()) return {};
        if (!v.is_string()) throw FieldValueError("expected a template name, got " + v.dump());
        std::string name = v.get<std::string>();
        // Changing the exception type lets ApplyValues report the component field that named the
        // template, with the template's own error kept in the text.
        try {
            return ReadTemplate(rt, name);
        } catch (const SceneLoadError& e) {
            throw FieldValueError("the template '" + name + "' cannot be loaded: " + e.what());
        }
    }

    void ApplyValues() {
        for (auto& p : values) {
            currentScopeObject = ScopeObject(p);
            try {
                // Anything thrown here, including JSON type errors from a malformed reference, is
                // turned into a SceneLoadError naming file, object and field. The first bad value
                // ends the whole pass.
                p.value->field->Read(*p.component, p.value->value, *this);
            } catch (const std::exception& e) {
                std::string type = Lifecycle::TypeOf(*p.component)->Name();
                throw SceneLoadError(*p.value->file, p.component->Object().Path(), type + "." + p.value->field->Name,
                                     e.what());
            }
        }
    }
};

}  // namespace

// Makes all roots before reading any value, so an object in the first root can refer to one in the
// last.
void BuildScene(const SceneDesc& desc, Scene& scene) {
    Builder b(scene, nullptr);
    auto& roots = Lifecycle::Roots(scene);
    roots.reserve(roots.size() + desc.roots.size());
    try {
        for (auto& r : desc.roots) roots.push_back(b.Make(*r));
        b.ApplyValues();
    } catch (...) {
        // A failure leaves the scene with no roots at all, and the caller gets the original
        // exception.
        roots.clear();
        throw;
    }
    for (auto& r : roots) Lifecycle::SetDormantTree(*r, false);
}

// Builds a single tree under `parent`, or as a new root when that is null. `externals` must be the
// list DescribeObject filled for this description, as "$external" values are indices into it.
GameObject& BuildObject(const ObjectDesc& desc, Scene& scene, GameObject* parent,
                        const std::vector<Handle<GameObject>>* externals) {
    Builder b(scene, externals);
    std::unique_ptr<GameObject> root = b.Make(desc);
    b.ApplyValues();  // on failure `root` is freed without any lifecycle call
    // Taken before the pointer is moved away; the object itself stays where it is in memory.
    GameObject& ref = *root;
    if (parent)
        Lifecycle::Adopt(*parent, std::move(root));
    else
        Lifecycle::Roots(scene).push_back(std::move(root));
    Lifecycle::SetDormantTree(ref, false);
    Lifecycle::RefreshTree(ref);
    return ref;
}

namespace {

struct Describer final : FieldWriteContext {
    const GameObject& root;
    std::vector<Handle<GameObject>>& externals;
    const std::shared_ptr<const std::string> source;  // where a bad value is said to come from

    Describer(const GameObject& r, std::vector<Handle<GameObject>>& e)
        : root(r), externals(e), source(std::make_shared<const std::string>("copy of '" + r.Path() + "'")) {}

    // A target inside the copied tree becomes an index path, so the copy refers to its own part
    // and not to the original's. Indices are used because siblings can share a name. A target
    // outside gets a slot in `externals`.
    void ObjectReference(const GameObject* target, nlohmann::json& out) override {
        if (!target) {
            out = nullptr;
            return;
        }
        if (target == &root || target->IsDescendantOf(root)) {
            std::vector<std::size_t> indices;
            // Climbs from the target to the root and puts each index in front. For the third child
            // of the root's first child this gives [2], then [0, 2]. The root itself gives an
            // empty list.
            for (const GameObject* o = target; o != &root; o = o->Parent()) {
                const GameObject* p = o->Parent();
                for (std::size_t i = 0; i < p->ChildCount(); ++i)
                    if (&p->Child(i) == o) {
                        indices.insert(indices.begin(), i);
                        break;
                    }
            }
            out = json{{"$child", indices}};
            return;
        }
        // Each outside reference takes a new slot, even when the target is already listed, and the
        // slot's number is written into the value.
        externals.emplace_back(const_cast<GameObject*>(target));
        out = json{{"$external", externals.size() - 1}};
    }

    void TemplateReference(const Template& value, nlohmann::json& out) override {
        if (value)
            out = value.Name();
        else
            out = nullptr;
    }

    // The top call passes no scope, so its own description becomes the scope. The children receive
    // the same one, which makes every "$child" path start at the copy's root.
    std::unique_ptr<ObjectDesc> Describe(const GameObject& o, const ObjectDesc* scope) {
        auto desc = std::make_unique<ObjectDesc>();
        if (!scope) scope = desc.get();
        desc->name = o.Name();
        desc->tag = o.Tag();
        desc->active = o.ActiveSelf();
        const Transform& t = o.GetTransform();
        desc->position = t.LocalPosition();
        desc->rotation = t.LocalRotation();
        desc->scale = t.LocalScale();
        for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
            const Component& c = o.ComponentAt(i);
            if (c.IsDestroying()) continue;
            const ComponentType* type = Lifecycle::TypeOf(c);
            if (!type) {
                log::Warning("The copy of '{}' leaves out {}: it is not a registered component type.", o.Path(),
                             c.TypeName());
                continue;
            }
            ComponentDesc cs;
            cs.type = type;
            cs.enabled = c.Enabled();
            // Every field of the type is written with its current value, whether or not a file
            // ever set it.
            for (auto& f : type->Fields()) {
                json value;
                f.Write(c, value, *this);
                cs.fields.push_back(FieldValueDesc{&f, std::move(value), scope, source});
            }
            desc->components.push_back(std::move(cs));
        }
        // Every child, so that index paths into the copy stay right.
        for (std::size_t i = 0; i < o.ChildCount(); ++i) desc->children.push_back(Describe(o.Child(i), scope));
        return desc;
    }
};

}  // namespace

// Outside references are appended to `externals`, which the caller hands on to BuildObject
// unchanged so that the slot numbers still fit.
std::unique_ptr<ObjectDesc> DescribeObject(const GameObject& root, std::vector<Handle<GameObject>>& externals) {
    Describer d(root, externals);
    return d.Describe(root, nullptr);
}

}  // namespace detail
}  // namespace engine
