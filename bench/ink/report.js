#!/usr/bin/env node
// Prints the side-by-side table of bench/ink/run.sh from the files it left in
// WORK: ours.ROUND.NAME.json (Google Benchmark), NAME.inkjs.ROUND.json and
// NAME.{ours,inkjs}.mem. Of several rounds, each side's best figure counts
// (the highest rate, the shortest time); the rounds' lines/s follow the table.
//   node report.js WORK NAME=yes|no ...
'use strict';

const fs = require('fs');
const path = require('path');

const [work, ...agreement] = process.argv.slice(2);
// The files PREFIX.ROUND.SUFFIX of every round, in round order.
function roundFiles(prefix, suffix) {
  const round = (f) => f.slice(prefix.length + 1, f.length - suffix.length - 1);
  return fs.readdirSync(work)
    .filter((f) => f.startsWith(`${prefix}.`) && f.endsWith(`.${suffix}`) && /^\d+$/.test(round(f)))
    .sort((a, b) => Number(round(a)) - Number(round(b)));
}
const readJson = (f) => JSON.parse(fs.readFileSync(path.join(work, f), 'utf8'));

// Every round of ours for one story, each as its list of benchmarks.
function oursRounds(name) {
  return roundFiles('ours', `${name}.json`).map((f) => readJson(f).benchmarks);
}

function oursIn(benchmarks, kind, name) {
  // Names carry suffixes such as /iterations:1.
  const b = benchmarks.find((x) => x.name === `${kind}/${name}` || x.name.startsWith(`${kind}/${name}/`));
  if (!b) return null;
  const toSeconds = { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[b.time_unit];
  return { ...b, seconds: b.real_time * toSeconds };
}

// The best round: the most lines a second for a playthrough, the least time otherwise.
function oursFor(rounds, kind, name) {
  const found = rounds.map((r) => oursIn(r, kind, name)).filter(Boolean);
  if (found.length === 0) return null;
  const better = kind === 'playthrough' ? (a, b) => a.lines_per_s > b.lines_per_s : (a, b) => a.seconds < b.seconds;
  return found.reduce((best, b) => (better(b, best) ? b : best));
}

// The same for inkjs: each figure's best round (choices/s from the round of the best lines/s).
function inkjsFor(name) {
  const rounds = roundFiles(`${name}.inkjs`, 'json').map(readJson);
  const fastest = rounds.reduce((best, r) => (r.lines_per_s > best.lines_per_s ? r : best));
  const least = (key) => Math.min(...rounds.map((r) => r[key]));
  return {
    ...fastest,
    load_ms: least('load_ms'),
    save_us: least('save_us'),
    restore_us: least('restore_us'),
    rounds: rounds.map((r) => r.lines_per_s),
  };
}

const readMem = (f) => (fs.existsSync(f) ? Number(fs.readFileSync(f, 'utf8').trim().split('\n').pop()) / 1024 : NaN);

// higher: larger is better (ratio ours/inkjs should reach goal); lower: ratio should stay under goal.
const goals = {
  lines_per_s: { TheIntercept: 20, 'synthetic-2000': 5 },
  load_ms: 0.5,
  save_us: 0.5,
  restore_us: 0.5,
  state_kb: 1,
  peak_mb: 0.1,
};

const rows = [];
const perRound = [];
for (const item of agreement) {
  const [name, agrees] = item.split('=');
  const js = inkjsFor(name);
  const ours = oursRounds(name);
  const load = oursFor(ours, 'load', name);
  const play = oursFor(ours, 'playthrough', name);
  const save = oursFor(ours, 'save', name);
  const restore = oursFor(ours, 'restore', name);
  perRound.push(`${name}: lines/s in each round: ours ${ours.map((r) => fmt(oursIn(r, 'playthrough', name)?.lines_per_s)).join(', ')}; ` +
    `inkjs ${js.rounds.map(fmt).join(', ')}`);
  const metrics = [
    ['load ms', 'load_ms', load && load.seconds * 1e3, js.load_ms, false],
    ['lines/s', 'lines_per_s', play && play.lines_per_s, js.lines_per_s, true],
    ['choices/s', 'choices_per_s', play && play.choices_per_s, js.choices_per_s, true],
    ['save µs', 'save_us', save && save.seconds * 1e6, js.save_us, false],
    ['restore µs', 'restore_us', restore && restore.seconds * 1e6, js.restore_us, false],
    ['state KB', 'state_kb', save && save.state_bytes / 1024, js.state_bytes / 1024, false],
    ['peak MB', 'peak_mb', readMem(path.join(work, `${name}.ours.mem`)), readMem(path.join(work, `${name}.inkjs.mem`)), false],
  ];
  for (const [label, key, o, j, higher] of metrics) {
    const ratio = o / j;
    const g = goals[key];
    const goal = typeof g === 'object' ? g[name] : g;
    let verdict = '';
    if (goal !== undefined && Number.isFinite(ratio)) verdict = (higher ? ratio >= goal : ratio <= goal) ? 'met' : 'MISSED';
    rows.push([name, label, fmt(o), fmt(j), Number.isFinite(ratio) ? `${ratio.toFixed(ratio < 10 ? 2 : 1)}×` : 'n/a',
      goal === undefined ? '' : `${higher ? '≥' : '≤'} ${goal}×`, verdict, agrees]);
  }
}

function fmt(v) {
  if (v === null || v === undefined || !Number.isFinite(v)) return 'n/a';
  if (v >= 1000) return Math.round(v).toLocaleString('en-US');
  if (v >= 100) return v.toFixed(0);
  if (v >= 10) return v.toFixed(1);
  return v.toFixed(2);
}

const header = ['story', 'metric', 'ours', 'inkjs', 'ours/inkjs', 'goal', '', 'same lines'];
const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => String(r[i]).length)));
const line = (cells) => '| ' + cells.map((c, i) => String(c).padEnd(widths[i])).join(' | ') + ' |';
console.log(line(header));
console.log('|' + widths.map((w) => '-'.repeat(w + 2)).join('|') + '|');
let last = '';
for (const r of rows) {
  console.log(line(r[0] === last ? ['', ...r.slice(1, 7), ''] : r));
  last = r[0];
}
console.log('');
for (const r of perRound) console.log(r);
