// The browser version in headless Chromium, step by step against the native replay: a new game of
// two heroes, a toolbar click, a click beside the toolbar, the key bar and the help, a save, a
// reload, a load and the end of the game, each screen compared pixel for pixel with the replay's
// screenshot of the same input; then the square-pixel button, two tabs at once and a browser
// without IndexedDB.
//   node tests/browser/browser_leg.mjs SITE_FOLDER REPLAY_EXECUTABLE
import {spawn, spawnSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const [site, replay] = process.argv.slice(2);
if (!site || !replay) {
  console.error('usage: node tests/browser/browser_leg.mjs SITE_FOLDER REPLAY_EXECUTABLE');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const seed = 7;
// A key is handed to the replay only after the game has settled at its next prompt, as the
// browser test hands it only then: the longest pause of the game is 12 s.
const settle = 'idle 20000';

// The steps, each written once for both: input, or a screen to compare.
const key = (name) => ({kind: 'key', name});
const text = (characters) => ({kind: 'text', characters});
const click = (x, y) => ({kind: 'click', x, y});
const screen = (name) => ({kind: 'screen', name});
// A click the page drops: the replay only sees the game's pointer move to the nearest point.
const clickBeside = (x, y) => ({kind: 'clickBeside', x, y});
// The key bar's button of a key: for the replay, the key.
const barButton = (name) => ({kind: 'barButton', name});
// The help, opened with F1 and closed with a key: for the replay, nothing at all.
const help = () => ({kind: 'help'});
// The end of the game: the replay's last screen.
const ended = (name) => ({kind: 'ended', name});

const newGameAndSave = [
  screen('title'),
  key('Space'), screen('load question'),
  key('n'), key('2'),
  text('Jörg'), key('Enter'),
  text('Bert'), key('Enter'), screen('first hero at the prompt'),
  // Toolbar button 4: the character sheet.
  click(178, 307), screen('character sheet'),
  key('Space'), screen('back at the prompt'),
  // Above button 4: counted, it would open the character sheet.
  clickBeside(178, 150), screen('the click beside the toolbar dropped'),
  barButton('A'), screen('the character sheet from the key bar'),
  key('Space'), help(), screen('the help closed, the game untouched'),
  key('Ctrl+S'), screen('slot question'),
  key('A'), screen('quit question after the save'),
  key('N'), screen('playing on after the save'),
];
const reloadAndLoad = [
  screen('title after the reload'),
  key('Space'), key('j'), screen('slot question of the load'),
  key('A'), screen('the loaded game'),
  key('Ctrl+S'), key('Esc'), key('J'), ended('the closing picture'),
];

function replayScript(steps) {
  const lines = [`seed ${seed}`];
  steps.forEach((step, index) => {
    lines.push(settle);
    if (step.kind === 'key' || step.kind === 'barButton') lines.push(`key ${step.name}`);
    if (step.kind === 'clickBeside') lines.push(`move ${step.x} ${step.y}`);
    if (step.kind === 'text') lines.push(`text ${step.characters}`);
    if (step.kind === 'click') lines.push(`click ${step.x} ${step.y}`);
    if (step.kind === 'screen') lines.push(`shot ${index}.png`);
  });
  return lines.join('\n') + '\n';
}

// The replay's screenshots of each part, played in one folder, so that the load finds the save.
function replayShots(folder, steps) {
  const script = join(folder, 'script.txt');
  writeFileSync(script, replayScript(steps));
  const last = join(folder, 'last.png');
  const run = spawnSync(replay, ['--dir', folder, '--shot', last, script], {encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`replay failed (${run.status}): ${run.stderr}`);
  const shots = new Map();
  steps.forEach((step, index) => {
    if (step.kind === 'screen') shots.set(index, readFileSync(join(folder, `${index}.png`)));
    if (step.kind === 'ended') shots.set(index, readFileSync(last));
  });
  return shots;
}

function startServer() {
  const server = spawn(process.execPath, [join(here, '../../tools/serve_site.mjs'), site, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.stdout.once('data', (line) => resolve({server, address: String(line).trim()}));
    server.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

let passed = 0;
let failed = 0;
function check(what, ok, detail = '') {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAILED: ${what}${detail ? ': ' + detail : ''}`);
  }
}

// Everything a page reports as wrong.
function watchErrors(page, label, errors) {
  page.on('pageerror', (error) => errors.push(`${label}: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`${label}: console: ${message.text()}`);
  });
  page.on('requestfailed', (request) => errors.push(`${label}: failed: ${request.url()}`));
}

async function openPage(context, address, label, errors) {
  const page = await context.newPage();
  await page.setViewport({width: 1300, height: 1020});
  watchErrors(page, label, errors);
  await page.goto(`${address}?seed=${seed}`);
  await waitAtPrompt(page, 0);
  return page;
}

const promptWaits = (page) => page.evaluate(() => window.Module.runenpfadPromptWaits || 0);

// Waits until the game waits for the player again, with nothing held back.
async function waitAtPrompt(page, since) {
  await page.waitForFunction(
    (since) => window.Module.runenpfadAtPrompt && window.Module.runenpfadPromptWaits > since &&
        window.Module.runenpfadEvents.length === 0,
    {polling: 10, timeout: 60000}, since);
}

// Umlauts go through the DevTools protocol with their text; a plain key press cannot type them.
async function typeCharacter(page, character) {
  const cdp = await page.createCDPSession();
  const code = /^[a-z]$/i.test(character) ? 'Key' + character.toUpperCase() : '';
  await cdp.send('Input.dispatchKeyEvent',
                 {type: 'keyDown', key: character, code, text: character, unmodifiedText: character});
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: character, code});
  await cdp.detach();
}

const puppeteerKeys = {Space: 'Space', Enter: 'Enter', Esc: 'Escape'};

async function give(page, step) {
  if (step.kind === 'text') {
    for (const character of step.characters) await typeCharacter(page, character);
  } else if (step.kind === 'key' && step.name.startsWith('Ctrl+')) {
    await page.keyboard.down('Control');
    await page.keyboard.press('Key' + step.name.slice(5));
    await page.keyboard.up('Control');
  } else if (step.kind === 'key' && puppeteerKeys[step.name]) {
    await page.keyboard.press(puppeteerKeys[step.name]);
  } else if (step.kind === 'key') {
    await typeCharacter(page, step.name);
  } else if (step.kind === 'click' || step.kind === 'clickBeside') {
    // Mouse events carry whole CSS pixels: one in the middle of the screen pixel.
    const box = await page.$eval('#screen', (canvas) => canvas.getBoundingClientRect().toJSON());
    const x = Math.floor(box.left + (step.x + 0.5) * box.width / 640);
    const y = Math.floor(box.top + (step.y + 0.5) * box.height / 350);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
  } else if (step.kind === 'barButton') {
    const buttons = await page.$$('#keys button');
    for (const button of buttons) {
      const key = await button.$eval('b', (b) => b.textContent);
      if (key === step.name) return button.click();
    }
    throw new Error(`no button ${step.name} on the key bar`);
  } else if (step.kind === 'help') {
    await page.keyboard.press('F1');
    await waitAtPrompt(page, await promptWaits(page));
    check('F1 shows the help over the picture', await page.evaluate(() => {
      // The help's blue ground at its top left corner.
      const pixel = document.getElementById('screen').getContext('2d').getImageData(4, 4, 1, 1).data;
      return pixel[0] === 0 && pixel[1] === 0 && pixel[2] === 0xAA;
    }));
    await page.keyboard.press('KeyX');
  }
}

// The pixels of the canvas that differ from the PNG's.
function differingPixels(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const scratch = new OffscreenCanvas(640, 350).getContext('2d');
    scratch.drawImage(bitmap, 0, 0);
    const want = scratch.getImageData(0, 0, 640, 350).data;
    const got = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
    let differing = 0;
    for (let i = 0; i < want.length; i += 4) {
      if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) ++differing;
    }
    return bitmap.width === 640 && bitmap.height === 350 ? differing : -1;
  }, png.toString('base64'));
}

