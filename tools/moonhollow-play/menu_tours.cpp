#include "menu_tours.h"
#include "record.h"

#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "menus/expandable_menu.h"
#include "menus/title_confirmation.h"
#include "settings/settings_view.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Larkspur::Moonhollow::Play {

using json = nlohmann::ordered_json;

namespace {

const std::string ROWS = "Settings/Panel/Rows/";
constexpr int SETTLE_FRAMES = 3;
constexpr int MAX_CLICKS = 40;

struct Volume {
    const char* key;
    const char* row;
};
constexpr Volume VOLUMES[] = {
    {"Volume", "Volume"}, {"MusicVolume", "Music"}, {"SoundEffectVolume", "Effects"}, {"VoiceVolume", "Voices"}};

// The reader's switches, in a column of their own: preference and row.
constexpr Volume SWITCHES[] = {
    {"SkipSeenOnly", "SkipSeenOnly"}, {"ReduceMotion", "ReduceMotion"}, {"ShowSpeakerNames", "SpeakerNames"}};
const std::string SWITCH_ROWS = "Settings/Panel/ReaderRows/";

const Volume* FindSwitch(std::string_view key) {
    for (const auto& s : SWITCHES)
        if (key == s.key) return &s;
    return nullptr;
}

const Volume* FindVolume(std::string_view key) {
    for (const auto& v : VOLUMES)
        if (key == v.key) return &v;
    return nullptr;
}

bool ParseNumber(std::string_view s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() && b.ptr == s.data() + s.size();
}

engine::GameObject* Find(engine::Runtime& runtime, const std::string& path) {
    engine::GameObject* found = nullptr;
    runtime.Scenes().ForEachScene([&](engine::Scene& scene) {
        if (!found) found = scene.Find(path);
    });
    return found && found->ActiveInHierarchy() ? found : nullptr;
}

template <class T>
T* Control(engine::Runtime& runtime, const std::string& path) {
    auto* object = Find(runtime, path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A screen that is in and has finished fading.
template <class T>
bool ScreenUp(engine::Runtime& runtime) {
    auto* view = runtime.Scenes().FindFirstActive<T>();
    return view && !view->isFading;
}

}  // namespace

bool SettingsTour::Parse(std::string_view text, SettingList& out, std::string& error) {
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        const auto eq = item.find('=');
        if (eq == std::string_view::npos) {
            error = "no '=' in \"" + std::string(item) + "\"";
            return false;
        }
        const std::string key(item.substr(0, eq)), value(item.substr(eq + 1));
        double number = 0;
        int w = 0, h = 0;
        bool good = false;
        if (key == "FontSize")
            good = ParseNumber(value, number) && number > 0 && number == std::floor(number);
        else if (key == "TextDelay")
            good = ParseNumber(value, number) && number >= 0 && number <= 1.0;
        else if (key == "FullScreen" || FindSwitch(key))
            good = value == "0" || value == "1";
        else if (key == "Resolution")
            good = ParseSize(value, w, h) && w > 0 && h > 0;
        else if (FindVolume(key))
            good = ParseNumber(value, number) && number >= 0 && number <= 1.0;
        else {
            error = "no setting named " + key +
                    " (FontSize, Resolution, FullScreen, TextDelay, Volume, MusicVolume, "
                    "SoundEffectVolume, VoiceVolume, SkipSeenOnly, ReduceMotion, ShowSpeakerNames)";
            return false;
        }
        if (!good) {
            error = "bad value for " + key + ": \"" + value + "\"";
            return false;
        }
        out.emplace_back(key, value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return true;
}

void SettingsTour::Fail(std::string why) {
    failure_ = "settings: " + std::move(why);
    state_ = State::Done;
}

bool SettingsTour::Adjust(engine::Runtime& runtime, const std::pair<std::string, std::string>& setting) {
    const auto& [key, value] = setting;
    // The value the screen shows now, and the click that moves it towards the wanted one.
    std::string now, button;
    float across = 0.5f;
    if (key == "FontSize" || key == "Resolution") {
        const std::string row = ROWS + key;
        auto* label = Control<engine::Text>(runtime, row + "/Value");
        if (!label) {
            Fail(key + " is not on the screen");
            return false;
        }
        now = label->GetText();
        const std::string want = key == "FontSize" ? value + "pt" : value;
        if (now == want) return false;
        bool up = false;
        if (key == "FontSize") {
            up = std::stoi(now) < std::stoi(value);
        } else {
            int w = 0, h = 0, cw = 0, ch = 0;
            ParseSize(value, w, h);
            ParseSize(now, cw, ch);
            up = cw != w ? cw < w : ch < h;
        }
        button = row + (up ? "/More" : "/Less");
    } else if (key == "FullScreen") {
        auto* toggle = Control<engine::Toggle>(runtime, ROWS + "FullScreen/Box");
        if (!toggle) {
            Fail("full screen is not on the screen (a phone?)");
            return false;
        }
        now = toggle->IsOn() ? "1" : "0";
        if (now == value) return false;
        button = ROWS + "FullScreen/Box";
    } else if (const Volume* row = FindSwitch(key)) {
        const std::string box = SWITCH_ROWS + row->row + "/Box";
        auto* toggle = Control<engine::Toggle>(runtime, box);
        if (!toggle) {
            Fail(key + " is not on the screen");
            return false;
        }
        now = toggle->IsOn() ? "1" : "0";
        if (now == value) return false;
        button = box;
    } else if (key == "TextDelay") {
        auto* slider = Control<engine::Slider>(runtime, ROWS + "TextDelay/Slider");
        if (!slider) {
            Fail("the text delay is not on the screen");
            return false;
        }
        const float want = std::round(std::stof(value) * 10.0f);
        now = std::to_string(slider->Value());
        if (std::fabs(slider->Value() - want) < 0.01f) return false;
        button = ROWS + "TextDelay/" + (slider->Value() < want ? "More" : "Less");
    } else if (const Volume* volume = FindVolume(key)) {
        // A press on the slider where the value lies.
        const float want = std::stof(value);
        const float stored = engine::PreferenceStore::Current().GetFloat(key, -1.0f);
        if (clicks_ > 0 && std::fabs(stored - want) <= 0.02f) return false;
        if (clicks_ > 0) {
            Fail(fmt::format("{} stayed at {} instead of {}", key, stored, want));
            return false;
        }
        button = ROWS + volume->row + "/Slider/FillArea";
        across = want;
        now = "unset";
    }
    if (clicks_ > 0 && now == shown_) {
        Fail(key + " cannot reach " + value + " (it stays at " + now + ")");
        return false;
    }
    if (++clicks_ > MAX_CLICKS || !hooks_.click(button, across)) {
        Fail("cannot press " + button);
        return false;
    }
    shown_ = now;
    wait_ = SETTLE_FRAMES;
    return true;
}

bool SettingsTour::Act(engine::Runtime& runtime) {
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    switch (state_) {
    case State::Open:
        if (!hooks_.click("Title/Menu/Settings", 0.5f)) {
            Fail("the title has no Settings button");
            return false;
        }
        state_ = State::Opening;
        wait_ = SETTLE_FRAMES;
        return true;
    case State::Opening:
        if (!ScreenUp<SettingsView>(runtime)) return true;
        hooks_.shot("settings");
        state_ = State::Adjusting;
        wait_ = 2;  // the picture is taken at the end of the frame
        return true;
    case State::Adjusting: {
        while (next_ < settings_.size()) {
            if (Adjust(runtime, settings_[next_])) return true;
            if (!failure_.empty()) return false;
            ++next_;
            clicks_ = 0;
            shown_.clear();
        }
        auto& store = engine::PreferenceStore::Current();
        json stored = json::object();
        for (const auto& [key, value] : settings_) {
            if (key == "Resolution")
                stored[key] = fmt::format("{}x{}", store.GetInt("Width", 0), store.GetInt("Height", 0));
            else if (key == "FontSize" || key == "FullScreen" || FindSwitch(key))
                stored[key] = store.GetInt(key, -1);
            else
                stored[key] = std::round(double(store.GetFloat(key, -1.0f)) * 1000.0) / 1000.0;
        }
        hooks_.emit(Record(json{{"settings", stored}}));
        if (!hooks_.click("Settings/Panel/Back", 0.5f)) {
            Fail("the settings screen has no back arrow");
            return false;
        }
        state_ = State::Closing;
        wait_ = SETTLE_FRAMES;
        return true;
    }
    case State::Closing:
        if (runtime.Scenes().FindFirstActive<SettingsView>()) return true;
        state_ = State::Done;
        return false;
    case State::Done:
        return false;
    }
    return false;
}

bool MenuTour::Act(engine::Runtime& runtime, int linesShown) {
    if (state_ == State::Done || (state_ == State::Idle && (afterLine_ <= 0 || linesShown < afterLine_))) return false;
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    auto fail = [this](std::string why) {
        failure_ = "menu: " + std::move(why);
        state_ = State::Done;
        return false;
    };
    switch (state_) {
    case State::Idle:
        if (!hooks_.click("Sidebar/Menu/Expand", 0.5f)) return fail("no menu button in the sidebar");
        state_ = State::Unfolded;
        wait_ = SETTLE_FRAMES;
        return true;
    case State::Unfolded: {
        auto* menu = runtime.Scenes().FindFirstActive<ExpandableMenu>();
        if (!menu || !menu->isExpanded()) return fail("the menu did not unfold");
        if (!shotTaken_) {
            hooks_.emit(Record(json{{"menu", "unfolded"}}));
            hooks_.shot("menu");
            shotTaken_ = true;
            wait_ = 2;  // the picture is taken at the end of the frame
            return true;
        }
        shotTaken_ = false;
        if (!hooks_.click("Sidebar/Menu/Buttons/Title", 0.5f)) return fail("no Title button in the menu");
        state_ = State::Prompting;
        wait_ = SETTLE_FRAMES;
        return true;
    }
    case State::Prompting: {
        auto* prompt = runtime.Scenes().FindFirstActive<TitleConfirmationPrompt>();
        if (!prompt || prompt->isFading) return true;
        if (!shotTaken_) {
            hooks_.emit(Record(json{{"prompt", "shown"}}));
            hooks_.shot("prompt");
            shotTaken_ = true;
            wait_ = 2;
            return true;
        }
        if (!hooks_.click("Prompt/Panel/Stay", 0.5f)) return fail("no Stay on the prompt");
        state_ = State::Staying;
        wait_ = SETTLE_FRAMES;
        return true;
    }
    case State::Staying:
        if (runtime.Scenes().IsLoaded("_TitleConfirmation")) return true;
        hooks_.emit(Record(json{{"prompt", "stayed"}}));
        state_ = State::Done;
        return false;
    case State::Done:
        return false;
    }
    return false;
}

}  // namespace Larkspur::Moonhollow::Play
