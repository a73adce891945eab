#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/wav_format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

bool g_open = false;

std::string SdlError() { return SDL_GetError(); }

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(const SdlMixerOptions& options) {
  if (g_open) {
    Log::Error("SDL_mixer is already open; one sound device per process");
    return nullptr;
  }
  if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error("no sound: SDL audio did not start: " + SdlError());
    return nullptr;
  }
  if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
    Log::Error("no sound: SDL_mixer could not open the device: " + SdlError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const int channels = Mix_AllocateChannels(std::max(options.channels, kMinimumChannels));
  g_open = true;
  return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(channels));
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  Mix_HaltChannel(-1);  // no channel may still read a chunk when it is freed
  for (auto& [clip, cached] : _chunks) Mix_FreeChunk(cached.chunk);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const AudioClipHandle& clip) {
  if (auto it = _chunks.find(clip.Get()); it != _chunks.end()) return it->second.chunk;
  // Handing SDL_mixer the clip as a WAV lets it convert to the device's rate and layout.
  const std::string wav = EncodeWav(clip->sampleRate, clip->samples);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    Log::Error("cannot play \"" + clip.Name() + "\": " + SdlError());
    return nullptr;
  }
  _chunks.emplace(clip.Get(), CachedChunk{clip, chunk});
  return chunk;
}

int SdlMixerAudioBackend::FreeOrOldestChannel() {
  const int free = Mix_GroupAvailable(-1);
  if (free >= 0) return free;
  const int oldest = Mix_GroupOldest(-1);
  if (oldest >= 0) Mix_HaltChannel(oldest);
  return oldest;
}

void SdlMixerAudioBackend::PlayOneShot(const AudioClipHandle& clip, float volume, double) {
  if (!clip) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  const int channel = FreeOrOldestChannel();
  if (channel < 0) return;
  // The volume goes on the channel before the clip starts, so no sample plays at the old one.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    Log::Error("cannot play \"" + clip.Name() + "\": " + SdlError());
  }
}

void SdlMixerAudioBackend::StopAll() { Mix_HaltChannel(-1); }

int SdlMixerAudioBackend::PlayingChannelCount() const { return Mix_Playing(-1); }

}  // namespace engine
