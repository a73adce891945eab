/*
 * Renders tones and noise into one buffer of doubles, then converts it to 16-bit samples. Each Add
 * sums a voice onto what the buffer already holds, so voices may overlap freely. Saturate reshapes
 * the buffer in place and so affects just the voices added before it. ToSamples rescales the
 * result by its loudest sample, which makes amplitudes relative within a mix.
 */
#include "tools/sound_gen/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "tools/sound_gen/exact_math.h"

namespace vantaro::sound_gen {
namespace {

// Partials above this would fold back below Nyquist as harsh, unrelated pitches.
constexpr double kHighestPartial = 0.45 * kSampleRate;
constexpr double kFullScale = 32767;

int FirstSample(double start) { return static_cast<int>(std::lround(start * kSampleRate)); }
int SampleCount(double length) { return static_cast<int>(std::lround(length * kSampleRate)); }

// Evenly spread in [-1, 1].
double NoiseSample(engine::Random& random) { return random.NextU32() / 2147483648.0 - 1.0; }

}  // namespace

// The release fade multiplies whichever stage is running: with length 0.2 and release 0.02, t =
// 0.19 halves the level. A zero attack or release skips its division.
double EnvelopeAt(const Envelope& e, double t, double length) {
  if (t < 0 || t >= length) return 0;
  double level = 1;
  if (t < e.attack) {
    level = t / e.attack;
  } else if (t > e.attack + e.hold) {
    level = Exp(-(t - e.attack - e.hold) / e.decay);
  }
  const double left = length - t;
  if (left < e.release) level *= left / e.release;
  return level;
}

Mix::Mix(double seconds) : _samples(static_cast<std::size_t>(SampleCount(seconds)), 0.0) {}

void Mix::Add(const Tone& tone) {
  const int first = FirstSample(tone.start);
  const int count = SampleCount(tone.length);
  std::vector<double> phases(tone.partials.size(), 0.0);  // in turns
  // Samples beyond the end of the mix are dropped; the buffer never grows.
  for (int i = 0; i < count && first + i < static_cast<int>(_samples.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double frequency = tone.frequency * (1 + tone.glide * Exp(-t / tone.glideTime));
    double value = 0;
    for (std::size_t p = 0; p < tone.partials.size(); ++p) {
      const double partialFrequency = frequency * tone.partials[p].ratio;
      if (partialFrequency < kHighestPartial) {
        value += tone.partials[p].amplitude * SineOfTurns(phases[p]);
      }
      // Phase is accumulated because the glide changes the frequency at each sample. It advances
      // even while the partial is muted, so a falling pitch brings it back in step.
      phases[p] += partialFrequency / kSampleRate;
      phases[p] -= std::floor(phases[p]);
    }
    _samples[first + i] += tone.amplitude * EnvelopeAt(tone.envelope, t, tone.length) * value;
  }
}

void Mix::Add(const Noise& noise) {
  // A generator per voice keeps its noise independent of the other voices.
  engine::Random random(noise.seed);
  const int first = FirstSample(noise.start);
  const int count = SampleCount(noise.length);
  double filtered = 0;
  for (int i = 0; i < count && first + i < static_cast<int>(_samples.size()); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double opening =
        noise.brightStart + (noise.brightEnd - noise.brightStart) * (t / noise.length);
    // Moves `filtered` part of the way to the new noise: from 0.2 towards 0.8 at opening 0.5 gives
    // 0.5.
    filtered += opening * (NoiseSample(random) - filtered);
    _samples[first + i] += noise.amplitude * EnvelopeAt(noise.envelope, t, noise.length) * filtered;
  }
}

void Mix::Saturate(double drive) {
  // With drive 2, 0.5 stays 0.5 but 1 becomes 0.67.
  for (double& s : _samples) s = drive * s / (1 + std::fabs(drive * s));
}

std::vector<std::int16_t> Mix::ToSamples(double peak) const {
  double loudest = 0;
  for (double s : _samples) loudest = std::max(loudest, std::fabs(s));
  // A silent mix gets gain 0, avoiding a division by zero.
  const double gain = loudest > 0 ? peak * kFullScale / loudest : 0;
  std::vector<std::int16_t> out(_samples.size());
  for (std::size_t i = 0; i < _samples.size(); ++i) {
    const double scaled = std::clamp(_samples[i] * gain, -kFullScale, kFullScale);
    out[i] = static_cast<std::int16_t>(std::lround(scaled));
  }
  return out;
}

}  // namespace vantaro::sound_gen
