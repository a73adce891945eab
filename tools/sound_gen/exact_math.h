#pragma once
// Sine and exponential from nothing but IEEE additions and multiplications. The committed clips
// must come out bit for bit the same on every machine, and the C library's sin and exp are free
// to differ in the last bit between versions.
namespace vantaro::sound_gen {

// sin(2 pi x): x in turns, any value.
double SineOfTurns(double turns);

// e^x.
double Exp(double x);

}  // namespace vantaro::sound_gen
