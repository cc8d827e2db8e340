#pragma once

#include "engine/render/Bitmap.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Reads a PNG picture from the top a few rows at a time, as straight RGBA whatever its colour type, so that a large
/// page need not be held whole on its way to the graphics driver. Interlaced pictures are not read.
class PngReader {
public:
    /// Reads the header. An `Error` that names the file when it is no PNG picture that can be read so.
    explicit PngReader(const std::string& file);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    Int2 Size() const { return m_Size; }

    /// Fills the next rows: the span holds a whole number of them, and no more than are left. An `Error` when the file
    /// is damaged.
    void Read(std::span<Rgba> rows);

private:
    struct Decoder;

    [[noreturn]] void Fail(std::string_view what) const;

    std::string m_File;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_Stream;
    std::unique_ptr<Decoder> m_Decoder;
    Int2 m_Size{0};
    int m_RowsLeft = 0;
};

} // namespace Engine
