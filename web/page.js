// The page around the game (velmora.js): the canvas that takes the keyboard and never shows a
// context menu (a right drag is an order), the progress bar while the data downloads, and the
// words the page shows instead of the game when the browser cannot draw it or when it ended.
(function() {
  "use strict";
  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var progress = document.getElementById("progress");
  var message = document.getElementById("message");
  var messageText = document.getElementById("message-text");
  var again = document.getElementById("again");

  function show(text, canStartAgain) {
    loading.hidden = true;
    canvas.hidden = true;
    messageText.textContent = text;
    again.hidden = !canStartAgain;
    message.hidden = false;
    if (canStartAgain)
      again.focus();
  }

  canvas.addEventListener("contextmenu", function(event) { event.preventDefault(); });
  canvas.addEventListener("mousedown", function() { canvas.focus(); });
  again.addEventListener("click", function() { location.reload(); });

  window.Module = {
    canvas: canvas,
    // emscripten reports the data download as "Downloading data... (loaded/total)".
    setStatus: function(text) {
      var figures = /\((\d+)\/(\d+)\)/.exec(text);
      if (figures && Number(figures[2]) > 0)
        progress.value = Number(figures[1]) / Number(figures[2]);
    },
    onRuntimeInitialized: function() {
      loading.hidden = true;
      canvas.focus();
    },
    onCannotDraw: function() {
      show("Velmora cannot be drawn in this browser: it needs WebGL 2, which this browser " +
           "does not offer or has switched off.", false);
    },
    onGameEnded: function() { show("Velmora has ended.", true); },
    onAbort: function() { show("Velmora has stopped because of an error.", true); },
  };
})();
