/*
 * Keeps OpenGL textures, shader programs and buffers in plain lists, fills in an Image's names
 * from them and releases them together. A texture request decodes the picture, creates the GL name
 * and queues the pixels; the copy to GL happens later through upload, reached either by a first
 * draw or by the spare-time and upload-everything loops. Programs are looked up by name, then
 * compiled, linked and stored with their uniform locations. Quad geometry goes to GL and also into
 * float and index pools addressed by vertex array name. These calls share GL binding state and
 * leave their bindings changed, and deleteAll advances a counter by which holders of names learn
 * that those are gone.
 */
#include "render/GraphicsResources.h"

#include "platform/BuildConfig.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "render/Image.h"
#include "render/PicturePrefetch.h"
#include "render/PngLoader.h"
#include "render/ShaderSource.h"
#include "render/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <glad/gl.h>

namespace {
// Locations are settled by linking, so this may run only on a program that has linked.
GraphicsResources::ProgramUniforms lookUpUniforms(GLuint program) {
    GraphicsResources::ProgramUniforms u;
    u.uvImage = glGetUniformLocation(program, "UVImage");
    u.angle = glGetUniformLocation(program, "angle");
    u.translate = glGetUniformLocation(program, "translate");
    u.scaleVertex = glGetUniformLocation(program, "scaleVertex");
    u.scaleImage = glGetUniformLocation(program, "scaleImage");
    u.fColor = glGetUniformLocation(program, "fColor");
    u.drawColor = glGetUniformLocation(program, "drawColor");
    u.repeatTextureInfo1 = glGetUniformLocation(program, "repeatTextureInfo1");
    u.sizeSR = glGetUniformLocation(program, "sizeSR");
    u.length = glGetUniformLocation(program, "length");
    return u;
}
}

GraphicsResources& GraphicsResources::shared() { return processWide<GraphicsResources>(); }

namespace {
// The context's largest texture side, so that a picture GL would refuse is refused before it
// is decoded; the loader's own limit when the context does not say.
unsigned maxTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side > 0 ? static_cast<unsigned>(side) : pngDefaultMaxSide;
}
}

// A linear search by name comes first, so a picture is decoded once and later images share its GL
// name. The recorded sizes are the picture's own, while uScale and vScale come from the loader
// along with the padded storage size.
void GraphicsResources::getTexture(Image& image, const std::string& name) {
    for (const TextureRecord& record : textureList) {
        if (record.name != name)
            continue;
        image.texture = record.texture;
        image.sourceWidth = record.width;
        image.sourceHeight = record.height;
        image.uScale = record.uScale;
        image.vScale = record.vScale;
        return;
    }
    PngImage png = PicturePrefetch::shared().loadForTexture(name, maxTextureSide());
    if (png.pixels.empty())
        return;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // GL's default minifying filter expects mipmaps, and upload writes level 0 alone; without this
    // setting the texture would be incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The atlas is asked while the picture is still at hand; the answer travels with the queued
    // upload, which then knows whether to copy the pixels there too.
    const bool inAtlas = spriteAtlas.reserve(texture, png);
    TextureRecord record{
        name,       texture,   static_cast<std::int32_t>(png.width), static_cast<std::int32_t>(png.height),
        png.uScale, png.vScale};
    textureList.push_back(record);
    // The flags are indexed by GL name, so the vector must reach one past it: name 7 with five
    // flags grows it to eight, the gaps reading false.
    if (waitingTextures.size() <= texture)
        waitingTextures.resize(texture + 1);
    waitingTextures[texture] = true;
    // The pixels move into the queue, so everything that reads png has to come before this line.
    waitingUploads.push_back(WaitingUpload{texture, std::move(png), inAtlas});
    logLine("Texture loaded correctly name = ", quoted(name));
    // The record added above now matches, so this second call fills in the image from the list and
    // goes no deeper.
    getTexture(image, name);
}

void GraphicsResources::uploadWaiting(std::uint32_t texture) {
    // Slots already written hold texture 0 and so cannot match a real name.
    for (std::size_t i = firstWaiting; i < waitingUploads.size(); ++i)
        if (waitingUploads[i].texture == texture) {
            // Return at once afterwards: upload may have released the whole queue, leaving neither
            // the index nor the slot usable.
            upload(waitingUploads[i]);
            return;
        }
}

