#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "render/AnchorMode.h"
#include "render/PngLoader.h"
#include "render/SpriteAtlas.h"

class Image;
struct ShaderSource;

// The one store of OpenGL objects. It loads PNG files into textures and compiles shader
// programs on first request and hands out the same names to later requests, keeps the
// buffers of every drawable, and deletes all of it in one call at shutdown. Everything but
// PNG decoding needs the game's GL context to be current.
class GraphicsResources {
public:
    struct TextureRecord {
        std::string name;
        std::uint32_t texture = 0;
        std::int32_t width = 0, height = 0;
        float uScale = 1.0f, vScale = 1.0f;
    };
    // The locations of the uniforms the game's programs use, looked up once when a program is
    // made (-1 for a name the program does not have).
    struct ProgramUniforms {
        int uvImage = -1, angle = -1, translate = -1, scaleVertex = -1, scaleImage = -1, fColor = -1;
        int drawColor = -1, repeatTextureInfo1 = -1, sizeSR = -1, length = -1;
    };
    struct ProgramRecord {
        std::string name;
        std::uint32_t program = 0;
        ProgramUniforms uniforms;
    };
    struct BufferRecord {
        std::uint32_t vertexArray = 0, vertexBuffer = 0, elementBuffer = 0;
    };
    // Where the vertices (x, y, u, v) and indices of a quad-layout geometry lie in the store's
    // copies kept for the sprite batch; indices count from the geometry's first vertex.
    struct MeshRecord {
        std::uint32_t firstFloat = 0, floatCount = 0, firstIndex = 0, indexCount = 0;
    };
    // A quad geometry shared by every rectangle sprite of one size and placement.
    struct QuadGeometryRecord {
        float width = 0, height = 0, offsetX = 0, offsetY = 0, angle = 0;
        AnchorMode anchorMode = AnchorMode::Center;
        std::uint32_t vertexBuffer = 0, elementBuffer = 0, vertexArray = 0;
    };

    static GraphicsResources& shared();

    // Gives the image the texture of the PNG "name", loading it on first use; on failure the
    // image is left as it was (texture 0 draws nothing) and a later request tries again. A
    // picture whose padded side exceeds the context's GL_MAX_TEXTURE_SIZE is refused unread.
    void getTexture(Image& image, const std::string& name);
    // A texture's pixels are written into it (and into its place in the atlas) when it is
    // first drawn, or in the time frames leave over, not when it is asked for: making the
    // scenes at start-up does not wait for every texture's copy. Whatever binds a texture
    // of this store calls ensureUploaded first.
    void ensureUploaded(std::uint32_t texture) {
        if (texture < waitingTextures.size() && waitingTextures[texture])
            uploadWaiting(texture);
    }
    // Writes waiting textures, oldest first, until the clock (clockMicros) reaches the deadline.
    void uploadWaitingUntil(std::int64_t deadlineMicros);
    // Writes every waiting texture.
    void uploadAllWaiting();
    // Gives the image the program of the source, creating it on first use; a program that
    // failed once is never tried again.
    void getShaderProgram(Image& image, const ShaderSource& source);
    // Creates the image's vertex array and buffers: 16-byte vertices of position and
    // texture coordinate, 32-bit indices. Nothing unless both counts are above 0. The
    // vertices and indices are kept as well, for the sprite batch (meshOf).
    void createQuadBuffers(Image& image, const float* vertexFloats, int vertexFloatCount, const std::uint32_t* indices,
                           int indexCount);
    // Creates the image's vertex array and buffers for a vertex layout of its own: the
    // attributes at locations 0, 1, 2, ... with the given numbers of floats each, interleaved;
    // 32-bit indices. Recorded for deletion at shutdown like the quads'.
    void createLayoutBuffers(Image& image, const float* vertexFloats, int vertexFloatCount,
                             const std::uint32_t* indices, int indexCount, std::initializer_list<int> attributeFloats);
    // Records buffers made elsewhere (other vertex layouts) for deletion at shutdown.
    void registerBuffers(std::uint32_t vertexArray, std::uint32_t vertexBuffer, std::uint32_t elementBuffer);
    // Records an offscreen framebuffer and its colour buffer for deletion at shutdown.
    void registerFramebuffer(std::uint32_t framebuffer, std::uint32_t renderbuffer);
    // Records an offscreen framebuffer that draws into a texture, for deletion at shutdown.
    void registerRenderTexture(std::uint32_t framebuffer, std::uint32_t texture);
    // Counts the calls of deleteAll, so that a holder of GL names can tell they are gone.
    int generation() const { return deletions; }

    const QuadGeometryRecord* findQuadGeometry(float width, float height, float offsetX, float offsetY, float angle,
                                               AnchorMode anchorMode) const;
    void addQuadGeometry(const QuadGeometryRecord& record);

    // Deletes every texture, program and buffer, each kind with its log line.
    void deleteAll();
    // Nothing is held: no GL object, no shared geometry, no program tried.
    bool holdsNothing() const;

    // The uniform locations of a program made here; all -1 for any other name.
    const ProgramUniforms& uniformsOf(std::uint32_t program) const;

    // The kept copy of a quad-layout geometry by its vertex array, or nullptr.
    const MeshRecord* meshOf(std::uint32_t vertexArray) const {
        return vertexArray < meshList.size() && meshList[vertexArray].indexCount > 0 ? &meshList[vertexArray] : nullptr;
    }
    const float* meshFloats() const { return meshFloatPool.data(); }
    const std::uint32_t* meshIndices() const { return meshIndexPool.data(); }
    // The atlas holding copies of the smaller pictures, for the sprite batch.
    const SpriteAtlas& atlas() const { return spriteAtlas; }

    const std::vector<TextureRecord>& textures() const { return textureList; }
    const std::vector<ProgramRecord>& programs() const { return programList; }
    const std::vector<BufferRecord>& buffers() const { return bufferList; }

    // The quad-geometry matching rule: equal within a relative tolerance of 1e-5 of the stored
    // value; a stored 0 matches only 0.
    static bool nearlyEqual(float stored, float wanted);

private:
    struct WaitingUpload {
        std::uint32_t texture = 0;  // 0 once written
        PngImage picture;
        bool inAtlas = false;
    };

    std::uint32_t compileShader(unsigned int stage, const ShaderSource& source);
    void uploadWaiting(std::uint32_t texture);
    void upload(WaitingUpload& waiting);
    void forgetWaiting();

    std::vector<TextureRecord> textureList;
    std::vector<ProgramRecord> programList;
    std::vector<std::string> attemptedPrograms;
    std::vector<BufferRecord> bufferList;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> framebufferList;    // framebuffer, renderbuffer
    std::vector<std::pair<std::uint32_t, std::uint32_t>> renderTextureList;  // framebuffer, texture
    int deletions = 0;
    std::vector<QuadGeometryRecord> quadGeometryList;
    std::vector<MeshRecord> meshList;  // by vertex array name
    std::vector<float> meshFloatPool;
    std::vector<std::uint32_t> meshIndexPool;
    SpriteAtlas spriteAtlas;
    std::vector<WaitingUpload> waitingUploads;  // in the order they were asked for
    std::size_t firstWaiting = 0;               // none before it waits
    std::vector<bool> waitingTextures;          // by texture name
};
