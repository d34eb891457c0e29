// The page's side of the host: the canvas, the queue of key and pointer events, the waits.
mergeInto(LibraryManager.library, {
  WebStartCanvas: function() {
    var canvas = document.getElementById('screen');
    var context = canvas && canvas.getContext('2d', {alpha: false});
    if (!context) return 0;
    Module.runenpfadScreen = {context: context, image: context.createImageData(640, 350)};
    return 1;
  },

  WebPresent: function(pixels) {
    var screen = Module.runenpfadScreen;
    screen.image.data.set(HEAPU8.subarray(pixels, pixels + screen.image.data.length));
    screen.context.putImageData(screen.image, 0, 0);
    Module.runenpfadLastFrame = performance.now();
  },

  WebNextEvent: function(values) {
    var event = Module.runenpfadEvents.shift();
    if (!event) return 0;
    for (var i = 1; i < event.length; ++i) HEAPF64[(values >> 3) + i - 1] = event[i];
    return event[0];
  },

  WebEventsWaiting: function() { return Module.runenpfadEvents.length > 0 ? 1 : 0; },

  WebWaitForEvent__deps: ['$Asyncify'],
  WebWaitForEvent: function(milliseconds, atPrompt) {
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

  WebPicturesReady: function() { return Module.runenpfadPicturesReady ? 1 : 0; },

  WebShowHostPointer: function(shown) {
    document.getElementById('screen').style.cursor = shown ? '' : 'none';
  },

  WebHurried: function() { return Module.runenpfadHurried ? 1 : 0; },

  WebKeyBarClear: function() { Module.runenpfadKeyBar = []; },
  WebKeyBarAdd: function(key, label, sends, opensHelp) {
    Module.runenpfadKeyBar.push({key: UTF8ToString(key), label: UTF8ToString(label),
                                 sends: sends, opensHelp: !!opensHelp});
  },
  WebKeyBarDone: function() {
    if (Module.onKeyBar) Module.onKeyBar(Module.runenpfadKeyBar);
  },

  WebGameEnded: function(exitCode) {
    if (Module.onGameEnded) Module.onGameEnded(exitCode);
  },
});
