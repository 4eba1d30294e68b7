#!/usr/bin/env node
// Plays compiled stories many times with random choices the way the game's
// story driver does, and fails on anything that would break or stall the
// game: unknown rooms, props, actors, sounds or music, malformed directives,
// lines too long for a speech bubble, choices whose echo would swallow a real
// line, quizzes without answers, maps with nowhere to go, and dead ends.
//
// usage: play-stories.js ASSETS_DIR RUNS STORY.json [STORY.json ...]
'use strict';
const fs = require('fs');
const path = require('path');

const [assetsDir, runsArg, ...storyFiles] = process.argv.slice(2);
if (!assetsDir || !runsArg || storyFiles.length === 0) {
  console.error('usage: play-stories.js ASSETS_DIR RUNS STORY.json [STORY.json ...]');
  process.exit(2);
}
const repoRoot = path.resolve(assetsDir, '..');
const { Story } = require(path.join(repoRoot, 'node_modules', 'inkjs'));

// Every knot entered, recorded where the runtime steps into a container.
const entered = new Set();
// Actors and props each room was seen to use, to spot stale entries in rooms.json.
const used = new Map();
const use = (room, what) => { if (!used.has(room)) used.set(room, new Set()); used.get(room).add(what.toLowerCase()); };
const visitContainer = Story.prototype.VisitContainer;
Story.prototype.VisitContainer = function (container, atStart) {
  if (atStart) entered.add(container.path.componentsString.split('.')[0]);
  return visitContainer.call(this, container, atStart);
};

const readJson = (p) => JSON.parse(fs.readFileSync(p, 'utf8').replace(/^\uFEFF/, ''));
const registry = readJson(path.join(assetsDir, '_CharacterRegistry.json')).characters;
const roomsDoc = readJson(path.join(assetsDir, 'rooms.json'));
const cues = readJson(path.join(assetsDir, 'stories', 'cues.json'));

const castNames = new Set(registry.map((c) => c.charName));

// Once the game ships audio, every cue the stories use must have its clip.
function missingClips(dir, names, ext) {
  if (!fs.existsSync(dir)) return [];
  const have = new Set(fs.readdirSync(dir).map((f) => f.replace(/\.[^.]+$/, "").toLowerCase()));
  return names.filter((n) => !have.has(n.toLowerCase())).map((n) => `${ext} "${n}" has no clip in ${dir}`);
}
const clipProblems = missingClips(path.join(assetsDir, "audio", "sfx"), cues.sounds, "sound")
  .concat(missingClips(path.join(assetsDir, "audio", "music"), cues.music, "music track"));
for (const p of clipProblems) console.log("PROBLEM " + p);
const rooms = new Map(roomsDoc.rooms.map((r) => [r.scene, r]));
const sounds = new Set(cues.sounds.map((s) => s.toLowerCase()));
const music = new Set(cues.music);
const expressions = new Set(cues.expressions);
const MINIGAMES = ['fizzlepop', 'hexblast'];
const PROTAGONISTS = ['Pimsy', 'Ozenne'];
const LINE_LIMIT = cues.lineLimit;
const DIRECTIVES = ['changescene:', 'showjournal', 'sound:', 'show:', 'hide:',
  'showactor:', 'hideactor:', 'playminigame:'];

const INTERIOR = ['Courtyard', 'ExerciseRoom', 'TeacherOffice', 'Infirmary', 'Kitchen',
  'Library', 'RecRoom', 'Store', 'TowerGarden', 'WineCellar'];
const EXTERIOR = ['Workshop', 'PracticeField', 'FestivalGrounds', 'HerbGarden', 'Overlook', 'Beach'];

// Globals the game observes or reads, with the type the game expects.
const INT_GLOBALS = ['showMap', 'showMapConfirmation', 'day', 'showSpeaker', 'JournalOpen',
  'JournalDetailOpen', 'Smarts', 'Charm', 'Fitness', 'Skills', 'Luck', 'Moxie'];
const TEXT_GLOBALS = ['currentRoom', 'time', 'BackgroundMusicTrack', 'JournalCharacter',
  'speaker', 'speakerMood', 'PLAYER'];
const functions = new Set(['room_music', 'meet', 'clock', 'part_of_day']);
const TIMES = ['Morning', 'Afternoon', 'Dinnertime', 'Evening', 'Night'];

