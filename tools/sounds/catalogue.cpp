/*
 * Composes the list of named sounds out of the instruments' notes and noises. Each sound is a set
 * of layers that Mixed adds up and that Touch, Cue or Reward then masters to its own level. Cue
 * and Reward add the room's echo before mastering, so that the echo counts towards the level;
 * Touch leaves the sound dry. Riffle, Pegs, Victory and Fanfare build the longer patterns.
 */
#include "sounds/catalogue.h"

#include "sounds/instruments.h"

namespace patience::sounds {
namespace {

// Levels in dB of full scale: the more often a sound is heard, the softer it is.
constexpr double kTouchLevel = -25;
constexpr double kCueLevel = -22;
constexpr double kRewardLevel = -19;

constexpr int kFoundationSounds = 13;

// One track of a sound.
struct Layer {
  Waveform waveform;
  // Seconds from the beginning of the sound.
  double start = 0;
  // Matters only relative to the other layers, since mastering rescales the whole sum.
  double gain = 1;
};

// Layers may come in any order, because Mix lengthens the sum as far as each one needs.
Waveform Mixed(std::initializer_list<Layer> layers) {
  Waveform mix;
  for (const Layer& layer : layers) mix.Mix(layer.start, layer.waveform, layer.gain);
  return mix;
}

Waveform Touch(std::initializer_list<Layer> layers) { return Mixed(layers).Mastered(kTouchLevel); }

Waveform Cue(std::initializer_list<Layer> layers) {
  return Mixed(layers).InRoom().Mastered(kCueLevel);
}

Waveform Reward(std::initializer_list<Layer> layers) {
  return Mixed(layers).InRoom().Mastered(kRewardLevel);
}

Waveform Riffle(unsigned cards, double interval) {
  Waveform riffle;
  for (unsigned card = 0; card < cards; ++card) {
    // Runs through 0, 0.75, 0.5 and 0.25, then repeats, so that the cards do not fall like
    // clockwork. At an interval of 0.05 s, card 1 comes at 0.05 * 1.1875 = 0.059 s with a gain of
    // 0.625. The delay stays below a fifth of an interval, so the cards keep their order.
    const double unevenness = card * 7 % 4 / 4.0;
    riffle.Mix(interval * (card + unevenness / 4), CardSnap(card), 1 - unevenness / 2);
  }
  return riffle;
}

// The wheel's pegs passing its pointer, each gap `slowing` times the one before.
Waveform Pegs(int count, double slowing) {
  double gap = 0.1;  // the wheel restarts its loop every 0.3 s: three pegs keep the beat
  double time = 0;
  Waveform pegs;
  for (int peg = 0; peg < count; ++peg) {
    // The integer division gives 0, 0, 1, so every third peg sounds one step higher.
    pegs.Mix(time, Knock(8 + peg % 3 / 2));
    time += gap;
    // At 1.11 the gaps grow from 0.1 s to about 0.28 s before the twelfth peg; at 1 they stay
    // even, as a loop needs.
    gap *= slowing;
  }
  return pegs;
}

Waveform Sparkle() { return Phrase(Chime, {13, 15, 12, 14, 17, 15}, 0.06); }

Waveform Victory() {
  // The run's ten notes start 0.045 s apart, the last at 0.405 s, so the first bell phrase at 0.45
  // s falls on the next beat. Each pad enters 0.05 s ahead of the bells it supports, because it
  // swells slowly.
  return Reward({{Run(Marimba, 0, 9, 0.045), 0, 0.6},
                 {Phrase(Bell, {5, 7, 8, 10}, 0.15), 0.45},
                 {Chord(Pad, {-5, 0, 2, 3}), 0.4},
                 {Phrase(Bell, {9, 8, 9, 11}, 0.15), 1.2},
                 {Chord(Pad, {-2, 1, 4}), 1.15},
                 {Chord(Bell, {5, 8, 10, 12}), 1.85, 1.4},
                 {Chord(Pad, {-5, 0, 3, 7}), 1.8, 1.2},
                 {Sparkle(), 2.0, 0.3}});
}

// A bell phrase that comes to rest on a chord, with a glitter after it.
Waveform Fanfare(std::initializer_list<int> call, double interval,
                 std::initializer_list<int> chord) {
  // One interval after the call's last note begins, so the chord lands on the beat: three notes at
  // 0.11 s put it at 0.33 s.
  const double arrival = interval * call.size();
  return Reward({{Phrase(Bell, call, interval), 0, 0.75},
                 {Chord(Bell, chord), arrival, 1.3},
                 {Chord(Pad, {-5, 0, 3}), arrival, 0.9},
                 {Sparkle(), arrival + 0.15, 0.2}});
}

}  // namespace

// The program writes each sound to a file called after its name, so names must be unique or a
// later sound would overwrite an earlier one.
std::vector<Sound> ComposeSounds() {
  std::vector<Sound> sounds = {
      {"tap", Touch({{Knock(8)}})},
      {"open_dialog", Touch({{Swish(0.16, 600, 1800)}, {Phrase(Marimba, {3, 5}, 0.06), 0.03}})},
      {"close_dialog", Touch({{Swish(0.14, 1600, 500)}, {Phrase(Marimba, {5, 3}, 0.05), 0.02}})},

      {"deal_cards", Touch({{Riffle(26, 0.05)}, {Swish(1.35, 900, 1400), 0, 0.15}})},
      {"deal_one_row", Touch({{Riffle(10, 0.065)}})},
      {"move", Touch({{Swish(0.06, 1100, 2200), 0, 0.25}, {CardSnap(1), 0.025}})},
      {"error", Touch({{Phrase(Marimba, {1, -1}, 0.1)}})},
      {"hint", Cue({{Phrase(Bell, {8, 11}, 0.1)}})},
      {"finish_one_row", Reward({{Riffle(13, 0.04), 0, 2},
                                 {Run(Marimba, 2, 9, 0.055), 0, 0.6},
                                 {Chord(Bell, {5, 8, 10}), 0.46}})},
      {"win_animation", Victory()},

      {"add_coin", Cue({{Phrase(Chime, {13, 15, 14, 15, 17}, 0.06)}})},
      {"reduce_coin", Cue({{Phrase(Chime, {15, 13, 12, 10}, 0.06)}})},
      {"knock_seal",
       Cue({{Chord(Knock, {-5, -2, 1})}, {Marimba(-5), 0, 0.5}, {CardSnap(2), 0, 2}})},
      {"game_win_dialog", Fanfare({5, 7, 8}, 0.11, {5, 7, 10})},
      {"new_record", Fanfare({8, 8, 10, 8, 11}, 0.1, {8, 10, 12})},
      {"level_up", Fanfare({3, 5, 7, 8, 10, 12}, 0.075, {7, 10, 13})},
      {"get_crown", Fanfare({3, 8}, 0.16, {5, 8, 12})},
      {"crown_fly", Cue({{Swish(0.6, 500, 3200), 0, 3}, {Run(Chime, 8, 15, 0.06), 0.1, 0.4}})},
      {"get_medal", Fanfare({5, 3, 5, 7, 9, 8}, 0.13, {5, 7, 8, 10})},
      {"use_magic_wand",
       Cue({{Swish(0.5, 1200, 4000), 0, 2}, {Run(Chime, 6, 17, 0.03)}, {Sparkle(), 0.42, 0.6}})},
      {"get_card_face", Fanfare({4, 5, 6, 7, 8, 9}, 0.045, {7, 9, 12})},
      {"spin_loop", Touch({{Pegs(3, 1)}})},
      {"spin_stop", Touch({{Pegs(12, 1.11)}})},
      {"open_box", Reward({{Phrase(Knock, {0, 3}, 0.07)},
                           {Swish(0.35, 400, 2400), 0.08, 2},
                           {Phrase(Bell, {5, 8, 10, 12}, 0.05), 0.22, 0.7},
                           {Sparkle(), 0.45, 0.3}})},
      {"get_player_exp", Cue({{Phrase(Marimba, {5, 7, 8}, 0.06)}, {Bell(10), 0.18, 0.7}})},
      {"get_daily_cell_exp", Cue({{Phrase(Marimba, {7, 9}, 0.07)}, {Chime(12), 0.14, 0.7}})},
      {"get_daily_total_exp", Reward({{Run(Marimba, 5, 9, 0.06)}, {Chord(Bell, {8, 10}), 0.3}})},
      {"show_daily_signed", Cue({{Phrase(Bell, {7, 5, 8, 10}, 0.12)}, {Chord(Pad, {0, 3})}})},
      {"add_exp", Touch({{Run(Marimba, 5, 12, 0.05)}})},
      {"flip_ad_card",
       Cue({{Swish(0.14, 800, 2800), 0, 0.6}, {CardSnap(3), 0.1}, {Chime(10), 0.12, 0.12}})},
  };
  for (int i = 0; i < kFoundationSounds; ++i) {
    // Names count from 1 and pitches from step 2: foundation_1 is Bell(2) and foundation_13 is
    // Bell(14), each one step above the one before.
    sounds.push_back({"foundation_" + std::to_string(i + 1), Cue({{Bell(2 + i)}})});
  }
  return sounds;
}

}  // namespace patience::sounds
