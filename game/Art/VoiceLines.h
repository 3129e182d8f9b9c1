// The streamer's spoken lines: speech made at build time, read from WAV files at run time.
#pragma once

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace sizzle {

/// The generated speech for `clipName` ("VoiceForBurgerSound") from the assets folder's
/// voices/, or null when there is none (espeak-ng was missing at build time, or the clip is
/// no voice line) or the file is unreadable. The texts are in game/Art/voice-lines.txt.
engine::AudioClipPtr LoadVoiceLine(const std::string& clipName);

/// Reads a RIFF/WAVE file of 8- or 16-bit PCM (mono or stereo, mixed down) or of mono IMA
/// ADPCM (the browser build's voices); null on any fault, with one log line.
engine::AudioClipPtr ReadWav(const std::filesystem::path& file, const std::string& name);

/// Where generated assets live: $SIZZLE_ASSETS, else the build's assets folder.
std::filesystem::path AssetDir();

}  // namespace sizzle
