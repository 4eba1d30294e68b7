#pragma once
// Self-voicing: with it on (the V key, or its switch on the settings' reading
// aids), every shown line is read aloud with its speaker's name, the options
// of a choice or quiz are read as they appear, and so is each control as it
// takes the focus in any menu, choice or settings screen. The voice is the
// system's speech service, opened the first time it is needed; without it the
// game plays the same, silently. Off, nothing is said.
#include "data/story_line.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/speech.h"
#include "events/singleton.h"

#include <memory>
#include <string>
#include <vector>

namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

class SelfVoicing : public Utils::Singleton<SelfVoicing> {
public:
    engine::Key key = engine::Key::V;

    SelfVoicing();

    bool IsOn() const { return on_; }
    // Switches it, stores the choice and says so (switching off just falls silent).
    void SetOn(bool on);
    // Speaks through `voice` from now on instead of the system's (tests record with it).
    void UseVoice(std::unique_ptr<engine::Voice> voice);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    using Tags = Data::LineTags;
    void Say(const std::string& text, engine::SpeechUrgency urgency);
    void Line(const std::string& speaker, const std::string& line);
    void Narrator(const std::string& line, const Tags&) { Line("", line); }
    void Player(const std::string& speaker, const std::string& line, const Tags&);
    void Character(const std::string& line, const std::string& speaker, const Tags&);
    void Interrupt(const std::string& line);
    void Offered(const std::vector<ink::Choice>& choices);
    void Quiz(const std::string& line, const std::vector<ink::Choice>& choices);
    void SettingChanged(bool on);
    void FollowFocus();

    std::unique_ptr<engine::Voice> voice_;
    bool triedSystemVoice_ = false;
    bool on_ = false;
    bool lastWasControl_ = false;  // moving on from a control cuts its name short, never a line
    engine::Handle<engine::GameObject> focused_;
    std::string focusedDescription_;
};

}  // namespace Larkspur::Moonhollow
