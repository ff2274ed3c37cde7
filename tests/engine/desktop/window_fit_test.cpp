/*
 * Checks the size and minimum size that Window::Fit returns for a screen, with a usable display
 * area or with none, over one table of cases.
 */
#include <gmock/gmock.h>

#include "engine/desktop/window.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

std::string Text(glm::ivec2 size) { return Format("{0}x{1}", size.x, size.y); }

TEST(WindowFit, TheWindowKeepsTheScreensShapeAndFitsTheDisplay) {
  const glm::ivec2 display{1920, 1200};
  const struct {
    glm::ivec2 screen;
    std::optional<glm::ivec2> usable;
    // A screen too large for the display is scaled to 0.94 of the tighter side: 768 gives a height
    // of 722, and so a width of 433. The minimum is a quarter of the size, rounded down but at
    // least 1.
    glm::ivec2 size, minimum;
  } cases[] = {
      {{640, 1066}, display, {640, 1066}, {160, 266}},
      {{640, 1066}, std::nullopt, {640, 1066}, {160, 266}},
      {{640, 1066}, glm::ivec2{1366, 768}, {433, 722}, {108, 180}},
      {{8192, 8192}, display, {1128, 1128}, {282, 282}},
      {{8192, 100}, display, {1805, 22}, {451, 5}},
      {{100, 8192}, display, {14, 1128}, {3, 282}},
      {{100, 100}, glm::ivec2{1, 1}, {1, 1}, {1, 1}},
  };
  for (const auto& c : cases) {
    const Window::Shape shape = Window::Fit(c.screen, c.usable);
    SCOPED_TRACE(Text(c.screen));
    EXPECT_EQ(Text(shape.size), Text(c.size));
    EXPECT_EQ(Text(shape.minimum), Text(c.minimum));
    if (c.usable) {
      EXPECT_TRUE(glm::all(glm::lessThanEqual(shape.size, *c.usable)));
    }
  }
}

}  // namespace
}  // namespace patience
