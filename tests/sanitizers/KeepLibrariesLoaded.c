/* Preloaded into the sanitizer runs: dlclose does nothing, so every library stays mapped until
 * the process ends. LeakSanitizer looks for leaks at exit, after the window system has closed
 * its display and the graphics driver has been unloaded; memory that only the driver's own
 * globals still point to would then count as leaked, from frames of a module it can no longer
 * name. Kept loaded, the driver's memory is reachable and its frames have names. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
