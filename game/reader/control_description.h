#pragma once
// What a focused control says when it is read aloud: its own words, or, for a
// control with none (a row's arrow buttons, a switch, a slider), its row's
// words and its own part: "Text size, 125%, more", "Full screen, on".
#include <string>

namespace engine {
class GameObject;
}

namespace Larkspur::Moonhollow {

std::string DescribeControl(const engine::GameObject& control);

}  // namespace Larkspur::Moonhollow
