#include "reader/control_description.h"

#include "engine/game_object.h"
#include "engine/render/rich_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace Larkspur::Moonhollow {

namespace {

void Append(std::string& out, const std::string& part) {
    if (part.empty()) return;
    if (!out.empty()) out += ", ";
    out += part;
}

// The shown words of every active text under `object`, in hierarchy order.
void CollectTexts(const engine::GameObject& object, std::string& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const engine::Text* text : object.GetComponents<engine::Text>()) {
        std::string words = engine::StripRichText(text->GetText());
        // Trim: a label padded for layout should not be read with its padding.
        while (!words.empty() && std::isspace(static_cast<unsigned char>(words.back()))) words.pop_back();
        std::size_t start = 0;
        while (start < words.size() && std::isspace(static_cast<unsigned char>(words[start]))) ++start;
        Append(out, words.substr(start));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectTexts(object.Child(i), out);
}

std::string Lowered(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The state a control shows without words.
std::string StateOf(const engine::GameObject& control) {
    if (const auto* toggle = control.GetComponent<engine::Toggle>()) return toggle->IsOn() ? "on" : "off";
    if (const auto* slider = control.GetComponent<engine::Slider>())
        return fmt::format("{} of {}", std::lround(slider->Value()), std::lround(slider->MaxValue));
    return {};
}

}  // namespace

std::string DescribeControl(const engine::GameObject& control) {
    std::string own;
    CollectTexts(control, own);
    std::string description;
    if (!own.empty()) {
        description = own;
    } else if (const engine::GameObject* row = control.Parent()) {
        // A wordless control is read with its row, then what it is: "more", "less", "back".
        CollectTexts(*row, description);
        if (control.GetComponent<engine::Toggle>() == nullptr && control.GetComponent<engine::Slider>() == nullptr)
            Append(description, Lowered(control.Name()));
    } else {
        description = Lowered(control.Name());
    }
    Append(description, StateOf(control));
    return description;
}

}  // namespace Larkspur::Moonhollow
