/*
 * Lists the win animations as data: each row joins a figure to an entrance, an exit, an order of
 * cards and a particle effect. `Perform` takes one row and a time, asks the figure for each card's
 * pose, then lays the entrance and the exit over it. With `In::Own` the figure's pose is left as
 * it is and the cards only fade in; `Out::Fade` likewise adds no movement. A row that ends without
 * a number gets the default `highPoint` of 2.3 seconds. Rows hold their figure by reference, so a
 * change to a figure shows in each act that uses it.
 */
#include "rewards/win_animations/choreography/act.h"

namespace patience::choreography {
namespace {

using In = Entrance;
using Out = Exit;

// These carry no opacity, because `Perform` supplies it: the glow reaches 0.4 at most, and the
// particles come and go with the show. `SparkOf` also whitens each particle by its own random
// number, counting negative ones as zero, so a draw of -0.3 keeps the plain colour and a draw of
// 0.5 goes halfway to white.
constexpr std::uint32_t kGold = 0xF2B93B, kAmber = 0xFF8A3C, kRose = 0xFF5C85, kOrchid = 0xD96BE8,
                        kViolet = 0x9480FF, kSky = 0x58A8FF, kIce = 0x7FE0F0, kMint = 0x4FDCA0,
                        kLime = 0xB5E04A;

// The player's progress is stored by index, so the order stays.
// clang-format off
const Act kActs[] = {
    {kRosette,     In::Deal,   Out::Burst,  Deck::BySuit, "spark",    Drift::Radiate, kGold, 1.5f},
    {kHeart,       In::Gather, Out::Burst,  Deck::Red,    "heart",    Drift::Rise,    kRose},
    {kFountain,    In::Own,    Out::Fade,   Deck::ByRank, "dot",      Drift::Rise,    kIce},
    {kWaves,       In::Flip,   Out::Fall,   Deck::BySuit, "dot",      Drift::Twinkle, kSky},
    {kCarousel,    In::Drop,   Out::Rise,   Deck::BySuit, "confetti", Drift::Fall,    kOrchid},
    {kFans,        In::Bloom,  Out::Vortex, Deck::BySuit, "club",     Drift::Swirl,   kMint},
    {kGalaxy,      In::Bloom,  Out::Vortex, Deck::BySuit, "spark",    Drift::Twinkle, kViolet},
    {kMosaic,      In::Deal,   Out::Fall,   Deck::ByRank, "diamond",  Drift::Radiate, kAmber},
    {kFigureEight, In::Flip,   Out::Burst,  Deck::BySuit, "spark",    Drift::Swirl,   kIce},
    {kLeaves,      In::Own,    Out::Fade,   Deck::ByRank, "spade",    Drift::Fall,    kAmber},
    {kGlobe,       In::Gather, Out::Burst,  Deck::ByRank, "star",     Drift::Swirl,   kSky},
    {kStar,        In::Bloom,  Out::Burst,  Deck::BySuit, "star",     Drift::Radiate, kGold},
    {kHelix,       In::Deal,   Out::Rise,   Deck::ByRank, "dot",      Drift::Rise,    kMint},
    {kFireworks,   In::Own,    Out::Fade,   Deck::BySuit, "spark",    Drift::Fall,    kOrchid, 1.3f},
    {kPeacock,     In::Deal,   Out::Vortex, Deck::ByRank, "diamond",  Drift::Twinkle, kIce},
    {kTornado,     In::Gather, Out::Rise,   Deck::ByRank, "confetti", Drift::Swirl,   kLime},
    {kBounces,     In::Own,    Out::Fall,   Deck::BySuit, "dot",      Drift::Fall,    kRose, 3.5f},
    {kFlower,      In::Bloom,  Out::Fall,   Deck::Red,    "heart",    Drift::Swirl,   kOrchid},
    {kPendulums,   In::Drop,   Out::Fall,   Deck::BySuit, "spark",    Drift::Twinkle, kSky},
    {kCube,        In::Gather, Out::Burst,  Deck::ByRank, "diamond",  Drift::Swirl,   kAmber},
    {kButterfly,   In::Bloom,  Out::Rise,   Deck::BySuit, "spark",    Drift::Rise,    kLime},
    {kTunnel,      In::Own,    Out::Fade,   Deck::BySuit, "dot",      Drift::Radiate, kViolet},
    {kSpring,      In::Drop,   Out::Burst,  Deck::BySuit, "spade",    Drift::Rise,    kMint, 1.45f},
    {kHouse,       In::Drop,   Out::Fall,   Deck::ByRank, "confetti", Drift::Fall,    kRose},
    {kAtom,        In::Bloom,  Out::Burst,  Deck::BySuit, "dot",      Drift::Swirl,   kIce},
    {kFlag,        In::Flip,   Out::Rise,   Deck::Red,    "confetti", Drift::Fall,    kSky},
    {kSunflower,   In::Bloom,  Out::Burst,  Deck::ByRank, "dot",      Drift::Radiate, kGold},
    {kDominoes,    In::Drop,   Out::Vortex, Deck::BySuit, "club",     Drift::Twinkle, kViolet},
    {kGears,       In::Deal,   Out::Fall,   Deck::Black,  "spark",    Drift::Fall,    kAmber},
    {kSerpent,     In::Own,    Out::Fade,   Deck::ByRank, "diamond",  Drift::Rise,    kLime},
    {kFerrisWheel, In::Deal,   Out::Fall,   Deck::ByRank, "star",     Drift::Twinkle, kOrchid},
    {kTorus,       In::Gather, Out::Vortex, Deck::BySuit, "spark",    Drift::Radiate, kMint},
    {kHourglass,   In::Flip,   Out::Vortex, Deck::ByRank, "dot",      Drift::Fall,    kGold, 2.1f},
    {kSnowflake,   In::Bloom,  Out::Fall,   Deck::Black,  "spark",    Drift::Fall,    kIce},
    {kPlanet,      In::Gather, Out::Vortex, Deck::ByRank, "star",     Drift::Twinkle, kViolet},
    {kGeese,       In::Own,    Out::Fade,   Deck::ByRank, "dot",      Drift::Fall,    kAmber},
    {kTwistedBand, In::Flip,   Out::Burst,  Deck::BySuit, "diamond",  Drift::Radiate, kSky},
    {kKnot,        In::Gather, Out::Vortex, Deck::ByRank, "club",     Drift::Swirl,   kLime},
    {kTrophy,      In::Deal,   Out::Rise,   Deck::ByRank, "confetti", Drift::Fall,    kRose},
    {kCrown,       In::Drop,   Out::Rise,   Deck::ByRank, "star",     Drift::Radiate, kGold},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid after the call and its size follows the
// number of rows. Saved progress refers to positions in it: a row put in front of `kHeart` would
// move that act from 1 to 2 and shift each later one, so a new row belongs at the end.
std::span<const Act> Acts() { return kActs; }

}  // namespace patience::choreography
