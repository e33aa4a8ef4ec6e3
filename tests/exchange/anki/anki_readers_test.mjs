// Reads Quorvel's Anki decks back with two independent readers: the npm package anki-reader
// (decks, cards, note types and fields, through its own SQLite) and the flashcard program
// Mnemosyne, which imports the deck as its File > Import does and renders each card. Both
// must hold the sentences of `quorvel sheet` with the same options, the cloze markup of
// their prepositions, and one GUID per sentence that a later export keeps.
//   node --test anki_readers_test.mjs   (QUORVEL=binary, QUORVEL_ANKI_BANK=bank file)
import { readAnkiPackage } from 'anki-reader';

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const quorvel = resolve(process.env.QUORVEL);
const bankFile = resolve(process.env.QUORVEL_ANKI_BANK);
const scratch = mkdtempSync(join(tmpdir(), 'quorvel-anki-'));
after(() => rmSync(scratch, { recursive: true, force: true }));
const blank = '________';

function run(args) {
  return spawnSync(quorvel, args, {
    cwd: scratch,
    encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_DATA_HOME: join(scratch, 'data') },
  });
}

function runOk(args) {
  const result = run(args);
  assert.equal(result.status, 0, `quorvel ${args.join(' ')}: ${result.stderr}`);
  return result;
}

function html(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;')
    .replace(/::/g, '&#58;&#58;');
}

// A sentence cut at its blanks: the fixed words between the blanks and the prepositions.
function cut(question, sentence, blankText) {
  const pieces = question.split(blankText);
  const prepositions = [];
  let at = pieces[0].length;
  for (let i = 1; i < pieces.length; i++) {
    const end = i === pieces.length - 1 ? sentence.length - pieces[i].length : sentence.indexOf(pieces[i], at);
    prepositions.push(sentence.slice(at, end));
    at = end + pieces[i].length;
  }
  return { sentence, pieces, prepositions };
}

function clozeText({ pieces, prepositions }) {
  return pieces.map((piece, i) => html(piece) + (i < prepositions.length ? `{{c1::${html(prepositions[i])}}}` : '')).join('');
}

// The sentences of `quorvel sheet` with the options, in order, from its pair of text files.
function sheetSentences(name, options) {
  runOk(['sheet', '--txt', join(scratch, `${name}.txt`), ...options]);
  const entries = (part) =>
    readFileSync(join(scratch, `${name} (${part}).txt`), 'utf8')
      .split('\r\n')
      .filter((line) => /^ *\d+\. /.test(line))
      .map((line) => line.replace(/^ *\d+\. /, ''));
  const answers = entries('Answers');
  return entries('Questions').map((question, n) => cut(question, answers[n], blank));
}

// anki-reader's view: each deck by name with its cards' note type, fields, GUID and tags.
async function readerView(file) {
  const { collection } = await readAnkiPackage(new Blob([readFileSync(file)]));
  const notes = new Map();
  for (const [id, guid, tags] of collection.getRawCollection().exec('SELECT id, guid, tags FROM notes')[0].values) {
    notes.set(String(id), { guid, tags: tags.trim().split(' ') });
  }
  const decks = {};
  for (const deck of Object.values(collection.getDecks())) {
    decks[deck.getName()] = Object.values(deck.getCards())
      .sort((a, b) => a.getRawCard().due - b.getRawCard().due)
      .map((card) => {
        const model = card.getModel();
        return {
          model: { name: model.getName(), type: model.getType(), fields: model.getFields().map((f) => f.name) },
          ...card.getFields(),
          ...notes.get(card.getNoteId()),
        };
      });
  }
  return decks;
}

let lastMnemosyneOut;

// Mnemosyne's view: each imported fact by GUID, with its cards as Mnemosyne renders them.
function mnemosyneView(file) {
  const dataDir = join(scratch, `mnemosyne-${Date.now()}-${Math.random()}`);
  mkdirSync(dataDir);
  const out = join(dataDir, 'facts.json');
  lastMnemosyneOut = `${out}.media`;
  const result = spawnSync('/usr/bin/python3', [join(here, 'mnemosyne_import.py'), dataDir, file, out], {
    encoding: 'utf8',
    env: { ...process.env, HOME: dataDir, QT_QPA_PLATFORM: 'offscreen' },
  });
  assert.equal(result.status, 0, `Mnemosyne's import failed: ${result.stderr}`);
  return JSON.parse(readFileSync(out, 'utf8'));
}

