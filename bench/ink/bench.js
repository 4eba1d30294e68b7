#!/usr/bin/env node
// The same measurements as ink_bench, on inkjs: the same playthrough policy
// (policy.h), the same save point, the same story seed.
//
//   node bench.js STORY.json                   JSON figures on stdout
//   node bench.js --playthrough STORY.json [LINES]
//   node bench.js --transcript STORY.json LINES
'use strict';

const fs = require('fs');
const { Story } = require('inkjs');

const STORY_SEED = 1;
const POLICY_SEED = 12345;
const PLAYTHROUGH_LINES = 200000;
// The fastest of this many playthroughs, and of this many seconds of them,
// counts, as in ink_bench (policy.h).
const PLAYTHROUGHS = 5;
const PLAYTHROUGH_SECONDS = 5;
const SAVE_AFTER_CHOICES = 30;
const MAX_FRUITLESS_RESTARTS = 100;

class ChoicePolicy {
  constructor(seed = POLICY_SEED) { this.state = seed >>> 0; }
  pick(count) {
    this.state = (Math.imul(this.state, 1664525) + 1013904223) >>> 0;
    return (this.state >>> 16) % count;
  }
}

function readStory(path) {
  const text = fs.readFileSync(path, 'utf8');
  return text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
}

function prepare(story) {
  story.allowExternalFunctionFallbacks = true;
  story.__failed = false;
  story.onError = (message, type) => { if (type === 2) story.__failed = true; };
  story.state.storySeed = STORY_SEED;
  return story;
}

function startStory(compiled) { return prepare(new Story(compiled)); }

function restart(story) {
  story.ResetState();
  story.state.storySeed = STORY_SEED;
  story.__failed = false;
}

const noSink = { line() {}, choice() {}, restart() {} };

function play(story, policy, progress, stop, sink) {
  let fruitless = 0;
  while (!stop(progress, story)) {
    if (story.canContinue) {
      let text = '';
      let failed = false;
      try {
        text = story.Continue();
      } catch (e) {
        failed = true;
      }
      if (failed || story.__failed) {
        progress.errors++;
        progress.restarts++;
        sink.restart(true);
        restart(story);
        if (++fruitless > MAX_FRUITLESS_RESTARTS) throw new Error('the story fails at every start');
        continue;
      }
      fruitless = 0;
      progress.lines++;
      sink.line(text);
    } else if (story.currentChoices.length > 0) {
      const index = policy.pick(story.currentChoices.length);
      sink.choice(index);
      story.ChooseChoiceIndex(index);
      progress.choices++;
    } else {
      progress.restarts++;
      sink.restart(false);
      restart(story);
      if (++fruitless > MAX_FRUITLESS_RESTARTS) throw new Error('the story ends at every start');
    }
  }
}

const newProgress = () => ({ lines: 0, choices: 0, restarts: 0, errors: 0 });
const untilLines = (n) => (p) => p.lines >= n;
const untilChoicePoint = (n) => (p, s) => p.choices >= n && !s.canContinue && s.currentChoices.length > 0;

function midStory(compiled) {
  const story = startStory(compiled);
  play(story, new ChoicePolicy(), newProgress(), untilChoicePoint(SAVE_AFTER_CHOICES), noSink);
  return story;
}

const now = () => Number(process.hrtime.bigint()) / 1e9;

// Mean seconds per call of fn, over at least minSeconds and minRuns, after warm-up runs.
function timePerCall(fn, { warmup = 3, minRuns = 5, minSeconds = 0.5 } = {}) {
  for (let i = 0; i < warmup; ++i) fn();
  let runs = 0;
  const start = now();
  let elapsed = 0;
  do {
    fn();
    ++runs;
    elapsed = now() - start;
  } while (runs < minRuns || elapsed < minSeconds);
  return elapsed / runs;
}

function measure(path) {
  const compiled = readStory(path);
  const load = timePerCall(() => new Story(compiled), { warmup: 2, minRuns: 5, minSeconds: 1 });

  // Warm the JIT with a short run, then the measured playthroughs.
  const story = startStory(compiled);
  play(story, new ChoicePolicy(), newProgress(), untilLines(20000), noSink);
  restart(story);
  let progress = null;
  let seconds = Infinity;
  for (let k = 0, spent = 0; k < PLAYTHROUGHS || spent < PLAYTHROUGH_SECONDS; ++k) {
    restart(story);
    const run = newProgress();
    const t0 = now();
    play(story, new ChoicePolicy(), run, untilLines(PLAYTHROUGH_LINES), noSink);
    const elapsed = now() - t0;
    spent += elapsed;
    if (process.env.INK_BENCH_EACH) process.stderr.write(`playthrough ${k}: ${Math.round(run.lines / elapsed)} lines/s\n`);
    if (elapsed < seconds) {
      seconds = elapsed;
      progress = run;
    }
  }

  const mid = midStory(compiled);
  let saved = '';
  const save = timePerCall(() => { saved = mid.state.ToJson(); }, { warmup: 200, minRuns: 1000, minSeconds: 0.5 });
  const restore = timePerCall(() => mid.state.LoadJson(saved), { warmup: 200, minRuns: 1000, minSeconds: 0.5 });

  return {
    story: path,
    load_ms: load * 1e3,
    lines_per_s: progress.lines / seconds,
    choices_per_s: progress.choices / seconds,
    restarts: progress.restarts,
    save_us: save * 1e6,
    restore_us: restore * 1e6,
    state_bytes: Buffer.byteLength(saved, 'utf8'),
  };
}

function runPlaythrough(path, lines, print) {
  const story = startStory(readStory(path));
  const progress = newProgress();
  const out = [];
  const sink = print
    ? {
        line(t) { out.push('L ' + (t.endsWith('\n') ? t.slice(0, -1) : t)); },
        choice(i) { out.push('C ' + i); },
        restart(error) { out.push(error ? 'R error' : 'R end'); },
      }
    : noSink;
  play(story, new ChoicePolicy(), progress, untilLines(lines), sink);
  if (print) process.stdout.write(out.join('\n') + '\n');
  process.stderr.write(`${progress.lines} lines, ${progress.choices} choices, ${progress.restarts} restarts\n`);
}

function main(argv) {
  if (argv[0] === '--playthrough' || argv[0] === '--transcript') {
    const lines = argv[2] ? Number(argv[2]) : PLAYTHROUGH_LINES;
    runPlaythrough(argv[1], lines, argv[0] === '--transcript');
    return 0;
  }
  if (argv.length !== 1) {
    process.stderr.write('usage: node bench.js STORY.json | --playthrough STORY.json [LINES] | --transcript STORY.json LINES\n');
    return 2;
  }
  process.stdout.write(JSON.stringify(measure(argv[0])) + '\n');
  return 0;
}

process.exitCode = main(process.argv.slice(2));
