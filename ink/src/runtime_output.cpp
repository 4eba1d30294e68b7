// The output stream: text, glue, tags and the white space between them.
#include "runtime_support.h"

namespace ink {

using namespace detail;

// ---------------------------------------------------------------- output stream

void StoryImpl::PushOutput(OutItem item) {
    PushOutputIndividual(std::move(item));
    OutputDirty();
}

// Splits leading and trailing runs of white space that hold newlines off the text, so that the
// newline rules can see each newline on its own.
void StoryImpl::PushOutputText(std::string_view str, const std::shared_ptr<const std::string>& owner) {
    // Every piece shares ownership of the owner, so whatever that holds lives at least as long as
    // the piece does.
    auto piece = [&](std::string_view t) {
        OutItem item;
        item.text = t;
        item.owner = owner;
        return item;
    };
    auto isWs = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    // Text with nothing to split is pushed whole: empty text, a lone newline, or text with no
    // white space at either end. Newlines in the middle, as in "a\nb", are not split off.
    if (str.empty() || (!isWs(str.front()) && !isWs(str.back())) || str == "\n") {
        PushOutputIndividual(piece(str));
        OutputDirty();
        return;
    }
    int n = static_cast<int>(str.size());
    // First and last newline of the leading white space, or -1 if it has none. Spaces and tabs are
    // passed over; the first other character ends the scan. For " \n\n  Hi \n" these are 1 and 2,
    // and the tail scan below finds 8 for both of its ends. The pieces pushed are " ", "\n", "  Hi
    // " and "\n".
    int headFirst = -1, headLast = -1;
    for (int i = 0; i < n; ++i) {
        char c = str[i];
        if (c == '\n') {
            if (headFirst == -1) headFirst = i;
            headLast = i;
        } else if (c == ' ' || c == '\t')
            continue;
        else
            break;
    }
    int tailLast = -1, tailFirst = -1;
    for (int i = n - 1; i >= 0; --i) {
        char c = str[i];
        if (c == '\n') {
            if (tailLast == -1) tailLast = i;
            tailFirst = i;
        } else if (c == ' ' || c == '\t')
            continue;
        else
            break;
    }
    if (headFirst == -1 && tailLast == -1) {
        PushOutputIndividual(piece(str));
        OutputDirty();
        return;
    }
    // Static storage, so the character outlives this call whatever the items keep of it.
    static const std::string NEWLINE = "\n";
    int innerStart = 0, innerEnd = n;
    if (headFirst != -1) {
        if (headFirst > 0) PushOutputIndividual(piece(str.substr(0, headFirst)));
        // The whole run from the first to the last newline becomes a single newline, and spaces
        // between those newlines are dropped.
        PushOutputIndividual(piece(NEWLINE));
        innerStart = headLast + 1;
    }
    if (tailLast != -1) innerEnd = tailFirst;
    if (innerEnd > innerStart) PushOutputIndividual(piece(str.substr(innerStart, innerEnd - innerStart)));
    // In text that is all white space both scans find the same newlines. For "\n\n" tailFirst is 0
    // and headLast is 1, so the test fails and only one newline is pushed. Without a leading
    // newline headLast is -1 and the test passes.
    if (tailLast != -1 && tailFirst > headLast) {
        PushOutputIndividual(piece(NEWLINE));
        if (tailLast < n - 1) PushOutputIndividual(piece(str.substr(tailLast + 1)));
    }
    OutputDirty();
}

// Decides whether one item enters the stream and what it removes on the way. Glue first deletes
// the newlines already waiting at the end, then is stored itself so that it can swallow newlines
// still to come. Text is checked against pending glue and the start of a running function. Other
// kinds are appended as they are.
void StoryImpl::PushOutputIndividual(OutItem item) {
    auto& out = flow_.output;
    bool include = true;
    if (item.kind == OutItem::Glue) {
        TrimNewlinesFromOutput();
    } else if (item.kind == OutItem::Text) {
        int functionTrimIndex = -1;
        Frame& cur = CurFrame();
        if (cur.type == FrameType::Function) functionTrimIndex = cur.functionStartInOutputStream;
        int glueTrimIndex = -1;
        // Looks back for the nearest glue, but not past the start of a string, so glue outside a
        // string has no effect on text inside it.
        for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
            if (out[i].kind == OutItem::Glue) {
                glueTrimIndex = i;
                break;
            }
            if (out[i].kind == OutItem::BeginString) {
                // The string was opened after the function began, so this text belongs to the
                // string and the function's trimming doesn't apply.
                if (i >= functionTrimIndex) functionTrimIndex = -1;
                break;
            }
        }
        // Below, only whether this is -1 matters: any other value means that glue or a function
        // start is still trimming newlines.
        int trimIndex;
        if (glueTrimIndex != -1 && functionTrimIndex != -1)
            trimIndex = std::min(functionTrimIndex, glueTrimIndex);
        else if (glueTrimIndex != -1)
            trimIndex = glueTrimIndex;
        else
            trimIndex = functionTrimIndex;
        if (trimIndex != -1) {
            // While trimming is pending, newlines are dropped and plain spaces are kept. The first
            // visible text ends the trimming.
            if (item.IsNewline())
                include = false;
            else if (item.IsNonWhitespace()) {
                if (glueTrimIndex > -1) RemoveExistingGlue();
                if (functionTrimIndex > -1) {
                    auto& frames = CurThread().frames;
                    // Directly nested functions may all still be waiting for their first visible
                    // text, and this text serves for all of them. The walk stops at the first
                    // frame that is not a function.
                    for (int i = static_cast<int>(frames.size()) - 1; i >= 0; --i) {
                        if (frames[i].type == FrameType::Function)
                            frames[i].functionStartInOutputStream = -1;
                        else
                            break;
                    }
                }
            }
        } else if (item.IsNewline()) {
            // Drops newlines that would open the output or double an existing one.
            if (OutputEndsInNewline() || !OutputContainsContent()) include = false;
        }
    }
    if (include) {
        // This count is what InStringEvaluation reads, so it must change together with the stream.
        if (item.kind == OutItem::BeginString) ++flow_.openStrings;
        out.push_back(std::move(item));
        OutputDirty();
    }
}

