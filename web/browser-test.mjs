// The browser test: headless Chromium at a phone's size plays the game with real touches.
//   node web/browser-test.mjs FOLDER OUT_DIR [--rounds N]
// Serves FOLDER (the built page) itself with web/serve.mjs, so it can cut the network. In order:
//  - the first download as a phone gets it (Accept-Encoding: br, gzip): every file's bytes;
//  - a first visit under a mid-range phone's network and CPU (Chromium's throttling: CPU 4x
//    slower, 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip): when the splash and its bar
//    show, when the download ends, when the menu shows;
//  - the bot plays (one burger round, or N rounds: the whole rotation with --rounds 5), each
//    of its touches replayed as a real one (CDP Input.dispatchTouchEvent), while a second tab
//    of the same browser waits; that tab then takes the game over and must find the coins and
//    the dish the first one left, and no order of closing and reopening tabs loses them;
//  - a reload keeps the coins; the first touch starts the sound; the browser's back opens the
//    exit popup; with the network cut (the server stopped and the page offline) a reload
//    still reaches the menu from the service worker's copy;
//  - the phone turned sideways shows "turn your phone" and the game waits;
//  - two fingers: lifting one while the other stays down lifts that one only.
// Writes pictures (menu.png, one per station, final-live.png, landscape.png) and figures.txt
// into OUT_DIR; exits non-zero on the first failed check.
// SIZZLE_WEB_PROFILE=1 also takes a few seconds of the page's CPU profile in each scene of
// the round (profile-SCENE.cpuprofile, for Chromium's DevTools) and lists each one's busiest
// functions in profile.txt; a build made with SIZZLE_WEB_PROFILING=ON names the game's own.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, existsSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

// puppeteer-core is installed by scripts/test-web into the folder SIZZLE_WEB_NODE names.
const puppeteer = createRequire(join(process.env.SIZZLE_WEB_NODE || '.', 'x.js'))('puppeteer-core');

const argv = process.argv.slice(2);
const [folder, out] = argv;
const roundsAt = argv.indexOf('--rounds');
const roundsWanted = roundsAt >= 0 ? Math.max(1, Number(argv[roundsAt + 1]) || 1) : 1;
const here = dirname(fileURLToPath(import.meta.url));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const roundLimitMs = Number(process.env.SIZZLE_WEB_ROUND_LIMIT_MS || 400_000) * roundsWanted;
const profiling = Boolean(process.env.SIZZLE_WEB_PROFILE);
// Seconds of profile per scene, from a second after the scene starts.
const profileSeconds = Number(process.env.SIZZLE_WEB_PROFILE_SECONDS || 4);
// A mid-range phone on a mobile network.
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const slowCpu = 4;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/// The profile's busiest functions: time in the function itself and with what it calls.
function summarise(profile, top = 25) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const name = (n) => {
    const f = n.callFrame;
    const file = f.url ? f.url.split('/').pop() : '';
    return `${f.functionName || '(anonymous)'}${file ? ' ' + file : ''}`;
  };
  const self = new Map(), total = new Map();
  let all = 0;
  profile.samples.forEach((id, i) => {
    const dt = (profile.timeDeltas[i + 1] ?? profile.timeDeltas[i] ?? 0) / 1000;
    all += dt;
    const leaf = byId.get(id);
    self.set(name(leaf), (self.get(name(leaf)) || 0) + dt);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const key = name(byId.get(at));
      if (seen.has(key)) continue;
      seen.add(key);
      total.set(key, (total.get(key) || 0) + dt);
    }
  });
  const list = (m) => [...m.entries()].sort((a, b) => b[1] - a[1]).slice(0, top)
    .map(([k, v]) => `    ${v.toFixed(0).padStart(6)} ms ${(100 * v / all).toFixed(1).padStart(5)}%  ${k}`);
  return [`  ${all.toFixed(0)} ms sampled; by own time:`, ...list(self), '  with what they call:', ...list(total)];
}

function check(ok, what) {
  if (!ok) throw new Error(`FAILED: ${what}`);
  console.log(`ok: ${what}`);
}

