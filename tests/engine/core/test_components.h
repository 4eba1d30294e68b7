#pragma once
// Components used by the engine-core tests. They are registered in test_components.cpp.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/task.h"
#include "engine/template.h"

#include <string>
#include <vector>

namespace engine_test {

// Every lifecycle step appends "<label>.<Step>" to a journal shared by the test.
class Recorder : public engine::Component {
public:
    static std::vector<std::string>& Journal();
    std::string Label = "r";
    bool ThrowInUpdate = false;
    int Updates = 0;

protected:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override;
    void OnLateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnQuit() override { Note("Quit"); }

private:
    void Note(const char* step) { Journal().push_back(Label + "." + step); }
};

// No per-frame step: must never be put on the frame lists.
class Inert : public engine::Component {
public:
    int Number = 0;
};

// A component with one field of each kind the loader knows.
class Everything : public engine::Component {
public:
    bool Flag = false;
    int Count = 0;
    float Speed = 0;
    double Precise = 0;
    std::string Text;
    engine::Vec2 Size{};
    engine::Vec3 Offset{};
    engine::Color Tint{};
    std::vector<float> Weights;
    std::vector<std::string> Names;
    engine::Handle<engine::GameObject> Target;
    engine::Handle<Inert> Partner;
    engine::Template Piece;
    engine::Key Cancel = engine::Key::Unknown;
};

// Counts its own frame steps; used by the benchmark-like checks and the copy tests.
class Counter : public engine::Component {
public:
    int Frames = 0;

protected:
    void OnUpdate() override { ++Frames; }
};

}  // namespace engine_test
