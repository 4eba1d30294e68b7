// The running state as compact JSON and back. Containers are referred to by their index in the
// compiled story, visit counts and turn indices are saved only where set, and globals only
// where they differ from their initial values, so the cost follows the state, not the story.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "json.h"
#include "runtime.h"

namespace ink {

namespace {

// The reader refuses any other number, so raise it when a change to the layout would make older
// saves be misread.
constexpr int STATE_FORMAT = 1;

void WriteInt(std::string& out, long long v) {
    // The longest value, -9223372036854775808, takes 20 characters and the closing zero, so 24 is
    // enough.
    char buf[24];
    int n = std::snprintf(buf, sizeof buf, "%lld", v);
    out.append(buf, n);
}

// Each type gets a JSON shape of its own, so that StateReader::ReadValue can tell them apart
// without a type field: a bare number is an Int, a string starts with ^, and the other types are
// objects known by their key. A change here needs the same change there.
void WriteValue(std::string& out, const Value& v) {
    switch (v.Type()) {
    case ValueType::Null:
        out += "null";
        break;
    case ValueType::Bool:
        out += v.AsBool() ? "true" : "false";
        break;
    case ValueType::Int:
        WriteInt(out, v.AsInt());
        break;
    case ValueType::Float: {
        // Floats are written as text inside an object. As a bare number, a float such as 2.0 could
        // come back as an Int, and JSON has no number for infinity or NaN.
        std::string f = FormatFloat(v.AsFloat());
        out += "{\"f\":";
        json::WriteString(out, f);
        out += '}';
        break;
    }
    case ValueType::String:
        // The ^ is part of the format, not of the text; ReadValue insists on it and strips it.
        json::WriteString(out, "^" + v.AsString());
        break;
    case ValueType::DivertTarget:
        out += "{\"->\":";
        json::WriteString(out, v.TargetPath());
        out += '}';
        break;
    case ValueType::VariablePointer:
        out += "{\"*\":";
        json::WriteString(out, v.VariableName());
        out += ",\"ci\":";
        WriteInt(out, v.ContextIndex());
        out += '}';
        break;
    case ValueType::List: {
        const ListValue& l = v.AsList();
        // Each item is a triple of origin, item name and number, such as ["Colors","red",1].
        out += "{\"l\":[";
        for (size_t i = 0; i < l.Items.size(); ++i) {
            if (i) out += ',';
            out += '[';
            json::WriteString(out, l.Items[i].OriginName);
            out += ',';
            json::WriteString(out, l.Items[i].ItemName);
            out += ',';
            WriteInt(out, l.Items[i].Value);
            out += ']';
        }
        out += ']';
        // Origins matter most for an empty list, where no item names the definition it came from.
        if (!l.OriginNames.empty()) {
            out += ",\"o\":[";
            for (size_t i = 0; i < l.OriginNames.size(); ++i) {
                if (i) out += ',';
                json::WriteString(out, l.OriginNames[i]);
            }
            out += ']';
        }
        out += '}';
        break;
    }
    }
}

// A position is written as [container id, index], such as [12,3], or as null when there is none.
void WritePointer(std::string& out, const Pointer& p) {
    if (p.IsNull()) {
        out += "null";
        return;
    }
    out += '[';
    WriteInt(out, p.container->id);
    out += ',';
    WriteInt(out, p.index);
    out += ']';
}

// The same call stack (the thread index aside).
bool SameFrames(const Thread& a, const Thread& b) {
    // The index is left out because a choice may keep an index of its own while its frames equal
    // those of the current thread; Write stores that index separately.
    return a.previousPointer == b.previousPointer && a.frames == b.frames;
}

}  // namespace

// Writes the parts of a StoryImpl that change while it runs as one JSON object, appended to a
// string owned by the caller. Fields at their usual empty value are left out, which works because
// StateReader fills a fresh Flow. The reader matches fields by key, so their order is free, but
// the arrays inside frames, pointers and items go by position.
class StateWriter {
public:
    StateWriter(const StoryImpl& s, std::string& out) : s_(s), out_(out) {}

