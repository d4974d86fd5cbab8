/*
 * Puts functions of its own in glad's pointers, so that GL calls made by the game run on the
 * thread behind a `GlCommandChannel`. A call without a result whose arguments are plain numbers is
 * recorded and returns at once; others by default wait for their turn on that thread. Buffer and
 * uniform uploads are recorded with a copy of their data, and a few states are mirrored here so
 * that reading them needs no wait. `install` saves the loader's functions and `restore` puts them
 * back.
 */
#include "app/desktop/GlCallForwarding.h"

#include "app/desktop/GlCommandChannel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <glad/gl.h>
#include <new>
#include <tuple>
#include <type_traits>

namespace {
// Borrowed from the caller of `install`, and must outlive the forwarding; null means not
// installed.
GlCommandChannel* channel = nullptr;

// The bytes must hold an `Arguments` built in place by the recording side; `launder` makes the
// object reachable through the raw pointer.
template <typename Arguments>
Arguments& payloadOf(unsigned char* bytes) {
    return *std::launder(reinterpret_cast<Arguments*>(bytes));
}

// The result of `call`, run on the thread once everything recorded before it has run.
template <typename Call>
auto waitFor(Call call) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        channel->runAndWait(call);
    } else {
        // `keep` refers to locals of this frame, which works because the caller stays in
        // `runAndWait` until the call has run.
        Result result{};
        auto keep = [&] { result = call(); };
        channel->runAndWait(keep);
        return result;
    }
}

// One entry point of the loader: its own function, and the one put in its place.
template <typename Function, Function* entry>
struct Forwarded;

// The address of the glad pointer is part of the type, so functions with equal signatures, such as
// `glEnable` and `glDisable`, still get separate statics.
template <typename Result, typename... Args, Result(GLAD_API_PTR** entry)(Args...)>
struct Forwarded<Result(GLAD_API_PTR*)(Args...), entry> {
    using Arguments = std::tuple<Args...>;
    // The loader's own function; null until installed, or when the loader did not find it.
    static inline Result(GLAD_API_PTR* direct)(Args...) = nullptr;
    // Pointers are left out because what they point at may be gone when the call runs. `glEnable`
    // is recorded; `glDeleteBuffers` waits for its array, and `glCreateShader` for its result.
    static constexpr bool recordable = std::is_void_v<Result> && (std::is_arithmetic_v<Args> && ...);

    static void run(unsigned char* bytes) { std::apply(direct, payloadOf<Arguments>(bytes)); }
    // Recorded as they are, pointers included (for the ones that are buffer offsets).
    static void GLAD_API_PTR record(Args... args) {
        new (channel->recording().append(&run, sizeof(Arguments))) Arguments(args...);
    }
    // Pointer arguments stay valid here, since the caller is blocked until the call returns.
    static Result waited(Args... args) {
        return waitFor([=] { return direct(args...); });
    }
    static Result GLAD_API_PTR call(Args... args) {
        if constexpr (recordable)
            record(args...);
        else
            return waited(args...);
    }
    // May run twice for one function: the second time only the replacement changes. Saving
    // `*entry` again would make `direct` point at a forwarder, which would then forward to itself.
    // A function the loader did not find stays null, so tests for null still work.
    static void install(Result(GLAD_API_PTR* replacement)(Args...) = &call) {
        if (!direct)
            direct = *entry;
        if (direct)
            *entry = replacement;
    }
    static void restore() {
        if (direct)
            *entry = direct;
        // Cleared so that a later `install` saves the loader's pointer anew.
        direct = nullptr;
    }
};

#define FORWARDED(name) Forwarded<decltype(glad_##name), &glad_##name>

// Calls that carry `size` bytes of data from `data` (which may be null): a copy goes with them,
// where any value the data holds is aligned.
template <typename Arguments, typename Use>
void recordWithData(const void* data, std::size_t size, const Arguments& arguments, Use) {
    struct Record {
        Arguments arguments;
        // Keeps a null pointer null on the other side: `glBufferData` with null reserves storage
        // without filling it.
        bool hasData;
        static constexpr std::size_t dataAt() {
            // Rounds up to the strictest alignment: a record of 40 bytes with an alignment of 16
            // puts the data at 48.
            return (sizeof(Record) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                   alignof(std::max_align_t);
        }
        static void run(unsigned char* bytes) {
            Record& r = payloadOf<Record>(bytes);
            Use{}(r.arguments, r.hasData ? bytes + dataAt() : nullptr);
        }
    };
    // The copy is made before returning, so the caller may reuse or free its memory at once.
    unsigned char* bytes = channel->recording().append(&Record::run, Record::dataAt() + size);
    new (bytes) Record{arguments, data != nullptr};
    if (data && size > 0)
        std::memcpy(bytes + Record::dataAt(), data, size);
}

void GLAD_API_PTR bufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    struct Use {
        void operator()(const std::tuple<GLenum, GLsizeiptr, GLenum>& a, const void* copy) const {
            FORWARDED(glBufferData)::direct(std::get<0>(a), std::get<1>(a), copy, std::get<2>(a));
        }
    };
    // A negative size copies nothing but is still passed on as given, so GL reports the error as
    // it would for a direct call.
    recordWithData(data, size > 0 ? static_cast<std::size_t>(size) : 0, std::make_tuple(target, size, usage), Use{});
}

