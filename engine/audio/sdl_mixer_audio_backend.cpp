/*
 * Plays one-shots through SDL_mixer, which is loaded at run time. Opening claims a process-wide
 * flag, then starts SDL audio and the device; the destructor undoes this in reverse. Playing a
 * clip converts it to a mixer chunk on first use, caches the chunk and puts it on a free channel,
 * or on the oldest one when all are busy. Chunks left unplayed for long are freed, but not while a
 * channel still reads them.
 */
#include "engine/audio/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/wav_format.h"
#include "engine/core/log.h"
#include "engine/sdl/sdl_library.h"
#include "engine/sdl/shared_library.h"

namespace engine {
namespace {

// True from the moment an open is attempted until it fails or the back end is destroyed. The
// exchange tests and claims in one step, so two threads cannot both succeed.
std::atomic<bool> g_open = false;

// SDL_mixer and what it pulls in are loaded with the first sound device, not at start.
#define ENGINE_MIXER_FUNCTIONS(X) \
  X(Mix_OpenAudio)                \
  X(Mix_AllocateChannels)         \
  X(Mix_CloseAudio)               \
  X(Mix_FreeChunk)                \
  X(Mix_GetChunk)                 \
  X(Mix_GroupAvailable)           \
  X(Mix_GroupOldest)              \
  X(Mix_HaltChannel)              \
  X(Mix_LoadWAV_RW)               \
  X(Mix_PlayChannel)              \
  X(Mix_Playing)                  \
  X(Mix_Volume)

struct MixerLibrary {
  ENGINE_MIXER_FUNCTIONS(ENGINE_DECLARE_LIBRARY_FUNCTION)
  bool loaded = false;
  std::string error;
};

// Runs the load once per process and keeps its outcome, so after a failure later calls get the
// same error without another try.
const MixerLibrary& Mixer() {
  static const MixerLibrary mixer = [] {
    MixerLibrary m;
    const SharedLibrary library = SharedLibrary::Open("libSDL2_mixer-2.0.so.0", m.error);
// Expands to a chain of && after `library`, which stops at the first function that is not found
// and leaves that error in place.
#define ENGINE_FIND(name) &&library.Find(#name, m.name, m.error)
    m.loaded = library ENGINE_MIXER_FUNCTIONS(ENGINE_FIND);
#undef ENGINE_FIND
    return m;
  }();
  return mixer;
}

std::string SdlError() { return Sdl().SDL_GetError(); }

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(const SdlMixerOptions& options) {
  std::string error;
  std::unique_ptr<SdlMixerAudioBackend> opened = OpenQuietly(options, error);
  if (!opened) Log::Error(error);
  return opened;
}

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::OpenQuietly(
    const SdlMixerOptions& options, std::string& error) {
  if (g_open.exchange(true)) {
    error = "SDL_mixer is already open; one sound device per process";
    return nullptr;
  }
  // Whatever fails below leaves the device free again.
  const auto fail = [&error](std::string reason) {
    error = std::move(reason);
    g_open = false;
    return nullptr;
  };
  if (!SdlAvailable()) return fail("no sound: SDL cannot be loaded");
  const MixerLibrary& mix = Mixer();
  if (!mix.loaded) return fail("no sound: SDL_mixer cannot be loaded: " + mix.error);
  // SDL picks its driver when the audio subsystem starts, so the hint has to come first.
  if (!options.driver.empty()) Sdl().SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
  if (Sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return fail("no sound: SDL audio did not start: " + SdlError());
  }
  if (mix.Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
    // The text is taken before the subsystem is shut down, since that call could replace SDL's
    // last error.
    std::string reason = "no sound: SDL_mixer could not open the device: " + SdlError();
    Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(std::move(reason));
  }
  const int channels = mix.Mix_AllocateChannels(std::max(options.channels, kMinimumChannels));
  return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(channels));
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
  Mixer().Mix_HaltChannel(-1);  // no channel may still read a chunk when it is freed
  for (auto& [clip, cached] : _chunks) Mixer().Mix_FreeChunk(cached.chunk);
  _chunks.clear();
  Mixer().Mix_CloseAudio();
  Sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Cleared last, so that a new open cannot begin while this one is still closing the device.
  g_open = false;
}

// Clips without a name are told apart by the address of their data. The cache entry holds the
// handle, so that address is not reused by another clip while the entry exists.
std::string SdlMixerAudioBackend::ChunkKey(const AudioClipHandle& clip) {
  if (!clip.Name().empty()) return clip.Name();
  return "@" + std::to_string(reinterpret_cast<std::uintptr_t>(clip.Get()));
}

SdlMixerAudioBackend::CachedChunk* SdlMixerAudioBackend::ChunkFor(const AudioClipHandle& clip) {
  std::string key = ChunkKey(clip);
  if (auto it = _chunks.find(key); it != _chunks.end()) return &it->second;
  // Handing SDL_mixer the clip as a WAV lets it convert to the device's rate and layout.
  const std::string wav = EncodeWav(clip->sampleRate, clip->samples);
  // The final 1 makes SDL_mixer close the stream itself. The chunk has its own converted samples,
  // so `wav` may go when this function returns.
  Mix_Chunk* chunk =
      Mixer().Mix_LoadWAV_RW(Sdl().SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    Log::Error("cannot play \"" + clip.Name() + "\": " + SdlError());
    return nullptr;
  }
  return &_chunks.emplace(std::move(key), CachedChunk{clip, chunk}).first->second;
}

// Halting the oldest sound cuts it short in favour of the new one. The result is negative only
// when there is no channel to take.
int SdlMixerAudioBackend::FreeOrOldestChannel() {
  const int free = Mixer().Mix_GroupAvailable(-1);
  if (free >= 0) return free;
  const int oldest = Mixer().Mix_GroupOldest(-1);
  if (oldest >= 0) Mixer().Mix_HaltChannel(oldest);
  return oldest;
}

void SdlMixerAudioBackend::LetGoUnplayedSince(double time) {
  std::erase_if(_chunks, [&](const auto& entry) {
    const CachedChunk& cached = entry.second;
    if (cached.lastPlayed >= time) return false;
    for (int channel = 0; channel < _channels; ++channel) {
      // Mix_GetChunk can still report a chunk that has finished, so the channel must also be
      // playing for the chunk to count as in use.
      if (Mixer().Mix_Playing(channel) && Mixer().Mix_GetChunk(channel) == cached.chunk) {
        return false;  // still sounding: the mixer reads it
      }
    }
    Mixer().Mix_FreeChunk(cached.chunk);
    return true;
  });
}

void SdlMixerAudioBackend::PlayOneShot(const AudioClipHandle& clip, float volume, double time) {
  if (!clip) return;
  // A look over the converted clips a few times a minute is enough.
  if (time - _lastLookedOver >= kUnplayedSecondsKept / 4) {
    _lastLookedOver = time;
    LetGoUnplayedSince(time - kUnplayedSecondsKept);
  }
  // Looked up after the sweep, which could otherwise erase the entry this pointer refers to.
  CachedChunk* cached = ChunkFor(clip);
  if (!cached) return;
  cached->lastPlayed = time;
  const int channel = FreeOrOldestChannel();
  if (channel < 0) return;
  // The volume goes on the channel before the clip starts, so no sample plays at the old one.
  Mixer().Mix_Volume(
      channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mixer().Mix_PlayChannel(channel, cached->chunk, 0) < 0) {
    Log::Error("cannot play \"" + clip.Name() + "\": " + SdlError());
  }
}

void SdlMixerAudioBackend::StopAll() { Mixer().Mix_HaltChannel(-1); }

// Given -1, the mixer returns the number of playing channels instead of the state of one.
int SdlMixerAudioBackend::PlayingChannelCount() const { return Mixer().Mix_Playing(-1); }

}  // namespace engine
