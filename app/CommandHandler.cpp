#include "app/CommandHandler.h"

#include "app/Window.h"

void handleCommand(int id) {
    switch (id) {
    case 103:
    case 1402:
        window::requestClose();
        break;
    default:
        break;
    }
}
