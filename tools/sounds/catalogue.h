#pragma once

#include <string>
#include <vector>

#include "sounds/waveform.h"

namespace patience::sounds {

struct Sound {
  std::string name;
  Waveform waveform;
};

// Every sound of the game, mastered, under the name the game asks for it by.
std::vector<Sound> ComposeSounds();

}  // namespace patience::sounds
