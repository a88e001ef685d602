#pragma once

#include "engine/system/Streams.h"
#include "resources/compress/FileChangeInfo.h"

/// What the three file helpers share. Their jobs leave the whole output or none.
namespace Vuxel::Compress::FileJob {

using Body = void (*)(const Info::FileChangeInfo&);
using Coder = void (*)(const Engine::ByteSource& source, std::uint64_t size, const Engine::ByteSink& sink);

Info::FileChangeInfo Order(const std::string& inpath, const std::string& outpath,
                           const Info::ProgressDelegate& progress);

/// On a thread of its own, where a failure is logged.
void Start(Body body, Info::FileChangeInfo job);

/// Turns the input file into the output file, and reports how much of the input has been read.
void Recode(const Info::FileChangeInfo& job, Coder coder);

}  // namespace Vuxel::Compress::FileJob
