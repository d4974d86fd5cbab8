#include "platform/WebPage.h"

#include <emscripten.h>

// A new tab with the address; opened from the press that asked for it, which is a user
// gesture, so the browser's pop-up blocker lets it through. The new tab gets no hold on the
// game's page.
EM_JS(void, openInNewTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener"); });

std::string findOnPath(const std::string&) { return ""; }

bool openWebPage(const std::string& address) {
    if (address.empty())
        return false;
    openInNewTab(address.c_str());
    return true;
}
