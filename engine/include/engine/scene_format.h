#pragma once
// Scene and template files: JSON, with // and /* */ comments allowed.
//
// assets/scenes/<Scene>.json
//   { "objects": [ OBJECT, ... ] }
//
// OBJECT
//   { "name": "Cloud",                 required
//     "tag": "Decoration",             optional, default "Untagged"
//     "active": true,                  optional
//     "position": [x, y] or [x, y, z], optional, relative to the parent
//     "rotation": degrees,             optional, about the axis into the screen
//     "scale": [x, y] or a number,     optional
//     "components": [ { "type": "Spin", "enabled": true, "Speed": 2.0, ... }, ... ],
//     "children": [ OBJECT, ... ] }
//
// A template include is an OBJECT with "template" naming
// assets/scenes/templates/<Name>.json (which holds one OBJECT). Its own keys override
// the template root's ("name", "tag", "active", "position", ...); "components" and
// "children" are added to the template's; "set" overrides fields inside it:
//   { "template": "SpeechBubble", "name": "Left Bubble", "position": [-3, 2],
//     "set": { "SpeechBubble.MaxWidth": 400,            root object's component field
//              "Text/Label.FontSize": 28,               a descendant's
//              "Tail/@active": false } }                a descendant's object property
//
// References to objects and components are object paths, "Canvas/Panel/OK": in a scene
// file from the scene's roots; in a template file and in the "set" overrides of an
// include, from the template's root ("" or "." is the root itself). A leading "/"
// always starts at the scene's roots. null is none.
//
// Any unknown component type, unknown field or bad value fails the whole load with one
// SceneLoadError naming the file, the object path and the field.
#include <stdexcept>
#include <string>

namespace engine {

class SceneLoadError : public std::runtime_error {
public:
    SceneLoadError(std::string file, std::string objectPath, std::string field, std::string problem);
    const std::string& File() const { return file_; }
    const std::string& ObjectPath() const { return objectPath_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_, objectPath_, field_, problem_;
};

}  // namespace engine