// Both screens of a comparison that failed, for a look: beside the site, in browser-leg/.
async function keepBoth(page, name, png) {
  const folder = join(site, '..', 'browser-leg');
  mkdirSync(folder, {recursive: true});
  const file = name.replace(/[^a-z0-9]+/gi, '-');
  const canvas = await page.$eval('#screen', (c) => c.toDataURL('image/png').split(',')[1]);
  writeFileSync(join(folder, `${file}.browser.png`), Buffer.from(canvas, 'base64'));
  writeFileSync(join(folder, `${file}.replay.png`), png);
  console.log(`  both screens in ${folder}/${file}.*.png`);
}

// Plays steps[from] to steps[to - 1]; a screen step compares with the shot of its index.
async function play(page, steps, shots, from = 0, to = steps.length) {
  for (let index = from; index < to; ++index) {
    const step = steps[index];
    if (step.kind === 'ended') {
      await page.waitForFunction(() => /zu Ende/.test(document.getElementById('status').textContent),
                                 {polling: 50, timeout: 60000});
    }
    if (step.kind === 'screen' || step.kind === 'ended') {
      const differing = await differingPixels(page, shots.get(index));
      check(`screen "${step.name}"`, differing === 0, `${differing} pixels differ`);
      if (differing !== 0) await keepBoth(page, step.name, shots.get(index));
      continue;
    }
    const since = await promptWaits(page);
    await give(page, step);
    // The input before the end of the game finds no prompt after it.
    if (steps[index + 1]?.kind !== 'ended') await waitAtPrompt(page, since);
  }
}

