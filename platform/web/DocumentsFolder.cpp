#include "platform/Paths.h"

#include <cstdlib>
#include <emscripten.h>

// The page mounts a folder kept in the browser's IndexedDB before the game starts and names
// it in Module.documentsFolder; without IndexedDB there is none, and the game keeps its files
// in the program folder for as long as the page is open.
EM_JS(char*, pageDocumentsFolder, (), {
    var folder = Module.documentsFolder || "";
    return stringToNewUTF8(folder);
});

std::string documentsFolder() {
    char* folder = pageDocumentsFolder();
    std::string result = folder ? folder : "";
    std::free(folder);
    return result;
}
