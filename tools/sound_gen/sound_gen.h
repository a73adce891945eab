#pragma once
// Writes every generated clip into a folder as "<name>.wav" (16-bit mono PCM).
#include <filesystem>
#include <string>

namespace vantaro::sound_gen {

// False with `error` set when the folder cannot be made or a file cannot be written.
bool WriteAllClips(const std::filesystem::path& folder, std::string& error);

}  // namespace vantaro::sound_gen