// A file of the saves folder as IndexedDB holds it, or null.
function storedSave(page, slot) {
  return page.evaluate((slot) => new Promise((resolve) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/saves/${slot}.sav`);
      get.onsuccess = () => {
        db.close();
        resolve(get.result ? Array.from(get.result.contents) : null);
      };
      get.onerror = () => resolve(null);
    };
  }), slot);
}

const statusOf = (page) => page.$eval('#status', (status) => status.textContent);

async function main() {
  const folder = mkdtempSync(join(tmpdir(), 'runenpfad-browser-'));
  const {server, address} = await startServer();
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium-headless-shell',
    headless: 'shell',
    args: ['--no-sandbox'],
  });
  const errors = [];
  try {
    // The replay reads the pictures beside it; the page must show the same ones.
    const stale = readdirSync(site).filter((file) => /^bild\d+\.pcx$/.test(file)).filter(
        (file) => !readFileSync(join(site, file)).equals(readFileSync(join(dirname(replay), file))));
    check("the site's pictures are the replay's", stale.length === 0,
          `${stale.join(' ')} differ: build the site again`);
    const saved = replayShots(folder, newGameAndSave);
    const savedFile = readFileSync(join(folder, 'A.sav'));
    const loaded = replayShots(folder, reloadAndLoad);

    const context = await browser.createBrowserContext();
    const page = await openPage(context, address, 'first tab', errors);
    const quitQuestion = newGameAndSave.findIndex((s) => s.name === 'quit question after the save');
    await play(page, newGameAndSave, saved, 0, quitQuestion + 1);
    // The save is in IndexedDB before the quit question shows, the same bytes as the replay's.
    const stored = await storedSave(page, 'A');
    check('A.sav in IndexedDB at the quit question', stored !== null &&
          Buffer.from(stored).equals(savedFile), stored ? `${stored.length} bytes` : 'missing');
    await play(page, newGameAndSave, saved, quitQuestion + 1);

    // A second tab while the first keeps the saves: it loads, but does not save.
    const second = await openPage(context, address, 'second tab', errors);
    check('the second tab says that it does not save', /anderen Tab/.test(await statusOf(second)));
    await play(second, [key('Space'), key('n'), key('1'), text('Ute'), key('Enter'),
                        key('Ctrl+S'), key('B')], new Map());
    check('the second tab wrote no B.sav', (await storedSave(second, 'B')) === null);
    check('A.sav is untouched by the second tab',
          Buffer.from((await storedSave(second, 'A')) || []).equals(savedFile));
    await second.close();

    // The square pixels and back, the keys still with the canvas.
    const shape = () => page.$eval('#screen', (canvas) => {
      const box = canvas.getBoundingClientRect();
      return {ratio: box.width / box.height, focused: document.activeElement === canvas};
    });
    await page.click('#square');
    const square = await shape();
    await page.click('#square');
    const monitor = await shape();
    check('square pixels', Math.abs(square.ratio - 640 / 350) < 0.01 && square.focused,
          JSON.stringify(square));
    check('back to 4:3', Math.abs(monitor.ratio - 4 / 3) < 0.01 && monitor.focused,
          JSON.stringify(monitor));
    // Full screen holds the picture, its key bar and the buttons, and goes back by its button.
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 5000});
    const full = await page.evaluate(() => ({
      element: document.fullscreenElement.id,
      fits: document.getElementById('screen').getBoundingClientRect().bottom <= innerHeight,
      focused: document.activeElement.id,
    }));
    check('full screen', full.element === 'play' && full.fits && full.focused === 'screen',
          JSON.stringify(full));
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});

    await page.reload();
    await waitAtPrompt(page, 0);
    check('the first tab keeps the saves after a reload', (await statusOf(page)) === '');
    await play(page, reloadAndLoad, loaded);
    await context.close();

    // When the tab that keeps the saves closes, the other one takes them over.
    const pair = await browser.createBrowserContext();
    const keeper = await openPage(pair, address, 'keeping tab', errors);
    const waiting = await openPage(pair, address, 'waiting tab', errors);
    check('the waiting tab does not save at first', /anderen Tab/.test(await statusOf(waiting)));
    await keeper.close();
    await waiting.waitForFunction(() => document.getElementById('status').textContent === '',
                                  {polling: 50, timeout: 10000});
    await play(waiting, [key('Space'), key('n'), key('1'), text('Ute'), key('Enter'),
                         key('Ctrl+S'), key('C')], new Map());
    check('the tab that took over saves', (await storedSave(waiting, 'C')) !== null);
    await pair.close();

    // ?computer=1: the computer plays the hero from his first turn on, prompt after prompt, with
    // no key of the player's.
    const seated = await browser.createBrowserContext();
    const computerPage = await seated.newPage();
    watchErrors(computerPage, 'computer', errors);
    await computerPage.goto(`${address}?seed=${seed}&computer=1`);
    await waitAtPrompt(computerPage, 0);
    await play(computerPage, [key('Space'), key('n'), key('1'), text('Kai'), key('Enter')],
               new Map());
    const before = await promptWaits(computerPage);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const answered = (await promptWaits(computerPage)) - before;
    check('the computer plays its hero by itself', answered >= 4, `${answered} prompts`);
    await seated.close();

    // Without IndexedDB, or with one that refuses to open, the page says so, and the game goes on
    // without saving.
    const refusals = {
      'no IndexedDB': () => Object.defineProperty(window, 'indexedDB', {value: undefined}),
      'a refusing IndexedDB': () => {
        indexedDB.open = () => { throw new DOMException('refused', 'SecurityError'); };
      },
    };
    for (const [refusal, install] of Object.entries(refusals)) {
      const bare = await browser.createBrowserContext();
      const noStore = await bare.newPage();
      await noStore.evaluateOnNewDocument(install);
      watchErrors(noStore, refusal, errors);
      await noStore.goto(`${address}?seed=${seed}`);
      await waitAtPrompt(noStore, 0);
      check(`with ${refusal} the page says so`, /ohne Speichern/.test(await statusOf(noStore)));
      await play(noStore, [key('Space'), key('n'), key('1'), text('Ute'), key('Enter'),
                           key('Ctrl+S'), key('A')], new Map());
      const files = await noStore.evaluate(() => window.Module.FS.readdir('/saves'));
      check(`with ${refusal} nothing was saved`, !files.includes('A.sav'), files.join(' '));
      await bare.close();
    }
  } finally {
    await browser.close();
    server.kill();
    rmSync(folder, {recursive: true, force: true});
  }
  for (const error of errors) console.log(`page error: ${error}`);
  check('no page errors', errors.length === 0, `${errors.length}`);
}

try {
  await main();
} catch (error) {
  check('the browser leg ran to its end', false, error.stack || String(error));
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
