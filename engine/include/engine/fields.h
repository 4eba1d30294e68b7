#pragma once
// The component registry: every component type that scene files may name declares
// its fields here once, from its own .cpp:
//
//   #include "engine/fields.h"
//   namespace {
//   const auto REGISTERED = engine::RegisterComponent<Spin>("Spin")
//       .Field("Speed", &Spin::Speed);
//   }
//
// A field holding a picture's asset path is declared with Picture in place of
// Field: scenes that name it have the picture decoded while they load.
//
// The .cpp must be linked into the program (the engine library is linked whole; a
// static library of game code must be too, or something must reference the file).
//
// Field values are read from JSON by FieldCodec<V>. Provided: bool, integers, float,
// double, std::string, Key (by name, "Escape"), other enums (as integers), Vec2/Vec3 ([x, y(, z)]), Color ([r, g, b(,
// a)] or "#rrggbb(aa)"), std::vector of any of these, Handle<GameObject> and Handle<SomeComponent> (an object path; a
// component reference takes the first component of that type on the object), and Template (a template name). Specialise
// FieldCodec for your own types in your .cpp (include <nlohmann/json.hpp> there).
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/template.h"
#include "engine/watched.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Assets;

// A value that does not fit its field; the loader adds file, object and field.
class FieldValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a codec may ask while reading a value.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // The object a reference value names (null JSON: nullptr). Throws FieldValueError
    // when there is no such object.
    virtual GameObject* ResolveObject(const nlohmann::json& value) = 0;
    // Throws FieldValueError when the template cannot be loaded.
    virtual Template LoadTemplate(const nlohmann::json& value) = 0;
};

// What a codec may ask while writing a value (copying live objects).
class FieldWriteContext {
public:
    virtual ~FieldWriteContext() = default;
    virtual void ObjectReference(const GameObject* target, nlohmann::json& out) = 0;
    virtual void TemplateReference(const Template& value, nlohmann::json& out) = 0;
};

template <class V, class = void>
struct FieldCodec;  // static void Read(const json&, V&, FieldReadContext&);
                    // static void Write(const V&, json&, FieldWriteContext&);

#define ENGINE_DECLARE_CODEC(V)                                                      \
    template <>                                                                      \
    struct FieldCodec<V> {                                                           \
        static void Read(const nlohmann::json& in, V& out, FieldReadContext& ctx);   \
        static void Write(const V& in, nlohmann::json& out, FieldWriteContext& ctx); \
    }
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(long);
ENGINE_DECLARE_CODEC(long long);
ENGINE_DECLARE_CODEC(unsigned);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Template);
ENGINE_DECLARE_CODEC(Key);
ENGINE_DECLARE_CODEC(Handle<GameObject>);
#undef ENGINE_DECLARE_CODEC

namespace detail {
// Out-of-line JSON helpers so the templates below need only the forward declaration.
std::size_t ArraySize(const nlohmann::json& value, std::string_view what);  // throws unless an array
const nlohmann::json& ArrayItem(const nlohmann::json& value, std::size_t index);
void MakeEmptyArray(nlohmann::json& out);
nlohmann::json& AppendItem(nlohmann::json& array);
bool IsNull(const nlohmann::json& value);
std::string ComponentMissing(const GameObject& object, std::string_view typeName);
std::string CppTypeName(const std::type_info& type);
}  // namespace detail

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& in, E& out, FieldReadContext& ctx) {
        long long v = 0;
        FieldCodec<long long>::Read(in, v, ctx);
        out = E(v);
    }
    static void Write(const E& in, nlohmann::json& out, FieldWriteContext& ctx) {
        FieldCodec<long long>::Write((long long)in, out, ctx);
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const nlohmann::json& in, std::vector<V>& out, FieldReadContext& ctx) {
        std::size_t n = detail::ArraySize(in, "a list");
        std::vector<V> items(n);
        for (std::size_t i = 0; i < n; ++i) FieldCodec<V>::Read(detail::ArrayItem(in, i), items[i], ctx);
        out = std::move(items);
    }
    static void Write(const std::vector<V>& in, nlohmann::json& out, FieldWriteContext& ctx) {
        detail::MakeEmptyArray(out);
        for (const auto& item : in) FieldCodec<V>::Write(item, detail::AppendItem(out), ctx);
    }
};

// A watched field reads and writes as its value; reading it in counts as a change.
template <class V>
struct FieldCodec<Watched<V>> {
    static void Read(const nlohmann::json& in, Watched<V>& out, FieldReadContext& ctx) {
        V v = out;
        FieldCodec<V>::Read(in, v, ctx);
        out = std::move(v);
    }
    static void Write(const Watched<V>& in, nlohmann::json& out, FieldWriteContext& ctx) {
        FieldCodec<V>::Write(in(), out, ctx);
    }
};

