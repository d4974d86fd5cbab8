/*
 * Keeping libraries loaded takes no work on this target, so the function is empty.
 */
#include "platform/ControllerLibraries.h"

namespace controllerLibraries {
void keepLoaded() {}
}