// Which map places can be pressed, from the protagonist, day, time and counters.
function available(v, place) {
  const P = v('PLAYER') === 'Pimsy';
  const T = v('time'), D = v('day');
  const E = (n) => v(n.toLowerCase() + 'event') || 0;
  const M = (n) => v('Acquaintances').ContainsItemNamed(n);
  switch (place) {
    case 'Courtyard': return !P;
    case 'ExerciseRoom': return P || T === 'Evening';
    case 'Infirmary': return !P || (T !== 'Afternoon' && D >= 2 && E('Quenby') > 1);
    case 'Kitchen': return T !== 'Afternoon' && E('Store') > 0;
    case 'Library': return !P || T !== 'Evening' || (M('Nessa') && E('Nessa') % 2 === 1);
    case 'RecRoom': return T !== 'Afternoon' || (P && D > 1);
    case 'Store': return T === 'Afternoon' && D > 2;
    case 'TowerGarden': return T === 'Evening' && (!P || E('Lumo') > 3);
    case 'WineCellar': return false;
    case 'TeacherOffice': return T === 'Afternoon' && D > 2;
    case 'Workshop': return P && E('Nessa') % 2 === 0;
    case 'PracticeField': return !P || E('Quenby') < 2;
    case 'FestivalGrounds': return false;
    case 'Overlook': return !P;
    case 'HerbGarden': return !P;
    case 'Beach': return false;
  }
  throw new Error('unknown place ' + place);
}

// Small seeded generator so a failing run can be replayed.
function rng(seed) {
  let s = seed >>> 0;
  return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; };
}

function checkStory(file, runs) {
  const problems = [];
  const json = fs.readFileSync(file, 'utf8').replace(/^\uFEFF/, '');
  const compiled = JSON.parse(json.replace(/^\uFEFF/, ''));
  const named = compiled.root[compiled.root.length - 1] || {};
  const probe = new Story(json);
  const pv = (n) => probe.variablesState.$(n);
  const label = path.basename(file);

  for (const n of INT_GLOBALS) {
    if (typeof pv(n) !== 'number' || !Number.isInteger(pv(n))) problems.push(`${label}: global ${n} must be an integer`);
  }
  for (const n of TEXT_GLOBALS) {
    if (typeof pv(n) !== 'string') problems.push(`${label}: global ${n} must be text`);
  }
  if (!PROTAGONISTS.includes(pv('PLAYER'))) problems.push(`${label}: PLAYER must name a protagonist`);
  const acq = pv('Acquaintances');
  if (!acq || typeof acq.ContainsItemNamed !== 'function') {
    problems.push(`${label}: Acquaintances must be a list`);
  } else {
    for (const item of acq.origins[0].items.keys()) {
      const name = JSON.parse(item).itemName;
      if (!castNames.has(name)) problems.push(`${label}: Acquaintances item ${name} is not in the registry`);
    }
  }
  for (const c of registry) {
    if (typeof pv(c.charName + 'Reputation') !== 'number') problems.push(`${label}: missing ${c.charName}Reputation`);
    if (typeof pv(c.charName.toLowerCase() + 'event') !== 'number') problems.push(`${label}: missing ${c.charName.toLowerCase()}event`);
    for (const f of ['Description', 'Quote', 'Comments1', 'Comments2', 'Comments3']) {
      if (typeof pv(c.charName + f) !== 'string') problems.push(`${label}: missing ${c.charName}${f}`);
    }
  }
  for (const p of PROTAGONISTS) {
    if (typeof pv(p + 'Description') !== 'string') problems.push(`${label}: missing ${p}Description`);
  }
  if (typeof pv('storeevent') !== 'number') problems.push(`${label}: missing storeevent`);
  for (const place of INTERIOR.concat(EXTERIOR)) {
    if (!named[place + 'Map']) problems.push(`${label}: no confirmation passage ${place}Map`);
  }
  const mapKnot = named.map; const mapStitches = Array.isArray(mapKnot) ? mapKnot[mapKnot.length - 1] : null;
  if (!mapStitches || !mapStitches.exterior) problems.push(`${label}: no passage map.exterior`);
  for (const r of rooms.keys()) {
    if (typeof pv(r + 'Name') !== 'string' || pv(r + 'Name') === '') problems.push(`${label}: room ${r} has no display name ${r}Name`);
  }
  // Every piece of text in the story, reached by these runs or not, must fit.
  const walk = (node) => {
    if (typeof node === "string") {
      if (node.startsWith("^")) {
        const text = node.substring(1).trim();
        const sep = text.indexOf(": ");
        const speech = sep < 0 ? text : text.substring(sep + 1).trim();
        if (speech.length > LINE_LIMIT) problems.push(`${label}: text longer than ${LINE_LIMIT} characters: "${text}"`);
      }
    } else if (Array.isArray(node)) node.forEach(walk);
    else if (node && typeof node === "object") Object.keys(node).forEach((k) => { if (k !== "global decl") walk(node[k]); });
  };
  walk(compiled.root);
  if (problems.length) return { problems, endings: new Map(), words: 0 };

  const endings = new Map();
  entered.clear();
  const seen = entered;
  for (let run = 0; run < runs && problems.length < 20; ++run) {
    playOnce(json, run, label, problems, endings, seen);
  }
  return { problems, endings, seen };
}

