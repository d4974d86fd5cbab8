#include "platform/CloseSignals.h"

// A page has no signals: it ends with its tab, after the page has written the files back on
// being hidden, or by the game's own Quit.
namespace closeSignals {
void install() {}

bool received() { return false; }
}