    // Writes the index, the previous pointer if set, and the frames from the bottom up. Each frame
    // is an array of type, pointer, mode, stack height and output start, in the order ReadThread
    // takes them.
    void Thread(const ink::Thread& t) {
        out_ += "{\"i\":";
        WriteInt(out_, t.index);
        if (!t.previousPointer.IsNull()) {
            out_ += ",\"p\":";
            WritePointer(out_, t.previousPointer);
        }
        out_ += ",\"f\":[";
        for (size_t i = 0; i < t.frames.size(); ++i) {
            const Frame& f = t.frames[i];
            if (i) out_ += ',';
            out_ += '[';
            WriteInt(out_, static_cast<int>(f.type));
            out_ += ',';
            WritePointer(out_, f.ptr);
            out_ += ',';
            WriteInt(out_, f.inExpressionEvaluation ? 1 : 0);
            out_ += ',';
            WriteInt(out_, f.evalStackHeightWhenPushed);
            out_ += ',';
            WriteInt(out_, f.functionStartInOutputStream);
            // The temporaries are an optional sixth element; a frame without them ends after the
            // fifth.
            if (!f.temps.empty()) {
                out_ += ",{";
                for (size_t t2 = 0; t2 < f.temps.size(); ++t2) {
                    if (t2) out_ += ',';
                    // Temporaries are saved by name, because name ids can be handed out while the
                    // story runs and may differ in the next run.
                    json::WriteString(out_, s_.story_->names[f.temps[t2].nameId]);
                    out_ += ':';
                    WriteValue(out_, f.temps[t2].value);
                }
                out_ += '}';
            }
            out_ += ']';
        }
        out_ += "]}";
    }

