#pragma once

#include <initializer_list>

#include "sounds/waveform.h"

// What the sounds are played on. Pitches are steps of the C major pentatonic scale (0 is middle C,
// 5 the octave above), so sounds that overlap in the game never clash.
namespace patience::sounds {

using Instrument = Waveform (*)(int step);

Waveform Bell(int step);     // a celesta that rings for a second
Waveform Chime(int step);    // small and bright: coins and sparkles
Waveform Marimba(int step);  // round and short
Waveform Knock(int step);    // a wooden block, with hardly any ring
Waveform Pad(int step);      // swells slowly beneath a fanfare

// The steps one after another, `interval` seconds apart.
Waveform Phrase(Instrument instrument, std::initializer_list<int> steps, double interval);
Waveform Chord(Instrument instrument, std::initializer_list<int> steps);
// Every step from `first` to `last`, up or down.
Waveform Run(Instrument instrument, int first, int last, double interval);

// A card landing on felt. Each `take` differs a little, as real ones do.
Waveform CardSnap(unsigned take);
// Moving air or sliding paper, whose colour glides between two frequencies.
Waveform Swish(double seconds, double from_hertz, double to_hertz);

}  // namespace patience::sounds
