#include "platform/PersistentFiles.h"

// The files are on disk as soon as they are written and closed.
void persistUserFiles() {}
