// Figures of the browser version, measured, not judged: the sizes of its wasm and js, the time
// from opening the page to the title on a local server, and what the whole browser uses of a
// core while the game waits at a prompt (from /proc of every Chromium process).
//   node bench/browser_figures.mjs SITE_FOLDER   (after npm ci --prefix tests/browser)
import {spawn} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../tests/browser/package.json'));
const {default: puppeteer} = await import(require.resolve('puppeteer-core'));
const site = process.argv[2];
const loads = 7;
const idleSeconds = 20;

for (const file of ['runenpfad-web.wasm', 'runenpfad-web.js']) {
  const bytes = readFileSync(join(site, file));
  const kb = (n) => (n / 1024).toFixed(1) + ' KB';
  console.log(`${file}: ${kb(bytes.length)}, gzipped ${kb(gzipSync(bytes, {level: 9}).length)}`);
}

const server = spawn(process.execPath, [join(here, '../tools/serve_site.mjs'), site, '0'],
                     {stdio: ['ignore', 'pipe', 'inherit']});
const address = await new Promise((resolve) => server.stdout.once('data', (l) => resolve(String(l).trim())));
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium-headless-shell',
                                        headless: 'shell', args: ['--no-sandbox']});

const atPrompt = (page, since) => page.waitForFunction(
  (since) => window.Module.runenpfadAtPrompt && window.Module.runenpfadPromptWaits > since,
  {polling: 5, timeout: 60000}, since);

// The browser and every process below it.
function chromiumProcesses(root) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {}
  }
  const family = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [pid, parent] of parents) {
      if (family.has(parent) && !family.has(pid)) family.add(pid), grew = true;
    }
  }
  return [...family];
}
function cpuTicks(pids) {
  let ticks = 0;
  for (const pid of pids) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch {}
  }
  return ticks;
}

try {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${address}?seed=7`);
    await atPrompt(page, 0);
    times.push(await page.evaluate(() => window.Module.runenpfadLastFrame));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`title drawn after ${times.map((t) => t.toFixed(0)).join(', ')} ms ` +
              `(median ${times[loads >> 1].toFixed(0)} ms)`);

  const page = await browser.newPage();
  await page.goto(`${address}?seed=7`);
  await atPrompt(page, 0);
  const ticksPerSecond = 100;
  const idle = async (where) => {
    const pids = chromiumProcesses(browser.process().pid);
    await new Promise((r) => setTimeout(r, 2000));
    const before = cpuTicks(pids);
    await new Promise((r) => setTimeout(r, idleSeconds * 1000));
    const used = (cpuTicks(pids) - before) / ticksPerSecond;
    console.log(`idle ${where}, ${pids.length} Chromium processes: ` +
                `${(100 * used / idleSeconds).toFixed(2)} % of a core over ${idleSeconds} s`);
  };
  await idle('at the title');
  // A game of one hero; the name's letters measure the time from the key event to the frame that
  // shows the letter drawn.
  const drawn = [];
  for (const key of ['Space', 'KeyN', 'Digit1', 'KeyU', 'KeyT', 'KeyE', 'Enter']) {
    const since = await page.evaluate(() => window.Module.runenpfadPromptWaits);
    if (/^Key/.test(key)) {
      await page.evaluate(() => {
        window.Module.runenpfadLastFrame = 0;
        document.getElementById('screen').addEventListener(
          'keydown', () => { window.keyAt = performance.now(); }, {once: true, capture: true});
      });
    }
    await page.keyboard.press(key);
    await atPrompt(page, since);
    if (/^Key/.test(key)) {
      drawn.push(await page.evaluate(() => window.Module.runenpfadLastFrame - window.keyAt));
    }
  }
  console.log(`key press to drawn letter: ${drawn.map((t) => t.toFixed(2)).join(', ')} ms`);
  await idle('at the command prompt');
} finally {
  await browser.close();
  server.kill();
}
