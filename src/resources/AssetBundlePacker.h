#pragma once

#include <array>
#include <filesystem>

#include "resources/Loader.h"

namespace Halvane {
class ByteBuffer;
}

namespace Tovarin::Qor {

/// Writes and reads a pack set: many files as a few large, scrambled ones, "1.dat" and on, with the index "0.dat".
///
/// One packer serves one `Unpack`. Main thread only.
class AssetBundlePacker : public Object {
public:
    static constexpr char Extension[] = ".dat";

    enum class Outcome {
        Unfinished,
        /// Every file of the set is on the disk.
        Complete,
        /// There is no set to unpack.
        NoIndex,
        LostFiles
    };

    AssetBundlePacker();

    /// Scrambles in place. Doing it twice restores the bytes.
    Bytes& Encode(Bytes& bytes) const;
    Bytes& Decode(Bytes& bytes) const { return Encode(bytes); }

    /// Returns at once. The unit's progress reaches 1 however it ends, and `GetOutcome` then says how.
    Ref<IProgressUnit> Unpack(const std::string& sourcePath, const std::string& targetPath);
    Outcome GetOutcome() const { return _outcome; }

    /// Replaces the folder `targetPath`; does nothing when the source is no folder. A numbered file ends with the file
    /// that brings it to `maxFileSize`, give or take `fileSizeRange`. Throws, with nothing changed, when the target
    /// holds the source or the files add up to more than 32 bits can say.
    void Pack(const std::filesystem::path& sourcePath, const std::filesystem::path& targetPath, int maxFileSize,
              int fileSizeRange = 0) const;

private:
    struct UnpackParam {
        Ref<ProgressInfo> progressInfo;
        std::string sourcePath;
        std::string targetPath;
        int totalFileCount = 0;
        int loadedFileCount = 0;
        int missingInARow = 0;
        bool hasLostFiles = false;
    };

    void LoadPackInfoCompleted(const Ref<DownloadRequest>& request);
    void DoUnpack(int index);
    void LoadPackCallback(const Ref<DownloadRequest>& request);
    void WriteEntries(Bytes scrambled);
    void UnpackFinish(Outcome outcome);
    void WritePackFile(const std::filesystem::path& folder, int number, const ByteBuffer& buffer) const;

    std::array<std::byte, 32> _keyBytes;
    Ref<Loader> _loader;
    UnpackParam _unpackParam;
    Outcome _outcome = Outcome::Unfinished;
};

}  // namespace Tovarin::Qor
