#pragma once

#include <span>

#include "faces/courts.h"
#include "faces/fronts.h"
#include "faces/ranks.h"
#include "faces/suits.h"

namespace patience::art {

// Everything that makes one card-face grade its own.
struct Grade {
  Front front;
  Type type;
  SuitStyle suits;
  CourtStyle courts;
};

// From grade 1, the plainest, to the richest.
std::span<const Grade> Grades();

}  // namespace patience::art
