#include "app/Game.h"
#include "platform/Log.h"

int main(int, char**) {
    openLog();
    {
        Game game;
        logLine("Reached end of program");
    }
    return 0;
}
