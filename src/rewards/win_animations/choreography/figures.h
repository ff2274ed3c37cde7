#pragma once

#include "rewards/win_animations/choreography/dancer.h"

namespace patience::choreography {

/// What a troupe of cards does between its entrance and its exit. It keeps to about 310 units on
/// either side of the middle and 470 above and below, unless it passes through.
struct Figure {
  int cardCount;
  Pose (*pose)(const Dancer&);
};

// Pictures that lie flat on the table (patterns.cpp).
extern const Figure kRosette, kHeart, kFans, kMosaic, kStar, kPeacock, kFlower, kSunflower, kGears,
    kFerrisWheel, kSnowflake, kTrophy;

// Bodies that turn in space (solids.cpp).
extern const Figure kCarousel, kGalaxy, kGlobe, kHelix, kTornado, kCube, kTunnel, kHouse, kAtom,
    kTorus, kPlanet, kTwistedBand, kCrown;

// Cards that follow one another (streams.cpp).
extern const Figure kWaves, kFigureEight, kPendulums, kSpring, kFlag, kDominoes, kSerpent,
    kHourglass, kKnot;

// Cards that are thrown, fall or fly (flights.cpp).
extern const Figure kFountain, kLeaves, kFireworks, kBounces, kButterfly, kGeese;

}  // namespace patience::choreography
