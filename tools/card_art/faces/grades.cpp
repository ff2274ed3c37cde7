#include "faces/grades.h"

namespace patience::art {

std::span<const Grade> Grades() {
  static const Grade kGrades[] = {{.courts = {.backdrop = Backdrop::Halo}}};
  return kGrades;
}

}  // namespace patience::art
