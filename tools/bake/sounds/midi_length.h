#pragma once
#include <filesystem>
#include <optional>

namespace bake {

/// Seconds from the start of a standard MIDI file to the end of its last bar, rests included, to the nearest sixteenth
/// note and following its tempo changes; nothing when the file cannot be read as MIDI. A tune written in whole bars
/// ends exactly where it starts over.
std::optional<double> MidiLength(const std::filesystem::path& file);

}  // namespace bake
