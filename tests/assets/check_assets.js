#!/usr/bin/env node
// Checks the shipped pictures and sounds:
//   every SVG is well-formed XML with an <svg> root, a viewBox and a size;
//   every .ogg is a complete Ogg stream (page CRCs, end of stream) carrying Vorbis;
//   the names the game loads by path exist.
// Usage: check_assets.js ASSETS_DIR      check the assets
//        check_assets.js --self-test     check that the checks reject broken input
'use strict';

const fs = require('fs');
const path = require('path');

// ---------------------------------------------------------------------------
// XML well-formedness (enough for SVG: elements, attributes, comments, CDATA,
// processing instructions; no DTDs).

function parseXml(text) {
  let i = 0;
  const stack = [];
  let root = null;
  const fail = (msg) => { throw new Error(`${msg} at offset ${i}`); };
  const nameRe = /[A-Za-z_:][-A-Za-z0-9_:.]*/y;
  const readName = () => {
    nameRe.lastIndex = i;
    const m = nameRe.exec(text);
    if (!m) fail('expected a name');
    i = nameRe.lastIndex;
    return m[0];
  };
  const skipWs = () => { while (i < text.length && /\s/.test(text[i])) i++; };
  while (i < text.length) {
    const lt = text.indexOf('<', i);
    if (lt < 0) {
      if (text.slice(i).trim()) {
        if (!stack.length) fail('text outside the root element');
      }
      break;
    }
    if (!stack.length && text.slice(i, lt).trim()) fail('text outside the root element');
    i = lt;
    if (text.startsWith('<!--', i)) {
      const e = text.indexOf('-->', i + 4);
      if (e < 0) fail('unterminated comment');
      i = e + 3;
    } else if (text.startsWith('<![CDATA[', i)) {
      const e = text.indexOf(']]>', i);
      if (e < 0) fail('unterminated CDATA');
      i = e + 3;
    } else if (text.startsWith('<?', i)) {
      const e = text.indexOf('?>', i);
      if (e < 0) fail('unterminated processing instruction');
      i = e + 2;
    } else if (text.startsWith('<!', i)) {
      fail('declarations are not expected in a picture');
    } else if (text.startsWith('</', i)) {
      i += 2;
      const name = readName();
      skipWs();
      if (text[i] !== '>') fail('expected > after closing tag');
      i++;
      const open = stack.pop();
      if (!open || open.name !== name) fail(`closing </${name}> does not match <${open ? open.name : '(none)'}>`);
    } else {
      i++;
      if (!stack.length && root) fail('more than one root element');
      const el = { name: readName(), attrs: {} };
      if (!root) root = el;
      for (;;) {
        const before = i;
        skipWs();
        if (text[i] === '/' && text[i + 1] === '>') { i += 2; break; }
        if (text[i] === '>') { i++; stack.push(el); break; }
        if (i >= text.length) fail(`<${el.name}> is cut off`);
        if (i === before) fail('expected white space between attributes');
        const an = readName();
        skipWs();
        if (text[i] !== '=') fail(`attribute ${an} without a value`);
        i++;
        skipWs();
        const q = text[i];
        if (q !== '"' && q !== "'") fail(`attribute ${an} value not quoted`);
        const e = text.indexOf(q, i + 1);
        if (e < 0) fail(`unterminated value of ${an}`);
        const v = text.slice(i + 1, e);
        if (v.includes('<')) fail(`"<" inside the value of ${an}`);
        if (an in el.attrs) fail(`duplicate attribute ${an}`);
        el.attrs[an] = v;
        i = e + 1;
      }
    }
  }
  if (stack.length) throw new Error(`<${stack[stack.length - 1].name}> is never closed`);
  if (!root) throw new Error('no root element');
  return root;
}

