#!/usr/bin/env node
// Reference player: plays a compiled ink story on inkjs with the same command
// line and the same machine output as our own build/bin/ink-play, so the two
// transcripts can be compared line by line.
//
//   node ref-play.js [--jsonl] [--choices I,J,K] [--max-choices N] [--seed S]
//                    [--roundtrip] STORY.json
//
// --jsonl prints one JSON object per line:
//   {"text": T, "tags": [...]}   one per Continue() step, T without its trailing newline
//   {"choices": [C0, C1, ...]}   at a choice point (choice texts)
//   {"chose": i}                 the choice taken
//   {"end": true}                nothing left to continue or choose
//   {"stopped": "max-choices"}   after N choices, at the next choice point
//   {"error": MESSAGE}           a story error in place of that step; exit 1
// Exit 2 with one line on stderr for bad arguments or an unusable story file.
// --roundtrip saves the state at every choice point, loads it into a fresh
// story and goes on with that one; the transcript must not change.
'use strict';

const fs = require('fs');
const { Story } = require('inkjs');

const DEFAULT_MAX_CHOICES = 500;
const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;

class UsageError extends Error {}

// Whole decimal integer in [min, max], or null.
function parseIntStrict(text, min, max) {
  if (!/^[+-]?[0-9]+$/.test(text)) return null;
  const n = Number(text);
  if (!Number.isSafeInteger(n) || n < min || n > max) return null;
  return n;
}

function parseArgs(argv) {
  const opts = { jsonl: false, choices: [], maxChoices: DEFAULT_MAX_CHOICES, seed: 0, roundtrip: false, story: null };
  const valueOf = (i, flag) => {
    if (i + 1 >= argv.length) throw new UsageError(`${flag} needs a value`);
    return argv[i + 1];
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--jsonl') {
      opts.jsonl = true;
    } else if (a === '--roundtrip') {
      opts.roundtrip = true;
    } else if (a === '--choices') {
      const v = valueOf(i++, a);
      opts.choices = v === '' ? [] : v.split(',').map((s) => {
        const n = parseIntStrict(s.trim(), 0, INT32_MAX);
        if (n === null) throw new UsageError(`--choices: '${s}' is not a choice index`);
        return n;
      });
    } else if (a === '--max-choices') {
      const v = valueOf(i++, a);
      const n = parseIntStrict(v, 0, INT32_MAX);
      if (n === null) throw new UsageError(`--max-choices: '${v}' is not a count`);
      opts.maxChoices = n;
    } else if (a === '--seed') {
      const v = valueOf(i++, a);
      const n = parseIntStrict(v, INT32_MIN, INT32_MAX);
      if (n === null) throw new UsageError(`--seed: '${v}' is not an integer`);
      opts.seed = n;
    } else if (a.startsWith('-') && a !== '-') {
      throw new UsageError(`unknown option ${a}`);
    } else {
      if (opts.story !== null) throw new UsageError(`more than one story file given (${opts.story}, ${a})`);
      opts.story = a;
    }
  }
  if (opts.story === null) throw new UsageError('no story file given');
  return opts;
}

const oneLine = (s) => String(s).replace(/\s*\n\s*/g, ' ').trim();

// A story ready to play: fallbacks stand in for unbound externals, errors are
// collected instead of thrown.
function makeStory(compiledText, seed) {
  const story = new Story(compiledText);
  story.allowExternalFunctionFallbacks = true;
  story.__errors = [];
  story.onError = (message, type) => {
    // ErrorType.Error is 2; warnings (1) and author messages (0) don't stop play.
    if (type === 2) story.__errors.push(message);
    else process.stderr.write(`ink warning: ${oneLine(message)}\n`);
  };
  if (seed !== undefined) story.state.storySeed = seed;
  return story;
}

function loadStoryText(file) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (e) {
    throw new UsageError(`cannot read ${file}: ${e.code || e.message}`);
  }
  return text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
}