function playOnce(json, seed, label, problems, endings, seen) {
  const story = new Story(json);
  const random = rng(seed * 7919 + 17);
  const v = (n) => story.variablesState.$(n);
  const player = v('PLAYER');
  const where = () => `${label} run ${seed} at ${story.state.currentPathString || 'end'} (room ${v('currentRoom')}, day ${v('day')} ${v('time')})`;
  const fail = (msg) => { problems.push(`${where()}: ${msg}`); };
  story.onError = (msg) => { fail('runtime error: ' + msg); };

  let onExterior = false;
  let afterSceneChange = false;
  let afterMinigame = false;
  let lastLine = '';

  for (let step = 0; step < 20000; ++step) {
    if (problems.length >= 20) return;
    if (story.canContinue) {
      const line = story.Continue().trim();
      const tags = story.currentTags || [];
      if (!TIMES.includes(v('time'))) fail(`unknown time "${v('time')}"`);
      if (!music.has(v('BackgroundMusicTrack'))) fail(`unknown music "${v('BackgroundMusicTrack')}"`);
      const mapOpen = v('showMap') !== 0;
      if (line === '') continue;
      lastLine = line;
      if (line.startsWith('>>> ')) {
        const tokens = line.substring(4).toLowerCase().split(' ');
        const [kw, arg] = tokens;
        if (!DIRECTIVES.includes(kw)) { fail(`unknown directive "${line}"`); continue; }
        if (kw !== 'showjournal' && (arg === undefined || arg === '')) { fail(`directive without argument "${line}"`); continue; }
        if (afterSceneChange && kw !== 'changescene:') fail(`directive "${line}" right after a scene change; put a line of narration first`);
        if (afterMinigame) fail(`directive "${line}" right after a minigame; the first line after one is only seen behind its end screen`);
        afterMinigame = false;
        const room = rooms.get(v('currentRoom'));
        if (kw === 'changescene:') {
          if (!/^[0-9]+$/.test(arg)) fail(`changescene argument "${arg}" is not a number`);
          const target = v('currentRoom');
          if (target === 'Exterior') onExterior = true;
          else if (target === 'Interior') onExterior = false;
          else if (!rooms.has(target)) fail(`scene change to unknown room "${target}"`);
          afterSceneChange = !mapOpen;
        } else if (kw === 'sound:') {
          if (!sounds.has(arg)) fail(`unknown sound "${arg}"`);
        } else if (kw === 'show:' || kw === 'hide:') {
          use(v('currentRoom'), 'prop:' + arg);
          if (!room || !room.props.map((p) => p.toLowerCase()).includes(arg)) fail(`prop "${arg}" is not in room ${v('currentRoom')}`);
        } else if (kw === 'showactor:' || kw === 'hideactor:') {
          use(v('currentRoom'), 'actor:' + arg);
          if (!room || !room.actors.map((p) => p.toLowerCase()).includes(arg)) fail(`actor "${arg}" is not in room ${v('currentRoom')}`);
          if (kw === 'showactor:' && v('speaker').toLowerCase() !== arg) fail(`showactor "${arg}" while speaker is "${v('speaker')}"`);
          if (kw === 'showactor:' && !expressions.has(v('speakerMood'))) fail(`unknown speakerMood "${v('speakerMood')}"`);
        } else if (kw === 'playminigame:') {
          if (!MINIGAMES.includes(arg)) fail(`unknown minigame "${arg}"`);
          afterMinigame = true;
        }
        continue;
      }
      if (mapOpen) {
        if (v('showMapConfirmation') === 0) fail(`line "${line}" while the map is open would never be shown`);
        continue;
      }
      afterSceneChange = false;
      afterMinigame = false;
      const sep = line.indexOf(': ');
      const speakerName = sep < 0 ? 'Narrator' : line.substring(0, sep).trim();
      const speech = sep < 0 ? line : line.substring(sep + 1).trim();
      if (speech.length > LINE_LIMIT) fail(`line longer than ${LINE_LIMIT} characters: "${speech}"`);
      if (speakerName === 'Quiz') {
        if (story.canContinue || story.currentChoices.length < 2) fail(`quiz "${speech}" is not followed by its answers`);
        continue;
      }
      if (speakerName === 'Narrator') continue;
      if (PROTAGONISTS.includes(speakerName)) {
        if (speakerName !== player) fail(`${speakerName} speaks in ${player}'s story`);
        for (const t of tags.slice(0, 2)) if (!expressions.has(t)) fail(`unknown mood tag "${t}" on "${line}"`);
        continue;
      }
      if (!castNames.has(speakerName)) { fail(`speaker "${speakerName}" is not in the registry`); continue; }
      const room = rooms.get(v('currentRoom'));
      // With a journal page open the line comes as an interruption, without the actor.
      const journalUp = v('JournalOpen') !== 0 || v('JournalDetailOpen') !== 0;
      if (!journalUp) use(v('currentRoom'), 'actor:' + speakerName);
      if (!journalUp && (!room || !room.actors.includes(speakerName))) fail(`${speakerName} speaks in ${v('currentRoom')} but is not one of its actors`);
      if (tags.length > 0 && !expressions.has(tags[0])) fail(`unknown expression "${tags[0]}" on "${line}"`);
      for (const t of tags) {
        if (t.includes('mood: ') && !expressions.has(t.split(':')[1].trim())) fail(`unknown mood in tag "${t}"`);
      }
      continue;
    }
    const choices = story.currentChoices;
    if (choices.length > 0) {
      // Choices offered together must come from one place; choices left inside
      // a conditional are otherwise gathered up later with unrelated ones.
      const origin = (c) => (c.sourcePath || "").split(".").slice(0, -2).join(".");
      const origins = new Set(choices.map(origin));
      if (origins.size > 1) fail(`choices from different places offered together: ${[...origins].join(", ")}`);
      const i = Math.floor(random() * choices.length);
      const text = choices[i].text.trim();
      const colon = text.indexOf(': ');
      const shown = colon < 0 ? text : text.substring(colon + 1).trim();
      if (shown.length > LINE_LIMIT) fail(`choice longer than ${LINE_LIMIT} characters: "${text}"`);
      story.ChooseChoiceIndex(i);
      if (story.canContinue) {
        const echo = story.Continue().trim();
        if (echo !== text) fail(`the line after choice "${text}" is "${echo}": the game drops it unseen`);
      }
      continue;
    }
    if (v('showMap') !== 0) {
      // The map is up: press a place that is open, as the map would allow.
      if (!onExterior && v('time') === 'Afternoon' && random() < 0.35) {
        story.ChoosePathString('map.exterior');
        continue;
      }
      const places = (onExterior ? EXTERIOR : INTERIOR).filter((p) => available(v, p));
      if (places.length === 0) {
        if (onExterior) { onExterior = false; continue; }
        fail('the map is open with no place to go');
        return;
      }
      // Now and then press a closed place too: every passage must hold up
      // even when reached in a state the map would not allow.
      const pool = random() < 0.1 ? (onExterior ? EXTERIOR : INTERIOR) : places;
      const place = pool[Math.floor(random() * pool.length)];
      story.variablesState.$('showMapConfirmation', 1);
      story.ChoosePathString(place + 'Map');
      continue;
    }
    const ending = v('ending');
    if (!ending) fail(`story stopped without an ending after "${lastLine}"`);
    else endings.set(ending, (endings.get(ending) || 0) + 1);
    return;
  }
  fail('no ending within 20000 steps');
}