function checkSvg(text) {
  const root = parseXml(text);
  if (root.name !== 'svg') throw new Error(`root element is <${root.name}>, not <svg>`);
  const vb = (root.attrs.viewBox || '').trim().split(/[\s,]+/).map(Number);
  if (vb.length !== 4 || vb.some((v) => !Number.isFinite(v))) throw new Error('missing or malformed viewBox');
  if (!(vb[2] > 0 && vb[3] > 0)) throw new Error('viewBox has no area');
  for (const k of ['width', 'height']) {
    const v = parseFloat(root.attrs[k]);
    if (!(v > 0)) throw new Error(`missing or zero ${k}`);
  }
  return { viewBox: vb };
}

// ---------------------------------------------------------------------------
// Ogg Vorbis: walk every page, check its CRC, reassemble the first three
// packets and check they are the Vorbis identification, comment and setup headers.

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let i = 0; i < 256; i++) {
    let r = i << 24;
    for (let k = 0; k < 8; k++) r = (r & 0x80000000) ? ((r << 1) ^ 0x04c11db7) : (r << 1);
    t[i] = r >>> 0;
  }
  return t;
})();

function oggCrc(buf) {
  let crc = 0;
  for (let i = 0; i < buf.length; i++) crc = ((crc << 8) ^ CRC_TABLE[((crc >>> 24) ^ buf[i]) & 0xff]) >>> 0;
  return crc >>> 0;
}

function checkOgg(buf) {
  let off = 0;
  let pages = 0;
  let serial = null;
  let eos = false;
  let lastGranule = 0n;
  const packets = [];
  let partial = [];
  while (off < buf.length) {
    if (eos) throw new Error('data after the end-of-stream page');
    if (buf.length - off < 27 || buf.toString('latin1', off, off + 4) !== 'OggS') throw new Error(`no Ogg page at byte ${off}`);
    if (buf[off + 4] !== 0) throw new Error('unknown Ogg version');
    const flags = buf[off + 5];
    const granule = buf.readBigInt64LE(off + 6);
    const pageSerial = buf.readUInt32LE(off + 14);
    const seq = buf.readUInt32LE(off + 18);
    const crc = buf.readUInt32LE(off + 22);
    const nseg = buf[off + 26];
    if (off + 27 + nseg > buf.length) throw new Error('truncated page header');
    const lacing = buf.subarray(off + 27, off + 27 + nseg);
    const bodyLen = lacing.reduce((a, b) => a + b, 0);
    const end = off + 27 + nseg + bodyLen;
    if (end > buf.length) throw new Error(`truncated page ${seq}`);
    const page = Buffer.from(buf.subarray(off, end));
    page.writeUInt32LE(0, 22);
    if (oggCrc(page) !== crc) throw new Error(`bad CRC on page ${seq}`);
    if (serial === null) {
      if (!(flags & 2)) throw new Error('first page is not marked beginning of stream');
      serial = pageSerial;
    } else if (pageSerial !== serial) {
      throw new Error('more than one logical stream');
    }
    if (seq !== pages) throw new Error(`page ${pages} has sequence number ${seq}`);
    let p = off + 27 + nseg;
    for (const len of lacing) {
      if (packets.length < 3) partial.push(buf.subarray(p, p + len));
      p += len;
      if (len < 255) {
        if (packets.length < 3) packets.push(Buffer.concat(partial));
        partial = [];
      }
    }
    if (granule >= 0n) lastGranule = granule;
    if (flags & 4) eos = true;
    pages++;
    off = end;
  }
  if (!eos) throw new Error('stream has no end-of-stream page (truncated?)');
  if (packets.length < 3) throw new Error('fewer than three header packets');
  const header = (pkt, type) => pkt.length >= 7 && pkt[0] === type && pkt.toString('latin1', 1, 7) === 'vorbis';
  if (!header(packets[0], 1)) throw new Error('first packet is not a Vorbis identification header');
  if (!header(packets[1], 3)) throw new Error('second packet is not a Vorbis comment header');
  if (!header(packets[2], 5)) throw new Error('third packet is not a Vorbis setup header');
  const id = packets[0];
  if (id.length < 30 || id.readUInt32LE(7) !== 0) throw new Error('unsupported Vorbis version');
  const channels = id[11];
  const rate = id.readUInt32LE(12);
  if (channels < 1 || rate < 8000) throw new Error(`implausible format: ${channels} channels at ${rate} Hz`);
  if ((id[29] & 1) !== 1) throw new Error('identification header not framed');
  return { channels, rate, seconds: Number(lastGranule) / rate };
}

