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
std::string Describe(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& problem) {
    std::string s = file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += (object.empty() ? ": field '" : ", field '") + field + "'";
    return s + ": " + problem;
}
}  // namespace

SceneLoadError::SceneLoadError(std::string file, std::string objectPath, std::string field, std::string problem)
    : std::runtime_error(Describe(file, objectPath, field, problem)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

namespace detail {

using nlohmann::json;

namespace {

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Deep copy of a description; paths written relative to a copied node follow the copy.
std::unique_ptr<ObjectDesc> Clone(const ObjectDesc& src,
                                  std::unordered_map<const ObjectDesc*, const ObjectDesc*>& map) {
    auto out = std::make_unique<ObjectDesc>();
    out->name = src.name;
    out->tag = src.tag;
    out->active = src.active;
    out->position = src.position;
    out->rotation = src.rotation;
    out->scale = src.scale;
    out->components = src.components;
    map[&src] = out.get();
    for (auto& c : src.children) out->children.push_back(Clone(*c, map));
    return out;
}

void Remap(ObjectDesc& node, const std::unordered_map<const ObjectDesc*, const ObjectDesc*>& map) {
    for (auto& c : node.components)
        for (auto& v : c.fields)
            if (auto it = map.find(v.scope); it != map.end()) v.scope = it->second;
    for (auto& child : node.children) Remap(*child, map);
}

ObjectDesc* FindDesc(ObjectDesc& root, std::string_view path) {
    ObjectDesc* at = &root;
    while (!path.empty() && at) {
        auto slash = path.find('/');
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

struct Parser {
    Runtime& rt;
    std::string file;
    const ObjectDesc* scope;  // paths written in this file start here
    std::vector<std::string>& includeStack;

    [[noreturn]] void Fail(const std::string& object, const std::string& field, const std::string& problem) const {
        throw SceneLoadError(file, object, field, problem);
    }

    static bool Numbers(const SceneJson& v, std::size_t min, std::size_t max) {
        if (!v.is_array() || v.size() < min || v.size() > max) return false;
        for (auto& x : v)
            if (!x.is_number()) return false;
        return true;
    }

    // Object keys shared by plain objects, includes and "@" overrides.
    bool ApplyProperty(ObjectDesc& node, const std::string& key, const SceneJson& v, const std::string& path) const {
        if (key == "name") {
            if (!v.is_string()) Fail(path, key, "expected a text");
            node.name = v.get<std::string>();
        } else if (key == "tag") {
            if (!v.is_string()) Fail(path, key, "expected a text");
            node.tag = v.get<std::string>();
        } else if (key == "active") {
            if (!v.is_boolean()) Fail(path, key, "expected true or false");
            node.active = v.get<bool>();
        } else if (key == "position") {
            if (!Numbers(v, 2, 3)) Fail(path, key, "expected [x, y] or [x, y, z]");
            node.position = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
        } else if (key == "rotation") {
            if (!v.is_number()) Fail(path, key, "expected a number of degrees");
            node.rotation = v.get<float>();
        } else if (key == "scale") {
            if (v.is_number())
                node.scale = {v.get<float>(), v.get<float>()};
            else if (Numbers(v, 2, 2))
                node.scale = {v[0].get<float>(), v[1].get<float>()};
            else
                Fail(path, key, "expected [x, y] or a number");
        } else {
            return false;
        }
        return true;
    }

    const ComponentType& TypeNamed(const SceneJson& name, const std::string& path) const {
        if (!name.is_string()) Fail(path, "type", "expected a component type name");
        const ComponentType* type = ComponentRegistry::Global().Find(name.get<std::string>());
        if (!type) Fail(path, "", "unknown component type '" + name.get<std::string>() + "'");
        return *type;
    }

    FieldValueDesc Value(const ComponentType& type, const std::string& field, const SceneJson& v,
                         const std::string& path) const {
        const FieldInfo* info = type.FindField(field);
        if (!info)
            Fail(path, type.Name() + "." + field, "unknown field '" + field + "' of component '" + type.Name() + "'");
        return FieldValueDesc{info, field, nlohmann::json(v), scope, file};
    }

    void ParseComponents(ObjectDesc& node, const SceneJson& list, const std::string& path) const {
        if (!list.is_array()) Fail(path, "components", "expected a list of components");
        for (auto& entry : list) {
            if (!entry.is_object() || !entry.contains("type"))
                Fail(path, "components", "each component needs a \"type\"");
            const ComponentType& type = TypeNamed(entry["type"], path);
            ComponentDesc c;
            c.type = &type;
            for (auto& [key, v] : entry.items()) {
                if (key == "type") continue;
                if (key == "enabled") {
                    if (!v.is_boolean()) Fail(path, type.Name() + ".enabled", "expected true or false");
                    c.enabled = v.get<bool>();
                    continue;
                }
                c.fields.push_back(Value(type, key, v, path));
            }
            node.components.push_back(std::move(c));
        }
    }

    void ApplyOverride(ObjectDesc& node, const std::string& key, const SceneJson& v, const std::string& path) const {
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
        for (auto& c : target->components)
            if (c.type->Name() == typeName) {
                comp = &c;
                break;
            }
        if (!comp) Fail(targetPath, key, "the object has no component '" + typeName + "'");
        if (field == "enabled") {
            if (!v.is_boolean()) Fail(targetPath, key, "expected true or false");
            comp->enabled = v.get<bool>();
            return;
        }
        FieldValueDesc value = Value(*comp->type, field, v, targetPath);
        value.scope = &node;  // paths in an override start at the included template's root
        for (auto& existing : comp->fields)
            if (existing.fieldName == field) {
                existing = std::move(value);
                return;
            }
        comp->fields.push_back(std::move(value));
    }

    std::unique_ptr<ObjectDesc> ParseObject(const SceneJson& j, const std::string& parentPath) const {
        if (!j.is_object()) Fail(parentPath, "", "expected an object description");
        std::unique_ptr<ObjectDesc> node;
        std::string path;
        if (j.contains("template")) {
            const SceneJson& t = j["template"];
            if (!t.is_string()) Fail(parentPath, "template", "expected a template name");
            std::error_code ec;
            std::string at = j.contains("name") && j["name"].is_string()
                                 ? Join(parentPath, j["name"].get<std::string>())
                                 : parentPath;
            // A name from a data file never leads outside the templates folder.
            if (!IsSafeAssetPath(t.get<std::string>()))
                Fail(at, "template",
                     "bad template name '" + t.get<std::string>() +
                         "': a template is named by its path inside scenes/templates, without '..'");
            if (!std::filesystem::is_regular_file(TemplatePath(rt, t.get<std::string>()), ec))
                Fail(at, "template",
                     "there is no template '" + t.get<std::string>() + "' (looked for " +
                         TemplatePath(rt, t.get<std::string>()).string() + ")");
            auto tpl = ParseTemplateFile(rt, t.get<std::string>(), includeStack);
            std::unordered_map<const ObjectDesc*, const ObjectDesc*> map;
            node = Clone(*tpl, map);
            Remap(*node, map);
        } else {
            node = std::make_unique<ObjectDesc>();
            if (!j.contains("name")) Fail(parentPath, "name", "every object needs a \"name\"");
        }
        if (j.contains("name")) {
            if (!j["name"].is_string()) Fail(parentPath, "name", "expected a text");
            node->name = j["name"].get<std::string>();
        }
        path = Join(parentPath, node->name);
        FillObject(*node, j, path);
        return node;
    }

    void FillObject(ObjectDesc& node, const SceneJson& j, const std::string& path) const {
        for (auto& [key, v] : j.items()) {
            if (key == "template" || key == "name") continue;
            if (ApplyProperty(node, key, v, path)) continue;
            if (key == "components") {
                ParseComponents(node, v, path);
            } else if (key == "children") {
                if (!v.is_array()) Fail(path, "children", "expected a list of objects");
                for (auto& child : v) node.children.push_back(ParseObject(child, path));
            } else if (key == "set") {
                if (!j.contains("template")) Fail(path, "set", "\"set\" is only for template includes");
                if (!v.is_object()) Fail(path, "set", "expected an object of overrides");
            } else {
                Fail(path, key, "unknown key '" + key + "'");
            }
        }
        // Overrides last, so they see the template's contents and what this entry added.
        if (j.contains("set") && j.contains("template"))
            for (auto& [key, v] : j["set"].items()) ApplyOverride(node, key, v, path);
    }
};

}  // namespace

std::filesystem::path TemplatePath(Runtime& rt, std::string_view name) {
    return rt.GetAssets().Root() / "scenes" / "templates" / (std::string(name) + ".json");
}

std::shared_ptr<SceneDesc> ParseSceneFile(Runtime& rt, const std::filesystem::path& file) {
    JsonArena::Scope arena;
    SceneJson j = ReadSceneJson(file);
    auto desc = std::make_shared<SceneDesc>();
    desc->file = file.string();
    std::vector<std::string> stack;
    Parser p{rt, desc->file, nullptr, stack};
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        p.Fail("", "objects", "a scene file holds { \"objects\": [ ... ] }");
    for (auto& [key, v] : j.items())
        if (key != "objects") p.Fail("", key, "unknown key '" + key + "'");
    for (auto& o : j["objects"]) desc->roots.push_back(p.ParseObject(o, ""));
    return desc;
}

std::shared_ptr<const ObjectDesc> ParseTemplateFile(Runtime& rt, const std::string& name,
                                                    std::vector<std::string>& includeStack) {
    auto& cache = Lifecycle::Templates(rt);
    if (auto it = cache.find(name); it != cache.end()) return DescAccess::Shared(it->second);
    std::filesystem::path file = TemplatePath(rt, name);
    if (!IsSafeAssetPath(name))
        throw SceneLoadError("scenes/templates", "", "template", "bad template name '" + name + "'");
    for (auto& n : includeStack)
        if (n == name)
            throw SceneLoadError(file.string(), "", "template", "the template '" + name + "' includes itself");
    JsonArena::Scope arena;
    SceneJson j = ReadSceneJson(file);
    includeStack.push_back(name);
    auto root = std::make_shared<ObjectDesc>();
    Parser p{rt, file.string(), root.get(), includeStack};
    if (!j.is_object()) p.Fail("", "", "a template file holds one object description");
    if (j.contains("template")) {
        auto inner = p.ParseObject(j, "");
        std::unordered_map<const ObjectDesc*, const ObjectDesc*> map{{inner.get(), root.get()}};
        *root = std::move(*inner);
        Remap(*root, map);
    } else {
        if (!j.contains("name")) p.Fail("", "name", "every object needs a \"name\"");
        if (!j["name"].is_string()) p.Fail("", "name", "expected a text");
        root->name = j["name"].get<std::string>();
        p.FillObject(*root, j, root->name);
    }
    includeStack.pop_back();
    cache[name] = DescAccess::Make(name, root);
    return root;
}

Template ReadTemplate(Runtime& rt, const std::string& name) {
    std::vector<std::string> stack;
    return DescAccess::Make(name, ParseTemplateFile(rt, name, stack));
}

namespace {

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

std::vector<std::string> PicturesNamed(const SceneDesc& desc) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (auto& root : desc.roots) CollectPictures(*root, out, seen);
    return out;
}

// ---- building ------------------------------------------------------------------

namespace {

struct Builder final : FieldReadContext {
    Runtime& rt;
    Scene& scene;
    const std::vector<Handle<GameObject>>* externals;
    std::unordered_map<const ObjectDesc*, GameObject*> built;
    struct Pending {
        Component* component;
        const FieldValueDesc* value;
    };
    std::vector<Pending> values;
    const ObjectDesc* currentScope = nullptr;

    Builder(Scene& s, const std::vector<Handle<GameObject>>* ext) : rt(s.GetRuntime()), scene(s), externals(ext) {}

    std::unique_ptr<GameObject> Make(const ObjectDesc& desc) {
        auto o = Lifecycle::MakeObject(scene, desc.name);
        Lifecycle::Dormant(*o) = true;
        o->SetTag(desc.tag);
        Lifecycle::SetActiveSelfRaw(*o, desc.active);
        Transform& t = o->GetTransform();
        t.SetLocalPosition(desc.position);
        t.SetLocalRotation(desc.rotation);
        t.SetLocalScale(desc.scale);
        built[&desc] = o.get();
        for (auto& c : desc.components) {
            Component& comp = Lifecycle::AttachComponent(*o, c.type->Create(), *c.type, c.enabled);
            for (auto& v : c.fields) values.push_back({&comp, &v});
        }
        for (auto& child : desc.children) Lifecycle::Adopt(*o, Make(*child));
        return o;
    }

    GameObject* ResolveObject(const nlohmann::json& v) override {
        if (v.is_null()) return nullptr;
        if (v.is_object() && v.contains("$external") && externals) {
            std::size_t i = v["$external"].get<std::size_t>();
            return i < externals->size() ? (*externals)[i].Get() : nullptr;
        }
        GameObject* scopeObject = nullptr;
        if (currentScope)
            if (auto it = built.find(currentScope); it != built.end()) scopeObject = it->second;
        if (v.is_object() && v.contains("$child") && scopeObject) {
            GameObject* at = scopeObject;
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
        try {
            return ReadTemplate(rt, name);
        } catch (const SceneLoadError& e) {
            throw FieldValueError("the template '" + name + "' cannot be loaded: " + e.what());
        }
    }

    void ApplyValues() {
        for (auto& p : values) {
            currentScope = p.value->scope;
            try {
                p.value->field->Read(*p.component, p.value->value, *this);
            } catch (const std::exception& e) {
                std::string type = Lifecycle::TypeOf(*p.component)->Name();
                throw SceneLoadError(p.value->file, p.component->Object().Path(), type + "." + p.value->fieldName,
                                     e.what());
            }
        }
    }
};

}  // namespace

void BuildScene(const SceneDesc& desc, Scene& scene) {
    Builder b(scene, nullptr);
    auto& roots = Lifecycle::Roots(scene);
    try {
        for (auto& r : desc.roots) roots.push_back(b.Make(*r));
        b.ApplyValues();
    } catch (...) {
        roots.clear();
        throw;
    }
    for (auto& r : roots) Lifecycle::SetDormantTree(*r, false);
}

GameObject& BuildObject(const ObjectDesc& desc, Scene& scene, GameObject* parent,
                        const std::vector<Handle<GameObject>>* externals) {
    Builder b(scene, externals);
    std::unique_ptr<GameObject> root = b.Make(desc);
    b.ApplyValues();  // on failure `root` is freed without any lifecycle call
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
    const std::string source;  // where a bad value is said to come from

    Describer(const GameObject& r, std::vector<Handle<GameObject>>& e)
        : root(r), externals(e), source("copy of '" + r.Path() + "'") {}

    void ObjectReference(const GameObject* target, nlohmann::json& out) override {
        if (!target) {
            out = nullptr;
            return;
        }
        if (target == &root || target->IsDescendantOf(root)) {
            std::vector<std::size_t> indices;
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
        externals.emplace_back(const_cast<GameObject*>(target));
        out = json{{"$external", externals.size() - 1}};
    }

    void TemplateReference(const Template& value, nlohmann::json& out) override {
        if (value)
            out = value.Name();
        else
            out = nullptr;
    }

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
            for (auto& f : type->Fields()) {
                json value;
                f.Write(c, value, *this);
                cs.fields.push_back(FieldValueDesc{&f, f.Name, std::move(value), scope, source});
            }
            desc->components.push_back(std::move(cs));
        }
        // Every child, so that index paths into the copy stay right.
        for (std::size_t i = 0; i < o.ChildCount(); ++i) desc->children.push_back(Describe(o.Child(i), scope));
        return desc;
    }
};

}  // namespace

std::unique_ptr<ObjectDesc> DescribeObject(const GameObject& root, std::vector<Handle<GameObject>>& externals) {
    Describer d(root, externals);
    return d.Describe(root, nullptr);
}

}  // namespace detail
}  // namespace engine
