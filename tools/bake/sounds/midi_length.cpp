/*
 * Works out a tune's length by walking the MIDI file's chunks once and noting where tempos change,
 * where notes end and where tracks end. The end tick is then chosen and turned into seconds, one
 * stretch of constant tempo at a time. Any read past a chunk's end marks its Reader as failed, and
 * the result is then nothing.
 */
#include "sounds/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace bake {
namespace {

constexpr double DEFAULT_MICROSECONDS_PER_QUARTER = 500000.0;  // 120 beats a minute until a tempo event says otherwise

// A cursor over bytes from at up to end. Reading past the end yields 0 and sets failed, which
// stays set, so callers may read several values and check once.
struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at;
    size_t end;
    bool failed = false;

    uint32_t Byte() {
        if (at >= end) {
            failed = true;
            return 0;
        }
        return bytes[at++];
    }
    uint32_t Big(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
        return value;
    }
    // Seven bits per byte, highest first, with the top bit meaning that more follow: 0x81 0x48
    // gives 1 * 128 + 72 = 200. A fourth byte that still asks for more is a failure.
    uint32_t Variable() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t b = Byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        failed = true;
        return value;
    }
    void Skip(uint32_t count) {
        if (end - at < count) failed = true;
        at = std::min<size_t>(end, at + count);
    }
};

}  // namespace

std::optional<double> MidiLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Reader header{bytes, 0, bytes.size()};
    if (header.Big(4) != 0x4D546864 || header.Big(4) != 6) return std::nullopt;  // "MThd"
    header.Big(2);
    uint32_t trackCount = header.Big(2);
    uint32_t division = header.Big(2);
    if (header.failed || division == 0 || (division & 0x8000)) return std::nullopt;  // frame-based time is not written

    // Shared by all tracks, since a tempo event in one track governs the notes of the others.
    std::map<uint64_t, double> tempoAt;  // tick -> microseconds per quarter from there on
    uint64_t lastNoteEnd = 0;
    uint64_t trackEnd = 0;  // the writer pads each track's end a little past the last bar line
    size_t at = header.at;
    for (uint32_t t = 0; t < trackCount; ++t) {
        Reader chunk{bytes, at, bytes.size()};
        uint32_t kind = chunk.Big(4);
        uint32_t length = chunk.Big(4);
        if (chunk.failed || bytes.size() - chunk.at < length) return std::nullopt;
        at = chunk.at + length;
        if (kind != 0x4D54726B) continue;  // "MTrk"
        // Bounded by its own chunk, so a damaged event fails here instead of running into the next
        // track.
        Reader track{bytes, chunk.at, at};
        uint64_t tick = 0;
        uint32_t status = 0;
        while (track.at < track.end && !track.failed) {
            tick += track.Variable();
            uint32_t first = track.Byte();
            if (first == 0xFF) {
                uint32_t type = track.Byte();
                uint32_t size = track.Variable();
                if (type == 0x2F) trackEnd = std::max(trackEnd, tick);
                if (type == 0x51 && size == 3) {
                    tempoAt[tick] = track.Big(3);
                } else {
                    track.Skip(size);
                }
                continue;
            }
            if (first == 0xF0 || first == 0xF7) {
                track.Skip(track.Variable());
                continue;
            }
            if (first & 0x80) {
                status = first;
                track.Byte();
            }  // otherwise running status: the byte read was the first data byte
            uint32_t type = status & 0xF0;
            // Program change and channel pressure carry one data byte, already read; taking a
            // second would throw the rest of the track out of step.
            if (type == 0xC0 || type == 0xD0) continue;
            uint32_t data2 = track.Byte();
            // A note-on with velocity 0 is a note-off by MIDI convention.
            bool noteOff = type == 0x80 || (type == 0x90 && data2 == 0);
            if (noteOff) lastNoteEnd = std::max(lastNoteEnd, tick);
        }
        if (track.failed) return std::nullopt;
    }

    uint64_t sixteenth = std::max<uint64_t>(1, division / 4);
    // With division 480 a sixteenth is 120 ticks, so a track end at 7705 becomes (7705 + 60) / 120
    // * 120 = 7680. Without a track end the last note's end is used, unrounded.
    uint64_t end = trackEnd ? (trackEnd + sixteenth / 2) / sixteenth * sixteenth : lastNoteEnd;
    double seconds = 0;
    uint64_t tick = 0;
    double tempo = DEFAULT_MICROSECONDS_PER_QUARTER;
    // Each step adds the stretch before a change at the tempo in force until then. With division
    // 480, end 1920 and a change to 1000000 at tick 960, this adds 1 second and the line after the
    // loop 2 more.
    for (const auto& [changeTick, changeTempo] : tempoAt) {
        if (changeTick >= end) break;
        seconds += static_cast<double>(changeTick - tick) * tempo / division / 1e6;
        tick = changeTick;
        tempo = changeTempo;
    }
    seconds += static_cast<double>(end - tick) * tempo / division / 1e6;
    return seconds;
}

}  // namespace bake
