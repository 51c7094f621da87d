#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Display;

/// A picture on the graphics device, premultiplied. Made by the display; it stays safe to hold after the display has
/// closed, and then draws nothing.
class Texture {
public:
    struct Native;  // the device handle, known to the display only

    /// Makes the device handle of a texture that is read when first drawn.
    using Maker = std::function<std::unique_ptr<Native>()>;

    explicit Texture(std::unique_ptr<Native> native, int width, int height, std::string name);
    /// A texture of a known size whose pixels reach the device only when it is first drawn.
    Texture(Maker maker, int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    /// The device handle, made first if the texture waits for its first drawing.
    Native& Handle() const;
    /// Whether its pixels are on the device (or were tried and could not be read).
    bool Made() const { return native != nullptr; }
    /// The pixel bytes of every texture on the device now (4 a pixel).
    static size_t LiveBytes();

private:
    void Count() const;

    mutable std::unique_ptr<Native> native;
    mutable Maker maker;
    int width;
    int height;
    std::string name;  // file or purpose, for log lines
    mutable bool counted = false;
};

using TexturePtr = std::shared_ptr<Texture>;

/// How a writable texture keeps its pixels on the CPU side.
enum class PixelLayout {
    Rgba,         // 4 bytes a pixel, straight alpha, the top row first
    RgbBottomUp,  // 3 bytes a pixel, opaque, the bottom row first (a paint board's raw form)
};

/// A texture whose pixels live in memory and are painted by game code. Changes reach the device when the display
/// draws a frame, at most once a frame however many times they were marked. The device holds a few copies of it that
/// take turns: a change goes into the copy that the frames still being drawn do not use, so that sending it never
/// waits for their drawing to finish. Each copy is sent the rows marked since it was last sent.
class WritableTexture {
public:
    static constexpr int DEVICE_COPIES = 3;

    /// The device textures, all of one size: the first is the one drawn, whose handle the others take in turn.
    WritableTexture(std::vector<TexturePtr> copies, PixelLayout layout);

    int Width() const { return texture->Width(); }
    int Height() const { return texture->Height(); }
    PixelLayout Layout() const { return layout; }
    int BytesPerPixel() const { return layout == PixelLayout::Rgba ? 4 : 3; }
    std::span<uint8_t> Pixels() { return pixels; }
    std::span<const uint8_t> Pixels() const { return pixels; }
    /// Byte offset of pixel (x, y), counting rows in the layout's own order.
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * Width() + x) * BytesPerPixel(); }
    /// Marks every row changed.
    void MarkChanged() { MarkRowsChanged(0, Height()); }
    /// Marks the rows from `first` up to but not including `end` changed, counted in the layout's own order. Only
    /// the rows between the first and the last marked since a copy was last sent are sent to it.
    void MarkRowsChanged(int first, int end);
    /// Whether the copy drawn now lacks marked rows.
    bool Changed() const { return behind.front().Any(); }
    const TexturePtr& GetTexture() const { return texture; }

    /// Sends the pixels to the next copy, which then becomes the one drawn, if they changed; true when it did.
    bool Upload();

private:
    /// Rows a copy lacks, in the layout's order; none when equal.
    struct Rows {
        int from = 0, to = 0;

        bool Any() const { return from < to; }
        void Add(int first, int end);
    };

    TexturePtr texture;              // drawn; its device handle is swapped with the spares'
    std::vector<TexturePtr> spares;  // the other copies, in the order they are taken
    std::vector<Rows> behind;        // for the drawn copy, then for each spare
    PixelLayout layout;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> staging;  // premultiplied, top row first, as the device takes it
};

using WritableTexturePtr = std::shared_ptr<WritableTexture>;

}  // namespace engine
