#!/usr/bin/env node
// Differential check of our ink player against the reference runtime.
//
//   node compare.js --player INK_PLAY [--roundtrip] [--ink SOURCE.ink]
//                   [--skip-if-missing] STORY.json [-- EXTRA ARGS...]
//       Plays STORY.json with `INK_PLAY --jsonl ARGS` and with the reference
//       player (in this process, on inkjs) and fails with a readable diff when
//       the transcripts or exit codes differ. With --ink, the player arguments
//       come from line K (--run K, default 1) of SOURCE.args if present (one
//       run per line) and, when SOURCE.expected.jsonl exists, that committed
//       transcript is the reference instead of inkjs.
//       --roundtrip passes --roundtrip to INK_PLAY only: its save/restore run
//       must equal the reference's uninterrupted run; --roundtrip-lines
//       passes --roundtrip-lines, which saves and restores after every line too. Error lines must come
//       at the same step; against inkjs any error line matches any other (the
//       runtimes word them differently), while an error a committed
//       transcript writes out ({"error":"divide by zero"}) must be named in
//       ours: its text must be part of our message. {"error":""} matches any.
//
//   node compare.js --player INK_PLAY --expect-load-failure [--problem TEXT] STORY.json
//       The story file is unusable: INK_PLAY must exit 2, print nothing on
//       stdout and exactly one line on stderr, which names the problem TEXT.
//
// Exit 0 on success, 1 on a mismatch, 77 (ctest's skip) for --skip-if-missing.
'use strict';

const fs = require('fs');
const { spawnSync } = require('child_process');
const ref = require('./ref-play.js');

const TIMEOUT_MS = 60000;
const CONTEXT_LINES = 3;
const SKIP = 77;

function die(message) {
  process.stderr.write(`compare: ${message}\n`);
  process.exit(2);
}

function parseOwnArgs(argv) {
  const opts = { player: null, roundtrip: false, ink: null, run: 1, story: null, extra: [], skipIfMissing: false, expectLoadFailure: false };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (a === '--') { opts.extra = argv.slice(i + 1); break; }
    if (a === '--player') opts.player = argv[++i];
    else if (a === '--ink') opts.ink = argv[++i];
    else if (a === '--run') opts.run = Number(argv[++i]);
    else if (a === '--roundtrip') opts.roundtrip = true;
    else if (a === '--roundtrip-lines') opts.roundtrip = opts.roundtripLines = true;
    else if (a === '--skip-if-missing') opts.skipIfMissing = true;
    else if (a === '--expect-load-failure') opts.expectLoadFailure = true;
    else if (a === '--problem') opts.problem = argv[++i];
    else if (a.startsWith('--')) die(`unknown option ${a}`);
    else opts.story = a;
  }
  if (!opts.player || !opts.story) die('usage: compare.js --player INK_PLAY [options] STORY.json [-- ARGS]');
  return opts;
}