    // Container id and count pairs, flat, for the containers that have one.
    void WriteCounts(const std::vector<int>& ids, const std::vector<int>& counts) {
        // The ids select the slots of counts to write: ids 4 and 9 with counts 2 and 1 give
        // 4,2,9,1.
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i) out_ += ',';
            WriteInt(out_, ids[i]);
            out_ += ',';
            WriteInt(out_, counts[ids[i]]);
        }
    }

    void Write() {
        const Flow& fl = s_.flow_;
        const Counters& c = s_.counters_;
        out_ += "{\"format\":";
        WriteInt(out_, STATE_FORMAT);
        // The numbers of containers and globals let the reader refuse a state from a different
        // story, in which the saved container ids would point elsewhere.
        out_ += ",\"story\":[";
        WriteInt(out_, static_cast<long long>(s_.story_->containers.size()));
        out_ += ',';
        WriteInt(out_, static_cast<long long>(c.globals.size()));
        out_ += "],\"turn\":";
        WriteInt(out_, fl.currentTurnIndex);
        out_ += ",\"seed\":";
        WriteInt(out_, fl.storySeed);
        out_ += ",\"prev\":";
        WriteInt(out_, fl.previousRandom);
        out_ += ",\"tc\":";
        WriteInt(out_, fl.threadCounter);
        out_ += ",\"g\":{";
        bool first = true;
        for (size_t i = 0; i < c.globals.size(); ++i) {
            // A global left out here gets its initial value on loading, since LoadState starts
            // from the same defaults.
            if (c.globals[i] == s_.defaultCounters_.globals[i]) continue;
            if (!first) out_ += ',';
            first = false;
            json::WriteString(out_, s_.story_->names[s_.globalNameIds_[i]]);
            out_ += ':';
            WriteValue(out_, c.globals[i]);
        }
        out_ += "},\"vc\":[";
        WriteCounts(c.visitedIds, c.visits);
        out_ += "],\"tu\":[";
        WriteCounts(c.turnIds, c.turns);
        out_ += "],\"th\":[";
        for (size_t i = 0; i < fl.threads.size(); ++i) {
            if (i) out_ += ',';
            Thread(fl.threads[i]);
        }
        out_ += ']';
        if (!fl.evalStack.empty()) {
            out_ += ",\"ev\":[";
            for (size_t i = 0; i < fl.evalStack.size(); ++i) {
                if (i) out_ += ',';
                WriteValue(out_, fl.evalStack[i]);
            }
            out_ += ']';
        }
        if (!fl.output.empty()) {
            out_ += ",\"out\":[";
            for (size_t i = 0; i < fl.output.size(); ++i) {
                if (i) out_ += ',';
                const OutItem& o = fl.output[i];
                switch (o.kind) {
                case OutItem::Text:
                    // The ^ keeps text apart from the bare markers below: the text "str" is saved
                    // as "^str", while "str" alone opens a string.
                    json::WriteString(out_, "^" + std::string(o.text));
                    break;
                case OutItem::Glue:
                    out_ += "\"<>\"";
                    break;
                case OutItem::BeginString:
                    out_ += "\"str\"";
                    break;
                case OutItem::BeginTag:
                    out_ += "\"#\"";
                    break;
                case OutItem::EndTag:
                    out_ += "\"/#\"";
                    break;
                case OutItem::LegacyTag:
                    // An object, because the plain string "#" already stands for BeginTag and this
                    // kind carries its text with it.
                    out_ += "{\"#\":";
                    json::WriteString(out_, o.text);
                    out_ += '}';
                    break;
                }
            }
            out_ += ']';
        }
        if (!fl.choices.empty()) {
            out_ += ",\"ch\":[";
            for (size_t i = 0; i < fl.choices.size(); ++i) {
                const ChoiceRecord& ch = fl.choices[i];
                if (i) out_ += ',';
                out_ += "{\"t\":";
                json::WriteString(out_, ch.text);
                out_ += ",\"c\":";
                WriteInt(out_, ch.target->id);
                if (ch.invisibleDefault) out_ += ",\"inv\":1";
                if (!ch.tags.empty()) {
                    out_ += ",\"tags\":[";
                    for (size_t t = 0; t < ch.tags.size(); ++t) {
                        if (t) out_ += ',';
                        json::WriteString(out_, ch.tags[t]);
                    }
                    out_ += ']';
                }
                // Most choices were generated on the thread that is current now: store only its index then.
                if (fl.threads.size() == 1 && SameFrames(ch.thread, fl.threads[0])) {
                    // The frames equal those of the single current thread, so the index is enough;
                    // the reader copies that thread and puts this index on the copy.
                    out_ += ",\"ti\":";
                    WriteInt(out_, ch.thread.index);
                } else {
                    // With several threads, or when the story has moved on since the choice was
                    // made, the choice needs its own full call stack to resume from.
                    out_ += ",\"th\":";
                    Thread(ch.thread);
                }
                out_ += '}';
            }
            out_ += ']';
        }
        if (!fl.diverted.IsNull()) {
            out_ += ",\"div\":";
            WritePointer(out_, fl.diverted);
        }
        // Written only when set; a missing field leaves the default of the new Flow.
        if (fl.didSafeExit) out_ += ",\"safe\":1";
        out_ += '}';
    }

private:
    const StoryImpl& s_;
    std::string& out_;
};

// Observers, bound functions and the undo log are not part of the text, so a host has to set up
// the first two itself in a new story object.
std::string StoryImpl::SaveState() const {
    std::string out;
    // A rough guess that saves reallocations: 512 bytes for the rest and 12 per visited container.
    // A larger state still fits, as the string grows.
    out.reserve(512 + counters_.visitedIds.size() * 12);
    StateWriter(*this, out).Write();
    return out;
}

// Reads what StateWriter wrote into a Flow given by the caller and into the lists of pairs below.
// The story's counts, globals and flow are left alone until LoadState takes over the results; only
// its name table may grow on the way. Unknown fields are errors, so a misspelt or newer field
// isn't silently lost.
class StateReader {
public:
    StateReader(StoryImpl& s, std::string_view text) : s_(s), r_(text) {}

    // Marked as not returning, so that ReadValue may end in a call to it without a return
    // statement.
    [[noreturn]] void Fail(const std::string& what) { r_.Fail(what); }

