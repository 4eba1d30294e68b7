// Speed of the ink runtime on whole stories: load, long playthroughs, state
// save and restore. bench/ink/run.sh runs it next to bench.js (inkjs).
//
//   ink_bench [benchmark flags] NAME=STORY.json ...   the benchmarks, per story
//   ink_bench --playthrough STORY.json [LINES]        one playthrough (peak memory)
//   ink_bench --transcript STORY.json LINES           what the policy plays
#include <benchmark/benchmark.h>

#include <sched.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "policy.h"

namespace {

using namespace inkbench;

// Throws when the file can't be opened, which main reports with exit code 1. Binary mode keeps the
// bytes as they are on disk, so the "bytes" counter matches the file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets the same seed as Restart does, so a newly built story and a restarted one draw the same
// random numbers.
ink::Story StartStory(const std::string& compiled) {
    ink::Story story(compiled);
    story.SetRandomSeed(STORY_SEED);
    return story;
}

// Each iteration builds a story from text already in memory and destroys it again; reading the
// file is not in the time.
void Load(benchmark::State& state, const std::string& compiled) {
    for (auto _ : state) {
        ink::Story story(compiled);
        benchmark::DoNotOptimize(story.CanContinue());
    }
    state.counters["bytes"] = static_cast<double>(compiled.size());
}

// Rates over wall-clock time, as bench.js measures them: the fastest of
// PLAYTHROUGHS playthroughs (and PLAYTHROUGH_SECONDS of them), each the same 200,000 lines.
void Playthrough(benchmark::State& state, const std::string& compiled) {
    ink::Story story = StartStory(compiled);
    double bestSeconds = 0;
    Progress best;
    int playthroughs = 0;
    // main registers this with Iterations(1), so this loop runs once and the inner one does the
    // repeating. The time column therefore covers all the playthroughs, while the rates come from
    // the fastest alone.
    for (auto _ : state)
        for (double spent = 0; playthroughs < PLAYTHROUGHS || spent < PLAYTHROUGH_SECONDS; ++playthroughs) {
            // Policy and progress start afresh each time; a policy carried over would go on from
            // its last state and pick other choices, and the times could not be compared.
            ChoicePolicy policy;
            Progress run;
            NoSink sink;
            // Done before the clock starts, so resetting the story is not counted. Restarts that
            // Play makes along the way are.
            Restart(story);
            const auto start = std::chrono::steady_clock::now();
            timespec cpu0{}, cpu1{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
            Play(story, policy, run, UntilLines(PLAYTHROUGH_LINES), sink);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            spent += seconds;
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
            const double cpu = (cpu1.tv_sec - cpu0.tv_sec) + (cpu1.tv_nsec - cpu0.tv_nsec) * 1e-9;
            // With this variable set, each playthrough also reports lines per CPU second; a
            // wall-clock rate well below it means the thread was kept waiting.
            if (std::getenv("INK_BENCH_EACH"))
                std::fprintf(stderr, "playthrough %d: %.0f lines/s %.0f cpu on %d\n", playthroughs, run.Lines / seconds,
                             run.Lines / cpu, sched_getcpu());
            // bestSeconds starts at 0, which no time can beat, so the first playthrough is taken
            // unconditionally.
            if (playthroughs == 0 || seconds < bestSeconds) {
                bestSeconds = seconds;
                best = run;
            }
        }
    state.counters["lines_per_s"] = static_cast<double>(best.Lines) / bestSeconds;
    state.counters["choices_per_s"] = static_cast<double>(best.Choices) / bestSeconds;
    state.counters["restarts"] = static_cast<double>(best.Restarts);
    state.counters["playthroughs"] = playthroughs;
}

// A story mid-way: at the choice point after SAVE_AFTER_CHOICES choices.
ink::Story MidStory(const std::string& compiled) {
    ink::Story story = StartStory(compiled);
    ChoicePolicy policy;
    Progress progress;
    NoSink sink;
    // Play stops only where choices are on offer, so after the 30th choice the text that follows
    // it is still played. Choices are counted across restarts, so a story with fewer than 30
    // starts over and goes on counting.
    Play(story, policy, progress, UntilChoicePoint(SAVE_AFTER_CHOICES), sink);
    return story;
}

void Save(benchmark::State& state, const std::string& compiled) {
    ink::Story story = MidStory(compiled);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string saved = story.StateToJson();
        bytes = saved.size();
        benchmark::DoNotOptimize(saved.data());
    }
    state.counters["state_bytes"] = static_cast<double>(bytes);
}

void Restore(benchmark::State& state, const std::string& compiled) {
    ink::Story story = MidStory(compiled);
    const std::string saved = story.StateToJson();
    for (auto _ : state) {
        // The same snapshot is loaded into the same story every time, so building a story is not
        // part of the figure.
        story.LoadStateJson(saved);
        benchmark::DoNotOptimize(story.CanContinue());
    }
    state.counters["state_bytes"] = static_cast<double>(saved.size());
}

// Writes one event a line: L for text, C for a choice index, R for a restart. One trailing newline
// is dropped from the text because Line adds its own.
struct PrintSink {
    void Line(const std::string& text) {
        std::string_view t = text;
        if (!t.empty() && t.back() == '\n') t.remove_suffix(1);
        std::cout << "L " << t << '\n';
    }
    void Choice(int index) { std::cout << "C " << index << '\n'; }
    void Restart(bool error) { std::cout << (error ? "R error\n" : "R end\n"); }
};

// The sink is a template argument of Play, hence the two calls. The summary goes to stderr,
// leaving stdout to the transcript.
int RunPlaythrough(const std::string& path, long lines, bool print) {
    ink::Story story = StartStory(ReadFile(path));
    ChoicePolicy policy;
    Progress progress;
    if (print) {
        PrintSink sink;
        Play(story, policy, progress, UntilLines(lines), sink);
    } else {
        NoSink sink;
        Play(story, policy, progress, UntilLines(lines), sink);
    }
    std::cout.flush();
    std::fprintf(stderr, "%ld lines, %ld choices, %ld restarts\n", progress.Lines, progress.Choices, progress.Restarts);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Checked before benchmark::Initialize, so these two modes never reach the benchmark
        // library's flag parsing.
        if (argc >= 3 && (std::string(argv[1]) == "--playthrough" || std::string(argv[1]) == "--transcript")) {
            const bool transcript = std::string(argv[1]) == "--transcript";
            // atol gives 0 for text that is not a number, and UntilLines(0) holds at once, so
            // nothing is played.
            const long lines = argc >= 4 ? std::atol(argv[3]) : PLAYTHROUGH_LINES;
            return RunPlaythrough(argv[2], lines, transcript);
        }
        // Removes the flags it recognises from argv, so the loop below sees what is left as
        // stories.
        benchmark::Initialize(&argc, argv);
        std::vector<std::pair<std::string, std::string>> stories;
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            // Splits at the first '=': "a=b=c.json" gives the name "a" and the path "b=c.json". An
            // empty name is refused.
            const auto eq = arg.find('=');
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "usage: ink_bench [benchmark flags] NAME=STORY.json ...\n");
                return 2;
            }
            stories.emplace_back(arg.substr(0, eq), ReadFile(arg.substr(eq + 1)));
        }
        for (const auto& [name, compiled] : stories) {
            benchmark::RegisterBenchmark(("load/" + name).c_str(), Load, compiled)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("playthrough/" + name).c_str(), Playthrough, compiled)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("save/" + name).c_str(), Save, compiled)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("restore/" + name).c_str(), Restore, compiled)->Unit(benchmark::kMicrosecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ink_bench: %s\n", e.what());
        return 1;
    }
}
