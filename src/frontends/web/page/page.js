// The page around the game: its pictures and saves folder, the canvas's keys and pointer, the
// buttons for full screen and square pixels.
'use strict';
(function() {
  const canvas = document.getElementById('screen');
  const status = document.getElementById('status');
  const keyBar = document.getElementById('keys');
  const pictures = [@RUNENPFAD_PAGE_PICTURES@];
  const titlePicture = 14;
  const seed = new URLSearchParams(location.search).get('seed');
  const computer = new URLSearchParams(location.search).get('computer');
  // One tab at a time keeps the saved games: a second one would write back its older copy of the
  // folder and take away what the first saved.
  const savesLock = 'runenpfad-saves';
  const noStore = 'Dieser Browser bewahrt keine Spielstände auf: gespielt wird ohne Speichern.';

  const events = [];
  const give = (event) => {
    if (ended) return;
    // Of the moves between two looks of the game only the last counts.
    const last = events[events.length - 1];
    if (event[0] === 2 && last && last[0] === 2) events.pop();
    events.push(event);
    wake();
  };
  const wake = () => { if (Module.runenpfadWake) Module.runenpfadWake(); };

  const Module = window.Module = {
    arguments: ['/pictures', '/saves', seed !== null ? seed : '', computer !== null ? computer : ''],
    runenpfadEvents: events,
    preRun: [() => { fetchPictures(); openSaves(); }],
    onGameEnded: () => {
      ended = true;
      keyBar.replaceChildren();
      status.textContent = 'Das Spiel ist zu Ende. Neu laden, um wieder zu spielen.';
    },
    onKeyBar: showKeyBar,
  };
  let ended = false;
  let shownKeyBar = '';

  // The keys the prompt now waiting accepts, each a button that sends its key; hints without one.
  function showKeyBar(entries) {
    const shown = JSON.stringify(entries);
    if (shown === shownKeyBar || ended) return;
    shownKeyBar = shown;
    keyBar.replaceChildren(...entries.map((entry) => {
      const item = document.createElement(entry.sends >= 0 || entry.opensHelp ? 'button' : 'span');
      const key = document.createElement('b');
      key.textContent = entry.key;
      item.append(key, entry.label ? ' ' + entry.label : '');
      if (item.tagName === 'BUTTON') {
        item.type = 'button';
        // The keys stay with the canvas.
        item.addEventListener('mousedown', (event) => event.preventDefault());
        item.addEventListener('click', () => {
          give(entry.opensHelp ? [6] : [5, entry.sends & 255, entry.sends >> 8]);
          canvas.focus();
        });
      }
      return item;
    }));
  }

  // A picture that cannot be had stays missing, as a missing file does for the game.
  function fetchPicture(number) {
    const name = 'bild' + number + '.pcx';
    return fetch(name).then((response) => response.ok ? response.arrayBuffer() : null)
      .then((bytes) => { if (bytes) Module.FS.writeFile('/pictures/' + name, new Uint8Array(bytes)); })
      .catch(() => {});
  }

  // The title picture first, so that the title shows at once; the rest follow.
  function fetchPictures() {
    Module.FS.mkdir('/pictures');
    Module.addRunDependency('title picture');
    fetchPicture(titlePicture).finally(() => {
      Module.removeRunDependency('title picture');
      return Promise.all(pictures.filter((n) => n !== titlePicture).map(fetchPicture));
    }).finally(() => {
      Module.runenpfadPicturesReady = true;
      wake();
    });
  }

  function syncFromStore() {
    return new Promise((resolve) => Module.FS.syncfs(true, (error) => resolve(!error)));
  }

  // The saves folder lives in IndexedDB. Where it cannot, or while another tab keeps the saves,
  // the folder takes no new files: the game then says "Spiel nicht gespeichert !".
  function openSaves() {
    const FS = Module.FS;
    FS.mkdir('/saves');
    const readOnly = (why) => { FS.chmod('/saves', 0o555); status.textContent = why; };
    Module.addRunDependency('saves');
    const opened = () => Module.removeRunDependency('saves');
    if (!window.indexedDB) {
      readOnly(noStore);
      opened();
      return;
    }
    FS.mount(FS.filesystems.IDBFS, {}, '/saves');
    syncFromStore().then((read) => {
      if (!read) {
        FS.unmount('/saves');
        readOnly(noStore);
        opened();
        return;
      }
      if (!navigator.locks) { opened(); return; }
      navigator.locks.request(savesLock, {ifAvailable: true}, (lock) => {
        if (!lock) {
          readOnly('Runenpfad ist in einem anderen Tab offen: hier lässt sich laden, aber nicht speichern.');
          opened();
          // When the other tab closes, this one reads the saves anew and keeps them from then on.
          navigator.locks.request(savesLock, () => syncFromStore().then(() => {
            FS.chmod('/saves', 0o777);
            status.textContent = '';
            return new Promise(() => {});
          }));
          return undefined;
        }
        opened();
        return new Promise(() => {});  // held while the page is open
      });
    });
  }

  function position(event) {
    const box = canvas.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top, box.width, box.height];
  }

  canvas.addEventListener('keydown', (event) => {
    if (event.isComposing || !Module.calledRun) return;
    const text = Module._WebKeyText();
    Module.stringToUTF8(event.key, text, 32);
    Module.stringToUTF8(event.code, text + 32, 32);
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) |
                      (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
    const stroke = Module._WebKeystroke(modifiers);
    if (stroke < 0) return;
    // Ctrl+S and Ctrl+L are the game's, not the browser's.
    event.preventDefault();
    if (hurryKeys.includes(event.code)) Module.runenpfadHurried = true;
    give([1, stroke & 255, stroke >> 8, event.repeat ? 1 : 0]);
  });
  // Space or Tab held down makes the game's pauses pass faster.
  const hurryKeys = ['Space', 'Tab'];
  canvas.addEventListener('keyup', (event) => {
    if (hurryKeys.includes(event.code)) Module.runenpfadHurried = false;
  });
  canvas.addEventListener('blur', () => { Module.runenpfadHurried = false; });
  canvas.addEventListener('mousemove', (event) => give([2].concat(position(event))));
  canvas.addEventListener('mouseup', (event) => {
    if (event.button === 0) give([3].concat(position(event)));
  });
  canvas.addEventListener('mouseleave', () => give([4]));
  canvas.addEventListener('mousedown', () => canvas.focus());

  // A page may go full screen only on a gesture, so F11 stays the browser's; F12 opens its
  // developer tools, so square pixels have a button too.
  document.getElementById('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.getElementById('play').requestFullscreen().catch(() => {});
    canvas.focus();
  });
  document.getElementById('square').addEventListener('click', () => {
    document.body.classList.toggle('square');
    canvas.focus();
  });
  canvas.focus();
})();