let failed = false;
for (const file of storyFiles) {
  const runs = parseInt(runsArg, 10);
  const { problems, endings, seen } = checkStory(file, runs);
  for (const p of problems) console.log('PROBLEM ' + p);
  if (problems.length) { failed = true; continue; }
  const list = [...endings.entries()].map(([k, n]) => `${k} x${n}`).join(', ');
  // Not a failure (random runs miss rare branches), but worth a look.
  const knots = Object.keys(readJson(file).root.slice(-1)[0] || {}).filter((k) => k !== 'global decl');
  const unreached = knots.filter((k) => !seen.has(k) && !functions.has(k));
  if (unreached.length) console.log(`${path.basename(file)}: not reached in these runs: ${unreached.join(', ')}`);
  console.log(`${path.basename(file)}: ${runs} runs, endings: ${list}, knots reached: ${seen.size}`);
  if (endings.size === 0) { failed = true; console.log('PROBLEM no ending reached'); }
}
if (!failed) {
  for (const r of rooms.values()) {
    const u = used.get(r.scene) || new Set();
    const stale = r.actors.filter((a) => !u.has('actor:' + a.toLowerCase())).concat(r.props.filter((p) => !u.has('prop:' + p.toLowerCase())));
    if (stale.length) console.log(`rooms.json: ${r.scene} lists ${stale.join(', ')} but these runs never used them there`);
  }
}
process.exit(failed || clipProblems.length ? 1 : 0);