    Value ReadValue() {
        switch (r_.Peek()) {
        case json::Token::Null:
            r_.ReadNull();
            return Value();
        case json::Token::Bool:
            return Value::Bool(r_.ReadBool());
        case json::Token::Number:
            return Value::Int(r_.ReadInt());
        case json::Token::String: {
            std::string_view s = r_.ReadString();
            if (s.empty() || s[0] != '^') Fail("a string value must start with ^");
            return Value::String(std::string(s.substr(1)));
        }
        case json::Token::Object: {
            // The fields are gathered first and the value is built after the loop, because
            // pointers and lists are spread over two keys that may come in either order.
            r_.BeginObject();
            std::string_view key;
            Value result;
            bool have = false;
            std::string ptrName;
            // Without a "ci" field the context stays open, as RawVariable understands -1.
            int ci = -1;
            bool isPtr = false;
            ListValue list;
            bool isList = false;
            while (r_.NextKey(key)) {
                if (key == "f") {
                    std::string f(r_.ReadString());
                    // Stays null for the three named values, which skips the check below. For the
                    // rest strtof sets it to the first character not used, so "1.5x" is refused at
                    // the x.
                    char* end = nullptr;
                    float v = f == "Infinity"    ? HUGE_VALF
                              : f == "-Infinity" ? -HUGE_VALF
                              : f == "NaN"       ? NAN
                                                 : std::strtof(f.c_str(), &end);
                    if (end && *end) Fail("bad float value");
                    result = Value::Float(v);
                    have = true;
                } else if (key == "->") {
                    result = Value::DivertTarget(std::string(r_.ReadString()));
                    have = true;
                } else if (key == "*") {
                    ptrName = std::string(r_.ReadString());
                    isPtr = true;
                } else if (key == "ci") {
                    ci = r_.ReadInt();
                } else if (key == "l") {
                    isList = true;
                    r_.BeginArray();
                    while (r_.NextElement()) {
                        r_.BeginArray();
                        ListItem item;
                        if (!r_.NextElement()) Fail("list item needs an origin");
                        item.OriginName = std::string(r_.ReadString());
                        if (!r_.NextElement()) Fail("list item needs a name");
                        item.ItemName = std::string(r_.ReadString());
                        if (!r_.NextElement()) Fail("list item needs a value");
                        item.Value = r_.ReadInt();
                        // NextElement must say that the array has ended here; this both refuses a
                        // fourth field and closes the triple.
                        if (r_.NextElement()) Fail("list item has too many fields");
                        list.Items.push_back(std::move(item));
                    }
                } else if (key == "o") {
                    r_.BeginArray();
                    while (r_.NextElement()) list.OriginNames.emplace_back(r_.ReadString());
                } else {
                    Fail("unknown value field \"" + std::string(key) + "\"");
                }
            }
            if (isPtr) return Value::VariablePointer(ptrName, ci);
            if (isList) return Value::List(std::move(list));
            // An object with no deciding key, such as {} or one with only "ci" or "o", names no
            // type and is refused.
            if (!have) Fail("unknown value");
            return result;
        }
        default:
            Fail("expected a value");
        }
    }

    // Turns a saved id into a container of the loaded story. Every id in the text passes through
    // here, so a bad one fails instead of indexing outside the array.
    Container* ContainerById(int id) {
        if (id < 0 || id >= static_cast<int>(s_.story_->containers.size())) Fail("container index out of range");
        return &s_.story_->containers[id];
    }

    Pointer ReadPointer() {
        if (r_.Peek() == json::Token::Null) {
            r_.ReadNull();
            return {};
        }
        r_.BeginArray();
        if (!r_.NextElement()) Fail("pointer needs a container");
        Container* c = ContainerById(r_.ReadInt());
        if (!r_.NextElement()) Fail("pointer needs an index");
        int index = r_.ReadInt();
        if (r_.NextElement()) Fail("pointer has too many fields");
        // Both ends are allowed: for a container with three elements the range is -1 to 3, where 3
        // is the place just after the last element.
        if (index < -1 || index > static_cast<int>(c->content.size())) Fail("pointer index out of range");
        return {c, index};
    }

