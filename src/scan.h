// The cheap byte test that tells whether a text may hold audio code.
#pragma once

#include <string_view>

namespace tessaly_service {

/// The extensions that name an audio file, lowercase. The scan's byte patterns
/// (scan.cpp) are built by hand from this list, and a test holds them to it.
inline constexpr std::string_view kAudioExtensions[] = {".wav", ".mp3", ".ogg", ".webm", ".m4a", ".aac", ".flac"};

/// True when the text ends in one of kAudioExtensions, ignoring ASCII case.
bool has_audio_extension(std::string_view text);

/// True when "zzfx" or an audio file extension occurs outside comments (ASCII case ignored).
bool has_audio_candidate(std::string_view bytes);

/// The test for the extended rules: has_audio_candidate, or a word of the forms they
/// add anywhere (ASCII case ignored): "sound" (LittleJS), "triggerattack" (Tone.js),
/// "wad" (Wad) or "<script" (an HTML page's scripts).
bool has_extended_candidate(std::string_view bytes);

}  // namespace tessaly_service
