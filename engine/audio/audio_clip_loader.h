#pragma once
// Clips are an asset kind of the asset database: the asset "Sounds/crash" is the file
// Sounds/crash.wav under the assets folder, so templates name clips like any other asset and
// `vantaro validate` checks every clip. The functions below load by the clip's own name.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// "crash" -> "Sounds/crash".
std::string AudioClipAssetName(std::string_view clipName);

// False with `error` naming the clip's file and the reason when it cannot be read or decoded.
bool TryLoadAudioClip(std::string_view clipName, AudioClipHandle& clip, std::string& error);

// The same, with the error written to the engine log and an empty handle on failure.
AudioClipHandle LoadAudioClip(std::string_view clipName);

}  // namespace engine