void GraphicsResources::upload(WaitingUpload& waiting) {
    const PngImage& png = waiting.picture;
    // An upload can come between draws with another texture unit active, so the unit is chosen
    // before binding. The texture stays bound to unit 0 afterwards.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, waiting.texture);
    // Storage has the padded size, not the source size kept in the record. Four bytes a pixel keep
    // each row a multiple of GL's default unpack alignment of 4.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(png.paddedWidth),
                 static_cast<GLsizei>(png.paddedHeight), 0, GL_RGBA, GL_UNSIGNED_BYTE, png.pixels.data());
    if (waiting.inAtlas) {
        // Sprites queued so far may lie on a page that the copy is about to replace.
        SpriteBatch::shared().flush();
        spriteAtlas.copyIn(waiting.texture, png);
    }
    waitingTextures[waiting.texture] = false;
    // Overwriting the slot frees the decoded pixels and sets its texture to 0, the mark of a
    // written entry. The reference png shows an emptied picture from here on.
    waiting = WaitingUpload();
    // Uploads may happen out of order. With A, B, C queued, writing B leaves firstWaiting at 0;
    // writing A then moves it past both to 2, and writing C brings it to 3, the end.
    while (firstWaiting < waitingUploads.size() && waitingUploads[firstWaiting].texture == 0)
        ++firstWaiting;
    if (firstWaiting == waitingUploads.size())
        forgetWaiting();
}

void GraphicsResources::uploadWaitingUntil(std::int64_t deadlineMicros) {
    // The clock is read before each upload, not during it, so the last one started may run past
    // the deadline.
    while (firstWaiting < waitingUploads.size() && clockMicros() < deadlineMicros)
        upload(waitingUploads[firstWaiting]);
}

void GraphicsResources::uploadAllWaiting() {
    // When the last upload clears the queue, size and firstWaiting are both 0, which ends the
    // loop.
    while (firstWaiting < waitingUploads.size())
        upload(waitingUploads[firstWaiting]);
}

// Once nothing waits, the queue's storage goes too: it is only needed while scenes load.
void GraphicsResources::forgetWaiting() {
    // Assigning a new vector gives the capacity back, where clear would keep it. The index must
    // return to 0 with it, or the next pictures queued would be skipped.
    waitingUploads = std::vector<WaitingUpload>();
    waitingTextures = std::vector<bool>();
    firstWaiting = 0;
}

namespace {
std::string shaderInfoLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero and may be 0. At least one character keeps
    // the buffer writable, and returning through c_str cuts the text at the terminator: a length
    // of 4 yields three characters.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, &text[0]);
    return text.c_str();
}

std::string programInfoLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, &text[0]);
    return text.c_str();
}

void logGlFailure(const std::string& what, const std::string& name, const std::string& infoLog) {
    logLine(what, quoted(name), " GLFW error start...");
    logLine(infoLog);
    logLine("...GLFW error end");
}
}

// Returns the compiled shader, or 0 after logging why it failed.
std::uint32_t GraphicsResources::compileShader(unsigned int stage, const ShaderSource& source) {
    bool isVertex = stage == GL_VERTEX_SHADER;
    GLuint shader = glCreateShader(stage);
    // The target's version line, and for fragment shaders its float precision, before the text.
    const char* parts[] = {buildConfig::shaderVersionLine, isVertex ? "" : buildConfig::fragmentPrecisionLine,
                           isVertex ? source.vertexSource : source.fragmentSource};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    logGlFailure(isVertex ? "ERROR: problem creating vertex shader. " : "ERROR: problem creating fragment shader. ",
                 source.name, shaderInfoLog(shader));
    glDeleteShader(shader);
    return 0;
}