// The SHA-1 of each media file Mnemosyne copied from the deck at its last import, by name.
function mnemosyneMedia(file) {
  const facts = mnemosyneView(file);
  return { facts, media: JSON.parse(readFileSync(lastMnemosyneOut, 'utf8')) };
}

// Both readers agree with the expected notes, in order: fields, cloze markup, tags, deck.
async function expectDeck(file, deckName, expected) {
  const decks = await readerView(file);
  const cards = decks[deckName];
  assert.ok(cards, `no deck "${deckName}" among ${Object.keys(decks)}`);
  assert.equal(cards.length, expected.length);
  const guids = cards.map((card) => card.guid);
  assert.equal(new Set(guids).size, guids.length, 'two notes share a GUID');
  cards.forEach((card, i) => {
    assert.deepEqual(card.model, { name: 'Quorvel cloze', type: 1, fields: ['Text', 'Extra'] });
    assert.equal(card.Text, expected[i].text);
    if (expected[i].ruled) {
      // A bank that names rules and topics: the sentence, then a line per blank's rule
      // ("at - name: explanation"), and the sentence's topics as tags after the title.
      const [sentence, ...rules] = card.Extra.split('<br>');
      assert.equal(sentence, expected[i].extra);
      rules.forEach((rule) => assert.match(rule, /^[A-Za-z ]+ - [^:]+: .+$/));
      assert.deepEqual(card.tags.slice(0, expected[i].tags.length), expected[i].tags);
      card.tags.slice(expected[i].tags.length).forEach((tag) =>
        assert.match(tag, /^topic::(time|place|movement|dependent|phrase|other)$/));
    } else {
      assert.equal(card.Extra, expected[i].extra);
      assert.deepEqual(card.tags, expected[i].tags);
    }
    assert.match(card.guid, /^[A-Za-z0-9]+$/);
  });
  const facts = mnemosyneView(file);
  assert.deepEqual(Object.keys(facts).sort(), [...guids].sort());
  cards.forEach((card, i) => {
    const fact = facts[card.guid];
    assert.equal(fact.text, expected[i].text);
    assert.equal(fact.extra, card.Extra);
    // All blanks of the sentence on one card: hidden on its front, shown on its back.
    assert.equal(fact.cards.length, 1);
    const [shown] = fact.cards;
    assert.equal(shown.question.split('<span class=cloze>[...]</span>').length - 1, expected[i].prepositions.length);
    assert.deepEqual(
      [...shown.answer.matchAll(/<span class=cloze>(.*?)<\/span>/g)].map((m) => m[1]),
      expected[i].prepositions.map(html),
    );
    assert.deepEqual(shown.tags, [...card.tags, deckName].sort());
  });
  return cards;
}

const builtInTag = 'Built-in_sentences';

test('the bank deck holds the sheet\'s sentences as cloze notes, read alike by both readers', async () => {
  const options = ['--seed', '7', '--count', '25'];
  const sentences = sheetSentences('built', options);
  runOk(['export', '--format', 'anki', ...options, join(scratch, 'built.apkg')]);
  const expected = sentences.map((s) => ({
    text: clozeText(s), extra: html(s.sentence), tags: [builtInTag], prepositions: s.prepositions, ruled: true,
  }));
  assert.ok(expected.length > 0);
  const first = await expectDeck(join(scratch, 'built.apkg'), 'Quorvel::Built-in sentences', expected);

  // Exported again, the same sentences come with the same GUIDs.
  runOk(['export', '--format', 'anki', ...options, '--force', join(scratch, 'again.apkg')]);
  const again = (await readerView(join(scratch, 'again.apkg')))['Quorvel::Built-in sentences'];
  assert.deepEqual(again.map((card) => card.guid), first.map((card) => card.guid));
});

