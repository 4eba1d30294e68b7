// Runs moonhollow-play and checks what it reports.
//   node check-play.js CASE PLAYER [player arguments...]
// CASE names the expectations below. Exits 1 with the failed checks listed.
// The "window" case plays in a window (PLAYER --window ...; run it under a
// display) and again headless, and also compares the two runs' records and
// screenshots: the window must show what the headless drawing shows.
"use strict";
const { spawn, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { readPng } = require("./png.js");

const [, , kase, player, ...args] = process.argv;
// Every run keeps its preferences and saves under a temporary home, never the real one.
const home = fs.mkdtempSync(path.join(os.tmpdir(), "moonhollow-play-home-"));
process.on("exit", () => fs.rmSync(home, { recursive: true, force: true }));
const env = { ...process.env, XDG_CONFIG_HOME: path.join(home, "config"), XDG_DATA_HOME: path.join(home, "data") };
function play(playerArgs) {
  const r = spawnSync(player, playerArgs, { encoding: "utf8", maxBuffer: 64 * 1024 * 1024, env });
  if (r.error) {
    console.error(`cannot run ${player}: ${r.error.message}`);
    process.exit(1);
  }
  return r;
}
// The same, in the background, its output kept in files of `dir`.
function playInBackground(playerArgs, dir) {
  fs.mkdirSync(dir, { recursive: true });
  const out = path.join(dir, "stdout"), err = path.join(dir, "stderr");
  const child = spawn(player, playerArgs, { stdio: ["ignore", fs.openSync(out, "w"), fs.openSync(err, "w")], env });
  return new Promise((resolve) => {
    child.on("error", (e) => resolve({ status: null, stdout: "", stderr: `cannot run ${player}: ${e.message}` }));
    child.on("exit", (status) =>
      resolve({ status, stdout: fs.readFileSync(out, "utf8"), stderr: fs.readFileSync(err, "utf8") }));
  });
}

const shotDirs = [];
let reference = null;  // the headless run the window one is held against, played alongside it
if (kase === "window") {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "moonhollow-window-"));
  shotDirs.push(path.join(dir, "window"), path.join(dir, "headless"));
  process.on("exit", () => fs.rmSync(dir, { recursive: true, force: true }));
  reference = playInBackground([...args.filter((a) => a !== "--window"), "--shots", shotDirs[1]], path.join(dir, "out"));
}
const run = play(kase === "window" ? [...args, "--shots", shotDirs[0]] : args);

const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

const records = [];
for (const line of run.stdout.split("\n").filter((l) => l.length > 0)) {
  try {
    records.push(JSON.parse(line));
  } catch (e) {
    failures.push(`stdout line is no JSON object: ${line}`);
  }
}
const kinds = ["scene", "narrator", "player", "npc", "choices", "quiz", "chose", "music", "sound", "gameover", "title",
               "journal", "map", "place", "interrupt", "minigame", "settings", "menu", "prompt", "ending"];
let lastT = 0;
for (const r of records) {
  check(typeof r.t === "number" && r.t >= lastT, `game time missing or going back: ${JSON.stringify(r)}`);
  lastT = typeof r.t === "number" ? r.t : lastT;
  const keys = Object.keys(r).filter((k) => k !== "t");
  // A minigame's result comes with its score: {"minigame": NAME, "result": ..., "score": ...}.
  const minigameResult = keys[0] === "minigame" && keys.every((k) => ["minigame", "result", "score"].includes(k));
  check((keys.length === 1 || minigameResult) && kinds.includes(keys[0]), `unexpected record: ${JSON.stringify(r)}`);
}
check(!/\[error\]/.test(run.stderr), `errors logged:\n${run.stderr.split("\n").filter((l) => l.includes("[error]")).join("\n")}`);

const index = (pred) => records.findIndex(pred);
const has = (pred, what) => check(index(pred) >= 0, `never saw ${what}`);
const before = (a, b, what) => {
  const i = index(a), j = index(b);
  check(i >= 0 && j >= 0 && i < j, `out of order or missing: ${what}`);
};
const scenes = records.filter((r) => "scene" in r).map((r) => r.scene);
const lines = records.filter((r) => r.narrator || r.player || r.npc || r.interrupt);
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