void StoryImpl::TrimNewlinesFromOutput() {
    auto& out = flow_.output;
    // Ends up as the earliest newline in the trailing white space; visible text and string or tag
    // marks end the search. From {"Hi", " ", "\n", " "} the last two items go, and the space
    // before the newline stays.
    int removeFrom = -1;
    for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
        const OutItem& o = out[i];
        bool isCommand = o.kind == OutItem::BeginString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag;
        if (isCommand || o.IsNonWhitespace()) break;
        if (o.IsNewline()) removeFrom = i;
    }
    if (removeFrom >= 0) {
        OutputTouched(removeFrom);
        // Compacts in place: text from here on is dropped, while other kinds, such as glue, keep
        // their order.
        size_t w = removeFrom;
        for (size_t i = removeFrom; i < out.size(); ++i)
            if (out[i].kind != OutItem::Text) out[w++] = std::move(out[i]);
        out.resize(w);
    }
    OutputDirty();
}

void StoryImpl::RemoveExistingGlue() {
    auto& out = flow_.output;
    // Going backwards, an erase shifts only items that were already visited, so the index stays
    // right.
    for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
        if (out[i].kind == OutItem::Glue) {
            out.erase(out.begin() + i);
            OutputTouched(i);
        } else if (out[i].kind == OutItem::BeginString || out[i].kind == OutItem::BeginTag ||
                   out[i].kind == OutItem::EndTag)
            break;
    }
    OutputDirty();
}

// Spaces and glue after the newline don't hide it; visible text or a string or tag mark does.
bool StoryImpl::OutputEndsInNewline() const {
    const auto& out = flow_.output;
    for (int i = static_cast<int>(out.size()) - 1; i >= 0; --i) {
        const OutItem& o = out[i];
        if (o.kind == OutItem::BeginString || o.kind == OutItem::BeginTag || o.kind == OutItem::EndTag) break;
        if (o.kind == OutItem::Text) {
            if (o.IsNewline()) return true;
            if (o.IsNonWhitespace()) break;
        }
    }
    return false;
}

