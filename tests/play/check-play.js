// Runs moonhollow-play and checks what it reports.
//   node check-play.js CASE PLAYER [player arguments...]
// CASE names the expectations below. Exits 1 with the failed checks listed.
"use strict";
const { spawnSync } = require("child_process");

const [, , kase, player, ...args] = process.argv;
const run = spawnSync(player, args, { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 });
if (run.error) {
  console.error(`cannot run ${player}: ${run.error.message}`);
  process.exit(1);
}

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
const kinds = ["scene", "narrator", "player", "npc", "choices", "quiz", "chose", "music", "sound", "gameover", "title"];
let lastT = 0;
for (const r of records) {
  check(typeof r.t === "number" && r.t >= lastT, `game time missing or going back: ${JSON.stringify(r)}`);
  lastT = typeof r.t === "number" ? r.t : lastT;
  const keys = Object.keys(r).filter((k) => k !== "t");
  check(keys.length === 1 && kinds.includes(keys[0]), `unexpected record: ${JSON.stringify(r)}`);
}
check(!/\[error\]/.test(run.stderr), `errors logged:\n${run.stderr.split("\n").filter((l) => l.includes("[error]")).join("\n")}`);

const index = (pred) => records.findIndex(pred);
const has = (pred, what) => check(index(pred) >= 0, `never saw ${what}`);
const before = (a, b, what) => {
  const i = index(a), j = index(b);
  check(i >= 0 && j >= 0 && i < j, `out of order or missing: ${what}`);
};
const scenes = records.filter((r) => "scene" in r).map((r) => r.scene);
const lines = records.filter((r) => r.narrator || r.player || r.npc);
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
  case "opening":
    check(run.status === 1, `exit status ${run.status}`);
    check(/waits on the map/.test(run.stderr), `did not stop at the map: ${run.stderr.trim().split("\n").pop()}`);
    check(scenes.includes("Bedroom") && scenes.some((s) => s === "Interior" || s === "Exterior"), `scenes: ${scenes}`);
    check(lines.length >= 20, `only ${lines.length} lines before the map`);
    check(records.some((r) => "chose" in r), "no choice taken before the map");
    check(!records.some((r) => r.gameover), "the end screen during the opening");
    break;
  case "time-limit":
    check(run.status === 1, `exit status ${run.status}`);
    check(/time limit of 0.1 minutes/.test(run.stderr), `reason: ${run.stderr}`);
    check(!records.some((r) => r.gameover), "the end screen within 6 s");
    break;
  case "usage":
    check(run.status === 2, `exit status ${run.status}`);
    check(/usage: moonhollow-play/.test(run.stderr), "no usage text");
    check(records.length === 0, "played although the arguments were bad");
    break;
  default:
    failures.push(`unknown case ${kase}`);
}

if (failures.length) {
  console.error(failures.join("\n"));
  console.error(`--- ${records.length} records; stderr tail:\n${run.stderr.split("\n").slice(-5).join("\n")}`);
  process.exit(1);
}
console.log(`${kase}: ${records.length} records, ${lines.length} lines, exit ${run.status}`);
