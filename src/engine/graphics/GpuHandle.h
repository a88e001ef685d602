#pragma once

namespace Engine {

/// Owns one object of the graphics driver. It is made when first asked for, which only drawing does.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind) : _kind(kind) {}
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Reset(); }

    bool Exists() const { return _name != 0; }
    unsigned Get();
    void Reset();

private:
    Kind _kind;
    unsigned _name = 0;
};

}  // namespace Engine
