// Runs inside the game's module before it starts: the stored progress, saving it, sound
// after the first touch, and the browser's back as the game's Back.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The player's data folder lives in IndexedDB; it is read back before main runs.
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('sizzle-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('Sizzle: stored progress could not be read: ' + err);
    removeRunDependency('sizzle-data');
  });
});

// One sync to IndexedDB at a time; one asked for meanwhile runs when it ends.
// `sizzleWhenSynced(done)` calls done once every sync asked for so far has ended.
(function () {
  var busy = false, again = false, waiting = [];
  Module.sizzleSaves = 0;
  Module.sizzleSync = function () {
    // A tab that gave the game up holds an old copy: it never writes it over a newer one.
    if (Module.sizzleGivenUp) return;
    run();
  };
  function run() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('Sizzle: progress not written to IndexedDB: ' + err);
      else Module.sizzleSaves++;
      if (again) { again = false; run(); return; }
      var done = waiting;
      waiting = [];
      done.forEach(function (f) { f(); });
    });
  }
  Module.sizzleWhenSynced = function (done) {
    if (!busy) done(); else waiting.push(done);
  };
})();

// Another tab of this browser takes the game (the page's play lock): this one saves when
// asked to, stops its frames and saves nothing more, then calls done once IndexedDB has it.
Module.sizzleGivenUp = false;
Module.sizzleGiveUp = function (save, done) {
  if (Module.sizzleGivenUp) { done(); return; }
  if (!Module.calledRun) {
    // Not started yet: nothing read, nothing to save; it must not start later either.
    Module.sizzleGivenUp = true;
    addRunDependency('sizzle-given-up');
    done();
    return;
  }
  if (save) Module._SizzleWebHidden();
  Module.sizzleGivenUp = true;
  Module._SizzleWebGiveUp();
  Module.sizzleWhenSynced(done);
};

// Browsers start sound only from a gesture; the first touch (or key) starts it. The same
// gesture lets the page keep an entry in the history, so the back gesture comes to the game.
(function () {
  var historyHeld = false;
  function holdHistory() {
    if (historyHeld) return;
    historyHeld = true;
    history.pushState({ sizzle: 'game' }, '');
  }
  function resumeSound() {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  }
  function gesture() { Module.sizzleTouched = true; resumeSound(); holdHistory(); }
  ['touchstart', 'touchend', 'mousedown', 'keydown', 'pointerdown'].forEach(function (type) {
    window.addEventListener(type, gesture, { capture: true, passive: true });
  });
  window.addEventListener('popstate', function () {
    if (!Module.calledRun) return;
    history.pushState({ sizzle: 'game' }, '');
    Module._SizzleWebBack();
  });
  // Hidden or closed: save now.
  function hidden() { if (Module.calledRun && !Module.sizzleGivenUp) Module._SizzleWebHidden(); }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
})();

// The player left the game from its exit popup: the tab stays, with a way back in.
Module.sizzleStopped = function () {
  var note = document.createElement('div');
  note.id = 'stopped';
  note.textContent = 'Sizzle has closed. Reload the page to play again.';
  note.style.cssText = 'position:fixed;left:0;right:0;top:45%;text-align:center;color:#fff;font:20px sans-serif';
  Module.canvas.style.visibility = 'hidden';
  document.body.appendChild(note);
};
