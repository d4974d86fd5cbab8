// emscripten's helper that resumes the audio context on the player's first click or key (the
// browser keeps it suspended until then), which SDL's audio back-end calls when it opens the
// device; this definition replaces emscripten's (emcc --js-library). A resume still pending
// when the game closes the context (Quit pressed with the first click) is refused by the
// browser; that refusal is expected and is caught here instead of escaping as an error.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function(context, elements) {
    elements = elements || [document, document.getElementById("canvas")];
    ["keydown", "mousedown", "touchstart"].forEach(function(type) {
      elements.forEach(function(element) {
        if (!element)
          return;
        element.addEventListener(type, function resume() {
          element.removeEventListener(type, resume);
          if (context.state === "suspended")
            context.resume().catch(function() {});
        });
      });
    });
  },
});