template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Read(const nlohmann::json& in, Handle<T>& out, FieldReadContext& ctx) {
        GameObject* object = ctx.ResolveObject(in);
        if (!object) {
            out = nullptr;
            return;
        }
        T* component = object->GetComponent<T>();
        if (!component) throw FieldValueError(detail::ComponentMissing(*object, detail::CppTypeName(typeid(T))));
        out = component;
    }
    static void Write(const Handle<T>& in, nlohmann::json& out, FieldWriteContext& ctx) {
        ctx.ObjectReference(in ? &in->Object() : nullptr, out);
    }
};

struct FieldInfo {
    std::string Name;
    std::function<void(Component&, const nlohmann::json&, FieldReadContext&)> Read;
    std::function<void(const Component&, nlohmann::json&, FieldWriteContext&)> Write;
    // The value is the asset path of a picture (or a list of them): a scene that
    // names it has it made ready while the scene loads.
    bool Picture = false;
};

class ComponentType {
public:
    ComponentType(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                  bool hasUpdate, bool hasLateUpdate)
        : name_(std::move(name)),
          type_(type),
          create_(std::move(create)),
          hasUpdate_(hasUpdate),
          hasLateUpdate_(hasLateUpdate),
          kind_(&detail::KindOfType(type)) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    // Its small id and what it derives from (component_kind.h).
    const detail::ComponentKind& Kind() const { return *kind_; }
    std::uint32_t Id() const { return kind_->Id(); }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    bool HasUpdate() const { return hasUpdate_; }
    bool HasLateUpdate() const { return hasLateUpdate_; }
    // A new component, not yet on any object.
    std::unique_ptr<Component> Create() const { return create_(); }
    // Adds a new component of this type to `object` (lifecycle as AddComponent).
    Component& AddTo(GameObject& object) const;

    void AddField(FieldInfo field);

private:
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> create_;
    bool hasUpdate_, hasLateUpdate_;
    const detail::ComponentKind* kind_;
    std::vector<FieldInfo> fields_;
};

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(&type) {}

    // A plain data member read and written as is.
    template <class V>
    ComponentTypeBuilder& Field(std::string name, V T::*member) {
        type_->AddField(MemberField(std::move(name), member));
        return *this;
    }

    // A data member holding the asset path of a picture (or a list of them).
    template <class V>
    ComponentTypeBuilder& Picture(std::string name, V T::*member) {
        static_assert(std::is_same_v<V, std::string> || std::is_same_v<V, Watched<std::string>> ||
                          std::is_same_v<V, std::vector<std::string>>,
                      "a picture field holds an asset path or a list of them");
        FieldInfo field = MemberField(std::move(name), member);
        field.Picture = true;
        type_->AddField(std::move(field));
        return *this;
    }

    // A value set and read through functions (for fields with side effects).
    template <class V>
    ComponentTypeBuilder& Property(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        type_->AddField(FieldInfo{std::move(name),
                                  [set](Component& c, const nlohmann::json& in, FieldReadContext& ctx) {
                                      V v{};
                                      FieldCodec<V>::Read(in, v, ctx);
                                      set(static_cast<T&>(c), std::move(v));
                                  },
                                  [get](const Component& c, nlohmann::json& out, FieldWriteContext& ctx) {
                                      FieldCodec<V>::Write(get(static_cast<const T&>(c)), out, ctx);
                                  }});
        return *this;
    }

    const ComponentType& Type() const { return *type_; }

private:
    template <class V>
    static FieldInfo MemberField(std::string name, V T::*member) {
        return FieldInfo{std::move(name),
                         [member](Component& c, const nlohmann::json& in, FieldReadContext& ctx) {
                             FieldCodec<V>::Read(in, static_cast<T&>(c).*member, ctx);
                         },
                         [member](const Component& c, nlohmann::json& out, FieldWriteContext& ctx) {
                             FieldCodec<V>::Write(static_cast<const T&>(c).*member, out, ctx);
                         }};
    }

    ComponentType* type_;
};

class ComponentRegistry {
public:
    // The one registry scene files are read against. Filled during static initialisation.
    static ComponentRegistry& Global();

    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        return ComponentTypeBuilder<T>(Add(
            std::move(name), std::type_index(typeid(T)),
            [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, detail::StepProbe<T>::UPDATE,
            detail::StepProbe<T>::LATE_UPDATE));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    ComponentType& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create,
                       bool hasUpdate, bool hasLateUpdate);
    std::vector<std::unique_ptr<ComponentType>> types_;
};

template <class T>
ComponentTypeBuilder<T> RegisterComponent(std::string name) {
    return ComponentRegistry::Global().Register<T>(std::move(name));
}

}  // namespace engine
