#pragma once

// Makes the per-user files written so far outlast the program, where a target keeps them
// somewhere else than where they are written: the browser edition writes into memory and
// copies the folder into the browser's IndexedDB. On a desktop the files are on disk already
// and this does nothing. Called after each settings save and after the log's rotation.
void persistUserFiles();
