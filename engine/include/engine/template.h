#pragma once
// A template: a reusable object tree read from assets/scenes/templates/<Name>.json.
// Scene files include templates by name with overrides; code copies them with
// Runtime::Instantiate. A Template is a cheap shared value; empty when it failed to load.
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct ObjectSpec;
struct SpecAccess;
}  // namespace detail

class Template {
public:
    Template() = default;
    const std::string& Name() const { return name_; }
    explicit operator bool() const { return bool(spec_); }

private:
    friend class Runtime;
    friend struct detail::SpecAccess;
    Template(std::string name, std::shared_ptr<const detail::ObjectSpec> spec)
        : name_(std::move(name)), spec_(std::move(spec)) {}
    std::string name_;
    std::shared_ptr<const detail::ObjectSpec> spec_;
};

}  // namespace engine
