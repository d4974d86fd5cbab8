#pragma once
#include <string>

// A copy of each log line for a console that the target shows its developers: the browser's
// console in the browser edition ("ERROR: " lines as errors). A desktop game has no console
// and writes its diagnostics to the log file only.
void copyLogLineToConsole(const std::string& line);