// Plays the story in machine mode, handing each output line (a JSON text
// without newline) to emit. Returns the exit code. Throws UsageError when the
// story cannot be loaded.
function playJsonl(compiledText, opts, emit) {
  let story;
  try {
    story = makeStory(compiledText, opts.seed);
  } catch (e) {
    throw new UsageError(`invalid story: ${oneLine(e.message)}`);
  }
  const out = (obj) => emit(JSON.stringify(obj));
  const fail = (message) => { out({ error: oneLine(message) || 'story error' }); return 1; };
  let taken = 0;
  for (;;) {
    while (story.canContinue) {
      let text;
      try {
        text = story.Continue();
      } catch (e) {
        return fail(e.message);
      }
      if (story.__errors.length) return fail(story.__errors[0]);
      if (text.endsWith('\n')) text = text.slice(0, -1);
      out({ text, tags: story.currentTags ? story.currentTags.slice() : [] });
    }
    if (story.currentChoices.length === 0) {
      out({ end: true });
      return 0;
    }
    if (opts.roundtrip) {
      try {
        const saved = story.state.ToJson();
        const fresh = makeStory(compiledText);
        fresh.state.LoadJson(saved);
        story = fresh;
      } catch (e) {
        return fail(`state round trip failed: ${e.message}`);
      }
    }
    const choices = story.currentChoices;
    out({ choices: choices.map((c) => c.text) });
    if (taken >= opts.maxChoices) {
      out({ stopped: 'max-choices' });
      return 0;
    }
    const index = taken < opts.choices.length ? opts.choices[taken] : 0;
    if (index >= choices.length) {
      return fail(`choice index ${index} out of range (${choices.length} choices)`);
    }
    out({ chose: index });
    try {
      story.ChooseChoiceIndex(index);
    } catch (e) {
      return fail(e.message);
    }
    ++taken;
  }
}

// Reads one line from stdin synchronously; null at end of input.
function readLineSync() {
  const buf = Buffer.alloc(1);
  let bytes = [];
  for (;;) {
    let n;
    try {
      n = fs.readSync(0, buf, 0, 1, null);
    } catch (e) {
      if (e.code === 'EAGAIN') continue;
      if (e.code === 'EOF') n = 0;
      else throw e;
    }
    if (n === 0) return bytes.length ? Buffer.from(bytes).toString('utf8') : null;
    if (buf[0] === 10) return Buffer.from(bytes).toString('utf8');
    bytes.push(buf[0]);
  }
}

function playInteractive(compiledText, opts) {
  let story;
  try {
    story = makeStory(compiledText, opts.seed);
  } catch (e) {
    throw new UsageError(`invalid story: ${oneLine(e.message)}`);
  }
  for (;;) {
    while (story.canContinue) {
      let text;
      try {
        text = story.Continue();
      } catch (e) {
        story.__errors.push(e.message);
      }
      if (story.__errors.length) {
        process.stdout.write(`Story error: ${oneLine(story.__errors[0])}\n`);
        return 1;
      }
      process.stdout.write(text);
      if (story.currentTags.length) process.stdout.write(`  # ${story.currentTags.join(' # ')}\n`);
    }
    const choices = story.currentChoices;
    if (choices.length === 0) return 0;
    process.stdout.write('\n');
    choices.forEach((c, i) => process.stdout.write(`${i + 1}: ${c.text}\n`));
    for (;;) {
      process.stdout.write('?> ');
      const line = readLineSync();
      if (line === null) return 0;
      const n = parseIntStrict(line.trim(), 1, choices.length);
      if (n !== null) {
        story.ChooseChoiceIndex(n - 1);
        break;
      }
      process.stdout.write(`Type a number from 1 to ${choices.length}.\n`);
    }
  }
}

function main(argv) {
  try {
    const opts = parseArgs(argv);
    const text = loadStoryText(opts.story);
    if (!opts.jsonl) return playInteractive(text, opts);
    const lines = [];
    const code = playJsonl(text, opts, (line) => lines.push(line));
    process.stdout.write(lines.length ? lines.join('\n') + '\n' : '');
    return code;
  } catch (e) {
    if (!(e instanceof UsageError)) throw e;
    process.stderr.write(`ref-play: ${e.message}\n`);
    return 2;
  }
}

module.exports = { parseArgs, playJsonl, loadStoryText, makeStory, UsageError };

if (require.main === module) {
  process.exitCode = main(process.argv.slice(2));
}
