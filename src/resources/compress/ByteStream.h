/*
 * Gives code that reads and writes bytes one interface over memory and over a file. Both streams
 * reach their storage through a private `Open`, so a single check there makes use after `Close`
 * throw.
 */
#pragma once

#include <filesystem>

#include "engine/system/files/File.h"
#include "framework/Prelude.h"

namespace Vuxel::Compress {

using Engine::Bytes, Engine::ByteSpan, Engine::Error, Engine::Make, Engine::Ref;

/// Bytes that are read or written from a position on. Failures throw, and so does any use after `Close`.
class ByteStream : public Engine::Object {
public:
    virtual std::int64_t GetLength() = 0;
    virtual void Seek(std::uint64_t offset) = 0;

    /// Gives the count, which is 0 only at the end.
    virtual std::size_t Read(std::span<std::byte> buffer) = 0;
    virtual void Write(ByteSpan bytes) = 0;
    virtual void Flush() {}
    virtual void Close() = 0;
};

class MemoryStream final : public ByteStream {
public:
    explicit MemoryStream(Bytes bytes = {}) : _bytes(std::move(bytes)) {}

    /// Also after `Close`.
    const Bytes& GetBytes() const { return _bytes; }

    std::int64_t GetLength() override { return std::ssize(Open()); }
    // An offset past the end lands on the end: 50 in a stream of 10 bytes gives 10. `Read` relies
    // on the position never exceeding the size when it cuts its subspan.
    void Seek(std::uint64_t offset) override { _position = std::min<std::uint64_t>(offset, Open().size()); }
    std::size_t Read(std::span<std::byte> buffer) override;
    void Write(ByteSpan bytes) override;
    void Close() override { _isClosed = true; }

private:
    Bytes& Open();

    Bytes _bytes;
    std::size_t _position = 0;
    bool _isClosed = false;
};

class FileStream final : public ByteStream {
public:
    explicit FileStream(const std::filesystem::path& path, Engine::File::Mode mode = Engine::File::Mode::Read)
        : _file(std::in_place, path, mode) {}

    std::int64_t GetLength() override { return static_cast<std::int64_t>(Open().GetSize()); }
    void Seek(std::uint64_t offset) override { Open().Seek(offset); }
    std::size_t Read(std::span<std::byte> buffer) override { return Open().Read(buffer); }
    void Write(ByteSpan bytes) override { Open().Write(bytes); }
    void Flush() override { Open().Flush(); }
    // Destroys the file object; a second call finds it gone and does nothing.
    void Close() override { _file.reset(); }

private:
    Engine::File& Open();

    // Empty once closed, which is what `Open` tests, so no separate flag is needed.
    std::optional<Engine::File> _file;
};

}  // namespace Vuxel::Compress
