#!/usr/bin/env node
// Prints the side-by-side table of bench/ink/run.sh from the files it left in
// WORK: ours.json (Google Benchmark), NAME.inkjs.json, NAME.{ours,inkjs}.mem.
//   node report.js WORK NAME=yes|no ...
'use strict';

const fs = require('fs');
const path = require('path');

const [work, ...agreement] = process.argv.slice(2);
const ours = JSON.parse(fs.readFileSync(path.join(work, 'ours.json'), 'utf8')).benchmarks;

function oursFor(kind, name) {
  // Names carry suffixes such as /iterations:1.
  const b = ours.find((x) => x.name === `${kind}/${name}` || x.name.startsWith(`${kind}/${name}/`));
  if (!b) return null;
  const toSeconds = { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[b.time_unit];
  return { ...b, seconds: b.real_time * toSeconds };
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
for (const item of agreement) {
  const [name, agrees] = item.split('=');
  const js = JSON.parse(fs.readFileSync(path.join(work, `${name}.inkjs.json`), 'utf8'));
  const load = oursFor('load', name);
  const play = oursFor('playthrough', name);
  const save = oursFor('save', name);
  const restore = oursFor('restore', name);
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