bool StoryImpl::OutputContainsContent() const {
    // Any text item counts, even one made only of spaces.
    for (const OutItem& o : flow_.output)
        if (o.kind == OutItem::Text) return true;
    return false;
}

bool StoryImpl::InStringEvaluation() const { return flow_.openStrings > 0; }

void StoryImpl::TrimWhitespaceFromFunctionEnd() {
    auto& out = flow_.output;
    int start = CurFrame().functionStartInOutputStream;
    // A start of -1 means no limit is in force, for example because visible text has cleared it.
    // Scanning down to 0 is then fine, since the loop stops at the first visible text. Items that
    // are not text are stepped over and kept.
    if (start == -1) start = 0;
    for (int i = static_cast<int>(out.size()) - 1; i >= start; --i) {
        const OutItem& o = out[i];
        if (o.kind != OutItem::Text) continue;
        if (o.IsNewline() || o.IsInlineWhitespace()) {
            out.erase(out.begin() + i);
            OutputTouched(i);
        } else
            break;
    }
}

// Builds the cleaned text incrementally. marks[i] holds the cleaning state just before item i,
// including the text length at that point. If five items were built and item 3 changed, the text
// is cut back to the length in marks[3] and only items from 3 on are run again.
void StoryImpl::ComputeText() {
    const auto& out = flow_.output;
    TextBuild& t = text_;
    // Usually the output only grew since the last time: carry on from there, or from the
    // first item that changed.
    size_t from = std::min(t.upTo, outputTouchedFrom_);
    // A resume point beyond the stream or the saved marks can't be used, so everything is rebuilt
    // from the first item.
    if (from > out.size() || from > t.marks.size()) from = 0;
    if (from < t.upTo) {
        t.clean = from < t.marks.size() ? t.marks[from] : TextCleanState();
        t.text.resize(t.clean.length);
    }
    // Marks past the resume point are stale. The loop adds one per item, which keeps marks and
    // items aligned.
    t.marks.resize(from);
    for (size_t i = from; i < out.size(); ++i) {
        t.marks.push_back(t.clean);
        const OutItem& o = out[i];
        if (o.kind == OutItem::Text) {
            if (!t.clean.inTag) AppendClean(t.text, t.clean, o.text);
        } else if (o.kind == OutItem::BeginTag)
            t.clean.inTag = true;
        else if (o.kind == OutItem::EndTag)
            t.clean.inTag = false;
    }
    t.upTo = out.size();
    // The largest value stands for no change, so the next call resumes at upTo unless an item is
    // touched before then.
    outputTouchedFrom_ = SIZE_MAX;
    textDirty_ = false;
}

void StoryImpl::ComputeTags() {
    currentTags_.clear();
    bool inTag = false;
    std::string sb;
    for (const OutItem& o : flow_.output) {
        if (o.kind == OutItem::BeginTag) {
            // A new tag that begins before the last one ended closes it, so its text isn't merged
            // into the new one.
            if (inTag && !sb.empty()) {
                currentTags_.push_back(CleanOutputWhitespace(sb));
                sb.clear();
            }
            inTag = true;
        } else if (o.kind == OutItem::EndTag) {
            if (!sb.empty()) {
                currentTags_.push_back(CleanOutputWhitespace(sb));
                sb.clear();
            }
            inTag = false;
        } else if (inTag) {
            if (o.kind == OutItem::Text) sb.append(o.text);
        } else if (o.kind == OutItem::LegacyTag && !o.text.empty()) {
            // Taken over without white space cleaning, and only outside a begin and end pair.
            currentTags_.emplace_back(o.text);
        }
    }
    // A tag still open at the end of the output is reported with the text it has so far.
    if (!sb.empty()) currentTags_.push_back(CleanOutputWhitespace(sb));
    tagsDirty_ = false;
}