// The words of run K (1-based) of a sidecar .args file: one run per line,
// '#' starts a comment, blank lines don't count.
function readArgsFile(file, run) {
  if (!fs.existsSync(file)) return [];
  const runs = fs.readFileSync(file, 'utf8')
    .split('\n')
    .map((l) => l.replace(/#.*/, '').trim())
    .filter((l) => l !== '');
  if (runs.length === 0) return [];
  if (!(run >= 1 && run <= runs.length)) die(`${file} has no run ${run}`);
  return runs[run - 1].split(/\s+/);
}

function runPlayer(player, args) {
  const r = spawnSync(player, args, { encoding: 'utf8', timeout: TIMEOUT_MS, maxBuffer: 256 * 1024 * 1024 });
  if (r.error) {
    if (r.error.code === 'ETIMEDOUT') return { status: null, signal: 'timeout', stdout: r.stdout || '', stderr: r.stderr || '' };
    die(`cannot run ${player}: ${r.error.message}`);
  }
  return { status: r.status, signal: r.signal, stdout: r.stdout, stderr: r.stderr };
}

function splitLines(text) {
  const lines = text.split('\n');
  if (lines.length && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// Canonical form of one transcript line, so that spacing and key order don't
// matter and any error message matches any other.
function canonical(line) {
  let v;
  try {
    v = JSON.parse(line);
  } catch (e) {
    return { key: `<not JSON> ${line}`, bad: true };
  }
  if (v && typeof v === 'object' && !Array.isArray(v) && 'error' in v) {
    return { key: '{"error":…}', error: String(v.error) };
  }
  return { key: stableStringify(v) };
}

function stableStringify(v) {
  if (Array.isArray(v)) return `[${v.map(stableStringify).join(',')}]`;
  if (v && typeof v === 'object') {
    return `{${Object.keys(v).sort().map((k) => `${JSON.stringify(k)}:${stableStringify(v[k])}`).join(',')}}`;
  }
  return JSON.stringify(v);
}

function exitCodeOfTranscript(lines) {
  const last = lines.length ? canonical(lines[lines.length - 1]).key : '';
  return last === '{"error":…}' ? 1 : 0;
}

function describeExit(r) {
  if (r.signal === 'timeout') return `no exit within ${TIMEOUT_MS / 1000} s (killed)`;
  if (r.signal) return `killed by ${r.signal}`;
  return `exit ${r.status}`;
}

function tail(text, n) {
  const lines = splitLines(text);
  return lines.slice(Math.max(0, lines.length - n)).join('\n');
}

function report(title, ours, theirs, at, oursRun, refName) {
  const out = [];
  out.push(`FAIL: ${title}`);
  const from = Math.max(0, at - CONTEXT_LINES);
  const to = Math.min(Math.max(ours.length, theirs.length), at + CONTEXT_LINES + 1);
  out.push(`  line  ${refName} | ink-play`);
  for (let i = from; i < to; ++i) {
    const mark = i === at ? '>>' : '  ';
    out.push(`${mark} ${String(i + 1).padStart(4)} ref: ${i < theirs.length ? theirs[i] : '(none)'}`);
    out.push(`${mark} ${String(i + 1).padStart(4)} got: ${i < ours.length ? ours[i] : '(none)'}`);
  }
  out.push(`ink-play: ${describeExit(oursRun)}`);
  if (oursRun.stderr.trim()) out.push(`ink-play stderr (last lines):\n${tail(oursRun.stderr, 20)}`);
  process.stdout.write(out.join('\n') + '\n');
}

function compareTranscripts(opts) {
  let playerArgs = [...opts.extra];
  let expectedFile = null;
  if (opts.ink) {
    const base = opts.ink.replace(/\.ink$/, '');
    playerArgs = [...readArgsFile(`${base}.args`, opts.run), ...playerArgs];
    if (fs.existsSync(`${base}.expected.jsonl`)) expectedFile = `${base}.expected.jsonl`;
  }

  // The reference transcript.
  let theirs;
  let theirCode;
  let refName;
  if (expectedFile) {
    theirs = splitLines(fs.readFileSync(expectedFile, 'utf8'));
    theirCode = exitCodeOfTranscript(theirs);
    refName = 'expected';
  } else {
    let refOpts;
    try {
      refOpts = ref.parseArgs(['--jsonl', ...playerArgs, opts.story]);
      theirs = [];
      theirCode = ref.playJsonl(ref.loadStoryText(opts.story), refOpts, (l) => theirs.push(l));
    } catch (e) {
      if (e instanceof ref.UsageError) die(`reference player: ${e.message}`);
      throw e;
    }
    refName = 'inkjs';
  }

  const roundtrip = opts.roundtripLines ? ['--roundtrip-lines'] : opts.roundtrip ? ['--roundtrip'] : [];
  const args = ['--jsonl', ...playerArgs, ...roundtrip, opts.story];
  const run = runPlayer(opts.player, args);
  const ours = splitLines(run.stdout);
  const title = `${opts.player} ${args.join(' ')}`;

  const n = Math.max(ours.length, theirs.length);
  for (let i = 0; i < n; ++i) {
    const a = i < ours.length ? canonical(ours[i]) : null;
    const b = i < theirs.length ? canonical(theirs[i]) : null;
    if (!a || !b || a.bad || a.key !== b.key) {
      report(`${title}\ntranscripts differ at line ${i + 1} (reference: ${refName})`, ours, theirs, i, run, refName);
      return 1;
    }
    if (expectedFile && b.error !== undefined && !a.error.toLowerCase().includes(b.error.toLowerCase())) {
      report(`${title}\nthe error at line ${i + 1} does not name "${b.error}" (reference: ${refName})`, ours, theirs, i,
             run, refName);
      return 1;
    }
  }
  if (run.signal || run.status !== theirCode) {
    report(`${title}\nsame transcript but ${describeExit(run)}, reference exits ${theirCode}`, ours, theirs, n - 1, run, refName);
    return 1;
  }
  const saved = opts.roundtripLines ? ' with save/restore after every line' : opts.roundtrip ? ' with save/restore at every choice' : '';
  process.stdout.write(`ok: ${ours.length} lines match (${refName})${saved}\n`);
  return 0;
}

function expectLoadFailure(opts) {
  const run = runPlayer(opts.player, ['--jsonl', opts.story]);
  const errLines = splitLines(run.stderr);
  const problems = [];
  if (run.signal || run.status !== 2) problems.push(`expected exit 2, got ${describeExit(run)}`);
  if (run.stdout !== '') problems.push(`expected no stdout, got:\n${tail(run.stdout, 5)}`);
  if (errLines.length !== 1 || errLines[0].trim() === '') {
    problems.push(`expected exactly one message line on stderr, got ${errLines.length}:\n${tail(run.stderr, 20)}`);
  } else if (opts.problem !== undefined && !errLines[0].includes(opts.problem)) {
    problems.push(`expected the message to name "${opts.problem}", got: ${errLines[0]}`);
  }
  if (problems.length) {
    process.stdout.write(`FAIL: ${opts.player} --jsonl ${opts.story}\n${problems.join('\n')}\n`);
    return 1;
  }
  process.stdout.write(`ok: rejected with: ${errLines[0]}\n`);
  return 0;
}

function main() {
  const opts = parseOwnArgs(process.argv.slice(2));
  if (!fs.existsSync(opts.story)) {
    if (opts.skipIfMissing) {
      process.stdout.write(`skipped: ${opts.story} is not there\n`);
      return SKIP;
    }
    die(`no story file ${opts.story}`);
  }
  if (!fs.existsSync(opts.player)) die(`no player ${opts.player}`);
  return opts.expectLoadFailure ? expectLoadFailure(opts) : compareTranscripts(opts);
}

process.exitCode = main();
