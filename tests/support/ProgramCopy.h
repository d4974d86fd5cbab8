#pragma once
#include <filesystem>
#include <string>

// A copy of the built game in a temporary program folder, with or without its data, so that
// a test can spoil or remove data files without touching the build's own. Removed with
// everything in it afterwards.
class ProgramCopy {
public:
    enum class Data { Copied, Missing };
    explicit ProgramCopy(Data data = Data::Copied);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // A data file by its path below Data, for example "Images/White Pixel.png".
    std::string dataFile(const std::string& relativePath) const;
    std::string image(const std::string& name) const { return dataFile("Images/" + name); }
    const std::string& executable() const { return executablePath; }
    std::string folder() const { return root.string() + "/"; }

private:
    std::filesystem::path root;
    std::string executablePath;
};
