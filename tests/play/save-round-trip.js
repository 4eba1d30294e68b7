#!/usr/bin/env node
// A game saved at line N and loaded again plays on exactly as if it had never
// stopped: three runs of the QA player in one temporary home (an uninterrupted
// one, one that saves after line N, one that starts by loading the newest
// save), and from line N+1 on the loaded run must show what the first showed.
// Usage: save-round-trip.js PLAYER N ARGS...
'use strict';

const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [player, nText, ...args] = process.argv.slice(2);
const n = Number(nText);
const home = fs.mkdtempSync(path.join(os.tmpdir(), 'moonhollow-roundtrip-'));
const env = { ...process.env, XDG_DATA_HOME: path.join(home, 'data'), XDG_CONFIG_HOME: path.join(home, 'config'),
              HOME: home };

function play(extra) {
  const r = spawnSync(player, [...args, ...extra], { env, encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.status !== 0) throw new Error(`${extra.join(' ')} exited ${r.status}: ${r.stderr}`);
  return r.stdout.trim().split('\n').map((l) => JSON.parse(l));
}
const SHOWN = ['narrator', 'player', 'npc', 'choices', 'quiz', 'chose', 'gameover'];
const shown = (records) => records.filter((r) => SHOWN.some((k) => k in r))
  .map((r) => { const { t, ...rest } = r; return JSON.stringify(rest); });
const isLine = (s) => /^\{"(narrator|player|npc)"/.test(s);

function fail(message) {
  console.error(`save-round-trip: ${message}`);
  process.exitCode = 1;
}

try {
  const full = shown(play([]));
  const saving = play(['--save-at', String(n)]);
  const saved = saving.find((r) => 'saved' in r);
  if (!saved) throw new Error('the saving run printed no {"saved": FILE}');
  // Where line N ends in the uninterrupted run.
  let lines = 0, cut = -1;
  full.forEach((s, i) => { if (isLine(s) && ++lines === n) cut = i; });
  if (cut < 0) throw new Error(`the story shows fewer than ${n} lines`);
  // The loaded game is offered only the options still to come.
  const taken = full.slice(0, cut).filter((s) => s.startsWith('{"chose"')).length;
  const c = args.indexOf('--choices');
  const loadArgs = ['--load-latest'];
  if (c >= 0) {
    const left = args[c + 1].split(',').slice(taken);
    args.splice(c, 2);
    if (left.length) loadArgs.push('--choices', left.join(','));
  }
  const loading = play(loadArgs);
  const loaded = loading.find((r) => 'loaded' in r);
  if (!loaded || loaded.loaded !== saved.saved) throw new Error(`loaded ${JSON.stringify(loaded)}, saved ${saved.saved}`);
  if (!fs.existsSync(path.join(home, 'data', 'moonhollow', saved.saved))) throw new Error('no save file on disk');

  const after = full.slice(cut + 1);
  const resumed = shown(loading);
  // The loaded game shows its current line, line N, again first.
  if (resumed[0] !== full[cut]) fail(`the loaded game shows ${resumed[0]} first, not line ${n}: ${full[cut]}`);
  const rest = resumed.slice(1);
  if (JSON.stringify(rest) !== JSON.stringify(after)) {
    const k = rest.findIndex((s, i) => s !== after[i]);
    fail(`from line ${n + 1} on the runs differ at record ${k}: ${rest[k]} instead of ${after[k]}`);
  }
  if (after.length === 0) fail('nothing followed the save point');
} catch (e) {
  fail(e.message);
} finally {
  fs.rmSync(home, { recursive: true, force: true });
}
