#pragma once
// A tiny additive synthesiser: tones made of partials, filtered noise, envelopes, and the
// step from a mix to 16-bit samples. Everything is plain data and deterministic.
#include <cstdint>
#include <vector>

namespace vantaro::sound_gen {

constexpr int kSampleRate = 22050;

// A voice's loudness over its life: a linear rise, a level hold, an exponential fall, and a
// linear fade to silence over the last `release` seconds so no voice ends with a click.
struct Envelope {
  double attack = 0.002;
  double hold = 0;
  double decay = 0.1;  // seconds for the fall to reach 1/e
  double release = 0.02;
};

// One sine of a tone, at `ratio` times its frequency.
struct Partial {
  double ratio = 1;
  double amplitude = 1;
};

struct Tone {
  double start = 0;  // seconds into the clip
  double length = 0.2;
  double frequency = 440;
  // The pitch starts at (1 + glide) x frequency and settles exponentially within glideTime:
  // a small positive glide gives a "pop", a negative one a horn's push.
  double glide = 0;
  double glideTime = 0.01;
  std::vector<Partial> partials{{1, 1}};
  Envelope envelope;
  double amplitude = 1;
};

// White noise through a one-pole low-pass whose opening goes from `brightStart` to `brightEnd`
// (0: closed, 1: open) over the voice, so a crash can start sharp and end dull.
struct Noise {
  double start = 0;
  double length = 0.2;
  double brightStart = 0.5;
  double brightEnd = 0.5;
  Envelope envelope;
  double amplitude = 1;
  std::uint64_t seed = 1;
};

class Mix {
 public:
  explicit Mix(double seconds);
  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Soft saturation (x / (1 + |x|) after `drive`), which rounds square edges into a horn's rasp.
  void Saturate(double drive);
  // Scaled so the loudest sample sits at `peak` (0..1) of full scale, then rounded.
  std::vector<std::int16_t> ToSamples(double peak) const;

 private:
  std::vector<double> _samples;
};

double EnvelopeAt(const Envelope& envelope, double t, double length);

}  // namespace vantaro::sound_gen
