// The component registry and the field codecs for the basic value types.
#include "internal.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

using nlohmann::json;

namespace {

// Quotes the offending JSON in the FieldValueError it throws. Being noreturn, it lets Integer end
// on a call to it without a return value.
[[noreturn]] void Expected(const char* what, const json& got) {
    throw FieldValueError(std::string("expected ") + what + ", got " + got.dump());
}

float Number(const json& v) {
    if (!v.is_number()) Expected("a number", v);
    return v.get<float>();
}

long long Integer(const json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // A float counts as whole when floor leaves it unchanged: 3.0 gives 3, 3.5 is refused. The
        // bound stays just under 2^53, about 9.007e15, where doubles still hold every whole number
        // exactly, and it keeps the cast in range.
        if (std::floor(d) == d && std::abs(d) < 9e15) return (long long)d;
    }
    Expected("a whole number", v);
}

// Reads two hex digits starting at `at` and scales them to 0..1: "80" is 128, and 128 / 255 gives
// about 0.502. The digits must be checked first, because stoi throws its own exceptions, not
// FieldValueError.
float Channel(const std::string& hex, std::size_t at) {
    return float(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255.0f;
}

}  // namespace

void FieldCodec<bool>::Read(const json& in, bool& out, FieldReadContext&) {
    if (!in.is_boolean()) Expected("true or false", in);
    out = in.get<bool>();
}
void FieldCodec<bool>::Write(const bool& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<int>::Read(const json& in, int& out, FieldReadContext&) {
    long long v = Integer(in);
    // Checked while the value is still wide; after narrowing, 2147483648 could no longer be told
    // from a negative number.
    if (v < INT32_MIN || v > INT32_MAX) Expected("a smaller whole number", in);
    out = int(v);
}
void FieldCodec<int>::Write(const int& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<long>::Read(const json& in, long& out, FieldReadContext&) { out = long(Integer(in)); }
void FieldCodec<long>::Write(const long& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<long long>::Read(const json& in, long long& out, FieldReadContext&) { out = Integer(in); }
void FieldCodec<long long>::Write(const long long& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<unsigned>::Read(const json& in, unsigned& out, FieldReadContext&) {
    long long v = Integer(in);
    if (v < 0 || v > UINT32_MAX) Expected("a whole number from 0", in);
    out = unsigned(v);
}
void FieldCodec<unsigned>::Write(const unsigned& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<float>::Read(const json& in, float& out, FieldReadContext&) { out = Number(in); }
void FieldCodec<float>::Write(const float& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<double>::Read(const json& in, double& out, FieldReadContext&) {
    if (!in.is_number()) Expected("a number", in);
    out = in.get<double>();
}
void FieldCodec<double>::Write(const double& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<std::string>::Read(const json& in, std::string& out, FieldReadContext&) {
    if (!in.is_string()) Expected("a text", in);
    out = in.get<std::string>();
}
void FieldCodec<std::string>::Write(const std::string& in, json& out, FieldWriteContext&) { out = in; }

void FieldCodec<Vec2>::Read(const json& in, Vec2& out, FieldReadContext&) {
    if (!in.is_array() || in.size() != 2) Expected("[x, y]", in);
    out = {Number(in[0]), Number(in[1])};
}
void FieldCodec<Vec2>::Write(const Vec2& in, json& out, FieldWriteContext&) { out = json::array({in.X, in.Y}); }

void FieldCodec<Vec3>::Read(const json& in, Vec3& out, FieldReadContext&) {
    if (!in.is_array() || in.size() < 2 || in.size() > 3) Expected("[x, y] or [x, y, z]", in);
    // A missing z becomes 0, so [4, 5] reads as (4, 5, 0). Write puts out three numbers whichever
    // form was read.
    out = {Number(in[0]), Number(in[1]), in.size() > 2 ? Number(in[2]) : 0.0f};
}
void FieldCodec<Vec3>::Write(const Vec3& in, json& out, FieldWriteContext&) { out = json::array({in.X, in.Y, in.Z}); }

void FieldCodec<Color>::Read(const json& in, Color& out, FieldReadContext&) {
    if (in.is_string()) {
        std::string s = in.get<std::string>();
        // This test has to pass before Channel runs. The unsigned char cast is needed because
        // isxdigit is undefined for negative char values.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit((unsigned char)c); });
        if (!hex) Expected("a colour \"#rrggbb\" or \"#rrggbbaa\"", in);
        // For "#ff8000" the pairs at 1, 3 and 5 give 1, about 0.502 and 0; with no fourth pair
        // alpha is 1.
        out = {Channel(s, 1), Channel(s, 3), Channel(s, 5), s.size() == 9 ? Channel(s, 7) : 1.0f};
        return;
    }
    if (!in.is_array() || in.size() < 3 || in.size() > 4) Expected("a colour [r, g, b, a] or \"#rrggbb\"", in);
    // Array channels are taken as written, neither divided by 255 nor clamped.
    out = {Number(in[0]), Number(in[1]), Number(in[2]), in.size() > 3 ? Number(in[3]) : 1.0f};
}
// Writes the array form even for a colour read from hex, which keeps values that fall between
// steps of 1/255 or outside 0..1.
void FieldCodec<Color>::Write(const Color& in, json& out, FieldWriteContext&) {
    out = json::array({in.R, in.G, in.B, in.A});
}

void FieldCodec<Key>::Read(const json& in, Key& out, FieldReadContext&) {
    if (in.is_null()) {  // no key
        out = Key::Unknown;
        return;
    }
    if (!in.is_string()) Expected("a key name such as \"Escape\"", in);
    Key key = KeyFromName(in.get<std::string>());
    // KeyFromName gives Unknown for a misspelt name and for "Unknown" itself, so both fail here
    // and null is the one way to say no key.
    if (key == Key::Unknown) Expected("a key name such as \"Escape\"", in);
    out = key;
}
void FieldCodec<Key>::Write(const Key& in, json& out, FieldWriteContext&) {
    if (in == Key::Unknown)
        out = nullptr;
    else
        out = std::string(KeyName(in));
}

void FieldCodec<Template>::Read(const json& in, Template& out, FieldReadContext& ctx) { out = ctx.LoadTemplate(in); }
void FieldCodec<Template>::Write(const Template& in, json& out, FieldWriteContext& ctx) {
    ctx.TemplateReference(in, out);
}

void FieldCodec<Handle<GameObject>>::Read(const json& in, Handle<GameObject>& out, FieldReadContext& ctx) {
    out = ctx.ResolveObject(in);
}
void FieldCodec<Handle<GameObject>>::Write(const Handle<GameObject>& in, json& out, FieldWriteContext& ctx) {
    ctx.ObjectReference(in.Get(), out);
}

namespace detail {

std::size_t ArraySize(const json& value, std::string_view what) {
    if (!value.is_array()) throw FieldValueError("expected " + std::string(what) + ", got " + value.dump());
    return value.size();
}
// Does no check itself: const indexing past the end is undefined, so call ArraySize first and keep
// the index below its result.
const json& ArrayItem(const json& value, std::size_t index) { return value[index]; }
void MakeEmptyArray(json& out) { out = json::array(); }
// Adds a null placeholder and returns it for the caller to fill in. The reference holds only until
// the next append, which may move the items.
json& AppendItem(json& array) {
    array.push_back(nullptr);
    return array.back();
}
bool IsNull(const json& value) { return value.is_null(); }
std::string ComponentMissing(const GameObject& object, std::string_view typeName) {
    return "the object '" + object.Path() + "' has no " + std::string(typeName);
}

}  // namespace detail

// ---- registry ------------------------------------------------------------------

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (auto& f : fields_)
        if (f.Name == name) return &f;
    return nullptr;
}

void ComponentType::AddField(FieldInfo field) {
    // The first declaration stays in force; a later one with the same name is logged and dropped.
    if (FindField(field.Name)) {
        log::Error("Component type '{}' declares the field '{}' twice.", name_, field.Name);
        return;
    }
    fields_.push_back(std::move(field));
}

Component& ComponentType::AddTo(GameObject& object) const {
    return detail::Lifecycle::AttachComponent(object, Create(), *this, true);
}

ComponentRegistry& ComponentRegistry::Global() {
    // Built on the first call, so it is ready even when types register during static
    // initialisation.
    static ComponentRegistry registry;
    return registry;
}

// Returns the entry for further set-up such as AddField. Entries are held by pointer, so earlier
// references stay valid when types_ grows.
ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> create, bool hasUpdate,
                                      bool hasLateUpdate) {
    for (auto& t : types_)
        if (t->Name() == name) {
            // Two types under one name would make scene files ambiguous; the first stays.
            log::Error("Component type name '{}' is registered twice.", name);
            // The caller still needs an object to refer to, so it gets this shared spare one. It
            // is not in types_, so Find and Names never show it, and the next duplicate overwrites
            // it.
            static ComponentType discarded("", std::type_index(typeid(void)), nullptr, false, false);
            discarded = ComponentType(name, type, nullptr, false, false);
            return discarded;
        }
    types_.push_back(
        std::make_unique<ComponentType>(std::move(name), type, std::move(create), hasUpdate, hasLateUpdate));
    return *types_.back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (auto& t : types_)
        if (t->Name() == name) return t.get();
    return nullptr;
}

// Add compares names only, so one C++ type may be registered under two names; this returns
// whichever came first.
const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (auto& t : types_)
        if (t->Type() == type) return t.get();
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& t : types_) names.push_back(t->Name());
    return names;
}

}  // namespace engine
