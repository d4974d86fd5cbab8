/*
 * Copies the built executable, and its Data folder on request, into a fresh folder below /tmp that
 * lives as long as the object.
 */
#include "support/ProgramCopy.h"

#include <cstdlib>
#include <stdexcept>

ProgramCopy::ProgramCopy(Data data) {
    std::string pattern = "/tmp/velmora-program-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(&pattern[0]))
        throw std::runtime_error("mkdtemp failed");
    root = pattern;
    std::filesystem::path built(VELMORA_EXECUTABLE);
    std::filesystem::copy_file(built, root / built.filename());
    if (data == Data::Copied)
        std::filesystem::copy(built.parent_path() / "Data", root / "Data", std::filesystem::copy_options::recursive);
    executablePath = (root / built.filename()).string();
}

ProgramCopy::~ProgramCopy() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string ProgramCopy::dataFile(const std::string& relativePath) const {
    return (root / "Data" / relativePath).string();
}