    ink::Thread ReadThread() {
        ink::Thread t;
        r_.BeginObject();
        std::string_view key;
        while (r_.NextKey(key)) {
            if (key == "i")
                t.index = r_.ReadInt();
            else if (key == "p")
                t.previousPointer = ReadPointer();
            else if (key == "f") {
                r_.BeginArray();
                while (r_.NextElement()) {
                    Frame f;
                    r_.BeginArray();
                    if (!r_.NextElement()) Fail("frame needs a type");
                    int type = r_.ReadInt();
                    // The number is cast to FrameType below, so it must be one of the three known
                    // values, 0 to 2.
                    if (type < 0 || type > 2) Fail("bad frame type");
                    f.type = static_cast<FrameType>(type);
                    if (!r_.NextElement()) Fail("frame needs a pointer");
                    f.ptr = ReadPointer();
                    if (!r_.NextElement()) Fail("frame needs a mode");
                    f.inExpressionEvaluation = r_.ReadInt() != 0;
                    if (!r_.NextElement()) Fail("frame needs a stack height");
                    f.evalStackHeightWhenPushed = r_.ReadInt();
                    if (!r_.NextElement()) Fail("frame needs an output start");
                    f.functionStartInOutputStream = r_.ReadInt();
                    // False means that the array ended after five elements and the frame has no
                    // temporaries.
                    if (r_.NextElement()) {
                        r_.BeginObject();
                        std::string_view name;
                        while (r_.NextKey(name)) {
                            // Intern may add names the story doesn't have yet; LoadState grows
                            // globalOfName_ to match once reading is done.
                            int id = s_.story_->Intern(name);
                            f.temps.push_back({id, ReadValue()});
                        }
                        if (r_.NextElement()) Fail("frame has too many fields");
                    }
                    t.frames.push_back(std::move(f));
                }
            } else
                Fail("unknown thread field \"" + std::string(key) + "\"");
        }
        // Without a frame there would be no current position and no place for temporaries.
        if (t.frames.empty()) Fail("a thread needs at least one frame");
        return t;
    }

    // Held back until the whole text has been read, so that a fault near its end doesn't leave the
    // story half changed.
    std::vector<std::pair<int, int>> visitPairs, turnPairs;
    std::vector<std::pair<int, Value>> globalValues;