function commonPrologue() {
  check(run.status === 0, `exit status ${run.status}, stderr: ${run.stderr}`);
  check(scenes[0] === "Start" && scenes.includes("Title"), `scenes: ${scenes}`);
  before((r) => r.music === "MoonhollowTheme", (r) => r.scene === "Bedroom", "title music before the first room");
  has((r) => r.narrator === "Morning light falls across the attic floor.", "the first narrator line");
  has((r) => r.player && same(r.player, { speaker: "Pimsy", text: "First day. Don't be late, Pimsy.", mood: "happy" }),
      "the player's line with its mood");
  has((r) => r.npc && same(r.npc, { speaker: "Jory", text: "Morning, neighbour!", expression: "surprised" }),
      "Jory's line with his expression");
  has((r) => r.sound === "door", "the door sound");
  has((r) => r.choices && r.choices.length === 4 && r.choices[3] === "Pimsy: Nothing at all.", "the four options");
  has((r) => r.quiz && r.quiz.question === "What glows on Lantern Night?" && same(r.quiz.answers, ["Lanterns.", "Owls."]),
      "the quiz");
  before((r) => r.music === "Daybreak", (r) => r.music === "Lessons", "the rooms' music in story order");
  before((r) => r.scene === "Bedroom", (r) => r.scene === "Classroom", "the rooms in story order");
  before((r) => r.narrator === "The bell rings for the end of the day.", (r) => r.gameover === true, "the last line, then the end");
  const end = index((r) => r.gameover === true);
  check(end >= 0 && records.slice(end).some((r) => r.scene === "Title"), "no way back to the title after the end");
  check(records.length > 0 && records[records.length - 1].title === true, "the last record is not the title");
  check(records.filter((r) => r.title === true).length === 2, "the title should be seen at the start and at the end");
}

// Every frame read back from the window against the same frame drawn headless:
// a pixel may be off by rounding, but nothing may be missing, stale or moved.
function compareShots(windowDir, headlessDir) {
  const list = (d) => (fs.existsSync(d) ? fs.readdirSync(d).filter((f) => f.endsWith(".png")).sort() : []);
  const shots = list(windowDir);
  const kindsShown = new Set(shots.map((f) => f.replace(/^\d+-|\.png$/g, "")));
  check(["title", "line", "choices", "quiz"].every((k) => kindsShown.has(k)), `window screenshots: ${shots}`);
  check(same(shots, list(headlessDir)), `screenshots differ in number: ${shots.length} / ${list(headlessDir).length}`);
  for (const f of shots) {
    if (!fs.existsSync(path.join(headlessDir, f))) continue;
    const a = readPng(path.join(windowDir, f)), b = readPng(path.join(headlessDir, f));
    if (a.width !== b.width || a.height !== b.height) {
      check(false, `${f}: ${a.width}x${a.height} in the window, ${b.width}x${b.height} headless`);
      continue;
    }
    let off = 0, worst = 0, colours = new Set();
    for (let i = 0; i < a.width * a.height; i++) {
      let d = 0;
      for (let c = 0; c < 3; c++) d = Math.max(d, Math.abs(a.pixels[i * a.channels + c] - b.pixels[i * b.channels + c]));
      if (d > 0) off++;
      worst = Math.max(worst, d);
      if (i % 97 === 0) colours.add(a.pixels.readUIntBE(i * a.channels, 3));
    }
    check(colours.size > 50, `${f}: the window's frame is nearly blank (${colours.size} colours sampled)`);
    check(worst <= 16 && off <= a.width * a.height * 0.005,
          `${f}: ${off} pixels differ from the headless frame (by up to ${worst})`);
  }
}

