#pragma once
// The back end of windowed runs: SDL_mixer with a fixed set of channels, one one-shot per
// channel. When every channel is busy the oldest sound gives way to the new one, so a burst of
// merges never goes silent. Only the window front end opens it; headless runs never do.
// A clip not played for a minute (of the frames' unscaled time) lets its converted copy go and
// is converted again when it plays again, so a long session keeps the sounds of its recent
// levels rather than of every level it has played.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

struct SdlMixerOptions {
  int channels = 16;       // fewer are raised to 16
  int frequency = 44100;   // of the device; clips are converted once, on first play
  int bufferFrames = 512;  // small, for a short delay between a tap and its sound
  std::string driver;      // SDL's audio driver by name ("dummy" in tests); empty: SDL's choice
};

class SdlMixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int kMinimumChannels = 16;
  static constexpr double kUnplayedSecondsKept = 60;

  // Opens the sound device. Null, with the reason logged, when SDL cannot or when one is open
  // already (SDL_mixer has one device per process).
  static std::unique_ptr<SdlMixerAudioBackend> Open(const SdlMixerOptions& options = {});
  // The same without logging (the reason goes to `error`), so it may run on a thread of its own
  // while the main thread goes on (the window front end opens the device that way).
  static std::unique_ptr<SdlMixerAudioBackend> OpenQuietly(const SdlMixerOptions& options,
                                                           std::string& error);
  ~SdlMixerAudioBackend() override;
  SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
  SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

  void PlayOneShot(const AudioClipHandle& clip, float volume, double time) override;
  void StopAll() override;

  int ChannelCount() const { return _channels; }
  int PlayingChannelCount() const;
  // Sounds converted for the device so far, one per clip (by asset name).
  int ConvertedClipCount() const { return static_cast<int>(_chunks.size()); }

 private:
  explicit SdlMixerAudioBackend(int channels) : _channels(channels) {}
  int FreeOrOldestChannel();
  // Frees the converted clips last played before `time` that no channel is playing.
  void LetGoUnplayedSince(double time);

  struct CachedChunk {
    AudioClipHandle clip;  // keeps the key's clip alive as long as its chunk
    Mix_Chunk* chunk = nullptr;
    double lastPlayed = 0;
  };
  // The clip converted for the device (converted now if it was not); null when it cannot be.
  CachedChunk* ChunkFor(const AudioClipHandle& clip);
  // A clip's asset name, or its address when it has none. By name, because a level loaded again
  // loads its clips again: by address each load added a converted copy of every sound it played
  // (about a megabyte over ten levels played a second time).
  static std::string ChunkKey(const AudioClipHandle& clip);

  int _channels;
  std::unordered_map<std::string, CachedChunk> _chunks;
  double _lastLookedOver = 0;
};

}  // namespace engine
