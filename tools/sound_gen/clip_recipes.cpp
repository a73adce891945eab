#include "tools/sound_gen/clip_recipes.h"

#include <functional>

#include "tools/sound_gen/synth.h"

namespace vantaro::sound_gen {
namespace {

// Equal temperament, A4 = 440 Hz.
namespace note {
constexpr double C5 = 523.251, D5 = 587.330, E5 = 659.255, F5 = 698.456, G5 = 783.991, A5 = 880.000,
                 B5 = 987.767, C6 = 1046.502, D6 = 1174.659, E6 = 1318.510, Fs6 = 1479.978,
                 G6 = 1567.982, Gs6 = 1661.219, A6 = 1760.000, B6 = 1975.533;
}  // namespace note

// A series climbs a major scale one step per merge, so the n-th merge in a row sounds higher
// than the one before. Two extra steps let the last clip's second note sit a third above.
constexpr int kSeriesLength = 8;
const double kMergeScale[kSeriesLength + 2] = {note::C5, note::D5, note::E5, note::F5, note::G5,
                                               note::A5, note::B5, note::C6, note::D6, note::E6};
const double kComboScale[kSeriesLength + 2] = {note::G5, note::A5,  note::B5, note::C6, note::D6,
                                               note::E6, note::Fs6, note::G6, note::A6, note::B6};

const std::vector<Partial> kWarm = {{1, 1}, {2, 0.35}, {3, 0.12}};
const std::vector<Partial> kBright = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.18}, {5, 0.1}};
const std::vector<Partial> kSquare = {{1, 1},       {3, 1.0 / 3}, {5, 1.0 / 5},
                                      {7, 1.0 / 7}, {9, 1.0 / 9}, {11, 1.0 / 11}};
// Inharmonic partials of a small struck bar: metallic rather than musical.
const std::vector<Partial> kBell = {{1, 1}, {2.76, 0.3}, {5.4, 0.12}};

// A short pluck whose pitch drops into place: the "pop" of a car slotting into traffic.
Tone Pop(double start, double length, double frequency, const std::vector<Partial>& partials,
         double decay, double amplitude) {
  return {.start = start,
          .length = length,
          .frequency = frequency,
          .glide = 0.06,
          .glideTime = 0.008,
          .partials = partials,
          .envelope = {.attack = 0.002, .hold = 0.01, .decay = decay, .release = 0.03},
          .amplitude = amplitude};
}

// Two notes a third apart; the second is the louder and longer, so it carries the pitch.
std::vector<std::int16_t> MergeClip(int step) {
  Mix mix(0.27);
  mix.Add(Pop(0, 0.09, kMergeScale[step], kWarm, 0.05, 0.7));
  mix.Add(Pop(0.065, 0.2, kMergeScale[step + 2], kWarm, 0.07, 1.0));
  return mix.ToSamples(0.8);
}

// The same shape, brighter, with a slightly sharp twin that beats against the second note
// (the shimmer) and an octave above ringing on.
std::vector<std::int16_t> ComboClip(int step) {
  const double second = kComboScale[step + 2];
  Mix mix(0.34);
  mix.Add(Pop(0, 0.09, kComboScale[step], kBright, 0.05, 0.7));
  mix.Add(Pop(0.065, 0.25, second, kBright, 0.08, 1.0));
  mix.Add(Pop(0.065, 0.25, second * 1.008, kWarm, 0.08, 0.5));
  mix.Add(Pop(0.09, 0.25, second * 2, {{1, 1}}, 0.1, 0.22));
  return mix.ToSamples(0.8);
}

// Two square-ish tones a (slightly wide) major third apart, pushed up into pitch and held.
std::vector<std::int16_t> CarHorn() {
  Mix mix(0.48);
  const Envelope held{.attack = 0.015, .hold = 0.34, .decay = 1.0, .release = 0.08};
  for (double frequency : {370.0, 466.8}) {
    mix.Add({.start = 0,
             .length = 0.46,
             .frequency = frequency,
             .glide = -0.03,
             .glideTime = 0.03,
             .partials = kSquare,
             .envelope = held,
             .amplitude = 1});
  }
  mix.Saturate(1.5);
  return mix.ToSamples(0.7);
}

// A bright noise burst closing down to a rumble, a second smaller one for the debris, and a
// low thump falling from about 115 Hz.
std::vector<std::int16_t> Crash() {
  Mix mix(0.75);
  mix.Add(Noise{.start = 0,
                .length = 0.7,
                .brightStart = 0.7,
                .brightEnd = 0.08,
                .envelope = {.attack = 0.001, .hold = 0.02, .decay = 0.14, .release = 0.1},
                .amplitude = 1.0,
                .seed = 7});
  mix.Add(Noise{.start = 0.09,
                .length = 0.35,
                .brightStart = 0.5,
                .brightEnd = 0.2,
                .envelope = {.attack = 0.001, .hold = 0, .decay = 0.07, .release = 0.05},
                .amplitude = 0.45,
                .seed = 11});
  mix.Add({.start = 0,
           .length = 0.4,
           .frequency = 48,
           .glide = 1.4,
           .glideTime = 0.05,
           .partials = {{1, 1}, {2, 0.2}},
           .envelope = {.attack = 0.002, .hold = 0.03, .decay = 0.09, .release = 0.06},
           .amplitude = 1.2});
  return mix.ToSamples(0.9);
}

