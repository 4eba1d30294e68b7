#pragma once
// A template: a reusable object tree read from assets/scenes/templates/<Name>.json.
// Scene files include templates by name with overrides; code copies them with
// Runtime::Instantiate. A Template is a cheap shared value; empty when it failed to load.
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct ObjectDesc;
struct DescAccess;
}  // namespace detail

class Template {
public:
    Template() = default;
    const std::string& Name() const { return name_; }
    explicit operator bool() const { return bool(desc_); }

private:
    friend class Runtime;
    friend struct detail::DescAccess;
    Template(std::string name, std::shared_ptr<const detail::ObjectDesc> desc)
        : name_(std::move(name)), desc_(std::move(desc)) {}
    std::string name_;
    std::shared_ptr<const detail::ObjectDesc> desc_;
};

}  // namespace engine
