#pragma once
// Pictures the story shows and hides: a Closeup fades its group, switches its
// sprite, or (lacking both) its whole object; a Prop is a closeup standing for a
// named story object, and Props answers the story's show and hide requests.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/sprite.h"
#include "engine/ui/canvas.h"

#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Data {
// The story object a prop stands for.
struct RoomItem {
    std::string propName = "Default";
};
}  // namespace Larkspur::Moonhollow::Data

namespace Larkspur::Moonhollow {

class IImage {
public:
    virtual ~IImage() = default;
    virtual void Show(const std::vector<std::string>& args) = 0;
    virtual void Hide() = 0;
};

class Closeup : public engine::Component, public IImage {
public:
    void Show(const std::vector<std::string>& args) override;
    virtual void Show();
    void Hide() override;
    bool IsShown() const;

protected:
    void OnCreate() override;
    void OnStart() override;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::SpriteRenderer> sr;

private:
    void Take();
};

class Prop : public Closeup {
public:
    Data::RoomItem model;
};

class Props : public engine::Component {
public:
    Props();
    std::vector<engine::Handle<Prop>> props;

    void Show(const std::string& propName);
    void Hide(const std::string& propName);
    void HideAll();
    void Show(const std::string& propName, float fade);
    void Toggle(const std::string& propName, bool isShow, float fade);

protected:
private:
    void ShowOne(const std::string& propName) { Show(propName); }
};

}  // namespace Larkspur::Moonhollow