// "Ding-ding": a short high note and a higher one that rings.
std::vector<std::int16_t> CoinPickup() {
  Mix mix(0.42);
  const std::vector<Partial> partials = {{1, 1}, {2, 0.25}, {3, 0.15}};
  mix.Add({.start = 0,
           .length = 0.085,
           .frequency = note::B5,
           .partials = partials,
           .envelope = {.attack = 0.001, .hold = 0.04, .decay = 0.05, .release = 0.01}});
  mix.Add({.start = 0.075,
           .length = 0.34,
           .frequency = note::E6,
           .partials = partials,
           .envelope = {.attack = 0.001, .hold = 0.03, .decay = 0.12, .release = 0.06}});
  return mix.ToSamples(0.7);
}

// Three quick metallic notes up a major triad: keys jingling on a ring.
std::vector<std::int16_t> KeyPickup() {
  Mix mix(0.5);
  const double notes[] = {note::E6, note::Gs6, note::B6};
  for (int i = 0; i < 3; ++i) {
    const double decay = i == 2 ? 0.16 : 0.1;
    mix.Add({.start = 0.06 * i,
             .length = 0.36,
             .frequency = notes[i],
             .partials = kBell,
             .envelope = {.attack = 0.001, .hold = 0, .decay = decay, .release = 0.06}});
  }
  return mix.ToSamples(0.65);
}

// A dry tick: a very short falling blip over a puff of noise.
std::vector<std::int16_t> ButtonClick() {
  Mix mix(0.05);
  mix.Add({.start = 0,
           .length = 0.04,
           .frequency = 1700,
           .glide = 0.3,
           .glideTime = 0.004,
           .partials = {{1, 1}, {2.3, 0.3}},
           .envelope = {.attack = 0.0005, .hold = 0, .decay = 0.007, .release = 0.008}});
  mix.Add(Noise{.start = 0,
                .length = 0.012,
                .brightStart = 0.9,
                .brightEnd = 0.5,
                .envelope = {.attack = 0.0003, .hold = 0, .decay = 0.002, .release = 0.004},
                .amplitude = 0.5,
                .seed = 3});
  return mix.ToSamples(0.5);
}

// An arpeggio up to the octave, then the whole chord ringing out with a shimmer on top.
std::vector<std::int16_t> WinJingle() {
  Mix mix(1.4);
  const double arpeggio[] = {note::C5, note::E5, note::G5, note::C6};
  for (int i = 0; i < 4; ++i) {
    mix.Add({.start = 0.11 * i,
             .length = 0.3,
             .frequency = arpeggio[i],
             .partials = kBright,
             .envelope = {.attack = 0.002, .hold = 0.02, .decay = 0.12, .release = 0.05},
             .amplitude = 0.8});
  }
  const Envelope ringing{.attack = 0.004, .hold = 0.12, .decay = 0.32, .release = 0.2};
  for (double frequency : {note::C5, note::E5, note::G5, note::C6, note::E6}) {
    mix.Add({.start = 0.46,
             .length = 0.9,
             .frequency = frequency,
             .partials = kBright,
             .envelope = ringing,
             .amplitude = 0.5});
  }
  mix.Add({.start = 0.46,
           .length = 0.9,
           .frequency = note::C6 * 1.006,
           .partials = kWarm,
           .envelope = ringing,
           .amplitude = 0.3});
  return mix.ToSamples(0.75);
}

}  // namespace

std::vector<GeneratedClip> GenerateAllClips() {
  std::vector<GeneratedClip> clips;
  for (int step = 0; step < kSeriesLength; ++step) {
    clips.push_back({"road_join_" + std::to_string(step + 1), MergeClip(step)});
  }
  for (int step = 0; step < kSeriesLength; ++step) {
    clips.push_back({"combo_road_join_" + std::to_string(step + 1), ComboClip(step)});
  }
  const std::pair<const char*, std::function<std::vector<std::int16_t>()>> effects[] = {
      {"car_horn", CarHorn},         {"crash", Crash},
      {"coin_pickup", CoinPickup},   {"key_pickup", KeyPickup},
      {"button_click", ButtonClick}, {"win_jingle", WinJingle},
  };
  for (const auto& [name, make] : effects) clips.push_back({name, make()});
  return clips;
}

}  // namespace vantaro::sound_gen
