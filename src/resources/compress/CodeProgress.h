#pragma once

#include "resources/compress/FileChangeInfo.h"

namespace Vuxel::Compress {

/// The reports of one job. A caller takes "all done" to mean that the output is there, so only `Finish` says that.
class CodeProgress {
public:
    explicit CodeProgress(const Info::FileChangeInfo& job) : _job(job) {}

    void SetProgressPercent(std::int64_t fileSize, std::int64_t processSize) const {
        if (_job.stop.stop_requested()) throw Error("the work on {} was stopped", _job.outpath);
        if (processSize < fileSize) _job.progressDelegate(fileSize, processSize);
    }

    void Finish(std::int64_t fileSize) const { _job.progressDelegate(fileSize, fileSize); }

private:
    const Info::FileChangeInfo& _job;
};

}  // namespace Vuxel::Compress