/// web/serve.mjs on FOLDER; resolves to the running server and its address.
function startServer(port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [join(here, 'serve.mjs'), folder, String(port || 0)], { stdio: ['ignore', 'pipe', 'inherit'] });
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/served at (http:\/\/127\.0\.0\.1:(\d+)\/)/);
      if (m) resolve({ server, url: m[1], port: Number(m[2]) });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it served`)));
  });
}
function stopServer(s) {
  return new Promise((resolve) => { s.server.once('exit', resolve); s.server.kill(); });
}

/// One file as the server sends it to a browser that accepts brotli and gzip.
function fetchPacked(url) {
  return new Promise((resolve, reject) => {
    const req = request(url, { headers: { 'Accept-Encoding': 'br, gzip' } }, (res) => {
      let bytes = 0;
      res.on('data', (c) => { bytes += c.length; });
      res.on('end', () => resolve({ bytes, encoding: res.headers['content-encoding'] || '', cache: res.headers['cache-control'] || '', vary: res.headers.vary || '' }));
    });
    req.on('error', reject);
    req.end();
  });
}

const state = (page) => page.evaluate(() => {
  const on = window.Module && Module.calledRun;
  return {
    scene: on ? Module.UTF8ToString(Module._SizzleWebScene()) : '',
    coins: on ? Module._SizzleWebCoins() : 0,
    foods: on ? Module.ccall('SizzleWebStoredInt', 'number', ['string', 'number'], ['Foods', -1]) : -1,
    running: Boolean(on && !Module.sizzleGivenUp),
    waiting: !document.getElementById('elsewhere').hidden,
  };
});
async function waitFor(page, test, ms) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    try { if (test(await state(page))) return true; } catch { /* the page is between documents */ }
    await sleep(100);
  }
  return false;
}
const waitForScene = (page, name, ms) => waitFor(page, (s) => s.scene === name, ms);
const frames = (page) => page.evaluate(() => Object.values(JSON.parse(Module.UTF8ToString(Module._SizzleWebFigures())))
  .reduce((n, f) => n + f.frames, 0));

/// A finger's touch as CDP replays it: the points still down are listed for a press or a
/// move; a lift lists the finger that lifts (Chromium lifts the points a touchEnd names).
function touchEvent(held, t) {
  if (t.kind === 'up') {
    const p = held.get(t.id) || t;
    held.delete(t.id);
    return { type: 'touchEnd', touchPoints: [{ x: p.x, y: p.y, id: p.id }] };
  }
  held.set(t.id, t);
  return { type: t.kind === 'down' ? 'touchStart' : 'touchMove', touchPoints: [...held.values()].map((p) => ({ x: p.x, y: p.y, id: p.id })) };
}

const figures = [];
const server = await startServer();
const url = server.url;
const profile = mkdtempSync(join(tmpdir(), 'sizzle-chromium-'));
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  // As on a phone: no sound until the page is touched.
  '--autoplay-policy=user-gesture-required'];
// Chromium's sandbox refuses to start as root; anyone else keeps it.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
let failed = false;
const testStart = Date.now();
const consoleLines = [];
const errors = [];
async function openPage(context = browser.defaultBrowserContext(), tag = '') {
  const page = await context.newPage();
  await page.setViewport(phone);
  page.on('pageerror', (e) => errors.push(`${tag}${e.message}`));
  page.on('console', (m) => {
    consoleLines.push(`${((Date.now() - testStart) / 1000).toFixed(1)} ${tag}${m.text()}`);
    if (m.type() === 'error') console.log(`page${tag ? ' ' + tag : ''}: ${m.text()}`);
  });
  return page;
}

try {
  // The first download, as the server sends it to a phone.
  const firstDownload = ['', 'sizzle.js', 'sizzle.wasm', 'sizzle.data', 'splash.png', 'icon-192.png', 'manifest.webmanifest'];
  const version = readFileSync(join(folder, 'index.html'), 'utf8').match(/sizzle\.js\?v=([0-9a-f]+)/)[1];
  let total = 0;
  figures.push('first download (Accept-Encoding: br, gzip):');
  for (const name of firstDownload) {
    const versioned = /^sizzle\./.test(name) ? `${name}?v=${version}` : name;
    const got = await fetchPacked(url + versioned);
    const file = join(folder, name || 'index.html');
    const size = (suffix) => (existsSync(file + suffix) ? statSync(file + suffix).size : statSync(file).size);
    total += got.bytes;
    figures.push(`  ${(name || 'index.html').padEnd(20)} raw ${String(size('')).padStart(8)}  gzip ${String(size('.gz')).padStart(8)}  brotli ${String(size('.br')).padStart(8)}  sent ${String(got.bytes).padStart(8)} ${got.encoding || 'as is'}; ${got.cache}`);
    if (name === 'sizzle.wasm') {
      check(got.encoding === 'br', 'sizzle.wasm is sent brotli-packed');
      check(/immutable/.test(got.cache) && /Accept-Encoding/.test(got.vary), 'the versioned program may be kept for good, one copy per encoding');
    }
    if (name === '') check(got.cache === 'no-cache', 'the page is looked at again on every start');
  }
  figures.push(`  total ${total} bytes (${(total / 1048576).toFixed(2)} MiB; the goal is at most 1.50 MiB)`);
  console.log(figures.join('\n'));
  check(total <= 1.5 * 1048576, `the first download is at most 1.5 MiB (${(total / 1048576).toFixed(2)} MiB)`);

  // A first visit on a phone's network and CPU, in a browser that has never seen the game.
  {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, '[slow] ');
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', slowNetwork);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowCpu });
    const start = Date.now();
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    let splashSeen = 0;
    check(await waitFor(page, (s) => {
      if (s.scene === 'SplashScene' && !splashSeen) splashSeen = Date.now();
      return s.scene === '0_MainMenu';
    }, 180_000), 'the page reaches the menu on a phone\'s network and CPU');
    const menuMs = Date.now() - start;
    const splashMs = splashSeen ? splashSeen - start : 0;
    const t = await page.evaluate(() => ({ bar: window.sizzleShownAt, downloaded: window.sizzleDownloadedAt }));
    const goalMs = t.downloaded + 3000;
    const verdict = (ms, goal) => (ms <= goal ? `meets the goal of ${goal.toFixed(0)} ms` : `misses the goal of ${goal.toFixed(0)} ms by ${(ms - goal).toFixed(0)} ms`);
    figures.push(`phone profile (CPU ${slowCpu}x slower, 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip), first visit:`,
      `  splash with the bar after ${t.bar.toFixed(0)} ms (${verdict(t.bar, 1500)})`,
      `  download done after ${t.downloaded.toFixed(0)} ms`,
      `  the game's splash scene after ${splashMs} ms (it holds ${menuMs - splashMs} ms: consent and ads start, then 2 s)`,
      `  menu after ${menuMs} ms (${verdict(menuMs, goalMs)}: the download, the splash's 2 s and 1 s)`);
    console.log(figures.slice(-5).join('\n'));
    await context.close();
  }

  // The first visit at full speed, with a second tab of the same browser waiting.
  const page = await openPage(browser.defaultBrowserContext(), '[A] ');
  const cdp = await page.createCDPSession();
  let profilingScene = '', profileEnds = 0, profileStarts = 0;
  const profiled = new Set(), profileLines = [];
  if (profiling) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  }
  const loadStart = Date.now();
  await page.goto(`${url}?bot&rounds=${roundsWanted}`, { waitUntil: 'load' });
  check(await waitForScene(page, 'SplashScene', 60_000), 'the game starts in the page');
  const firstFrameMs = Date.now() - loadStart;
  check(await waitForScene(page, '0_MainMenu', 60_000), 'the page reaches the menu');
  const firstLoadMs = Date.now() - loadStart;
  const start = await state(page);
  await sleep(1500);
  await page.screenshot({ path: join(out, 'menu.png') });

  const waiting = await openPage(browser.defaultBrowserContext(), '[B] ');
  await waiting.goto(url, { waitUntil: 'load' });
  check(await waitFor(waiting, (s) => s.waiting, 10_000), 'a second tab says the game is open in another tab and offers to play there');
  check(!(await state(waiting)).running, 'and does not run the game meanwhile');
  await page.bringToFront();

  // The round(s): each touch the bot asks for is replayed on the touch screen, one per frame.
  const held = new Map();
  const scenes = ['0_MainMenu'];
  const shotAt = {}, shotsTaken = [];
  let touches = 0, rounds = 0, sceneAtFirstTouch = '', sceneAfterFirstTap = '';
  let soundBefore = '', soundAfter = '', framesSinceFirstTouch = 0;
  let coinsSeen = start.coins, coinsChangedAt = 0, savesAtChange = 0;
  const saveDelays = [];
  const stations = /^[2-6]_/;
  const roundStart = Date.now();
  while (rounds < roundsWanted && Date.now() - roundStart < roundLimitMs) {
    const s = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve({
      touch: Module.UTF8ToString(Module._SizzleWebNextTouch()),
      ad: Module._SizzleWebAdShowing() === 1,
      coins: Module._SizzleWebCoins(),
      saves: Module.sizzleSaves,
      sound: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
      scene: Module.UTF8ToString(Module._SizzleWebScene()),
      rounds: Module._SizzleWebRounds(),
    }))));
    rounds = s.rounds;
    if (s.coins !== coinsSeen) {
      coinsSeen = s.coins;
      coinsChangedAt = Date.now();
      savesAtChange = s.saves;
    } else if (coinsChangedAt && s.saves > savesAtChange) {
      saveDelays.push(Date.now() - coinsChangedAt);
      coinsChangedAt = 0;
    }
    if (touches && ++framesSinceFirstTouch === 30) soundAfter = s.sound;
    if (s.scene !== scenes[scenes.length - 1]) {
      scenes.push(s.scene);
      const name = stations.test(s.scene) ? `station-${s.scene}.png` : s.scene === '7_LiveScreen' ? 'final-live.png' : '';
      if (name && !shotAt[name]) shotAt[name] = { scene: s.scene, at: Date.now() + (s.scene === '7_LiveScreen' ? 6000 : 4000) };
      if (!sceneAfterFirstTap && sceneAtFirstTouch === '0_MainMenu' && s.scene !== 'LoadingScene') sceneAfterFirstTap = s.scene;
    }
    if (profiling) {
      if (!profilingScene && !profiled.has(s.scene) && s.scene !== 'LoadingScene') {
        profilingScene = s.scene;
        profiled.add(s.scene);
        profileStarts = Date.now() + 1000;
        profileEnds = 0;
      }
      if (profilingScene && !profileEnds && Date.now() >= profileStarts) {
        await cdp.send('Profiler.start');
        profileEnds = Date.now() + profileSeconds * 1000;
      }
      if (profilingScene && profileEnds && (Date.now() >= profileEnds || s.scene !== profilingScene)) {
        const { profile: p } = await cdp.send('Profiler.stop');
        writeFileSync(join(out, `profile-${profilingScene}.cpuprofile`), JSON.stringify(p));
        profileLines.push(`${profilingScene}:`, ...summarise(p));
        profilingScene = '';
        profileEnds = 0;
      }
    }
    for (const [name, shot] of Object.entries(shotAt)) {
      if (shot.at && Date.now() >= shot.at && s.scene === shot.scene && !s.ad) {
        await page.screenshot({ path: join(out, name) });
        shotsTaken.push(name);
        shot.at = 0;
      }
    }
    if (!s.touch) continue;
    const t = JSON.parse(s.touch);
    if (process.env.SIZZLE_WEB_TRACE) console.log(`touch ${s.touch} in ${s.scene}`);
    if (t.kind === 'move' && !held.has(t.id)) continue;  // a finger cannot hover
    if (!touches++) {
      sceneAtFirstTouch = s.scene;
      soundBefore = s.sound;
    }
    await cdp.send('Input.dispatchTouchEvent', touchEvent(held, t));
  }
  const roundMs = Date.now() - roundStart;
  if (profiling) {
    if (profilingScene && profileEnds) {
      const { profile: p } = await cdp.send('Profiler.stop');
      writeFileSync(join(out, `profile-${profilingScene}.cpuprofile`), JSON.stringify(p));
      profileLines.push(`${profilingScene}:`, ...summarise(p));
    }
    writeFileSync(join(out, 'profile.txt'), profileLines.join('\n') + '\n');
    console.log(`profiles: ${[...profiled].join(', ')} (profile.txt)`);
  }
  console.log(`scenes: ${scenes.join(' > ')}`);
  if (rounds < roundsWanted) {
    console.log(`the bot was at: ${await page.evaluate(() => Module.UTF8ToString(Module._SizzleWebBotDoing()))}`);
    await page.screenshot({ path: join(out, 'stuck.png') });
  }
  check(rounds >= roundsWanted, `the bot finished ${roundsWanted} round(s) with ${touches} real touches`);
  check(sceneAfterFirstTap === '1_LiveScreen', 'the first tap on the menu (GO LIVE) goes live');
  // Headless Chromium may let sound start without a gesture; then only "after" says anything.
  check(soundAfter === 'running' && ['suspended', 'running'].includes(soundBefore),
    `sound runs after the first touch (${soundBefore} before it${soundBefore === 'running' ? ': this browser does not hold sound back' : ''})`);
  const stationsSeen = [...new Set(scenes.filter((n) => stations.test(n)))];
  check(stationsSeen.length >= Math.min(roundsWanted, 5) && scenes.includes('7_LiveScreen'),
    `the rounds went through ${stationsSeen.join(', ')} and the final live screen`);
  const end = await state(page);
  check(end.coins > start.coins, `the rounds earned coins (${start.coins} to ${end.coins})`);
  const frameFigures = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._SizzleWebFigures())));
  const memory = await page.evaluate(() => ({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));
  // Saved within 2 s of the change: the store writes, the page syncs to IndexedDB.
  await sleep(3000);

  // Two tabs: the waiting one takes the game over and finds what the playing one left.
  await waiting.bringToFront();
  await waiting.click('#take-over');
  check(await waitFor(waiting, (s) => s.scene === '0_MainMenu', 60_000), 'the waiting tab takes the game over and reaches the menu');
  const taken = await state(waiting);
  check(taken.coins === end.coins && taken.foods === end.foods,
    `it has the coins and the dish the other tab left (${taken.coins} coins, dish ${taken.foods})`);
  const stopped = await state(page);
  check(!stopped.running && stopped.waiting, 'the tab that played stops and says the game is playing in another tab');
  const stoppedFrames = await frames(page);
  await sleep(500);
  check(await frames(page) === stoppedFrames, 'and draws no more frames');
  // The old tab hidden and closed (its page-hide save must write nothing), then a fresh start.
  await page.close({ runBeforeUnload: true });
  await sleep(500);
  const fresh = await openPage(browser.defaultBrowserContext(), '[C] ');
  await fresh.goto(url, { waitUntil: 'load' });
  check(await waitFor(fresh, (s) => s.waiting, 10_000), 'a fresh start while a tab plays waits for it');
  await waiting.close({ runBeforeUnload: true });
  await fresh.click('#take-over');
  check(await waitFor(fresh, (s) => s.scene === '0_MainMenu', 60_000), 'with the playing tab closed, the fresh one starts');
  const afterClose = await state(fresh);
  check(afterClose.coins === end.coins && afterClose.foods === end.foods,
    `closing tabs in that order lost nothing (${afterClose.coins} coins, dish ${afterClose.foods})`);
  await fresh.close({ runBeforeUnload: true });

  // A reload keeps the coins.
  const game = await openPage(browser.defaultBrowserContext(), '[D] ');
  const reloadStart = Date.now();
  await game.goto(url, { waitUntil: 'load' });
  check(await waitForScene(game, '0_MainMenu', 60_000), 'the reloaded page reaches the menu');
  const reloadMs = Date.now() - reloadStart;
  check((await state(game)).coins === end.coins, `a reload keeps the coins (${end.coins})`);

  // The first touch of the reloaded page (on the bar above the picture, which the game
  // ignores) lets the browser's back reach the game as Back.
  await sleep(1000);
  await game.touchscreen.tap(phone.width / 2, 8);
  await sleep(300);
  const exitShowing = () => game.evaluate(() => Module.ccall('SizzleWebShowing', 'number', ['string'], ['ExitPopBg']) === 1);
  check(!(await exitShowing()), 'no exit popup before Back');
  await game.evaluate(() => history.back());
  await sleep(1000);
  check(await exitShowing(), "the browser's back opens the exit popup");
  check(game.url().startsWith(url), 'and the page stays');

  // Two fingers: the second stays down while the first lifts.
  await game.evaluate(() => {
    window.touchLog = [];
    const note = (e) => window.touchLog.push(`${e.type}:${[...e.changedTouches].map((t) => t.identifier).join(',')}/${[...e.touches].map((t) => t.identifier).join(',')}`);
    for (const type of ['touchstart', 'touchend', 'touchcancel']) window.addEventListener(type, note, { capture: true });
  });
  const gameCdp = await game.createCDPSession();
  const fingers = new Map();
  for (const t of [{ kind: 'down', id: 1, x: 100, y: 500 }, { kind: 'down', id: 2, x: 250, y: 500 },
    { kind: 'up', id: 1, x: 100, y: 500 }, { kind: 'up', id: 2, x: 250, y: 500 }]) {
    await gameCdp.send('Input.dispatchTouchEvent', touchEvent(fingers, t));
    await sleep(50);
  }
  const touchLog = await game.evaluate(() => window.touchLog.map((line) => line.replace(/\d+/g, (n) => `#${n}`)));
  const ids = await game.evaluate(() => window.touchLog);
  // Chromium numbers the touches itself; what counts is which finger each event lifts.
  const lifted = ids.filter((l) => l.startsWith('touchend'));
  check(ids.length === 4 && lifted.length === 2 && lifted[0].split(/[:/]/)[1] !== lifted[0].split(/[:/]/)[2] &&
    lifted[0].split(/[:/]/)[2] !== '' && lifted[1].split(/[:/]/)[2] === '',
    `two fingers: the first lifts while the second stays down, then the second (${touchLog.join(' ')})`);
  check(lifted[0].split(/[:/]/)[1] === ids[0].split(/[:/]/)[1], 'the finger lifted first is the one put down first');

  // Offline: the service worker keeps this build; the network cut, a reload still plays.
  check(await game.evaluate(() => navigator.serviceWorker.ready.then(() => Boolean(navigator.serviceWorker.controller))),
    'the service worker controls the page');
  await stopServer(server);
  await gameCdp.send('Network.enable');
  await gameCdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const offlineStart = Date.now();
  await game.reload({ waitUntil: 'load' });
  const offlineOk = await waitForScene(game, '0_MainMenu', 60_000);
  const offlineMs = Date.now() - offlineStart;
  const offlineCoins = (await state(game)).coins;
  figures.push(`offline reload (server stopped, page offline): ${offlineOk ? `reached the menu after ${offlineMs} ms` : 'did not reach the menu'}, ${offlineCoins} coins`);
  check(offlineOk && offlineCoins === end.coins, `with the network cut a reload reaches the menu with the coins (${offlineCoins})`);

  // Sideways: the hint over the game, which waits.
  await game.setViewport({ width: phone.height, height: phone.width, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true });
  await sleep(800);
  const sidewaysFrames = await frames(game);
  await sleep(800);
  await game.screenshot({ path: join(out, 'landscape.png') });
  check(await game.evaluate(() => !document.getElementById('turn').hidden), 'a phone turned sideways shows "turn your phone"');
  check(await frames(game) === sidewaysFrames, 'and the game waits');
  await game.setViewport(phone);
  await sleep(800);
  check(await game.evaluate(() => document.getElementById('turn').hidden) && await frames(game) > sidewaysFrames,
    'upright again, the game goes on');
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);

  figures.push(
    `first load: the game runs after ${firstFrameMs} ms, the menu (after the splash) shows after ${firstLoadMs} ms; reload to the menu: ${reloadMs} ms`,
    `${roundsWanted} round(s) played with touches: ${(roundMs / 1000).toFixed(1)} s, ${touches} touch events`,
    `coins in IndexedDB after they changed: ${saveDelays.length ? saveDelays.map((d) => `${d} ms`).join(', ') : 'not seen during the round'}`,
    `two tabs: the waiting tab took over with ${taken.coins} coins and dish ${taken.foods}; after closing both and a fresh start ${afterClose.coins} coins, dish ${afterClose.foods}`,
    `memory after the round: wasm heap ${(memory.wasm / 1048576).toFixed(1)} MiB, JS heap ${(memory.js / 1048576).toFixed(1)} MiB`,
    `pictures: menu.png ${shotsTaken.join(' ')} landscape.png`,
    'frame work per scene (inside the game frame; drawing goes on in the GPU process):',
    ...Object.entries(frameFigures).map(([scene, f]) =>
      `  ${scene.padEnd(22)} ${String(f.frames).padStart(6)} frames  ${(f.frames / Math.max(f.seconds, 1e-9)).toFixed(1).padStart(5)} fps  mean ${f.meanMs.toFixed(2)} ms  max ${f.maxMs.toFixed(2)} ms`));
  writeFileSync(join(out, 'figures.txt'), figures.join('\n') + '\n');
  console.log(figures.join('\n'));
} catch (e) {
  failed = true;
  console.error(e.message);
  if (figures.length) writeFileSync(join(out, 'figures.txt'), figures.join('\n') + '\n');
} finally {
  writeFileSync(join(out, 'console.log'), consoleLines.join('\n') + '\n');
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  server.server.kill();
}
process.exit(failed ? 1 : 0);
