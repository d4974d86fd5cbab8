#pragma once

// A process-wide owner of type T, made on first use and never destroyed by static destruction
// at exit: the order of that destruction between owners is not known, and an owner's
// destructor could reach another owner destroyed before it (as when a library ends the
// process from inside one of its calls). The game releases its owners in a known order
// instead, with resetProcessState().
template <class T>
T& processWide() {
    static T* const instance = new T();
    return *instance;
}
