/* A malloc-counting preload for checking that a steady game frame allocates nothing.
 * Counting starts on SIGUSR1 and stops on SIGUSR2, which prints how many allocations were
 * made with a frame of the game's own executable on the call stack (the graphics driver's
 * own allocations are not counted), and at which return addresses. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <unistd.h>

/* stackDepth includes malloc's own frame, so a game function further than seven callers up is not
   found and that allocation is not counted. */
enum { maxSites = 32, stackDepth = 8 };

static void* (*realMalloc)(size_t);
/* Set while this thread takes a backtrace, which may itself call malloc; without it that call
   would be counted too, or recurse. */
static __thread int insideCount;
static uintptr_t executableLow, executableHigh;
static volatile sig_atomic_t counting;
static long allocationCount;
static void* sites[maxSites];
static long siteCounts[maxSites];

/* The main program is the entry with an empty name. Returning 0 moves on to the next loaded object
   and 1 ends the walk. */
static int findExecutable(struct dl_phdr_info* info, size_t size, void* data) {
    (void)size;
    (void)data;
    if (!info->dlpi_name || info->dlpi_name[0] != 0)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD && (info->dlpi_phdr[i].p_flags & PF_X)) {
            executableLow = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
            executableHigh = executableLow + info->dlpi_phdr[i].p_memsz;
        }
    return 1;
}

static void startCounting(int signalNumber) {
    (void)signalNumber;
    counting = 1;
}

static void stopCounting(int signalNumber) {
    (void)signalNumber;
    counting = 0;
    char line[160];
    int length = snprintf(line, sizeof line, "allocations by the game while counting: %ld\n", allocationCount);
    write(2, line, (size_t)length);
    for (int i = 0; i < maxSites && sites[i]; ++i) {
        /* Offsets count from the start of the executable segment: a site at 0x401234 with
           executableLow at 0x401000 prints 0x234. */
        length = snprintf(line, sizeof line, "  %ld at executable offset 0x%lx\n", siteCounts[i],
                          (unsigned long)((uintptr_t)sites[i] - executableLow));
        write(2, line, (size_t)length);
    }
}

__attribute__((constructor)) static void setUp(void) {
    realMalloc = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
    dl_iterate_phdr(findExecutable, NULL);
    signal(SIGUSR1, startCounting);
    signal(SIGUSR2, stopCounting);
}

/* Sites fill the table from the front, so the first null slot means a new site. Once all 32 are
   taken, further sites still raise the total but get no line of their own. */
static void record(void* site) {
    __sync_fetch_and_add(&allocationCount, 1);
    for (int k = 0; k < maxSites; ++k) {
        if (sites[k] == site) {
            siteCounts[k]++;
            return;
        }
        if (!sites[k]) {
            sites[k] = site;
            siteCounts[k] = 1;
            return;
        }
    }
}

void* malloc(size_t size) {
    /* Other libraries may allocate before setUp has run, so the lookup is repeated here. */
    if (!realMalloc)
        realMalloc = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
    void* pointer = realMalloc(size);
    if (counting && !insideCount) {
        insideCount = 1;
        void* frames[stackDepth];
        int depth = backtrace(frames, stackDepth);
        /* Starts past malloc's own frame and stops at the innermost frame in the game's code, so
           one allocation counts once however many game functions are on the stack. */
        for (int i = 1; i < depth; ++i)
            if ((uintptr_t)frames[i] >= executableLow && (uintptr_t)frames[i] < executableHigh) {
                record(frames[i]);
                break;
            }
        insideCount = 0;
    }
    return pointer;
}