    // Fills fl and the pair lists from the top-level object. Checks that concern one field are
    // made as it is read; those that need several fields wait until the object has ended, since
    // the keys may come in any order.
    void Read(Flow& fl) {
        r_.BeginObject();
        std::string_view key;
        bool haveFormat = false, haveThreads = false;
        // A choice may say only that it uses the current thread, which may not have been read yet,
        // so it waits here until all fields are in.
        struct PendingChoice {
            ChoiceRecord rec;
            int threadIndex = -1;
            bool haveThread = false;
        };
        std::vector<PendingChoice> choices;
        while (r_.NextKey(key)) {
            if (key == "format") {
                if (r_.ReadInt() != STATE_FORMAT) Fail("unsupported state format");
                haveFormat = true;
            } else if (key == "story") {
                r_.BeginArray();
                r_.NextElement();
                int containers = r_.ReadInt();
                r_.NextElement();
                int globals = r_.ReadInt();
                if (r_.NextElement()) Fail("story fingerprint has too many fields");
                if (containers != static_cast<int>(s_.story_->containers.size()) ||
                    globals != static_cast<int>(s_.counters_.globals.size()))
                    Fail("the state was saved from a different story");
            } else if (key == "turn")
                fl.currentTurnIndex = r_.ReadInt();
            else if (key == "seed")
                fl.storySeed = r_.ReadInt();
            else if (key == "prev")
                fl.previousRandom = r_.ReadInt();
            else if (key == "tc")
                fl.threadCounter = r_.ReadInt();
            else if (key == "safe")
                fl.didSafeExit = r_.ReadInt() != 0;
            else if (key == "g") {
                r_.BeginObject();
                std::string_view name;
                while (r_.NextKey(name)) {
                    std::string n(name);
                    // FindName, not Intern: a global the story doesn't declare is an error and
                    // must not be added as a new name.
                    int gi = s_.GlobalIndex(s_.story_->FindName(n));
                    if (gi < 0) Fail("unknown global variable \"" + n + "\"");
                    globalValues.emplace_back(gi, ReadValue());
                }
            } else if (key == "vc" || key == "tu") {
                bool visits = key == "vc";
                r_.BeginArray();
                while (r_.NextElement()) {
                    int id = r_.ReadInt();
                    // Called for its range check alone; LoadState later uses the id as an index
                    // without testing it again.
                    ContainerById(id);
                    if (!r_.NextElement()) Fail("count without a value");
                    int v = r_.ReadInt();
                    if (visits) {
                        // LoadState takes a count of 0 to mean "not yet listed" when it rebuilds
                        // visitedIds, so a saved 0 would break that list.
                        if (v <= 0) Fail("visit counts must be positive");
                        visitPairs.emplace_back(id, v);
                    } else {
                        // The marker for "never" can't be a recorded turn, for the same reason
                        // with turnIds.
                        if (v == NEVER_TURN) Fail("bad turn index");
                        turnPairs.emplace_back(id, v);
                    }
                }
            } else if (key == "th") {
                r_.BeginArray();
                while (r_.NextElement()) fl.threads.push_back(ReadThread());
                haveThreads = true;
            } else if (key == "ev") {
                r_.BeginArray();
                while (r_.NextElement()) fl.evalStack.push_back(ReadValue());
            } else if (key == "out") {
                r_.BeginArray();
                while (r_.NextElement()) {
                    OutItem o;
                    if (r_.Peek() == json::Token::Object) {
                        r_.BeginObject();
                        std::string_view k;
                        o.kind = OutItem::LegacyTag;
                        bool have = false;
                        while (r_.NextKey(k)) {
                            if (k != "#") Fail("unknown output item");
                            // The item needs an owner for its text, since the text comes from the
                            // save and not from the story's content. The shared pointer keeps it
                            // alive along with the item and its copies.
                            auto s = std::make_shared<const std::string>(r_.ReadString());
                            o.text = *s;
                            o.owner = s;
                            have = true;
                        }
                        if (!have) Fail("empty output item");
                    } else {
                        std::string_view s = r_.ReadString();
                        // Tested before the markers, so that saved text such as "^<>" remains text
                        // and isn't taken for glue.
                        if (!s.empty() && s[0] == '^') {
                            auto owned = std::make_shared<const std::string>(s.substr(1));
                            o.kind = OutItem::Text;
                            o.text = *owned;
                            o.owner = owned;
                        } else if (s == "<>")
                            o.kind = OutItem::Glue;
                        else if (s == "str") {
                            o.kind = OutItem::BeginString;
                            // The number of open strings isn't saved; it is rebuilt by counting
                            // the markers that open one.
                            ++fl.openStrings;
                        } else if (s == "#")
                            o.kind = OutItem::BeginTag;
                        else if (s == "/#")
                            o.kind = OutItem::EndTag;
                        else
                            Fail("unknown output item");
                    }
                    fl.output.push_back(std::move(o));
                }
            } else if (key == "ch") {
                r_.BeginArray();
                while (r_.NextElement()) {
                    PendingChoice pc;
                    r_.BeginObject();
                    std::string_view k;
                    bool haveTarget = false;
                    while (r_.NextKey(k)) {
                        if (k == "t")
                            pc.rec.text = std::string(r_.ReadString());
                        else if (k == "c") {
                            pc.rec.target = ContainerById(r_.ReadInt());
                            haveTarget = true;
                        } else if (k == "inv")
                            pc.rec.invisibleDefault = r_.ReadInt() != 0;
                        else if (k == "tags") {
                            r_.BeginArray();
                            while (r_.NextElement()) pc.rec.tags.emplace_back(r_.ReadString());
                        } else if (k == "ti")
                            pc.threadIndex = r_.ReadInt();
                        else if (k == "th") {
                            pc.rec.thread = ReadThread();
                            pc.haveThread = true;
                        } else
                            Fail("unknown choice field \"" + std::string(k) + "\"");
                    }
                    if (!haveTarget) Fail("choice without a target");
                    // A choice needs either its own thread or an index of at least 0 to put on the
                    // current one; -1 means that no index was read.
                    if (!pc.haveThread && pc.threadIndex < 0) Fail("choice without a thread");
                    choices.push_back(std::move(pc));
                }
            } else if (key == "div")
                fl.diverted = ReadPointer();
            else
                Fail("unknown field \"" + std::string(key) + "\"");
        }
        // Nothing may follow the object, so two states run together are refused.
        r_.ExpectEnd();
        // These fields can be missed only once the object has ended. StateError is thrown
        // directly, while syntax errors are turned into one by LoadState.
        if (!haveFormat) throw StateError("not a saved story state (no format field)");
        if (!haveThreads || fl.threads.empty()) throw StateError("saved state has no threads");
        for (PendingChoice& pc : choices) {
            if (!pc.haveThread) {
                // The writer uses the short form only with exactly one thread; with several it
                // would be unclear which one to copy.
                if (fl.threads.size() != 1)
                    throw StateError("saved choice refers to the current thread, but there are several");
                // A copy, so that the choice keeps its call stack while the current thread runs
                // on; only the index is then set to the choice's own.
                pc.rec.thread = fl.threads[0];
                pc.rec.thread.index = pc.threadIndex;
            }
            // This index isn't saved by itself; it follows from the thread, whichever way that was
            // given.
            pc.rec.originalThreadIndex = pc.rec.thread.index;
            fl.choices.push_back(std::move(pc.rec));
        }
        // Frames must refer to valid temps context; the eval stack heights must be sane.
        for (const ink::Thread& t : fl.threads)
            for (const Frame& f : t.frames)
                if (f.evalStackHeightWhenPushed < 0 || f.functionStartInOutputStream < -1)
                    throw StateError("saved frame is inconsistent");
    }

private:
    // Not const, because reading temporaries may add names to the story.
    StoryImpl& s_;
    json::Reader r_;
};