void GraphicsResources::getShaderProgram(Image& image, const ShaderSource& source) {
    for (const ProgramRecord& record : programList) {
        if (record.name == source.name) {
            image.program = record.program;
            return;
        }
    }
    if (std::find(attemptedPrograms.begin(), attemptedPrograms.end(), source.name) != attemptedPrograms.end())
        return;
    try {
        // Noted before compiling, so that each early return below leaves the name marked as tried.
        attemptedPrograms.push_back(source.name);
        GLuint vertexShader = compileShader(GL_VERTEX_SHADER, source);
        if (!vertexShader)
            return;
        GLuint fragmentShader = compileShader(GL_FRAGMENT_SHADER, source);
        if (!fragmentShader) {
            glDeleteShader(vertexShader);
            return;
        }
        GLuint program = glCreateProgram();
        glAttachShader(program, vertexShader);
        glAttachShader(program, fragmentShader);
        glLinkProgram(program);
        // GL keeps an attached shader until its program goes, so dropping both names here leaves a
        // linked program intact and also covers the failed link.
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            logGlFailure("ERROR: problem creating shader program. ", source.name, programInfoLog(program));
            glDeleteProgram(program);
            return;
        }
        image.program = program;
        logLine("Shader program created correctly name = ", quoted(source.name));
        // glUniform calls act on the current program, hence the switch, which stays in effect on
        // return. A program without aspectRatio gives location -1, which GL ignores.
        glUseProgram(program);
        glUniform1f(glGetUniformLocation(program, "aspectRatio"), 1.7777778f);
        programList.push_back(ProgramRecord{source.name, program, lookUpUniforms(program)});
    } catch (...) {
        logLine("ERROR: Tried to load a shader but an exception was thrown name = ", quoted(source.name));
    }
}

void GraphicsResources::createQuadBuffers(Image& image, const float* vertexFloats, int vertexFloatCount,
                                          const std::uint32_t* indices, int indexCount) {
    createLayoutBuffers(image, vertexFloats, vertexFloatCount, indices, indexCount, {2, 2});
    if (image.vertexArray == 0)
        return;
    // Vertex array names made for other layouts leave gaps here with an index count of 0, which
    // meshOf reports as nullptr.
    if (meshList.size() <= image.vertexArray)
        meshList.resize(image.vertexArray + 1);
    // The pool sizes before appending are this geometry's starting places, so the record must be
    // written first. After a quad of 16 floats and 6 indices, the next one starts at float 16 and
    // index 6.
    meshList[image.vertexArray] =
        MeshRecord{static_cast<std::uint32_t>(meshFloatPool.size()), static_cast<std::uint32_t>(vertexFloatCount),
                   static_cast<std::uint32_t>(meshIndexPool.size()), static_cast<std::uint32_t>(indexCount)};
    // Growing a pool can move it, so pointers from meshFloats and meshIndices hold only until the
    // next quad is added.
    meshFloatPool.insert(meshFloatPool.end(), vertexFloats, vertexFloats + vertexFloatCount);
    meshIndexPool.insert(meshIndexPool.end(), indices, indices + indexCount);
}

void GraphicsResources::createLayoutBuffers(Image& image, const float* vertexFloats, int vertexFloatCount,
                                            const std::uint32_t* indices, int indexCount,
                                            std::initializer_list<int> attributeFloats) {
    if (vertexFloatCount <= 0 || indexCount <= 0)
        return;
    GLuint arrayName = 0, bufferNames[2] = {0, 0};
    glGenVertexArrays(1, &arrayName);
    glGenBuffers(2, bufferNames);
    // The vertex array records the element buffer binding and the attribute setup, so it has to be
    // bound before both.
    glBindVertexArray(arrayName);
    glBindBuffer(GL_ARRAY_BUFFER, bufferNames[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexFloatCount) * 4, vertexFloats, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bufferNames[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * 4, indices, GL_STATIC_DRAW);
    int floatsPerVertex = 0;
    // Each attribute needs the full stride, so the sum is taken before the first is described. For
    // {2, 2} the stride is 16 bytes with offsets 0 and 8; for {2} it is 8 bytes with offset 0.
    for (int floats : attributeFloats)
        floatsPerVertex += floats;
    int offset = 0;
    GLuint location = 0;
    for (int floats : attributeFloats) {
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, floatsPerVertex * 4,
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset * 4)));
        glEnableVertexAttribArray(location);
        offset += floats;
        ++location;
    }
    image.vertexArray = arrayName;
    image.vertexBuffer = bufferNames[0];
    image.elementBuffer = bufferNames[1];
    registerBuffers(arrayName, bufferNames[0], bufferNames[1]);
}

