/*
 * Swaps glad's function pointers for forwarders that add to one shared set of totals. install()
 * saves each pointer and puts a static function in its place; nothing here puts the originals
 * back. counts() returns a copy of the totals and reset() zeroes them while the forwarders stay.
 */
#include "GlCallCounter.h"

#include <glad/gl.h>

namespace {
glCallCounter::Counts current;
// A second pass would save call as its own original, and the next GL call would recurse without
// end.
bool installed = false;

// Each counted entry point keeps the loader's function and is replaced by one that counts the
// call into a field of `current` and forwards it.
template <typename Function, Function* entry, long glCallCounter::Counts::*field>
struct Counted;

// The pointer's address is a template argument, so glUniform2fv and glUniform3fv, which share a
// signature, still keep separate originals.
template <typename Result, typename... Args, Result (**entry)(Args...), long glCallCounter::Counts::*field>
struct Counted<Result (*)(Args...), entry, field> {
    static inline Result (*original)(Args...) = nullptr;
    static Result GLAD_API_PTR call(Args... args) {
        current.*field += 1;
        return original(args...);
    }
    static void install() {
        original = *entry;
        *entry = &call;
    }
};

#define COUNT(name, field) Counted<decltype(glad_##name), &glad_##name, &glCallCounter::Counts::field>::install()
}

namespace glCallCounter {
void install() {
    if (installed)
        return;
    installed = true;
    COUNT(glDrawElements, draws);
    COUNT(glDrawArrays, draws);
    COUNT(glDrawElementsInstanced, draws);
    COUNT(glDrawArraysInstanced, draws);
    COUNT(glBindTexture, textureBinds);
    COUNT(glUseProgram, programBinds);
    COUNT(glUniform1f, uniformCalls);
    COUNT(glUniform2f, uniformCalls);
    COUNT(glUniform3f, uniformCalls);
    COUNT(glUniform4f, uniformCalls);
    COUNT(glUniform1i, uniformCalls);
    COUNT(glUniform1fv, uniformCalls);
    COUNT(glUniform2fv, uniformCalls);
    COUNT(glUniform3fv, uniformCalls);
    COUNT(glUniform4fv, uniformCalls);
    COUNT(glBufferData, bufferUploads);
    COUNT(glBufferSubData, bufferUploads);
}

Counts counts() { return current; }

void reset() { current = Counts(); }
}
