/*
 * Teaches the asset database to turn WAV files into shared clips, and loads a clip by its short
 * name. A static object registers the loader at program start; both load functions then go through
 * the database, the logging one by way of the one that reports its error as text.
 */
#include "engine/audio/audio_clip_loader.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/audio/wav_format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> LoadClipFile(const AssetSource& source, AssetError& error) {
  std::string bytes;
  if (!ReadTextFile(source, bytes, error)) return nullptr;  // reads bytes as they are
  WavData wav;
  // The decoder is handed only the problem text to fill, so the file's name is added here.
  if (!DecodeWav(bytes, wav, error.problem)) {
    error.file = source.file;
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = wav.sampleRate;
  clip->samples = std::move(wav.samples);
  return clip;
}

const RegisterAssetKind<AudioClip> kAudioClipKind{
    {.name = "audio clip", .extension = ".wav", .folders = {"Sounds"}, .load = LoadClipFile}};

}  // namespace

std::string AudioClipAssetName(std::string_view clipName) {
  return "Sounds/" + std::string(clipName);
}

bool TryLoadAudioClip(std::string_view clipName, AudioClipHandle& clip, std::string& error) {
  AssetError assetError;
  clip = AssetDatabase::TryLoad<AudioClip>(AudioClipAssetName(clipName), assetError);
  if (!clip) error = assetError.ToString();
  return static_cast<bool>(clip);
}

AudioClipHandle LoadAudioClip(std::string_view clipName) {
  AudioClipHandle clip;
  std::string error;
  if (!TryLoadAudioClip(clipName, clip, error)) Log::Error(error);
  return clip;
}

}  // namespace engine
