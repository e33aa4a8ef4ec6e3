// Plays Quorvel's QTI 2.1 export as a learner would: the package goes through an open-source
// converter to QTI 3 and its items are rendered by an open-source QTI player in headless
// Chromium; of several versions each candidate is given one. The right prepositions, taken from the answer key of `quorvel sheet` with the same
// options, are typed (or chosen) into each blank and must give the full score; a wrong one
// must give less.
//   node qti_player_test.mjs QUORVEL_BINARY BANK_FILE
import { convertPackageFile } from '@citolab/qti-convert/qti-convert-node';
import JSZip from 'jszip';
import { chromium } from 'playwright-core';

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [quorvel, bankFile] = process.argv.slice(2).map((path) => resolve(path));
const blank = '________';

function browserPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (found.status === 0) return found.stdout.trim();
  }
  return null;
}

function run(args, cwd) {
  const result = spawnSync(quorvel, args, { cwd, encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  assert.equal(result.status, 0, `quorvel ${args.join(' ')}: ${result.stderr}`);
}

// The prepositions of each numbered entry of a sheet's key, found between the fixed words of
// its question.
function keyEntries(questionsFile, answersFile) {
  const entries = (file) =>
    readFileSync(file, 'utf8')
      .split('\r\n')
      .filter((line) => /^ *\d+\. /.test(line))
      .map((line) => line.replace(/^ *\d+\. /, ''));
  const questions = entries(questionsFile);
  const answers = entries(answersFile);
  assert.equal(questions.length, answers.length);
  return questions.map((question, n) => {
    const pieces = question.split(blank);
    const answer = answers[n];
    const prepositions = [];
    let at = pieces[0].length;
    for (let i = 1; i < pieces.length; i++) {
      const end = i === pieces.length - 1 ? answer.length - pieces[i].length : answer.indexOf(pieces[i], at);
      prepositions.push(answer.slice(at, end));
      at = end + pieces[i].length;
    }
    return { sentence: answer, prepositions };
  });
}

function sheetKeys(folder, name, options, versions) {
  run(['sheet', '--txt', join(folder, `${name}.txt`), ...options], folder);
  const keys = [];
  for (let v = 1; v <= versions; v++) {
    const tag = versions === 1 ? '' : ` ${String(v).padStart(String(versions).length, '0')}`;
    const file = (part) => join(folder, `${name}${tag} (${part}).txt`);
    keys.push(keyEntries(file('Questions'), file('Answers')));
  }
  return keys;
}

// The converted package's test and a reader of its item files.
async function packageTest(zipFile) {
  const zip = await JSZip.loadAsync(readFileSync(zipFile));
  const manifest = await zip.file('imsmanifest.xml').async('string');
  const testHref = /type="imsqti_test_xmlv3p0"\s+href="([^"]+)"/.exec(manifest)[1];
  return { test: await zip.file(testHref).async('string'), item: (href) => zip.file(href).async('string') };
}

