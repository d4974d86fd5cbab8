/*
 * Copies log lines to the browser's console, sending those that start with "ERROR: " to its error
 * output.
 */
#include "platform/LogConsole.h"

#include <emscripten.h>

// JavaScript receives only an address in the program's memory, hence the conversion to a string.
EM_JS(void, consoleLine, (const char* text), {
    var line = UTF8ToString(text);
    if (line.startsWith("ERROR: "))
        console.error(line);
    else
        console.log(line);
});

void copyLogLineToConsole(const std::string& line) { consoleLine(line.c_str()); }