// ---------------------------------------------------------------------------

function walk(dir, out = []) {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p, out);
    else out.push(p);
  }
  return out;
}

const CAST = ['Pimsy', 'Ozenne', 'Osric', 'Vells', 'Ferrin', 'Amsel', 'Lumo', 'Nessa', 'Jory', 'Quenby', 'Tavish', 'Elowen'];
const MOODS = ['neutral', 'happy', 'sad', 'angry', 'surprised'];
const BUBBLES = ['Talker-Tiny', 'Talker-Tiny-Left', 'Left', 'Large-Right', 'LargeBottom'];

function requiredNames() {
  const req = [];
  for (const c of CAST) {
    for (const m of ['neutral', 'happy', 'angry']) req.push(`Characters/${c}/${m}.svg`);
    for (const m of MOODS) req.push(`art/characters/${c}/${m}.svg`);
  }
  req.push('Cards/Back.svg', 'Cards/bomb.svg', 'DefaultScreenshot.svg');
  for (let k = 1; k <= 5; k++) req.push(`Cards/${k}.svg`);
  for (const b of BUBBLES) req.push(`art/ui/bubbles/${b}.svg`);
  for (const m of ['MoonhollowTheme', 'Silence', 'None']) req.push(`audio/music/${m}.ogg`);
  for (const s of ['click', 'CardDeal']) req.push(`audio/sfx/${s}.ogg`);
  return req;
}

