#include "platform/CloseSignals.h"

#include <windows.h>

#include <atomic>

namespace {
std::atomic<bool> closeRequested{false};

// The system ends the process once the handler of a close, log-off or shutdown event returns,
// so the handler waits instead: the main loop sees the flag, runs the whole shutdown and the
// process ends with the return from main, which ends this waiting thread too.
BOOL WINAPI onConsoleEvent(DWORD event) {
    closeRequested = true;
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

// A program with windows learns of a log-off or shutdown through WM_ENDSESSION at each of its
// top-level windows, and may be ended as soon as the message has been answered. This hidden
// window lives on a thread of its own, so that it can hold its answer back while the main
// thread shuts down.
LRESULT CALLBACK onSessionMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENDSESSION && wParam) {
        closeRequested = true;
        Sleep(INFINITE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI watchSession(void* ready) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = onSessionMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VelmoraSessionWatcher";
    bool created = RegisterClassW(&windowClass) && CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0,
                                                                   0, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetEvent(static_cast<HANDLE>(ready));
    if (!created)
        return 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
}

namespace closeSignals {
void install() {
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    // The watcher's start-up is over before the main thread goes on: had the two threads load
    // system libraries at the same time, the loader's lock and the window messages between
    // them could block each other.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE watcher = CreateThread(nullptr, 0, watchSession, ready, 0, nullptr);
    if (watcher) {
        WaitForSingleObject(ready, 5000);
        CloseHandle(watcher);
    }
    if (ready)
        CloseHandle(ready);
}

bool received() { return closeRequested; }
}
