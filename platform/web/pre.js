// Runs inside the game's module before the game starts (emcc --pre-js).
//
// The per-user folder is a folder of the browser's IndexedDB (emscripten's IDBFS) mounted at
// the documents path. It is read in before the game starts, and written back after every
// settings save and log rotation (persistUserFiles in platform/web/PersistentFiles.cpp), when
// the page is hidden or left, and when the game ends; so settings and logs survive a reload
// and a closed tab. The game learns the folder from Module.documentsFolder
// (platform/web/DocumentsFolder.cpp); without IndexedDB it is not set and the game keeps its
// files in memory, for as long as the page is open.
var userFolderPath = "/home/web_user/Documents";
var userFolderWrite = {running: false, again: false};

// Writes the folder back to IndexedDB. A write asked for while one runs follows it.
function persistUserFolder() {
  if (!Module.documentsFolder)
    return;
  if (userFolderWrite.running) {
    userFolderWrite.again = true;
    return;
  }
  userFolderWrite.running = true;
  FS.syncfs(false, function(error) {
    userFolderWrite.running = false;
    if (error)
      console.warn("Velmora: the user folder could not be written to IndexedDB: " + error);
    if (userFolderWrite.again) {
      userFolderWrite.again = false;
      persistUserFolder();
    }
  });
}

function mountUserFolder() {
  try {
    FS.mkdirTree(userFolderPath);
    FS.mount(IDBFS, {}, userFolderPath);
  } catch (error) {
    console.warn("Velmora: no folder for settings and logs in IndexedDB: " + error);
    return;
  }
  addRunDependency("velmora-user-folder");
  FS.syncfs(true, function(error) {
    if (error)
      console.warn("Velmora: IndexedDB could not be read; settings and logs last as long as the page: " + error);
    else
      Module.documentsFolder = userFolderPath;
    removeRunDependency("velmora-user-folder");
  });
}

Module.preRun = [].concat(Module.preRun || [], mountUserFolder);

addEventListener("pagehide", persistUserFolder);
document.addEventListener("visibilitychange", function() {
  if (document.visibilityState === "hidden")
    persistUserFolder();
});
