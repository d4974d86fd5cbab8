// The window-system calls that emscripten's GLFW lacks or cannot do in a page, done with the
// browser's own means (emcc --js-library; these definitions replace emscripten's):
// - the video mode is the screen's size in device pixels, or the canvas's where that is
//   larger (headless browsers report a small screen); its refresh rate is unknown (0);
// - the window is the page's canvas, which fills the browser window at the device's pixel
//   density (sharp on high-DPI screens); the game letterboxes its 16:9 picture inside it;
// - full screen is the browser's full screen of the page, asked for from the click that
//   changes the setting; when the browser leaves it by itself (Escape) or refuses it, the game
//   is told (Module.leftFullscreen, app/web/TargetWindow.cpp);
// - cursors made from pictures become CSS cursors, the window icon the page's favicon;
// - a hidden cursor is the CSS cursor "none".
mergeInto(LibraryManager.library, {
  $GLFWGaps__deps: ["$GLFW", "malloc"],
  $GLFWGaps: {
    videoMode: 0,
    fullscreenAsked: false,
    listening: false,
    cursors: {},
    nextCursor: 1,
    chosenCursor: "default",
    cursorHidden: false,

    // A GLFWimage (width, height, RGBA pixels) as a PNG data address.
    imageAddress: function(image) {
      var width = HEAP32[image >> 2];
      var height = HEAP32[(image + 4) >> 2];
      var pixels = HEAP32[(image + 8) >> 2];
      var canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      var context = canvas.getContext("2d");
      var data = context.createImageData(width, height);
      data.data.set(HEAPU8.subarray(pixels, pixels + width * height * 4));
      context.putImageData(data, 0, 0);
      return canvas.toDataURL("image/png");
    },

    // The canvas's drawing buffer follows its size on the page in device pixels; the game hears
    // of a change through its window-size and framebuffer-size handlers.
    fitCanvas: function() {
      var canvas = Module["canvas"];
      var ratio = window.devicePixelRatio || 1;
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width != width)
        canvas.width = width;
      if (canvas.height != height)
        canvas.height = height;
      var win = GLFW.active;
      if (win && (win.width != width || win.height != height)) {
        win.width = width;
        win.height = height;
        GLFW.onWindowSizeChanged();
        GLFW.onFramebufferSizeChanged();
      }
    },

    leftFullscreen: function() {
      if (!GLFWGaps.fullscreenAsked)
        return;
      GLFWGaps.fullscreenAsked = false;
      if (Module.leftFullscreen)
        Module.leftFullscreen();
    },

    listen: function() {
      if (GLFWGaps.listening)
        return;
      GLFWGaps.listening = true;
      window.addEventListener("resize", GLFWGaps.fitCanvas);
      document.addEventListener("fullscreenchange", function() {
        if (!document.fullscreenElement)
          GLFWGaps.leftFullscreen();
        GLFWGaps.fitCanvas();
      });
    },

    showCursor: function() {
      Module["canvas"].style.cursor = GLFWGaps.cursorHidden ? "none" : GLFWGaps.chosenCursor;
    },
  },

  // A page is never full screen at first (only a click may ask for it), and its canvas has no
  // alpha, depth or stencil buffer: the game draws opaque pictures without depth, and an alpha
  // channel would let the page show through blended pixels.
  glfwCreateWindow__deps: ["$GLFW", "$GLFWGaps"],
  glfwCreateWindow: function(width, height, title, monitor, share) {
    GLFW.hints[0x00021004] = 0;  // GLFW_ALPHA_BITS
    GLFW.hints[0x00021005] = 0;  // GLFW_DEPTH_BITS
    GLFW.hints[0x00021006] = 0;  // GLFW_STENCIL_BITS
    var id = GLFW.createWindow(width, height, title, 0, share);
    if (!id) {
      if (Module.onCannotDraw)
        Module.onCannotDraw();
      return 0;
    }
    GLFWGaps.listen();
    GLFWGaps.fitCanvas();
    return id;
  },

  glfwGetVideoMode__deps: ["$GLFWGaps", "malloc"],
  glfwGetVideoMode: function(monitor) {
    if (!GLFWGaps.videoMode)
      GLFWGaps.videoMode = _malloc(24);
    var ratio = window.devicePixelRatio || 1;
    var canvas = Module["canvas"];
    var mode = GLFWGaps.videoMode >> 2;
    HEAP32[mode] = Math.max(Math.round(screen.width * ratio), canvas.width);
    HEAP32[mode + 1] = Math.max(Math.round(screen.height * ratio), canvas.height);
    HEAP32[mode + 2] = HEAP32[mode + 3] = HEAP32[mode + 4] = 8;
    HEAP32[mode + 5] = 0;  // a page cannot know the display's refresh rate
    return GLFWGaps.videoMode;
  },

  glfwSetWindowMonitor__deps: ["$GLFWGaps"],
  glfwSetWindowMonitor: function(winid, monitor, xpos, ypos, width, height, refreshRate) {
    if (monitor) {
      GLFWGaps.fullscreenAsked = true;
      var page = document.documentElement;
      var asked = page.requestFullscreen ? page.requestFullscreen() : null;
      if (!asked)
        GLFWGaps.leftFullscreen();
      else
        asked.catch(function() { GLFWGaps.leftFullscreen(); });
    } else {
      GLFWGaps.fullscreenAsked = false;
      if (document.fullscreenElement && document.exitFullscreen)
        document.exitFullscreen().catch(function() {});
    }
  },

  // The canvas's size is the page's (fitCanvas): a size the game asks for is not taken.
  glfwSetWindowSize: function(winid, width, height) {},

  glfwSetWindowIcon__deps: ["$GLFWGaps"],
  glfwSetWindowIcon: function(winid, count, images) {
    if (count < 1)
      return;
    var link = document.querySelector("link[rel~='icon']");
    if (!link) {
      link = document.createElement("link");
      link.rel = "icon";
      document.head.appendChild(link);
    }
    link.href = GLFWGaps.imageAddress(images);
  },

  // Sized for the device's pixel density, so that a cursor chosen for the canvas's device
  // pixels shows at that size.
  glfwCreateCursor__deps: ["$GLFWGaps"],
  glfwCreateCursor: function(image, xhot, yhot) {
    var address = 'url("' + GLFWGaps.imageAddress(image) + '")';
    var ratio = window.devicePixelRatio || 1;
    var scaled = "image-set(" + address + " " + ratio + "x)";
    var picture = ratio != 1 && CSS.supports("cursor", scaled + " 0 0, auto") ? scaled : address;
    var id = GLFWGaps.nextCursor++;
    GLFWGaps.cursors[id] = picture + " " + Math.round(xhot / ratio) + " " + Math.round(yhot / ratio) + ", auto";
    return id;
  },

  glfwDestroyCursor__deps: ["$GLFWGaps"],
  glfwDestroyCursor: function(cursor) { delete GLFWGaps.cursors[cursor]; },

  glfwSetCursor__deps: ["$GLFWGaps"],
  glfwSetCursor: function(winid, cursor) {
    GLFWGaps.chosenCursor = GLFWGaps.cursors[cursor] || "default";
    GLFWGaps.showCursor();
  },

  glfwSetInputMode__deps: ["$GLFW", "$GLFWGaps"],
  glfwSetInputMode: function(winid, mode, value) {
    if (mode != 0x00033001) {  // GLFW_CURSOR
      GLFW.setInputMode(winid, mode, value);
      return;
    }
    GLFWGaps.cursorHidden = value == 0x00034002;  // GLFW_CURSOR_HIDDEN
    GLFWGaps.showCursor();
  },
});
