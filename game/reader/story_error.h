#pragma once
// When the story fails while it runs, the player is told in a few words and
// offered Back (the last line shown, put back as it was) or Title, rather than
// a game that silently stops; the whole error is in the log.
#include "engine/handle.h"
#include "events/singleton.h"
#include "views/view.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

class StoryErrorNotice : public Utils::Singleton<StoryErrorNotice> {
public:
    static constexpr const char* SCENE = "_StoryError";

    bool IsOpen() const { return open_; }
    // Whether Back has a line to go to.
    static bool CanGoBack();
    void Back();
    void Title();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Failed(const std::string& message);
    void Close();
    void GoBack();
    bool open_ = false;
    // Back waits for the key that pressed it to be let go: its release would
    // otherwise reach the story, now listening again, as a continue.
    bool backPending_ = false;
};

// The screen itself.
class StoryErrorScreen : public View {
public:
    engine::Handle<engine::Button> back;
    engine::Handle<engine::Button> title;

    StoryErrorScreen();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Back();
    void Title();
};

}  // namespace Larkspur::Moonhollow