test('without --count the deck holds every sentence of the bank once', async () => {
  runOk(['export', '--format', 'anki', '--seed', '3', join(scratch, 'all.apkg')]);
  const cards = (await readerView(join(scratch, 'all.apkg')))['Quorvel::Built-in sentences'];
  assert.equal(cards.length, 359);
  assert.equal(new Set(cards.map((card) => card.Extra)).size, 359);
});

test('a bank with markup, "::" and a title of several words is escaped for HTML and the cloze syntax', async () => {
  const options = ['--seed', '11', '--bank', bankFile];
  const sentences = sheetSentences('awkward', options);
  runOk(['export', '--format', 'anki', ...options, join(scratch, 'awkward.apkg')]);
  const title = 'Signs & "marks" <3B>';
  const expected = sentences.map((s) => ({
    text: clozeText(s), extra: html(s.sentence), tags: ['Signs_&_"marks"_<3B>'], prepositions: s.prepositions,
  }));
  assert.ok(expected.some((e) => e.text.includes('&#58;&#58;')), 'the fixture has lost its "::"');
  await expectDeck(join(scratch, 'awkward.apkg'), `Quorvel::${title}`, expected);
});

// The built-in templates without placeholders, from the bank export: their questions and
// sentences are the same at every draw.
function fixedTemplates() {
  runOk(['bank', '--export', join(scratch, 'builtin.qvbank')]);
  // The exported groups carry their rule and alternatives: [on|upon#dep-verb].
  const lines = readFileSync(join(scratch, 'builtin.qvbank'), 'utf8').split(/\r?\n/)
    .filter((line) => line && !/^(Quorvel sentence bank|title:|list |#)/.test(line))
    .map((line) => line.replace(/\[([^\]|#]*)[|#][^\]]*\]/g, '[$1]'));
  assert.equal(lines.length, 359);
  return lines.map((line, index) => ({ line, index }))
    .filter(({ line }) => !line.includes('{'))
    .slice(0, 6)
    .map(({ line, index }) => {
      const closed = /[.!?]$/.test(line) ? line : `${line}.`;
      const capitalised = (text) => text.replace(/^[a-z]/, (letter) => letter.toUpperCase());
      const sentence = capitalised(closed.replace(/\[([^\]]*)\]/g, '$1'));
      const question = capitalised(closed.replace(/\[[^\]]*\]/g, '___'));
      return { index, question, ...cut(question, sentence, '___') };
    });
}

const header = 'test,started,kind,bank,scheme,position,template,question,answer,typed,outcome,seconds';
const csvField = (text) => (/[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text);

function importRows(record, test, started, rows) {
  const lines = rows.map(({ t, typed, outcome }, position) =>
    [test, started, 'test', 'built-in', 1, position + 1, t.index, t.question, t.sentence, typed, outcome, '3.000']
      .map((v) => csvField(String(v))).join(','));
  const file = join(scratch, `rows-${test}.csv`);
  writeFileSync(file, [header, ...lines, ''].join('\r\n'));
  runOk(['history', '--import', file, '--record', record]);
}

function mistakeNote(t, typed, box) {
  const extra = `${html(t.sentence)}<br>${typed ? html(`You wrote: ${typed}`) : 'You gave no answer.'}`;
  return { text: clozeText(t), extra, tags: [builtInTag, `box${box}`], prepositions: t.prepositions };
}

test('the mistakes deck holds exactly the record\'s boxes 1 to 4, and keeps their GUIDs after another test', async () => {
  const [a, b, c, d, e] = fixedTemplates();
  const record = join(scratch, 'record.sqlite');
  const wrongA = a.sentence.replace(a.prepositions[0], 'over & <under>');
  importRows(record, 1, '2026-12-20T10:00:00Z', [
    { t: a, typed: wrongA, outcome: 'false' },
    { t: b, typed: '', outcome: 'no answer' },
    { t: c, typed: c.sentence, outcome: 'correct' },  // right the first time: box 5, learned
    { t: d, typed: 'x', outcome: 'false' },
  ]);
  importRows(record, 2, '2026-12-21T10:00:00Z', [
    { t: a, typed: a.sentence, outcome: 'correct' },  // box 2: not learned yet
  ]);
  const deckFile = join(scratch, 'mistakes.apkg');
  const status = runOk(['history', '--anki', deckFile, '--record', record]);
  assert.equal(status.stdout, `3 flashcards written to ${deckFile}.\n`);
  // Lowest box first, then longest waiting.
  const first = await expectDeck(deckFile, 'Quorvel::My mistakes',
    [mistakeNote(b, '', 1), mistakeNote(d, 'x', 1), mistakeNote(a, wrongA, 2)]);

  importRows(record, 3, '2026-12-22T10:00:00Z', [
    { t: e, typed: 'y', outcome: 'false' },
    { t: d, typed: d.sentence, outcome: 'correct' },
  ]);
  runOk(['history', '--anki', deckFile, '--record', record]);
  const later = await expectDeck(deckFile, 'Quorvel::My mistakes',
    [mistakeNote(b, '', 1), mistakeNote(e, 'y', 1), mistakeNote(a, wrongA, 2), mistakeNote(d, 'x', 2)]);
  const guidOf = (cards, t) => cards.find((card) => card.Extra.startsWith(html(t.sentence))).guid;
  for (const t of [a, b, d]) assert.equal(guidOf(later, t), guidOf(first, t));

  // The bank's deck carries the same sentence under the same GUID: importing one updates
  // the note the other brought.
  runOk(['export', '--format', 'anki', '--seed', '1', join(scratch, 'whole.apkg')]);
  const whole = (await readerView(join(scratch, 'whole.apkg')))['Quorvel::Built-in sentences'];
  for (const t of [a, b, d, e]) assert.equal(guidOf(whole, t), guidOf(later, t));
});

test('a record without mistakes, or none at all, is refused and left as it was', () => {
  const [, , c] = fixedTemplates();
  const record = join(scratch, 'learned.sqlite');
  importRows(record, 9, '2026-12-20T10:00:00Z', [{ t: c, typed: c.sentence, outcome: 'correct' }]);
  for (const path of [record, join(scratch, 'no-such-record.sqlite')]) {
    const result = run(['history', '--anki', join(scratch, 'none.apkg'), '--record', path]);
    assert.equal(result.status, 1);
    assert.equal(result.stderr, 'quorvel: the record holds no mistakes to export\n');
  }
  assert.ok(!existsSync(join(scratch, 'none.apkg')));
  assert.ok(!existsSync(join(scratch, 'no-such-record.sqlite')), 'looking made a record');
});

test('an unwritable target fails with its name and replaces nothing', () => {
  const [a] = fixedTemplates();
  const record = join(scratch, 'one.sqlite');
  importRows(record, 1, '2026-12-20T10:00:00Z', [{ t: a, typed: '', outcome: 'no answer' }]);
  const kept = join(scratch, 'kept.apkg');
  writeFileSync(kept, 'an older deck');
  const refused = run(['export', '--format', 'anki', kept]);
  assert.equal(refused.status, 1);
  assert.match(refused.stderr, /already exists \(--force replaces it\)/);
  assert.equal(readFileSync(kept, 'utf8'), 'an older deck');

  const folder = join(scratch, 'a-folder.apkg');
  mkdirSync(folder);
  const missing = join(scratch, 'no', 'such', 'folder', 'deck.apkg');
  for (const target of [folder, missing]) {
    for (const args of [['history', '--anki', target, '--record', record], ['export', '--format', 'anki', '--force', target]]) {
      const result = run(args);
      assert.equal(result.status, 1, `${args.join(' ')}`);
      assert.ok(result.stderr.startsWith('quorvel: ') && result.stderr.includes(target), result.stderr);
    }
  }
  assert.ok(statSync(folder).isDirectory());
  assert.ok(!existsSync(missing));
});

test('with --audio each note plays its sentence from the deck\'s media, found by both readers', async () => {
  const options = ['--seed', '9', '--count', '8'];
  const sentences = sheetSentences('spoken', options);
  const file = join(scratch, 'spoken.apkg');
  runOk(['export', '--format', 'anki', '--audio', ...options, file]);
  runOk(['export', '--format', 'anki', ...options, join(scratch, 'silent.apkg')]);
  const cards = (await readerView(file))['Quorvel::Built-in sentences'];
  const silent = (await readerView(join(scratch, 'silent.apkg')))['Quorvel::Built-in sentences'];
  assert.equal(cards.length, sentences.length);
  const { media } = await readAnkiPackage(new Blob([readFileSync(file)]));
  const sha1 = {};
  const names = await Promise.all(cards.map(async (card, i) => {
    // The Extra field as without sound, then the sound.
    const match = card.Extra.match(/^(.*)<br>\[sound:(quorvel-[0-9a-f]{16}\.mp3)\]$/s);
    assert.ok(match, card.Extra);
    assert.equal(match[1], silent[i].Extra);
    assert.ok(match[1].startsWith(html(sentences[i].sentence)));
    assert.equal(card.Text, silent[i].Text);
    assert.equal(card.guid, silent[i].guid);
    const sound = media[match[2]];
    assert.ok(sound, `no media file ${match[2]}`);
    const bytes = new Uint8Array(await sound.arrayBuffer());
    // An MPEG audio frame: the sync bits, layer III.
    assert.ok(bytes.length > 2000 && bytes[0] === 0xff && (bytes[1] & 0xe6) === 0xe2, match[2]);
    sha1[match[2]] = createHash('sha1').update(bytes).digest('hex');
    return match[2];
  }));
  assert.equal(new Set(names).size, cards.length);
  assert.deepEqual(Object.keys(media).sort(), [...names].sort());

  // Mnemosyne copies every file into its media and plays it from the card's back.
  const { facts, media: copied } = mnemosyneMedia(file);
  assert.deepEqual(copied, sha1);
  cards.forEach((card, i) => {
    const fact = facts[card.guid];
    assert.equal(fact.extra, `${silent[i].Extra}<br><audio src="${names[i]}">`);
    assert.ok(fact.cards[0].answer.includes(names[i]));
  });

  // A later export brings the same files under the same names.
  runOk(['export', '--format', 'anki', '--audio', ...options, '--force', join(scratch, 'again.apkg')]);
  const again = (await readAnkiPackage(new Blob([readFileSync(join(scratch, 'again.apkg'))]))).media;
  assert.deepEqual(Object.keys(again).sort(), Object.keys(media).sort());
  for (const name of names) {
    const bytes = new Uint8Array(await again[name].arrayBuffer());
    assert.equal(createHash('sha1').update(bytes).digest('hex'), sha1[name]);
  }
});

test('history --anki --audio reads the mistakes aloud, and --audio belongs to decks', async () => {
  const record = join(scratch, 'spoken-record.sqlite');
  const [a, b] = fixedTemplates();
  importRows(record, 1, '2026-12-20T10:00:00Z', [
    { t: a, typed: 'x', outcome: 'false' },
    { t: b, typed: '', outcome: 'no answer' },
  ]);
  const file = join(scratch, 'spoken-mistakes.apkg');
  runOk(['history', '--anki', file, '--audio', '--record', record]);
  const cards = (await readerView(file))['Quorvel::My mistakes'];
  assert.equal(cards.length, 2);
  const { media } = await readAnkiPackage(new Blob([readFileSync(file)]));
  assert.equal(Object.keys(media).length, cards.length);
  for (const card of cards) {
    const name = card.Extra.match(/<br>\[sound:(quorvel-[0-9a-f]{16}\.mp3)\]$/)?.[1];
    assert.ok(name && media[name], card.Extra);
  }
  for (const args of [['export', '--format', 'qti', '--audio', join(scratch, 'q.zip')],
    ['history', '--csv', '-', '--audio', '--record', record]]) {
    const result = run(args);
    assert.equal(result.status, 2, `${args.join(' ')}: ${result.stderr}`);
    assert.match(result.stderr, /--audio/);
  }
});
