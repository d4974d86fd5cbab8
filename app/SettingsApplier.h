#pragma once

// Once every scene exists, puts the settings read at start-up into effect: the volumes and
// their sliders, the difficulty and the map, vertical sync and the frame limit (their
// defaults when the file was not read whole).
void applySettings();
