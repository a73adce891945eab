/*
 * Registers the audio source component with its designer fields and passes its one-shots to the
 * runtime's AudioSystem.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/audio/audio_system.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

static const RegisterComponent<AudioSource> kAudioSourceRegistration{"AudioSource"};

void AudioSource::Describe(FieldList<AudioSource>& fields) {
  fields.Add("volume", &AudioSource::volume).Add("mute", &AudioSource::mute);
}

void AudioSource::PlayOneShot(const AudioClipHandle& clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot on \"" + entity().Path() + "\" was given no clip");
    return;
  }
  if (IsDestroying() || !IsActiveAndEnabled()) {
    Log::Warning("cannot play \"" + clip.Name() + "\": the audio source on \"" + entity().Path() +
                 "\" is not active");
    return;
  }
  // Checked last, so a muted source still warns about a missing clip or an inactive entity.
  if (mute) return;
  // The product isn't limited here; AudioSystem clamps it, so 1 x 1.5 plays at 1.
  runtime().GetService<AudioSystem>().PlayOneShot(clip, volume * volumeScale);
}

}  // namespace engine
