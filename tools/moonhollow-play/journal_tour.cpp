#include "journal_tour.h"
#include "record.h"

#include "engine/runtime.h"
#include "engine/scene.h"
#include "journal/character.h"
#include "journal/index_entry.h"
#include "scenes/scene_controller.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Larkspur::Moonhollow::Play {

namespace {
// A page gets this long to open after its button was pressed.
constexpr double PAGE_SECONDS = 10.0;
// Frames a page is left to settle before it is read and photographed.
constexpr int SETTLE_FRAMES = 6;
constexpr int MAX_SLOTS = 12;

std::string SectionScene(JournalSections section) {
    auto* controller = SceneControl::SceneController::Instance();
    return controller ? controller->config.GetJournalSection(section) : std::string();
}

// Every journal scene: the four sections and a page per character.
std::vector<std::string> JournalScenes() {
    std::vector<std::string> out;
    for (auto s : {JournalSections::CharacterSheet, JournalSections::StudentIndex, JournalSections::TeacherIndex,
                   JournalSections::Notes})
        out.push_back(SectionScene(s));
    for (const auto& c : Data::CharacterRegistry::GetCharacters()) out.push_back(c.charName);
    return out;
}
}  // namespace

std::string JournalTour::OpenPage(engine::Runtime& runtime) const {
    for (const auto& name : JournalScenes())
        if (runtime.Scenes().IsLoaded(name)) return name;
    return {};
}

bool JournalTour::Expected(engine::Runtime& runtime) const {
    int open = 0;
    bool found = false;
    for (const auto& name : JournalScenes()) {
        if (!runtime.Scenes().IsLoaded(name)) continue;
        ++open;
        found = found || name == current_.expected;
    }
    return current_.expected.empty() ? open == 0 : found && open == 1;
}

bool JournalTour::TakeOver(engine::Runtime& runtime, bool storyPaused, double now) {
    if (Active()) return Act(runtime, 0, false, now);
    if (!storyPaused) return false;
    const std::string page = OpenPage(runtime);
    if (page.empty()) return false;
    current_ = {"", page};
    closeOnly_ = true;
    state_ = State::Settling;
    settleFrames_ = 0;
    return true;
}

bool JournalTour::Act(engine::Runtime& runtime, int linesShown, bool lineComplete, double now) {
    switch (state_) {
    case State::Idle:
        if (afterLine_ <= 0 || linesShown < afterLine_ || !lineComplete) return false;
        toured_ = true;
        steps_.push_back({"Sidebar/Journal", SectionScene(JournalSections::CharacterSheet)});
        Next(now);
        return true;
    case State::Waiting:
        if (Expected(runtime)) {
            state_ = State::Settling;
            settleFrames_ = 0;
        } else if (now - since_ > PAGE_SECONDS) {
            failure_ = "the journal page " + (current_.expected.empty() ? "closing" : current_.expected) +
                       " did not come after pressing " + current_.click;
            state_ = State::Done;
            return false;
        }
        return true;
    case State::Settling:
        if (++settleFrames_ < SETTLE_FRAMES) return true;
        if (current_.expected.empty()) {
            hooks_.emit(Record(nlohmann::json{{"journal", "closed"}}));
            state_ = toured_ ? State::Done : State::Idle;  // a journal the story opened: the tour is still to come
            return false;
        }
        Arrive(runtime, current_.expected, closeOnly_);
        if (closeOnly_) {
            steps_.clear();
            steps_.push_back({"Journal/Buttons/Back", ""});
            closeOnly_ = false;
        }
        Next(now);
        return true;
    case State::Done:
        return false;
    }
    return false;
}

void JournalTour::Next(double now) {
    if (steps_.empty()) {
        state_ = State::Done;
        return;
    }
    current_ = steps_.front();
    steps_.pop_front();
    if (!hooks_.click(current_.click.c_str())) {
        failure_ = "the journal has no " + current_.click + " to press";
        state_ = State::Done;
        return;
    }
    state_ = State::Waiting;
    since_ = now;
}

void JournalTour::Arrive(engine::Runtime& runtime, const std::string& page, bool storyOpened) {
    if (storyOpened) {  // read and closed, not turned: the tour's own pages stay to be seen
        hooks_.emit(Record(nlohmann::json{{"journal", page}}));
        hooks_.shot("journal-" + page);
        return;
    }
    if (!seen_.insert(page).second) return;
    hooks_.emit(Record(nlohmann::json{{"journal", page}}));
    hooks_.shot("journal-" + page);

    const std::string students = SectionScene(JournalSections::StudentIndex);
    const std::string teachers = SectionScene(JournalSections::TeacherIndex);
    if (page == SectionScene(JournalSections::CharacterSheet)) {
        steps_.push_back({"Journal/Buttons/BookmarkStudents", students});
    } else if (page == students || page == teachers) {
        const std::string bookmark =
            page == students ? "Journal/Buttons/BookmarkStudents" : "Journal/Buttons/BookmarkTeachers";
        auto* scene = runtime.Scenes().FindLoaded(page);
        for (const char* side : {"Left", "Right"}) {
            for (int k = 1; scene && k <= MAX_SLOTS; ++k) {
                const std::string path = std::string("Journal/") + side + "/Entry" + std::to_string(k);
                auto* object = scene->Find(path);
                auto* entry = object && object->ActiveInHierarchy() ? object->GetComponent<CharacterEntry>() : nullptr;
                if (!entry || !entry->character()) continue;
                steps_.push_back({path, entry->character()->charName});
                steps_.push_back({bookmark, page});
            }
        }
        if (page == students)
            steps_.push_back({"Journal/Buttons/BookmarkTeachers", teachers});
        else
            steps_.push_back({"Journal/Buttons/BookmarkNotes", SectionScene(JournalSections::Notes)});
    } else if (page == SectionScene(JournalSections::Notes)) {
        steps_.push_back({"Journal/Buttons/Back", ""});
    }
}

}  // namespace Larkspur::Moonhollow::Play
