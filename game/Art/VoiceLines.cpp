// The streamer's spoken lines: speech made at build time, read from WAV files at run time.
#include "game/Art/VoiceLines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/OutsideFile.h"

#ifndef SIZZLE_ASSET_DIR
#define SIZZLE_ASSET_DIR "assets"
#endif

namespace sizzle {

std::filesystem::path AssetDir() {
    if (const char* env = std::getenv("SIZZLE_ASSETS"); env && *env) return env;
    return SIZZLE_ASSET_DIR;
}

engine::AudioClipPtr LoadVoiceLine(const std::string& clipName) {
    auto file = AssetDir() / "voices" / (clipName + ".wav");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    return ReadWav(file, clipName);
}

namespace {

// A voice line is a few seconds of mono speech, some hundred kilobytes; sixteen megabytes
// holds minutes of it yet never strains memory at start-up.
constexpr size_t kSoundFileMaxBytes = 16u << 20;

const uint8_t* Bytes(std::string_view data, size_t pos) {
    return reinterpret_cast<const uint8_t*>(data.data()) + pos;
}

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kPcm = 1;
constexpr uint16_t kImaAdpcm = 0x11;

// IMA ADPCM: each 4-bit code moves the sample by a step that grows and shrinks with the codes.
constexpr int kImaSteps[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kImaIndexMoves[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

/// Mono IMA ADPCM as a WAVE file holds it: blocks of `blockBytes`, each a 4-byte header (the
/// first sample and the step's index) and then two codes a byte, low half first. `frames`
/// (from the fact chunk) cuts the last block's padding; 0 keeps every sample.
std::vector<float> DecodeImaAdpcm(const uint8_t* data, size_t bytes, size_t blockBytes, size_t frames) {
    std::vector<float> out;
    for (size_t at = 0; at + 4 <= bytes; at += blockBytes) {
        const uint8_t* block = data + at;
        const size_t len = std::min(blockBytes, bytes - at);
        int sample = static_cast<int16_t>(U16(block));
        int index = std::clamp<int>(block[2], 0, 88);
        out.push_back(sample / 32768.0f);
        for (size_t i = 4; i < len; ++i) {
            for (int half = 0; half < 2; ++half) {
                const int code = half == 0 ? block[i] & 0x0F : block[i] >> 4;
                const int step = kImaSteps[index];
                int diff = step >> 3;
                if (code & 4) diff += step;
                if (code & 2) diff += step >> 1;
                if (code & 1) diff += step >> 2;
                sample = std::clamp(code & 8 ? sample - diff : sample + diff, -32768, 32767);
                index = std::clamp(index + kImaIndexMoves[code & 7], 0, 88);
                out.push_back(sample / 32768.0f);
            }
        }
    }
    if (frames > 0 && frames < out.size()) out.resize(frames);
    return out;
}

}  // namespace

engine::AudioClipPtr ReadWav(const std::filesystem::path& file, const std::string& name) {
    auto fail = [&](std::string_view why) {
        spdlog::warn("Sound file {} is unusable ({}); using the synthesised sound", file.string(), why);
        return engine::AudioClipPtr();
    };
    const engine::OutsideFile read = engine::ReadOutsideFile(file, kSoundFileMaxBytes);
    if (read.status == engine::OutsideFile::Status::Missing) return fail("missing");
    if (read.status == engine::OutsideFile::Status::Refused) return fail(read.why);
    const std::string_view data(read.bytes);
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAVE file");
    int channels = 0, rate = 0, bits = 0;
    uint16_t format = 0;
    size_t blockBytes = 0, factFrames = 0;
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    for (size_t pos = 12; pos + 8 <= data.size();) {
        uint32_t size = U32(Bytes(data, pos + 4));
        const uint8_t* body = Bytes(data, pos + 8);
        size_t avail = data.size() - pos - 8;
        // espeak-ng writes a data chunk of unknown size (0x7FFFFFFF) when it streams.
        size_t len = std::min<size_t>(size, avail);
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && len >= 16) {
            format = U16(body);
            if (format != kPcm && format != kImaAdpcm) return fail("neither plain PCM nor IMA ADPCM");
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            blockBytes = U16(body + 12);
            bits = U16(body + 14);
        } else if (std::memcmp(&data[pos], "fact", 4) == 0 && len >= 4) {
            factFrames = U32(body);
        } else if (std::memcmp(&data[pos], "data", 4) == 0) {
            samples = body;
            sampleBytes = len;
            break;
        }
        pos += 8 + len + (len & 1);
    }
    if (samples && format == kImaAdpcm) {
        // The browser build's voices: a quarter of the bytes of 16-bit samples.
        if (channels != 1 || bits != 4 || blockBytes < 5 || rate < 4000 || rate > 192000)
            return fail("unsupported ADPCM format");
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->sampleRate = rate;
        clip->samples = DecodeImaAdpcm(samples, sampleBytes, blockBytes, factFrames);
        if (clip->samples.empty()) return fail("no samples");
        return clip;
    }
    if (!samples || channels < 1 || channels > 2 || rate < 4000 || rate > 192000 || (bits != 8 && bits != 16))
        return fail("unsupported format");
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
    size_t frames = sampleBytes / frameBytes;
    clip->samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) {
            const uint8_t* s = samples + f * frameBytes + c * (bits / 8);
            sum += bits == 16 ? static_cast<int16_t>(U16(s)) / 32768.0f : (s[0] - 128) / 128.0f;
        }
        clip->samples[f] = sum / channels;
    }
    if (frames == 0) return fail("no samples");
    return clip;
}

}  // namespace sizzle
