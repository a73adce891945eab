#pragma once
// Loading clips by name: "<name>" is read from "<asset root>/Sounds/<name>.wav". This is the
// only place that knows where clips live, so the asset database can take it over in one spot.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// The folder holding "Sounds/"; "assets" below the working directory unless set.
void SetAudioAssetRoot(std::filesystem::path root);
const std::filesystem::path& AudioAssetRoot();

// The clip's file, relative to the asset root: "Sounds/<name>.wav".
std::filesystem::path AudioClipPath(std::string_view name);

// False with `error` naming the clip and the reason when it cannot be read or decoded.
bool TryLoadAudioClip(std::string_view name, AudioClipHandle& clip, std::string& error);

// The same, with the error written to the engine log and an empty handle on failure.
AudioClipHandle LoadAudioClip(std::string_view name);

}  // namespace engine
