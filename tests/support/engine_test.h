#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "lab/rig.h"

namespace patience {

/// A bare engine with an interface root named "Canvas". An exception that a callback raises fails
/// the test, unless the test takes it.
class EngineTest : public testing::Test, public lab::Rig {
 protected:
  explicit EngineTest(lab::RigOptions options = {}) : Rig(std::move(options)) {}
  void TearDown() override { EXPECT_THAT(TakeExceptions(), testing::IsEmpty()); }

  Node& canvas = AddRootCanvas("Canvas", SortingLayer::Default);
};

}  // namespace patience
