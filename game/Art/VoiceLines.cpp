// The streamer's spoken lines: speech made at build time, read from WAV files at run time.
#include "game/Art/VoiceLines.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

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
    const uint8_t* samples = nullptr;
    size_t sampleBytes = 0;
    for (size_t pos = 12; pos + 8 <= data.size();) {
        uint32_t size = U32(Bytes(data, pos + 4));
        const uint8_t* body = Bytes(data, pos + 8);
        size_t avail = data.size() - pos - 8;
        // espeak-ng writes a data chunk of unknown size (0x7FFFFFFF) when it streams.
        size_t len = std::min<size_t>(size, avail);
        if (std::memcmp(&data[pos], "fmt ", 4) == 0 && len >= 16) {
            if (U16(body) != 1) return fail("not plain PCM");
            channels = U16(body + 2);
            rate = static_cast<int>(U32(body + 4));
            bits = U16(body + 14);
        } else if (std::memcmp(&data[pos], "data", 4) == 0) {
            samples = body;
            sampleBytes = len;
            break;
        }
        pos += 8 + len + (len & 1);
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
