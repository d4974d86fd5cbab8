#pragma once
#include <string>

// The game's one diagnostic channel: a plain-text log in the per-user folder "Logs".
// Every line is appended with its own open and close, so the log stays complete even if
// the game crashes. Errors are marked only by their text, which starts with "ERROR: ".

// Rotates the old logs (up to ten are kept), writes the header and the system report and
// the program-folder line. Called once, before anything else. A copy of the game started
// while another runs on the same user folder leaves that one's logs alone: it writes
// "Log Second.log" instead (the first lines say so), without rotating anything.
void openLog();

// Appends one line. Dropped while the log is not open, or when its path names anything but
// a regular file. Never throws.
void logLine(const std::string& text);
void logLine(const std::string& a, const std::string& b);
void logLine(const std::string& a, const std::string& b, const std::string& c);
void logLine(const std::string& a, const std::string& b, const std::string& c, const std::string& d);

// `"` + text + `"`, the form in which file and scene names appear in log lines.
std::string quoted(const std::string& text);

// Moves "Log Newest.log" to "Log Old 1.log", each "Log Old i.log" to i + 1, and deletes
// "Log Old 10.log". base is the folder followed by "Log". Failures are ignored.
void rotateLogs(const std::string& base);

// Stops logging until the next openLog and lets go of the log's lock (tests).
void closeLogForTesting();
