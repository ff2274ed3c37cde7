/*
 * Turns frame time into a share of the curve, while a delayed destroy set on the first frame ends
 * the flight.
 */
#include "shell/motion/bezier_move.h"

#include "engine/services.h"
#include "shell/utils.h"

namespace patience {

void BezierMove::OnFirstFrame() { node().DestroyAfter(moveTime); }

void BezierMove::OnFrame() {
  t += Time::Delta() / moveTime;
  node().SetLocalPosition(Utils::CalculateBezierPoint(t, p0, p1, p2, p3));
}

}  // namespace patience
