/*
 * Builds paths into the data folder and decodes its pictures to 8-bit RGBA, keeping each result by
 * name under a lock for later calls.
 */
#include "DataTestSupport.h"

#include <lodepng.h>

#include <map>
#include <mutex>

std::string dataPath(const std::string& folder, const std::string& name) {
    return std::string(VELMORA_DATA_DIR) + "/" + folder + "/" + name;
}

DecodedPicture decodePicture(const std::string& name) {
    // Several tests look at the same pictures; decode each once.
    static std::map<std::string, DecodedPicture> cache;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    DecodedPicture p;
    const unsigned code = lodepng::decode(p.rgba, p.width, p.height, dataPath("Images", name), LCT_RGBA, 8);
    if (code != 0) {
        p.rgba.clear();
        p.error = lodepng_error_text(code);
    }
    // Failures are stored too, so a broken picture reports the same error without another decode.
    cache[name] = p;
    return p;
}