let pending = Promise.resolve();  // checks that wait for a run in the background
switch (kase) {
  case "prologue":
    commonPrologue();
    check(same(records.filter((r) => "chose" in r).map((r) => r.chose), [3, 1]), "choices taken were not 3, then 1");
    before((r) => r.chose === 3, (r) => r.npc && r.npc.text === "Brave. Very brave.", "option 3 leads to its reply");
    has((r) => r.npc && r.npc.text === "Not quite." && r.npc.expression === "sad", "the reply to the wrong answer");
    break;
  case "prologue-defaults":
    commonPrologue();
    check(same(records.filter((r) => "chose" in r).map((r) => r.chose), [0, 0]), "the default choice is not 0");
    check(index((r) => r.npc && r.npc.text === "Brave. Very brave.") < 0, "the last option's reply without choosing it");
    has((r) => r.npc && r.npc.text === "Quite right.", "the reply to the right answer");
    break;
  case "maps": {
    // From the title over both maps to the first minigame: every place pressed
    // was on offer on the map shown just before, the first one asked for is
    // the first one pressed, and both maps were shown.
    check(run.status === 0, `exit status ${run.status}: ${run.stderr.trim().split("\n").pop()}`);
    const maps = records.filter((r) => "map" in r).map((r) => r.map.scene);
    check(maps.includes("Interior") && maps.includes("Exterior"), `maps shown: ${maps}`);
    let offered = null;
    const pressed = [];
    for (const r of records) {
      if ("map" in r) offered = r.map.available;
      if ("place" in r) {
        check(offered !== null && offered.includes(r.place), `${r.place} pressed but not on offer (${offered})`);
        pressed.push(r.place);
      }
    }
    const wanted = args[args.indexOf("--places") + 1].split(",");
    check(pressed[0] === wanted[0], `first place pressed ${pressed[0]}, asked for ${wanted[0]}`);
    check(records.some((r) => "minigame" in r), "no minigame reached");
    check(!records.some((r) => r.gameover), "the end screen before the first minigame");
    break;
  }
  case "journal": {
    // Opened from the sidebar: the sheet, both indexes with a page for every
    // character listed, the notes, then closed, and the story goes on.
    const pages = records.filter((r) => "journal" in r).map((r) => r.journal);
    const sections = ["_CharacterSheet", "_NPCIndex", "_TeacherIndex", "_Notes", "closed"];
    check(same(pages.filter((p) => sections.includes(p)).slice(0, sections.length), sections), `journal sections: ${pages}`);
    check(run.status === 0, `exit status ${run.status}: ${run.stderr.trim().split("\n").pop()}`);
    const cast = JSON.parse(fs.readFileSync(path.join(__dirname, "../../assets/_CharacterRegistry.json"), "utf8"))
      .characters.map((c) => c.charName);
    const characters = pages.filter((p) => cast.includes(p));
    check(characters.length >= 2, `character pages: ${characters}`);
    check(pages.every((p) => sections.includes(p) || cast.includes(p)), `unknown journal pages: ${pages}`);
    const closed = index((r) => r.journal === "closed");
    check(closed >= 0 && records.slice(closed).some((r) => r.narrator || r.player || r.npc || r.scene),
          "the story did not go on after the journal closed");
    check(!/journal page|journal has no/.test(run.stderr), `the tour stopped: ${run.stderr.trim()}`);
    // The first night's show-journal directive opens it again: read and closed, on to the minigame.
    check(pages.filter((p) => p === "closed").length >= 2, `the journal the story opened was not closed: ${pages}`);
    check(records.some((r) => r.minigame), "the first minigame was not reached");
    break;
  }
  case "window":
    check(args.includes("--window"), "the window case plays with --window");
    commonPrologue();
    check(same(records.filter((r) => "chose" in r).map((r) => r.chose), [3, 1]), "choices taken were not 3, then 1");
    pending = reference.then((headless) => {
      check(headless.status === 0, `the headless run's exit status ${headless.status}: ${headless.stderr}`);
      // Input reaches the game on the same frames through the window's event queue as headless.
      const headlessLines = headless.stdout.split("\n").filter((l) => l.length > 0);
      const windowLines = run.stdout.split("\n").filter((l) => l.length > 0);
      const firstDiff = windowLines.findIndex((l, i) => l !== headlessLines[i]);
      check(windowLines.length === headlessLines.length && firstDiff < 0,
            `the window's records differ from the headless ones at ${firstDiff}: ${windowLines[firstDiff]} / ${headlessLines[firstDiff]}`);
      compareShots(shotDirs[0], shotDirs[1]);
    });
    break;
  case "duel":
  case "duel-best": {
    // Through the card duel and back: the result reaches the story before it goes on.
    check(run.status === 0, `exit status ${run.status}, stderr: ${run.stderr}`);
    before((r) => r.scene === "RecRoom", (r) => r.scene === "Fizzlepop", "the room, then the duel");
    const results = records.filter((r) => r.minigame === "Fizzlepop" && "result" in r);
    check(results.length === 1, `${results.length} duel results`);
    const result = results[0] || {};
    check(["won", "lost", "drawn"].includes(result.result), `result: ${JSON.stringify(result)}`);
    const score = result.score || {};
    const expected = score.player > score.villain ? "won" : score.player < score.villain ? "lost" : "drawn";
    check(Number.isInteger(score.player) && Number.isInteger(score.villain) && result.result === expected,
          `the result does not follow the score: ${JSON.stringify(result)}`);
    const reply = { won: "You won. I want a rematch.", lost: "As I expected.", drawn: "A draw. How dull." }[result.result];
    const duelAt = index((r) => r.minigame === "Fizzlepop" && "result" in r);
    const backAt = records.findIndex((r, i) => i > duelAt && r.scene === "RecRoom");
    check(duelAt >= 0 && backAt > duelAt, "no way back to the room after the duel");
    // The line after the duel, then the reply that matches the result.
    before((r) => "result" in r, (r) => r.narrator === "The last card lands face up on the table.", "the duel, then the next line");
    before((r) => r.narrator === "The last card lands face up on the table.", (r) => r.npc && r.npc.text === reply,
           `the line, then Tavish's reply to "${result.result}"`);
    check(!records.some((r) => r.npc && r.npc.text === "So... how did it go?"), "the story did not get the result");
    // Nothing of the story played while the duel was on.
    const duelScene = index((r) => r.scene === "Fizzlepop");
    check(!records.slice(duelScene, duelAt).some((r) => r.narrator || r.npc || r.player),
          "story lines shown during the duel");
    const sounds = records.slice(duelScene, duelAt + 1).map((r) => r.sound).filter(Boolean);
    check(sounds.filter((s) => s === "CardDeal").length >= 2 && sounds.includes("cardflip"), `duel sounds: ${sounds}`);
    check(sounds.includes("CardWin") || sounds.includes("CardLose"), `no round sound: ${sounds}`);
    before((r) => r.narrator === "The evening goes on.", (r) => r.gameover === true, "the story's last line, then the end");
    check(records.length > 0 && records[records.length - 1].title === true, "the last record is not the title");
    if (kase === "duel-best") check(score.player > 0, `the best policy scored nothing: ${JSON.stringify(score)}`);
    break;
  }
  case "hexblast": {
    check(run.status === 0, `exit status ${run.status}, stderr: ${run.stderr}`);
    const result = records.find((r) => r.minigame === "Hexblast" && r.result);
    check(result && Number.isInteger(result.result.score) && result.result.score > 0 && result.result.score % 8000 === 0,
          `no score of destroyed comets: ${JSON.stringify(result)}`);
    before((r) => r.scene === "Hexblast", (r) => r.minigame === "Hexblast", "the spell defence before its result");
    // The story carries on in its room and reads the score.
    before((r) => r.minigame === "Hexblast", (r) => r.narrator && r.narrator.startsWith("You scored"), "the score line after the result");
    has((r) => result && r.narrator === `You scored ${result.result.score}.`, "the story reading the score");
    has((r) => r.gameover, "the end screen");
    break;
  }
  case "menus": {
    // --settings FontSize=24,MusicVolume=0.4,Resolution=1600x900 --menu-at 2
    commonPrologue();
    const settings = records.find((r) => r.settings);
    check(settings && same(settings.settings, { FontSize: 24, MusicVolume: 0.4, Resolution: "1600x900" }),
          `settings stored: ${JSON.stringify(settings)}`);
    before((r) => r.settings, (r) => r.scene === "Bedroom", "the settings before New");
    const second = records.indexOf(lines[1]);
    before((r) => r === lines[1], (r) => r.menu === "unfolded", "the menu after the second line");
    before((r) => r.menu === "unfolded", (r) => r.prompt === "shown", "the prompt from the menu's Title");
    before((r) => r.prompt === "stayed", (r) => r === lines[2], "the story goes on after Stay");
    check(second >= 0, "fewer than two lines");
    const prefsFile = path.join(home, "config", "moonhollow", "prefs.json");
    const prefs = fs.existsSync(prefsFile) ? JSON.parse(fs.readFileSync(prefsFile, "utf8")) : {};
    check(prefs.FontSize === 24 && prefs.Width === 1600 && prefs.Height === 900 && Math.abs(prefs.MusicVolume - 0.4) < 1e-6,
          `preferences on disk: ${JSON.stringify(prefs)}`);
    break;
  }
  case "switches": {
    // --settings TextDelay=0,ReduceMotion=1,SkipSeenOnly=1,ShowSpeakerNames=0: the same
    // story with instant text, no fades and no nameplate, switched on the settings screen.
    commonPrologue();
    const settings = records.find((r) => r.settings);
    const wanted = { TextDelay: 0, ReduceMotion: 1, SkipSeenOnly: 1, ShowSpeakerNames: 0 };
    check(settings && same(settings.settings, wanted), `settings stored: ${JSON.stringify(settings)}`);
    const prefsFile = path.join(home, "config", "moonhollow", "prefs.json");
    const prefs = fs.existsSync(prefsFile) ? JSON.parse(fs.readFileSync(prefsFile, "utf8")) : {};
    check(Object.entries(wanted).every(([k, v]) => prefs[k] === v), `preferences on disk: ${JSON.stringify(prefs)}`);
    break;
  }
  case "ending": {
    // From the title to the ending the table names, its end screen, and back.
    const wanted = process.env.EXPECTED_ENDING;
    check(run.status === 0, `exit status ${run.status}: ${run.stderr.trim().split("\n").pop()}`);
    const endings = records.filter((r) => "ending" in r).map((r) => r.ending);
    check(endings.length === 1 && endings[0] === wanted, `ending ${endings} instead of ${wanted}`);
    const over = index((r) => r.gameover === true);
    check(over >= 0 && records[records.length - 1].title === true && records.length - 1 > over,
          "the end screen, then the title");
    check(records.some((r) => "minigame" in r), "no minigame on the way");
    break;
  }
  case "time-limit":
    check(run.status === 1, `exit status ${run.status}`);
    check(/time limit of 0.1 minutes/.test(run.stderr), `reason: ${run.stderr}`);
    check(!records.some((r) => r.gameover), "the end screen within 6 s");
    break;
  case "no-display":
    check(run.status === 1, `exit status ${run.status}`);
    check(/no display to open a window on/.test(run.stderr), `reason: ${run.stderr.trim()}`);
    check(records.length === 0, "played without a window");
    break;
  case "usage":
    check(run.status === 2, `exit status ${run.status}`);
    check(/usage: moonhollow-play/.test(run.stderr), "no usage text");
    check(records.length === 0, "played although the arguments were bad");
    break;
  default:
    failures.push(`unknown case ${kase}`);
}

pending.then(() => {
  if (failures.length) {
    console.error(failures.join("\n"));
    console.error(`--- ${records.length} records; stderr tail:\n${run.stderr.split("\n").slice(-5).join("\n")}`);
    process.exit(1);
  }
  console.log(`${kase}: ${records.length} records, ${lines.length} lines, exit ${run.status}`);
});
