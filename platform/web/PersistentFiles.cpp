#include "platform/PersistentFiles.h"

#include <emscripten.h>

// The page's copy of the user folder into IndexedDB (platform/web/pre.js); it runs in the
// background and never blocks the game.
EM_JS(void, copyUserFolderToIndexedDb, (), {
    if (typeof persistUserFolder == "function")
        persistUserFolder();
});

void persistUserFiles() { copyUserFolderToIndexedDb(); }
