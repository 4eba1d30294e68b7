#pragma once
// A nameplate with the display name of whoever speaks a character's line,
// also from off stage or in the interrupt bubble, which name nobody
// themselves. Hidden on narration and on the player's own lines (their
// portrait says who speaks), and while the "ShowSpeakerNames" preference is 0.
#include "data/story_line.h"
#include "engine/handle.h"
#include "views/view.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}
namespace ink {
struct Choice;
}

namespace Larkspur::Moonhollow {

class SpeakerNameplate : public View {
public:
    static constexpr const char* PREF = "ShowSpeakerNames";
    engine::Handle<engine::Text> nameText;

    SpeakerNameplate();
    static bool Enabled();
    const std::string& Shown() const { return shown_; }

protected:
    void OnStart() override;

private:
    using Tags = Data::LineTags;
    void ShowName(const std::string& charName);
    void Clear();
    void Character(const std::string&, const std::string& speaker, const Tags&) { ShowName(speaker); }
    void Interrupt(const std::string& line);
    void Narrator(const std::string&, const Tags&) { Clear(); }
    void Player(const std::string&, const std::string&, const Tags&) { Clear(); }
    void Choices(const std::vector<ink::Choice>&) { Clear(); }

    std::string shown_;
};

}  // namespace Larkspur::Moonhollow