void GraphicsResources::registerFramebuffer(std::uint32_t framebuffer, std::uint32_t renderbuffer) {
    framebufferList.emplace_back(framebuffer, renderbuffer);
}

void GraphicsResources::registerRenderTexture(std::uint32_t framebuffer, std::uint32_t texture) {
    renderTextureList.emplace_back(framebuffer, texture);
}

void GraphicsResources::registerBuffers(std::uint32_t vertexArray, std::uint32_t vertexBuffer,
                                        std::uint32_t elementBuffer) {
    bufferList.push_back(BufferRecord{vertexArray, vertexBuffer, elementBuffer});
}

bool GraphicsResources::nearlyEqual(float stored, float wanted) {
    // The tolerance scales with the stored value, so the order of arguments matters. For a stored
    // 540 it is 0.0054: 540.005 matches and 540.01 does not.
    return std::fabs(stored - wanted) <= std::fabs(stored) * 1e-5f;
}

// The earliest matching record wins. The pointer leads into the vector, so it must not be kept
// across addQuadGeometry or deleteAll.
const GraphicsResources::QuadGeometryRecord* GraphicsResources::findQuadGeometry(float width, float height,
                                                                                 float offsetX, float offsetY,
                                                                                 float angle,
                                                                                 AnchorMode anchorMode) const {
    for (const QuadGeometryRecord& record : quadGeometryList) {
        if (nearlyEqual(record.width, width) && nearlyEqual(record.height, height) &&
            nearlyEqual(record.offsetX, offsetX) && nearlyEqual(record.offsetY, offsetY) &&
            nearlyEqual(record.angle, angle) && record.anchorMode == anchorMode)
            return &record;
    }
    return nullptr;
}

void GraphicsResources::addQuadGeometry(const QuadGeometryRecord& record) { quadGeometryList.push_back(record); }

const GraphicsResources::ProgramUniforms& GraphicsResources::uniformsOf(std::uint32_t program) const {
    // Static because a reference to it is returned. A reference to a found record's uniforms lasts
    // only until the program list grows or is cleared.
    static const ProgramUniforms none;
    for (const ProgramRecord& record : programList)
        if (record.program == program)
            return record.uniforms;
    return none;
}

bool GraphicsResources::holdsNothing() const {
    return textureList.empty() && programList.empty() && attemptedPrograms.empty() && bufferList.empty() &&
           framebufferList.empty() && renderTextureList.empty() && quadGeometryList.empty();
}

void GraphicsResources::deleteAll() {
    // Queued sprites are drawn first, while the textures and programs they use still exist.
    SpriteBatch::shared().flush();
    for (const TextureRecord& record : textureList)
        if (record.texture != 0)
            glDeleteTextures(1, &record.texture);
    textureList.clear();
    // Pictures still waiting are dropped unwritten, since their textures are gone. Their flags
    // must go too, because GL may hand out the same names again.
    forgetWaiting();
    spriteAtlas.deleteAll();
    logLine("Textures deleted");
    for (const ProgramRecord& record : programList)
        if (record.program != 0)
            glDeleteProgram(record.program);
    programList.clear();
    logLine("Shader programs deleted");
    for (const BufferRecord& record : bufferList) {
        if (record.vertexArray != 0)
            glDeleteVertexArrays(1, &record.vertexArray);
        if (record.vertexBuffer != 0)
            glDeleteBuffers(1, &record.vertexBuffer);
        if (record.elementBuffer != 0)
            glDeleteBuffers(1, &record.elementBuffer);
    }
    bufferList.clear();
    for (const auto& [framebuffer, renderbuffer] : framebufferList) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &renderbuffer);
    }
    framebufferList.clear();
    for (const auto& [framebuffer, texture] : renderTextureList) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    renderTextureList.clear();
    // DriftingBackdropCache::ensureProgram compares this count with the one it stored, and
    // rebuilds its program and quad when they differ.
    deletions += 1;
    quadGeometryList.clear();
    // Meshes are found by vertex array name, and a reused name would otherwise lead to the old
    // geometry.
    meshList.clear();
    meshFloatPool.clear();
    meshIndexPool.clear();
    // Without this, programs deleted above would count as already tried, and getShaderProgram
    // would not build them again.
    attemptedPrograms.clear();
    logLine("Buffers deleted");
}
