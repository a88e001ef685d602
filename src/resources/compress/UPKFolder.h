#pragma once

#include "resources/compress/FileChangeInfo.h"

namespace Vuxel::Compress {

/// A folder to and from one UPK archive: a count, a directory, and the files back to back. Its paths begin with the
/// folder's own name. A failure throws, and leaves no part of the output.
///
/// The asynchronous forms return at once: the output is there when progress reports that all is done.
class UPKFolder {
public:
    using Progress = Info::ProgressDelegate;

    /// Leaves out ".meta" files.
    static void PackFolder(const Info::FileChangeInfo& job);
    static void PackFolder(const std::string& inpath, const std::string& outpath, const Progress& progress = {});
    static void PackFolderAsync(const std::string& inpath, const std::string& outpath, const Progress& progress = {});

    /// Puts each file at `outpath` immediately followed by its path, so an `outpath` that names a folder ends with "/".
    /// No file goes above the folder that `outpath` names up to its last slash. Closes the archive's stream.
    static void UnPackFolder(const Info::FileChangeInfo& job);
    static void UnPackFolder(const std::string& inpath, const std::string& outpath, const Progress& progress = {});
    static void UnPackFolderAsync(const std::string& inpath, const std::string& outpath, const Progress& progress = {});
    static void UnPackFolderFromBytesAsync(Bytes bytes, const std::string& outpath, const Progress& progress = {});
    static void UnPackFolderFromStreamAsync(const Ref<ByteStream>& instream, const std::string& outpath,
                                            const Progress& progress = {});
};

}  // namespace Vuxel::Compress
