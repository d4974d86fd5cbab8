#include "app/Game.h"
#include "platform/CloseSignals.h"
#include "platform/LargeBuffers.h"
#include "platform/Log.h"

int main(int, char**) {
    returnLargeBuffersToTheSystem();
    // Before the first write: the log itself may meet the file-size limit.
    closeSignals::install();
    openLog();
    {
        Game game;
        logLine("Reached end of program");
    }
    return 0;
}
