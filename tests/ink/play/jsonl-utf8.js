// ink-play --jsonl writes valid UTF-8 whatever bytes a story holds: a stray byte
// and an escaped lone surrogate in the story's text come out as U+FFFD.
//   node jsonl-utf8.js INK_PLAY
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ink-play-utf8-'));
const story = path.join(dir, 'story.json');
const text = Buffer.concat([
  Buffer.from('{"inkVersion":21,"root":[["^Bad '), Buffer.from([0xff]),
  Buffer.from(' and \\ud800 here","\\n","done",null],"done",null]}'),
]);
fs.writeFileSync(story, text);
try {
  const out = execFileSync(process.argv[2], ['--jsonl', story]);
  const decoded = new TextDecoder('utf-8', { fatal: true }).decode(out);  // throws on invalid UTF-8
  const first = JSON.parse(decoded.split('\n')[0]);
  const shown = JSON.stringify(first);
  if (!shown.includes('Bad \ufffd and')) throw new Error('the stray byte is not U+FFFD: ' + shown);
  if (!shown.includes('and \ufffd')) throw new Error('the lone surrogate is not U+FFFD: ' + shown);
  console.log('valid UTF-8:', shown);
} finally {
  fs.rmSync(dir, { recursive: true, force: true });
}
