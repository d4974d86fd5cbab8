#include "platform/LogConsole.h"

// The desktop game writes its diagnostics to the log file only.
void copyLogLineToConsole(const std::string&) {}