// Works in two steps: the whole text is read and checked first, and only then is the running state
// replaced. A text that fails to read thus leaves the flow, the counts and the globals as they
// were. Failures in the text reach the caller as StateError.
void StoryImpl::LoadState(std::string_view text) {
    Flow fl;
    StateReader reader(*this, text);
    try {
        reader.Read(fl);
    } catch (const json::SyntaxError& e) { throw StateError(std::string("invalid saved state: ") + e.what()); }
    if (globalOfName_.size() < story_->names.size()) globalOfName_.resize(story_->names.size(), -1);
    // The snapshot and the undo log belong to the old state; undoing with them later would write
    // its values into the loaded one.
    snapshot_.reset();
    undo_.clear();
    flow_ = std::move(fl);
    // Clear only what the old state had set, so restoring costs what the state holds.
    for (int id : counters_.visitedIds) counters_.visits[id] = 0;
    // The clearing value is NEVER_TURN, not 0, because 0 could be a real turn.
    for (int id : counters_.turnIds) counters_.turns[id] = NEVER_TURN;
    counters_.visitedIds.clear();
    counters_.turnIds.clear();
    for (auto& [id, v] : reader.visitPairs) {
        // An id that occurs twice in the text is listed once, and its last value counts.
        if (counters_.visits[id] == 0) counters_.visitedIds.push_back(id);
        counters_.visits[id] = v;
    }
    for (auto& [id, v] : reader.turnPairs) {
        if (counters_.turns[id] == NEVER_TURN) counters_.turnIds.push_back(id);
        counters_.turns[id] = v;
    }
    // The text holds only globals that differ from their initial values, so those must be put back
    // before the saved ones are laid over them.
    counters_.globals = defaultCounters_.globals;
    // Written straight to the slots, not through SetGlobal, so loading calls no observers and logs
    // nothing to undo.
    for (auto& [gi, v] : reader.globalValues) counters_.globals[gi] = std::move(v);
    // The whole output was replaced, so it counts as changed from its first item on.
    OutputTouched(0);
    // The choices were replaced along with the flow, so whatever was derived from the old ones no
    // longer holds.
    choicesDirty_ = true;
}

}  // namespace ink