void GLAD_API_PTR bufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    struct Use {
        void operator()(const std::tuple<GLenum, GLintptr, GLsizeiptr>& a, const void* copy) const {
            FORWARDED(glBufferSubData)::direct(std::get<0>(a), std::get<1>(a), std::get<2>(a), copy);
        }
    };
    recordWithData(data, size > 0 ? static_cast<std::size_t>(size) : 0, std::make_tuple(target, offset, size), Use{});
}

// glUniform{1,2,3,4}{f,i,ui}v: `count` groups of `width` values.
template <typename Function, Function* entry, int width, typename Value>
struct UniformArray {
    static void GLAD_API_PTR call(GLint location, GLsizei count, const Value* values) {
        struct Use {
            void operator()(const std::tuple<GLint, GLsizei>& a, const void* copy) const {
                Forwarded<Function, entry>::direct(std::get<0>(a), std::get<1>(a), static_cast<const Value*>(copy));
            }
        };
        // Two `glUniform4fv` vectors make 2 * 4 * 4 = 32 bytes. A count of 0 or less copies
        // nothing.
        const std::size_t size = count > 0 ? static_cast<std::size_t>(count) * width * sizeof(Value) : 0;
        recordWithData(values, size, std::make_tuple(location, count), Use{});
    }
    static void install() { Forwarded<Function, entry>::install(&call); }
};

#define UNIFORM_ARRAY(name, width, Value) UniformArray<decltype(glad_##name), &glad_##name, width, Value>::install()

// The states read back each frame, as the recorded calls leave them.
struct KeptState {
    // Updated when a call is recorded, so it runs ahead of the GL thread and matches what the
    // recording thread would read after waiting.
    GLint viewport[4] = {0, 0, 0, 0};
    GLint largestViewport[2] = {0, 0};
    GLint drawFramebuffer = 0, readFramebuffer = 0;
    GLboolean blend = GL_FALSE;
} kept;

void GLAD_API_PTR viewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    // GL rejects a negative size and keeps the old viewport, and it cuts a size down to its own
    // maximum; the mirror does both.
    if (width >= 0 && height >= 0) {
        const GLint shown[4] = {x, y, std::min<GLint>(width, kept.largestViewport[0]),
                                std::min<GLint>(height, kept.largestViewport[1])};
        std::copy(shown, shown + 4, kept.viewport);
    }
    FORWARDED(glViewport)::record(x, y, width, height);
}

void GLAD_API_PTR bindFramebuffer(GLenum target, GLuint framebuffer) {
    // `GL_FRAMEBUFFER` binds for drawing and reading at once, so it passes both tests.
    if (target == GL_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER)
        kept.drawFramebuffer = static_cast<GLint>(framebuffer);
    if (target == GL_FRAMEBUFFER || target == GL_READ_FRAMEBUFFER)
        kept.readFramebuffer = static_cast<GLint>(framebuffer);
    FORWARDED(glBindFramebuffer)::record(target, framebuffer);
}

// A framebuffer deleted while bound leaves the default one bound in its place.
void GLAD_API_PTR deleteFramebuffers(GLsizei count, const GLuint* framebuffers) {
    for (GLsizei i = 0; i < count; ++i) {
        const GLint name = static_cast<GLint>(framebuffers[i]);
        if (name != 0 && name == kept.drawFramebuffer)
            kept.drawFramebuffer = 0;
        if (name != 0 && name == kept.readFramebuffer)
            kept.readFramebuffer = 0;
    }
    FORWARDED(glDeleteFramebuffers)::waited(count, framebuffers);
}

void GLAD_API_PTR enable(GLenum capability) {
    if (capability == GL_BLEND)
        kept.blend = GL_TRUE;
    FORWARDED(glEnable)::record(capability);
}