// The sections of items a candidate is given, in order. The player renders items only, so the
// session is built here as QTI 2.1 builds one: a section with <selection select="N"/> keeps N of
// its child parts, drawn without replacement from the seed, the others left out. Without a
// seed nothing is left out: every section the test holds.
async function candidateSections(page, testXml, seed) {
  return page.evaluate(([xml, seed]) => {
    // mulberry32: neighbouring seeds give unrelated draws.
    let state = seed >>> 0;
    const random = () => {
      state = (state + 0x6d2b79f5) >>> 0;
      let t = Math.imul(state ^ (state >>> 15), 1 | state);
      t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
      return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
    const doc = new DOMParser().parseFromString(xml, 'application/xml');
    const given = [];
    const visit = (section) => {
      const children = [...section.children];
      let parts = children.filter((c) => ['qti-assessment-section', 'qti-assessment-item-ref'].includes(c.localName));
      const selection = children.find((c) => c.localName === 'qti-selection');
      if (selection && seed !== null) {
        const kept = new Set();
        const select = Math.min(Number(selection.getAttribute('select')), parts.length);
        while (kept.size < select) kept.add(parts[Math.floor(random() * parts.length)]);
        parts = parts.filter((part) => kept.has(part));
      }
      const hrefs = parts.filter((p) => p.localName === 'qti-assessment-item-ref').map((p) => p.getAttribute('href'));
      if (hrefs.length) given.push({ title: section.getAttribute('title'), hrefs });
      for (const part of parts) if (part.localName === 'qti-assessment-section') visit(part);
    };
    for (const part of doc.getElementsByTagName('qti-test-part')) visit(part);
    return given;
  }, [testXml, seed]);
}

function serve() {
  const player = readFileSync(join(here, 'node_modules/@citolab/qti-components/cdn/index.js'));
  const page = readFileSync(join(here, 'qti_player_page.html'));
  const server = createServer((request, response) => {
    const js = request.url === '/qti.js';
    response.writeHead(200, { 'content-type': js ? 'text/javascript' : 'text/html' });
    response.end(js ? player : page);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function fill(page, index, text, choices) {
  if (choices) {
    const interaction = page.locator('qti-inline-choice-interaction').nth(index);
    await interaction.locator('button[part="trigger"]').click();
    await interaction.locator('qti-inline-choice', { hasText: new RegExp(`^\\s*${text}\\s*$`) }).click();
  } else {
    const input = page.locator('qti-text-entry-interaction').nth(index).locator('input');
    await input.fill('');
    await input.pressSequentially(text);
    await input.press('Tab');
  }
}

// Plays one item with the given entries and returns its SCORE and its body's text.
async function play(page, xml, entries, choices) {
  await page.evaluate((item) => window.showItem(item), xml);
  for (let i = 0; i < entries.length; i++) await fill(page, i, entries[i], choices);
  return page.evaluate(() => window.score());
}

// A choice of the first blank that scores nothing: neither its preposition nor an alternative
// the item maps to the point.
function wrongFor(preposition, choices, xml) {
  if (!choices) return 'zz';
  const mapped = new Set([...xml.matchAll(/map-key="([^"]*)"/g)].map((m) => m[1]));
  const options = [...xml.matchAll(/<qti-inline-choice [^>]*identifier="(CHOICE_1_[^"]*)"[^>]*>([^<]*)</g)]
    .filter((m) => !mapped.has(m[1]))
    .map((m) => m[2]);
  return options.find((option) => option.toLowerCase() !== preposition.toLowerCase());
}

async function checkCase(page, folder, name, options, versions, choices) {
  console.log(`# ${name}`);
  const keys = sheetKeys(folder, name, options, versions);
  const zipFile = join(folder, `${name}.zip`);
  run(['export', '--format', 'qti', ...options, ...(choices ? ['--choices'] : []), zipFile], folder);
  // The package itself and each of its files must be well-formed XML.
  const original = await JSZip.loadAsync(readFileSync(zipFile));
  for (const file of Object.keys(original.files)) {
    execFileSync('xmllint', ['--noout', '-'], { input: await original.file(file).async('nodebuffer') });
  }
  const converted = join(folder, `${name}-qti3.zip`);
  await convertPackageFile(zipFile, converted);
  const { test, item } = await packageTest(converted);
  const all = await candidateSections(page, test, null);
  assert.equal(all.length, versions, 'one section per version');
  // Each candidate is given the items of exactly one version, and over many candidates every
  // version is given to some.
  const given = new Set();
  for (let seed = 1; seed <= 12 * versions; seed++) {
    const sections = await candidateSections(page, test, seed);
    assert.equal(sections.length, 1, `one version for candidate ${seed}`);
    const version = all.findIndex((section) => section.title === sections[0].title);
    assert.deepEqual(sections[0].hrefs, all[version].hrefs, `whole version for candidate ${seed}`);
    given.add(version);
  }
  assert.equal(given.size, versions, 'every version given to some candidate');
  const sections = await Promise.all(all.map((section) => Promise.all(section.hrefs.map(item))));
  // The same width for every box of the package, room for its longest answer.
  const lengths = new Set(sections.flat().flatMap((xml) => [...xml.matchAll(/<qti-text-entry-interaction [^>]*expected-length="(\d+)"/g)].map((m) => Number(m[1]))));
  const longest = Math.max(...keys.flat().flatMap((entry) => entry.prepositions.map((p) => p.length)));
  if (!choices) {
    assert.equal(lengths.size, 1, `one expected length: ${[...lengths]}`);
    assert.ok([...lengths][0] >= longest, 'room for the longest answer');
  }
  let items = 0;
  for (let v = 0; v < versions; v++) {
    assert.equal(sections[v].length, keys[v].length, `items of version ${v + 1}`);
    for (let n = 0; n < keys[v].length; n++) {
      const { sentence, prepositions } = keys[v][n];
      const xml = sections[v][n];
      const label = `version ${v + 1}, ${n + 1}: ${sentence}`;
      const full = await play(page, xml, prepositions, choices);
      // QUORVEL_QTI_SHOTS=FOLDER keeps a picture of each version's first item, answered.
      if (process.env.QUORVEL_QTI_SHOTS && n === 0) {
        await page.screenshot({ path: join(process.env.QUORVEL_QTI_SHOTS, `${name}-${v + 1}.png`) });
      }
      assert.equal(full, prepositions.length, `full score for ${label}`);
      if (!choices) {
        const shouted = await play(page, xml, prepositions.map((p) => p.toUpperCase()), choices);
        assert.equal(shouted, prepositions.length, `capitals ignored for ${label}`);
      }
      const wrong = [wrongFor(prepositions[0], choices, xml), ...prepositions.slice(1)];
      const less = await play(page, xml, wrong, choices);
      assert.equal(less, prepositions.length - 1, `one wrong preposition for ${label}`);
      items++;
    }
  }
  console.log(`ok ${name}: ${items} items scored`);
  return items;
}

const executablePath = browserPath();
if (!executablePath) {
  console.log('skipped: no chromium on PATH');
  process.exit(77);
}
const folder = mkdtempSync(join(tmpdir(), 'quorvel-qti-'));
const server = await serve();
const browser = await chromium.launch({
  executablePath,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let failed = 0;
let passed = 0;
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForFunction(() => window.showItem !== undefined);
  const cases = [
    ['built-in-typed', ['--seed', '23', '--count', '20'], 1, false],
    ['built-in-chosen', ['--seed', '24', '--count', '20', '--versions', '2'], 2, true],
    ['built-in-versions', ['--seed', '25', '--count', '20', '--versions', '3'], 3, false],
    ['bank-typed', ['--seed', '5', '--bank', bankFile, '--count', '6'], 1, false],
    ['bank-chosen', ['--seed', '6', '--bank', bankFile, '--count', '6'], 1, true],
  ];
  for (const [name, options, versions, choices] of cases) {
    try {
      await checkCase(page, folder, name, options, versions, choices);
      passed++;
    } catch (error) {
      console.log(`not ok ${name}: ${error.message}`);
      failed++;
    }
  }
} finally {
  await browser.close();
  server.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
