// The browser test: headless Chromium at a phone's size plays a burger round with real touches.
//   node web/browser-test.mjs URL OUT_DIR
// Loads the page with the test bot on: the bot reads the scene and says where it wants to
// touch; this driver replays each of those as a real touch (CDP Input.dispatchTouchEvent), one
// per frame, so every action reaches the game through the browser's touch events. Then it
// reloads the page and checks the coins were kept, that the first touch starts the sound and
// that the browser's back opens the exit popup. Writes menu.png, station.png, final-live.png
// and figures.txt into OUT_DIR; exits non-zero on the first failed check.
// SIZZLE_WEB_PROFILE=1 also takes a few seconds of the page's CPU profile in each scene of
// the round (profile-SCENE.cpuprofile, for Chromium's DevTools) and lists each one's busiest
// functions in profile.txt; a build made with SIZZLE_WEB_PROFILING=ON names the game's own.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { join } from 'node:path';

// puppeteer-core is installed by scripts/test-web into the folder SIZZLE_WEB_NODE names.
const puppeteer = createRequire(join(process.env.SIZZLE_WEB_NODE || '.', 'x.js'))('puppeteer-core');

const [url, out] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const roundLimitMs = Number(process.env.SIZZLE_WEB_ROUND_LIMIT_MS || 400_000);
const profiling = Boolean(process.env.SIZZLE_WEB_PROFILE);
// Seconds of profile per scene, from a second after the scene starts.
const profileSeconds = Number(process.env.SIZZLE_WEB_PROFILE_SECONDS || 4);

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
let consoleLines = [];
try {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    consoleLines.push(`${((Date.now() - testStart) / 1000).toFixed(1)} ${m.text()}`);
    if (m.type() === 'error') console.log(`page: ${m.text()}`);
  });
  const cdp = await page.createCDPSession();
  // The scene being profiled and when its profile ends, and the scenes done.
  let profilingScene = '', profileEnds = 0, profileStarts = 0;
  const profiled = new Set(), profileLines = [];
  if (profiling) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  }

  const state = () => page.evaluate(() => ({
    scene: window.Module && Module.calledRun ? Module.UTF8ToString(Module._SizzleWebScene()) : '',
    coins: window.Module && Module.calledRun ? Module._SizzleWebCoins() : 0,
  }));
  async function waitForScene(name, ms) {
    const until = Date.now() + ms;
    while (Date.now() < until) {
      if ((await state()).scene === name) return true;
      await new Promise((r) => setTimeout(r, 100));
    }
    return false;
  }

  // First load, to the menu.
  const loadStart = Date.now();
  await page.goto(`${url}?bot`, { waitUntil: 'load' });
  check(await waitForScene('SplashScene', 60_000), 'the game starts in the page');
  const firstFrameMs = Date.now() - loadStart;
  check(await waitForScene('0_MainMenu', 60_000), 'the page reaches the menu');
  const firstLoadMs = Date.now() - loadStart;
  const startCoins = (await state()).coins;
  await new Promise((r) => setTimeout(r, 1500));
  await page.screenshot({ path: join(out, 'menu.png') });

  // The round: each touch the bot asks for is replayed on the touch screen, one per frame.
  const held = new Map();
  const scenes = ['0_MainMenu'];
  const shots = { '2_BurgerScene': 'station.png', '7_LiveScreen': 'final-live.png' };
  const shotAt = {};
  let touches = 0, rounds = 0, sceneAtFirstTouch = '', sceneAfterFirstTap = '';
  let soundBefore = '', soundAfter = '', framesSinceFirstTouch = 0;
  // When the coins last changed, and how long until IndexedDB had the change.
  let coinsSeen = startCoins, coinsChangedAt = 0, savesAtChange = 0, saveDelays = [];
  const roundStart = Date.now();
  while (rounds < 1 && Date.now() - roundStart < roundLimitMs) {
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
      if (shots[s.scene] && !shotAt[s.scene]) shotAt[s.scene] = Date.now() + (s.scene === '7_LiveScreen' ? 6000 : 4000);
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
        const { profile } = await cdp.send('Profiler.stop');
        writeFileSync(join(out, `profile-${profilingScene}.cpuprofile`), JSON.stringify(profile));
        profileLines.push(`${profilingScene}:`, ...summarise(profile));
        profilingScene = '';
        profileEnds = 0;
      }
    }
    for (const [scene, at] of Object.entries(shotAt)) {
      if (at && Date.now() >= at && s.scene === scene && !s.ad) {
        await page.screenshot({ path: join(out, shots[scene]) });
        shotAt[scene] = 0;
      }
    }
    if (!s.touch) continue;
    const t = JSON.parse(s.touch);
    if (process.env.SIZZLE_WEB_TRACE) console.log(`touch ${s.touch} in ${s.scene}`);
    if (t.kind === 'move' && !held.has(t.id)) continue;  // a finger cannot hover
    if (t.kind === 'up') held.delete(t.id); else held.set(t.id, t);
    if (!touches++) {
      sceneAtFirstTouch = s.scene;
      soundBefore = s.sound;
    }
    await cdp.send('Input.dispatchTouchEvent', {
      type: { down: 'touchStart', move: 'touchMove', up: 'touchEnd' }[t.kind],
      touchPoints: [...held.values()].map((p) => ({ x: p.x, y: p.y, id: p.id })),
    });
  }
  const roundMs = Date.now() - roundStart;
  if (profiling) {
    if (profilingScene && profileEnds) {
      const { profile } = await cdp.send('Profiler.stop');
      writeFileSync(join(out, `profile-${profilingScene}.cpuprofile`), JSON.stringify(profile));
      profileLines.push(`${profilingScene}:`, ...summarise(profile));
    }
    writeFileSync(join(out, 'profile.txt'), profileLines.join('\n') + '\n');
    console.log(`profiles: ${[...profiled].join(', ')} (profile.txt)`);
  }
  console.log(`scenes: ${scenes.join(' > ')}`);
  if (rounds < 1) {
    console.log(`the bot was at: ${await page.evaluate(() => Module.UTF8ToString(Module._SizzleWebBotDoing()))}`);
    await page.screenshot({ path: join(out, 'stuck.png') });
  }
  check(rounds >= 1, `the bot finished the burger round with ${touches} real touches`);
  check(sceneAfterFirstTap === '1_LiveScreen', 'the first tap on the menu (GO LIVE) goes live');
  // Headless Chromium may let sound start without a gesture; then only "after" says anything.
  check(soundAfter === 'running' && ['suspended', 'running'].includes(soundBefore),
    `sound runs after the first touch (${soundBefore} before it${soundBefore === 'running' ? ': this browser does not hold sound back' : ''})`);
  check(['2_BurgerScene', '7_LiveScreen'].every((n) => scenes.includes(n)), 'the round went through the burger station and the final live screen');
  const endCoins = (await state()).coins;
  check(endCoins > startCoins, `the round earned coins (${startCoins} to ${endCoins})`);
  const figures = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._SizzleWebFigures())));
  const memory = await page.evaluate(() => ({ wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 }));

  // Saved within 2 s of the change: the store writes, the page syncs to IndexedDB.
  await new Promise((r) => setTimeout(r, 3000));

  // A reload (the bot off) keeps the coins.
  const reloadStart = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  check(await waitForScene('0_MainMenu', 60_000), 'the reloaded page reaches the menu');
  const reloadMs = Date.now() - reloadStart;
  const keptCoins = (await state()).coins;
  check(keptCoins === endCoins, `a reload keeps the coins (${keptCoins})`);

  // The first touch of the reloaded page (on the bar above the picture, which the game
  // ignores) lets the browser's back reach the game as Back.
  await new Promise((r) => setTimeout(r, 1000));
  await page.touchscreen.tap(phone.width / 2, 8);
  await new Promise((r) => setTimeout(r, 300));
  const exitShowing = () => page.evaluate(() => Module.ccall('SizzleWebShowing', 'number', ['string'], ['ExitPopBg']) === 1);
  check(!(await exitShowing()), 'no exit popup before Back');
  await page.evaluate(() => history.back());
  await new Promise((r) => setTimeout(r, 1000));
  check(await exitShowing(), "the browser's back opens the exit popup");
  check(page.url().startsWith(url), 'and the page stays');
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);

  const lines = [
    `first load: the game runs after ${firstFrameMs} ms, the menu (after the splash) shows after ${firstLoadMs} ms; reload to the menu: ${reloadMs} ms`,
    `burger round played with touches: ${(roundMs / 1000).toFixed(1)} s, ${touches} touch events`,
    `coins in IndexedDB after they changed: ${saveDelays.length ? saveDelays.map((d) => `${d} ms`).join(', ') : 'not seen during the round'}`,
    `memory after the round: wasm heap ${(memory.wasm / 1048576).toFixed(1)} MiB, JS heap ${(memory.js / 1048576).toFixed(1)} MiB`,
    'frame work per scene (inside the game frame; drawing goes on in the GPU process):',
    ...Object.entries(figures).map(([scene, f]) =>
      `  ${scene.padEnd(22)} ${String(f.frames).padStart(6)} frames  ${(f.frames / Math.max(f.seconds, 1e-9)).toFixed(1).padStart(5)} fps  mean ${f.meanMs.toFixed(2)} ms  max ${f.maxMs.toFixed(2)} ms`),
  ];
  writeFileSync(join(out, 'figures.txt'), lines.join('\n') + '\n');
  console.log(lines.join('\n'));
} catch (e) {
  failed = true;
  console.error(e.message);
} finally {
  writeFileSync(join(out, 'console.log'), consoleLines.join('\n') + '\n');
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
