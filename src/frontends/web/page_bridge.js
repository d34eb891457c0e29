// The page's side of the host: the canvas, the queue of key and pointer events, the waits.
mergeInto(LibraryManager.library, {
  web_start_canvas: function() {
    var canvas = document.getElementById('screen');
    var context = canvas && canvas.getContext('2d', {alpha: false});
    if (!context) return 0;
    Module.runenpfadScreen = {context: context, image: context.createImageData(640, 350)};
    return 1;
  },

  web_present: function(pixels) {
    var screen = Module.runenpfadScreen;
    screen.image.data.set(HEAPU8.subarray(pixels, pixels + screen.image.data.length));
    screen.context.putImageData(screen.image, 0, 0);
    Module.runenpfadLastFrame = performance.now();
  },

  web_next_event: function(values) {
    var event = Module.runenpfadEvents.shift();
    if (!event) return 0;
    for (var i = 1; i < event.length; ++i) HEAPF64[(values >> 3) + i - 1] = event[i];
    return event[0];
  },

  web_events_waiting: function() { return Module.runenpfadEvents.length > 0 ? 1 : 0; },

  web_wait_for_event__deps: ['$Asyncify'],
  web_wait_for_event: function(milliseconds, atPrompt) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer;
      var wake = function() {
        if (Module.runenpfadWake !== wake) return;
        Module.runenpfadWake = null;
        Module.runenpfadAtPrompt = false;
        clearTimeout(timer);
        wakeUp();
      };
      if (atPrompt) {
        Module.runenpfadAtPrompt = true;
        Module.runenpfadPromptWaits = (Module.runenpfadPromptWaits || 0) + 1;
      }
      Module.runenpfadWake = wake;
      timer = setTimeout(wake, milliseconds);
    });
  },

  web_pictures_ready: function() { return Module.runenpfadPicturesReady ? 1 : 0; },

  web_show_host_pointer: function(shown) {
    document.getElementById('screen').style.cursor = shown ? '' : 'none';
  },

  web_hurried: function() { return Module.runenpfadHurried ? 1 : 0; },

  web_key_bar_clear: function() { Module.runenpfadKeyBar = []; },
  web_key_bar_add: function(key, label, sends, opensHelp) {
    Module.runenpfadKeyBar.push({key: UTF8ToString(key), label: UTF8ToString(label),
                                 sends: sends, opensHelp: !!opensHelp});
  },
  web_key_bar_done: function() {
    if (Module.onKeyBar) Module.onKeyBar(Module.runenpfadKeyBar);
  },

  web_game_ended: function(exitCode) {
    if (Module.onGameEnded) Module.onGameEnded(exitCode);
  },
});
