#pragma once

#include <fstream>
#include <string>

#include "engine/system/downloads/Transfer.h"

namespace Engine {

/// Reads a file a slice per frame. libcurl would read it in one call, and the frame would wait.
class FileTransfer final : public Transfer {
public:
    /// Callers make file URLs by joining texts, so nothing in `path` is unescaped. A query after it is ignored.
    FileTransfer(std::string path, std::int64_t byteLimit) : Transfer(byteLimit), _path(std::move(path)) {}

    bool Advance() override;

private:
    void Open();

    std::string _path;
    std::ifstream _file;
};

}  // namespace Engine