// Names promised to story and scene authors in the READMEs must exist as files.
function documentedNames(assets) {
  const out = [];
  const table = (file, prefix, ext, column) => {
    const p = path.join(assets, file);
    if (!fs.existsSync(p)) { out.push(`(missing ${file})`); return; }
    let inTable = false;
    for (const line of fs.readFileSync(p, 'utf8').split('\n')) {
      if (line.startsWith('## ')) inTable = line.includes(column);
      const m = inTable && /^\| `([^`]+)` \|/.exec(line);
      if (m) out.push(`${prefix}${m[1]}${ext}`);
    }
  };
  table('audio/README.md', 'audio/music/', '.ogg', 'Music');
  table('audio/README.md', 'audio/sfx/', '.ogg', 'Sound effects');
  table('art/README.md', 'art/backgrounds/', '.svg', 'Backgrounds');
  return out;
}

// What the shipped stories, rooms and registry ask for must have a file:
// every sound and music cue, every room prop, every registered character's
// portraits and stage pictures.  Clip and prop names match without regard
// to letter case, as the game looks them up.
function dataNames(assets) {
  const out = [];
  const readJson = (rel) => {
    const p = path.join(assets, rel);
    return fs.existsSync(p) ? JSON.parse(fs.readFileSync(p, 'utf8')) : null;
  };
  const cues = readJson('stories/cues.json');
  if (cues) {
    for (const s of cues.sounds || []) out.push({ rel: `audio/sfx/${s}.ogg`, anyCase: true, why: 'a story sound' });
    for (const m of cues.music || []) out.push({ rel: `audio/music/${m}.ogg`, anyCase: true, why: 'a story music track' });
  }
  const rooms = readJson('rooms.json');
  if (rooms) {
    for (const r of rooms.rooms || []) {
      for (const pr of r.props || []) out.push({ rel: `art/props/${pr}.svg`, anyCase: true, why: `a prop of ${r.scene}` });
    }
  }
  const reg = readJson('_CharacterRegistry.json');
  if (reg) {
    for (const c of reg.characters || []) {
      for (const m of MOODS) {
        out.push({ rel: `Characters/${c.charName}/${m}.svg`, anyCase: false, why: 'a registered character' });
        out.push({ rel: `art/characters/${c.charName}/${m}.svg`, anyCase: false, why: 'a registered character' });
      }
    }
  }
  return out;
}

function existsAnyCase(assets, rel) {
  const dir = path.join(assets, path.dirname(rel));
  if (!fs.existsSync(dir)) return false;
  const want = path.basename(rel).toLowerCase();
  return fs.readdirSync(dir).some((f) => f.toLowerCase() === want);
}

function checkAssets(assets) {
  const problems = [];
  let svgs = 0;
  let oggs = 0;
  let audioBytes = 0;
  for (const f of walk(assets)) {
    const rel = path.relative(assets, f).split(path.sep).join('/');
    try {
      if (f.endsWith('.svg')) {
        const text = fs.readFileSync(f, 'utf8');
        checkSvg(text);
        if (/<(image|text|use|clipPath|mask|filter|pattern)\b/.test(text)) throw new Error('uses an element the game cannot draw');
        if (/objectBoundingBox/.test(text)) throw new Error('bounding-box gradient (drawn wrongly by the game)');
        svgs++;
      } else if (f.endsWith('.ogg')) {
        const buf = fs.readFileSync(f);
        const info = checkOgg(buf);
        if (rel.startsWith('audio/music/') && info.seconds < 1) throw new Error(`music only ${info.seconds.toFixed(2)} s long`);
        if (info.seconds <= 0) throw new Error('no audio');
        audioBytes += buf.length;
        oggs++;
      }
    } catch (e) {
      problems.push(`${rel}: ${e.message}`);
    }
  }
  for (const r of [...requiredNames(), ...documentedNames(assets)]) {
    if (!fs.existsSync(path.join(assets, r))) problems.push(`missing ${r}`);
  }
  for (const { rel, anyCase, why } of dataNames(assets)) {
    const ok = anyCase ? existsAnyCase(assets, rel) : fs.existsSync(path.join(assets, rel));
    if (!ok) problems.push(`missing ${rel} (${why})`);
  }
  if (audioBytes > 15 * 1024 * 1024) problems.push(`audio is ${(audioBytes / 1048576).toFixed(1)} MB, over the 15 MB budget`);
  return { problems, svgs, oggs };
}

// ---------------------------------------------------------------------------
// Self-test: the validators must reject broken input and accept good input.

function selfTest() {
  const failures = [];
  const expect = (what, fn, shouldThrow) => {
    let threw = null;
    try { fn(); } catch (e) { threw = e; }
    if (shouldThrow && !threw) failures.push(`accepted ${what}`);
    if (!shouldThrow && threw) failures.push(`rejected ${what}: ${threw.message}`);
  };
  const good = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"><g><rect x="1" y="1" width="2" height="2"/></g></svg>';
  expect('a good picture', () => checkSvg(good), false);
  expect('an unclosed element', () => checkSvg(good.replace('</g>', '')), true);
  expect('mismatched tags', () => checkSvg(good.replace('</g>', '</a>')), true);
  expect('a missing viewBox', () => checkSvg(good.replace(' viewBox="0 0 10 10"', '')), true);
  expect('a viewBox with three numbers', () => checkSvg(good.replace('0 0 10 10', '0 0 10')), true);
  expect('an unquoted attribute', () => checkSvg(good.replace('x="1"', 'x=1')), true);
  expect('a non-svg root', () => checkSvg(good.replace(/svg/g, 'html')), true);
  expect('a truncated file', () => checkSvg(good.slice(0, 60)), true);

  // A minimal Ogg Vorbis stream: three header packets on two pages, then an empty end page.
  const page = (flags, seq, granule, packets) => {
    const lacing = [];
    for (const p of packets) {
      let n = p.length;
      while (n >= 255) { lacing.push(255); n -= 255; }
      lacing.push(n);
    }
    const h = Buffer.alloc(27);
    h.write('OggS', 0, 'latin1');
    h[5] = flags;
    h.writeBigInt64LE(BigInt(granule), 6);
    h.writeUInt32LE(7, 14);
    h.writeUInt32LE(seq, 18);
    h[26] = lacing.length;
    const pg = Buffer.concat([h, Buffer.from(lacing), ...packets]);
    pg.writeUInt32LE(oggCrc(pg), 22);
    return pg;
  };
  const idh = Buffer.alloc(30);
  idh[0] = 1; idh.write('vorbis', 1, 'latin1'); idh[11] = 2; idh.writeUInt32LE(44100, 12); idh[29] = 1;
  const com = Buffer.concat([Buffer.from([3]), Buffer.from('vorbis', 'latin1'), Buffer.alloc(300)]);
  const setup = Buffer.concat([Buffer.from([5]), Buffer.from('vorbis', 'latin1'), Buffer.alloc(10)]);
  const ogg = Buffer.concat([page(2, 0, 0, [idh]), page(0, 1, 0, [com, setup]), page(4, 2, 44100, [Buffer.alloc(20)])]);
  expect('a good Ogg Vorbis stream', () => {
    const info = checkOgg(ogg);
    if (info.channels !== 2 || info.rate !== 44100 || info.seconds !== 1) throw new Error(`read ${JSON.stringify(info)}`);
  }, false);
  const flipped = Buffer.from(ogg); flipped[40] ^= 0xff;
  expect('a corrupted byte', () => checkOgg(flipped), true);
  expect('a stream cut short', () => checkOgg(ogg.subarray(0, ogg.length - 10)), true);
  expect('a stream without its end page', () => checkOgg(ogg.subarray(0, ogg.length - 47)), true);
  expect('a non-Vorbis stream', () => {
    const other = Buffer.from(idh); other.write('opus!!', 1, 'latin1');
    checkOgg(Buffer.concat([page(2, 0, 0, [other]), page(0, 1, 0, [com, setup]), page(4, 2, 1, [Buffer.alloc(1)])]));
  }, true);
  expect('a WAV file', () => checkOgg(Buffer.from('RIFF....WAVEfmt ', 'latin1')), true);

  // The asset check must report a missing required name.
  const tmp = fs.mkdtempSync(path.join(require('os').tmpdir(), 'assets-'));
  try {
    fs.mkdirSync(path.join(tmp, 'Cards'));
    fs.writeFileSync(path.join(tmp, 'Cards', 'Back.svg'), good);
    fs.writeFileSync(path.join(tmp, 'broken.svg'), good.replace('</g>', ''));
    fs.mkdirSync(path.join(tmp, 'stories'));
    fs.writeFileSync(path.join(tmp, 'stories', 'cues.json'), JSON.stringify({ sounds: ['Gong'], music: [] }));
    fs.mkdirSync(path.join(tmp, 'audio', 'sfx'), { recursive: true });
    fs.writeFileSync(path.join(tmp, 'audio', 'sfx', 'gong.ogg'), ogg);
    fs.writeFileSync(path.join(tmp, 'rooms.json'), JSON.stringify({ rooms: [{ scene: 'Hall', props: ['vase'] }] }));
    const r = checkAssets(tmp);
    if (!r.problems.some((p) => p === 'missing Cards/1.svg')) failures.push('did not report a missing card');
    if (r.problems.some((p) => p.includes('Back.svg'))) failures.push('reported the good card');
    if (!r.problems.some((p) => p.startsWith('broken.svg:'))) failures.push('did not report a broken picture');
    if (r.problems.some((p) => p.includes('gong'))) failures.push('a cue differing only in letter case was reported missing');
    if (!r.problems.some((p) => p.startsWith('missing art/props/vase.svg'))) failures.push('did not report a missing prop');
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  return failures;
}

function main() {
  const arg = process.argv[2];
  if (arg === '--self-test') {
    const failures = selfTest();
    for (const f of failures) console.error(`self-test: ${f}`);
    console.log(failures.length ? 'self-test FAILED' : 'self-test passed');
    process.exit(failures.length ? 1 : 0);
  }
  if (!arg) {
    console.error('usage: check_assets.js ASSETS_DIR | --self-test');
    process.exit(2);
  }
  const { problems, svgs, oggs } = checkAssets(arg);
  for (const p of problems) console.error(p);
  console.log(`checked ${svgs} pictures and ${oggs} sounds: ${problems.length} problem(s)`);
  process.exit(problems.length ? 1 : 0);
}

main();