void GLAD_API_PTR disable(GLenum capability) {
    if (capability == GL_BLEND)
        kept.blend = GL_FALSE;
    FORWARDED(glDisable)::record(capability);
}

GLboolean GLAD_API_PTR isEnabled(GLenum capability) {
    // Blending is the only capability mirrored; asking for another one waits.
    return capability == GL_BLEND ? kept.blend : FORWARDED(glIsEnabled)::waited(capability);
}

void GLAD_API_PTR getIntegerv(GLenum name, GLint* values) {
    switch (name) {
    case GL_VIEWPORT: std::copy(kept.viewport, kept.viewport + 4, values); return;
    case GL_DRAW_FRAMEBUFFER_BINDING: *values = kept.drawFramebuffer; return;
    case GL_READ_FRAMEBUFFER_BINDING: *values = kept.readFramebuffer; return;
    default: FORWARDED(glGetIntegerv)::waited(name, values);
    }
}

// glFinish's point is the wait.
void GLAD_API_PTR finish() { FORWARDED(glFinish)::waited(); }

void readKeptState() {
    // Uses `waited`, which reaches the loader's functions directly, since the mirror cannot answer
    // before it is filled.
    auto get = FORWARDED(glGetIntegerv)::waited;
    get(GL_VIEWPORT, kept.viewport);
    get(GL_MAX_VIEWPORT_DIMS, kept.largestViewport);
    get(GL_DRAW_FRAMEBUFFER_BINDING, &kept.drawFramebuffer);
    get(GL_READ_FRAMEBUFFER_BINDING, &kept.readFramebuffer);
    kept.blend = FORWARDED(glIsEnabled)::waited(GL_BLEND);
}
}

// The channel's thread must already hold the context, because reading the first states waits for
// GL calls there. A second call without `restore` between changes nothing.
void GlCallForwarding::install(GlCommandChannel& to) {
    if (installed())
        return;
    channel = &to;
#define VELMORA_GL_FUNCTION(name) Forwarded<decltype(glad_##name), &glad_##name>::install();
#include "glad/CoreFunctions.inc"
#undef VELMORA_GL_FUNCTION
    // With buffers bound, the pointers of these four are offsets and not memory to read, so the
    // bare value can be recorded. By default a pointer would make them wait on each draw.
    FORWARDED(glDrawElements)::install(&FORWARDED(glDrawElements)::record);
    FORWARDED(glDrawElementsInstanced)::install(&FORWARDED(glDrawElementsInstanced)::record);
    FORWARDED(glVertexAttribPointer)::install(&FORWARDED(glVertexAttribPointer)::record);
    FORWARDED(glVertexAttribIPointer)::install(&FORWARDED(glVertexAttribIPointer)::record);
    FORWARDED(glBufferData)::install(&bufferData);
    FORWARDED(glBufferSubData)::install(&bufferSubData);
    // Functions with pointers that are not replaced here keep the waiting default.
    UNIFORM_ARRAY(glUniform1fv, 1, GLfloat);
    UNIFORM_ARRAY(glUniform2fv, 2, GLfloat);
    UNIFORM_ARRAY(glUniform3fv, 3, GLfloat);
    UNIFORM_ARRAY(glUniform4fv, 4, GLfloat);
    UNIFORM_ARRAY(glUniform1iv, 1, GLint);
    UNIFORM_ARRAY(glUniform2iv, 2, GLint);
    UNIFORM_ARRAY(glUniform3iv, 3, GLint);
    UNIFORM_ARRAY(glUniform4iv, 4, GLint);
    // Comes after the general pass, which fills `direct`, and before the mirroring functions:
    // `viewport` would otherwise cut sizes to a maximum of 0.
    readKeptState();
    FORWARDED(glViewport)::install(&viewport);
    FORWARDED(glBindFramebuffer)::install(&bindFramebuffer);
    FORWARDED(glDeleteFramebuffers)::install(&deleteFramebuffers);
    FORWARDED(glEnable)::install(&enable);
    FORWARDED(glDisable)::install(&disable);
    FORWARDED(glIsEnabled)::install(&isEnabled);
    FORWARDED(glGetIntegerv)::install(&getIntegerv);
    FORWARDED(glFinish)::install(&finish);
}

// Recorded calls must have run by now, since they go through `direct`, which this clears.
void GlCallForwarding::restore() {
    if (!installed())
        return;
#define VELMORA_GL_FUNCTION(name) Forwarded<decltype(glad_##name), &glad_##name>::restore();
#include "glad/CoreFunctions.inc"
#undef VELMORA_GL_FUNCTION
    channel = nullptr;
}

bool GlCallForwarding::installed() { return channel != nullptr; }
