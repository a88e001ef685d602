/*
 * Builds the order for a file job, runs it on a worker if wanted, and streams the input through a
 * coder into the output file.
 */
#include "resources/compress/FileJob.h"

#include "engine/core/Threads.h"
#include "engine/system/files/ReplacingFile.h"
#include "resources/compress/CodeProgress.h"
#include "resources/compress/StreamUtils.h"

namespace Vuxel::Compress::FileJob {

Info::FileChangeInfo Order(const std::string& inpath, const std::string& outpath,
                           const Info::ProgressDelegate& progress) {
    return {.inpath = inpath, .outpath = outpath, .progressDelegate = progress};
}

void Start(Body body, Info::FileChangeInfo job) {
    Engine::Threads::StartWorker([body, job = std::move(job)](std::stop_token stop) mutable {
        // Puts the worker's token where `CodeProgress` looks, so that a stop request makes the
        // next progress report throw.
        job.stop = std::move(stop);
        body(job);
    });
}

void Recode(const Info::FileChangeInfo& job, Coder coder) {
    FileStream input(job.inpath);
    Engine::ReplacingFile output(job.outpath);
    const CodeProgress progress(job);
    const std::int64_t length = input.GetLength();
    const auto report = [&](std::int64_t size, std::int64_t done) { progress.SetProgressPercent(size, done); };
    coder(StreamUtils::ReportingSource(input, report), length, [&](ByteSpan bytes) { output.Write(bytes); });
    // Reached only when the coder has not thrown. `Finish` must follow it, as it tells the caller
    // that the output is there.
    output.Commit();
    progress.Finish(length);
}

}  // namespace Vuxel::Compress::FileJob
