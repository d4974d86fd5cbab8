#pragma once

// The one handler of the command ids that HUD buttons, check boxes and list entries report
// when pressed: scene moves with their return scenes, the display and sync switches, the
// settings saves, quitting and the feedback page.
void handleCommand(int id);