const std::string& StoryImpl::CurrentText() {
    if (textDirty_) ComputeText();
    return text_.text;
}

const std::vector<std::string>& StoryImpl::CurrentTags() {
    if (tagsDirty_) ComputeTags();
    return currentTags_;
}

const std::vector<Choice>& StoryImpl::CurrentChoices() {
    if (choicesDirty_) {
        publicChoices_.clear();
        for (const ChoiceRecord& c : flow_.choices) {
            if (c.invisibleDefault) continue;
            Choice pc;
            pc.Text = c.text;
            // Counts only visible choices: with records visible, invisible, visible, the indexes
            // are 0 and 1. ChooseChoiceIndex must skip the same records to find the right one.
            pc.Index = static_cast<int>(publicChoices_.size());
            pc.Tags = c.tags;
            pc.PathStringOnChoice = story_->PathOf(c.target);
            publicChoices_.push_back(std::move(pc));
        }
        choicesDirty_ = false;
    }
    return publicChoices_;
}

void StoryImpl::ChooseChoiceIndex(int index) {
    const auto& choices = CurrentChoices();
    if (index < 0 || index >= static_cast<int>(choices.size()))
        throw StoryError("choice out of range: " + std::to_string(index) + " (there are " +
                         std::to_string(choices.size()) + " choices)");
    int seen = -1;
    for (ChoiceRecord& c : flow_.choices) {
        if (c.invisibleDefault) continue;
        if (++seen == index) {
            // The thread is moved out of its record and becomes the only one left, so the story
            // goes on with the frames saved in the choice. The target is read before ChoosePath
            // runs, since c refers into the choices of the flow.
            Thread t = std::move(c.thread);
            Container* target = c.target;
            flow_.threads.clear();
            flow_.threads.push_back(std::move(t));
            ChoosePath({target, 0}, true);
            return;
        }
    }
}

void StoryImpl::ChoosePathString(std::string_view path, bool resetCallstack, std::vector<Value> args) {
    // The path is looked up before any state changes, so an exception from the lookup leaves the
    // call stack as it was.
    Pointer p = PointerAtPath(path);
    if (resetCallstack)
        ResetCallstack();
    else if (CurFrame().type == FrameType::Function)
        throw StoryError("Story was running a function when you called ChoosePathString(" + std::string(path) + ")");
    // Pushed in order, which leaves the last argument on top of the stack.
    for (Value& a : args) Push(std::move(a));
    ChoosePath(p, true);
}

std::vector<std::string> StoryImpl::TagsAtStartOf(std::string_view path) {
    // An empty path means the root. The loop below then goes down through containers that come
    // first in their parent, because leading tags may be nested there.
    Container* c = path.empty() ? story_->root : story_->ResolveContainer(path);
    if (!c) throw StoryError("Content at path not found: " + std::string(path));
    while (!c->content.empty() && c->content[0].op == Op::SubContainer) c = story_->ContainerOf(c->content[0]);
    std::vector<std::string> tags;
    bool inTag = false;
    // Reads the stored content without running the story, so a tag may hold only plain text. The
    // first node that is neither a tag nor inside one ends the scan, and tags after it are not
    // reported.
    for (const Node& n : c->content) {
        if (n.op == Op::Command && static_cast<Cmd>(n.sub) == Cmd::BeginTag)
            inTag = true;
        else if (n.op == Op::Command && static_cast<Cmd>(n.sub) == Cmd::EndTag)
            inTag = false;
        else if (inTag) {
            if (n.op == Op::Text)
                tags.emplace_back(story_->TextOf(n));
            else
                throw StoryError(
                    "Tag contained non-text content. Only plain text is allowed when using globalTags or "
                    "TagsAtContentAtPath. If you want to evaluate dynamic content, you need to use story.Continue().");
        } else if (n.op == Op::LegacyTag) {
            tags.emplace_back(story_->TextOf(n));
        } else
            break;
    }
    return tags;
}

}  // namespace ink
