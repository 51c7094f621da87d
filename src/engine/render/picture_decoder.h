#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A picture file's pixels made ready for the drawing device: RGBA, the top row first, premultiplied by alpha or, for
/// straight alpha, with the colour of visible edges bled into the clear pixels beside them.
/// The pixels stay where the file's decoder put them, so that a wide page is held once rather than copied.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::span<uint8_t> rgba;  // width * height * 4 bytes, kept alive by `owner`
    bool premultiplied = false;
    std::string error{};  // why there are no pixels
    std::shared_ptr<void> owner{};
};

/// Decodes now, on the calling thread; any thread may call it.
DecodedPicture DecodePicture(const std::string& file, bool premultiply);
/// The same from a picture file's bytes.
DecodedPicture DecodePictureBytes(std::span<const uint8_t> bytes, bool premultiply);
/// Readies pixels in place, as DecodePicture does.
void PreparePixels(std::span<uint8_t> rgba, int width, int height, bool premultiply);

/// Pictures decoded ahead of their upload, off the main thread, so that a wide page costs the frame only its upload.
/// Every decode that is started is taken once, by the file's name; any thread may start one.
class PictureDecoder {
public:
    /// Starts decoding, unless a decode of the file is under way or waiting to be taken.
    static void Start(const std::string& file, bool premultiply);
    /// False while a started decode runs; true once it is done or when none was started.
    static bool Ready(const std::string& file);
    /// The pixels of a started decode, waiting for it to end; nothing when none was started, or when it was started
    /// for the other kind of alpha.
    static std::optional<DecodedPicture> Take(const std::string& file, bool premultiply);
    /// Drops a started decode that nobody will take, without waiting for it.
    static void Forget(const std::string& file);
};

}  // namespace engine
