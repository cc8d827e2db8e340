/*
 * Decodes a PNG file into rows of 8-bit RGBA, as many at a time as the caller asks for. The
 * constructor opens the file, reads its header and fixes the output format. Each `Read` then goes
 * on from the row where the last one stopped. An error inside libpng jumps back into `Run`, whose
 * false result becomes a failure that names the file.
 */
#include "engine/render/PngReader.h"

#include "engine/core/Error.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstring>

namespace Engine {

/// libpng leaves a failing call by a long jump, so every call into it goes through `Run`, whose frame holds nothing
/// that needs destroying.
struct PngReader::Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::array<char, 200> message{};

    // `info` stays null if either struct cannot be made, so testing it alone is enough.
    Decoder() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &OnError, &OnWarning);
        info = png ? png_create_info_struct(png) : nullptr;
    }

    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    // libpng holds the address of this object for `OnError`, and a copy would destroy the same
    // structs twice.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// False, with the message, when libpng gave up.
    template <class Call>
    bool Run(Call call) {
        // Zero on the direct call; `OnError` makes it return again with 1. The jump is valid only
        // while this frame lives, so each run sets it anew.
        if (setjmp(png_jmpbuf(png)) != 0) {
            return false;
        }
        call();
        return true;
    }

    static void OnError(png_structp png, png_const_charp text) {
        auto& message = static_cast<Decoder*>(png_get_error_ptr(png))->message;
        // At most 199 characters are copied, so the last byte stays zero and ends the text.
        std::strncpy(message.data(), text, message.size() - 1);
        png_longjmp(png, 1);
    }

    static void OnWarning(png_structp, png_const_charp) {}
};

PngReader::PngReader(const std::string& file)
    : m_File(file), m_Stream(std::fopen(file.c_str(), "rb"), &std::fclose), m_Decoder(std::make_unique<Decoder>()) {
    if (!m_Stream) {
        Fail(std::strerror(errno));
    }
    if (!m_Decoder->info) {
        Fail("out of memory");
    }
    Decoder& decoder = *m_Decoder;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int interlacing = 0;
    const bool isRead = decoder.Run([&] {
        png_init_io(decoder.png, m_Stream.get());
        png_read_info(decoder.png, decoder.info);
        // Whatever the colour type and depth, eight bits of red, green, blue and alpha.
        png_set_expand(decoder.png);
        png_set_strip_16(decoder.png);
        png_set_gray_to_rgb(decoder.png);
        png_set_add_alpha(decoder.png, 0xff, PNG_FILLER_AFTER);
        // Must follow the settings above, so that rows come out at four bytes a pixel.
        png_read_update_info(decoder.png, decoder.info);
        png_get_IHDR(decoder.png, decoder.info, &width, &height, nullptr, nullptr, &interlacing, nullptr, nullptr);
    });
    if (!isRead) {
        Fail(decoder.message.data());
    }
    // Interlaced rows take several passes over the whole image, which reading each row once cannot
    // give.
    if (interlacing != PNG_INTERLACE_NONE) {
        Fail("is interlaced");
    }
    m_Size = {static_cast<int>(width), static_cast<int>(height)};
    m_RowsLeft = m_Size.y;
}

PngReader::~PngReader() = default;

void PngReader::Read(std::span<Rgba> rows) {
    // Rounds down: 250 pixels at width 100 give 2 rows, and 200 is not 250, so the call fails.
    const auto count = static_cast<int>(rows.size() / m_Size.x);
    if (static_cast<std::size_t>(count) * m_Size.x != rows.size() || count > m_RowsLeft) {
        Engine::Fail("{}: {} pixels are no whole number of rows of {}, or more than the {} rows left", m_File,
                     rows.size(), m_Size.x, m_RowsLeft);
    }
    Decoder& decoder = *m_Decoder;
    const bool isRead = decoder.Run([&] {
        for (int row = 0; row < count; ++row) {
            png_read_row(decoder.png, reinterpret_cast<png_bytep>(&rows[row * m_Size.x]), nullptr);
        }
    });
    if (!isRead) {
        Fail(decoder.message.data());
    }
    m_RowsLeft -= count;
}

void PngReader::Fail(std::string_view what) const {
    Engine::Fail("{}: cannot be read: {}", m_File, what);
}

} // namespace Engine
