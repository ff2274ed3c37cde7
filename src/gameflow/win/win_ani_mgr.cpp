/*
 * Plays one win animation over the cards of a finished game and calls back when it is over. Play
 * files the cards by suit and rank, then WinAnimation picks an id and starts a figure, the cascade
 * or a prepared animation. A figure ends by a timer, the other two by events of their own, and
 * these paths meet in OnWinAniFinished. The cards must be filed before the start, since the
 * figures read mAllCards and the cascade reads mOrderCards.
 */
#include "gameflow/win/win_ani_mgr.h"

#include "data/progress/data_manager.h"
#include "data/storage/player_storage_mgr.h"
#include "engine/services.h"
#include "framework/log.h"
#include "gameflow/win/win_ani3d_events.h"
#include "rewards/shop/shop_item.h"
#include "shell/actions/rotate.h"
#include "shell/actions/scale_action.h"
#include "shell/motion/motion2d_cache_mgr.h"
#include "shell/motion/waterfall_ani_group.h"
#include "shell/utils.h"
#include "solitaire/game_manager.h"

namespace patience {
namespace {

using Solitaire::kDeckSize;
using Solitaire::kKing;
using Solitaire::kSuits;

constexpr int kCascadeId = 7;
constexpr float kCascadeGravity = -19.6f;
constexpr int kPulses = 6;
constexpr float kGatheringTime = 0.3f;

// A straight row of one suit's cards.
struct Line {
  Vec2 start;
  Vec2 step;
  float rotation;
};

// A forced id comes first and is used up by the reading, so it holds for one choice. Otherwise the
// draw is among the ids switched on in the preferences. With none switched on the answer is 0, the
// large circle.
int ChooseAnimation() {
  auto& player = PlayerStorageMgr::S();
  if (const int forced = player.forcedWinAnimation(); forced != -1) {
    player.set_forcedWinAnimation(-1);
    Halvo::Log::w("PlayerStorageMgr.S.forcedWinAnimation:{0}", forced);
    return forced;
  }
  std::vector<int> selected;
  // The sizes 5 and 7 give the ids 0 to 11. This relies on the two tables together holding each id
  // from 0 on without a gap.
  for (int id = 0; id < std::ssize(WinAniMgr::ANIM2D) + std::ssize(WinAniMgr::ANIM3D); ++id) {
    if (Prefs().GetInt(ShopItemWinAnimation::SelectKey(id)) == 1) selected.push_back(id);
  }
  if (!selected.empty()) return selected[Random().Range(0, static_cast<int>(selected.size()))];
  Halvo::Log::w("animList.Count == 0");
  return 0;
}

bool CoinToss() { return Random().Range(0, 2) == 0; }

void Turn(Node& node) { node.Require<Rotate>().rotateTime = WinAniMgr::WIN_ANIM_2D_TIME; }

// `angle` runs clockwise from the top, in radians.
void PlaceOnCircle(Card& card, float radius, float angle, int addOrder) {
  // Sine gives x and cosine y, so an angle of 0 lies at the top and a quarter turn at the right: a
  // radius of 1.5 gives (1.5, 0) there.
  card.SetPos(radius * Vec2(std::sin(angle), std::cos(angle)), true, addOrder);
  // The division turns radians into degrees. A quarter turn gives -90, which points the top of the
  // card outward.
  card.node().rotation = -angle / Radians(1);
}

void PlaceOnLine(Card& card, const Line& line, int addOrder) {
  card.SetPos(line.start + line.step * static_cast<float>(card.Face().Rank() - 1), true, addOrder);
  card.node().rotation = line.rotation;
}

// The rows of the suits as the foundations hold them, when they do.
std::array<int, kSuits> CascadeRows() {
  const auto& foundations = WinAniMgr::DestLists();
  // One empty foundation is enough for the fixed order, because front() needs a card in every
  // list. The numbers are suits less one, so they index mOrderCards.
  if (std::ranges::any_of(foundations, &CardList::empty)) return {2, 3, 1, 0};
  std::array<int, kSuits> rows;
  for (int i = 0; i < kSuits; ++i) rows[i] = foundations[i].front()->Face().Suit() - 1;
  return rows;
}

// The outermost pile falls away from its edge of the screen.
int CascadeDirection(int row) {
  const bool leftHand = PlayerStorageMgr::S().isUseLeftHand();
  // Right-handed play fixes row 0 and left-handed play the last row; the remaining rows toss a
  // coin.
  if (!leftHand && row == 0) return 1;
  if (leftHand && row == kSuits - 1) return -1;
  return CoinToss() ? 1 : -1;
}

}  // namespace

WinAniMgr::WinAniMgr(Prefab cardLimit, std::array<Prefab, ANIM3D.size()> prepared)
    : cardLimitPrefab(std::move(cardLimit)), win3DPrefabs(std::move(prepared)) {}

WinAniMgr::~WinAniMgr() = default;

Node& WinAniMgr::CardsContainer() { return GameManager::Instance()->cardsContainer(); }

Sprite& WinAniMgr::CardBackMat() { return GameManager::Instance()->cardBackMat; }

const std::array<CardList, kSuits>& WinAniMgr::DestLists() {
  return GameManager::Instance()->Foundations();
}

void WinAniMgr::Play(Action callback, CardList allCards) {
  // Whatever an earlier Play left pending goes before the new callback is stored, or an old timer
  // could end the new animation early.
  CancelCalls();
  StopCascade();
  mAniDidFinishCallback = std::move(callback);
  SetAllCards(std::move(allCards));
  if (const float seconds = WinAnimation(); seconds > 0) {
    After(seconds, [this] { OnWinAniFinished(); });
  }
}

void WinAniMgr::SetAllCards(CardList allCards) {
  mAllCards = std::move(allCards);
  for (const auto& card : mAllCards) {
    // Suits and ranks count from 1 and the slots from 0, so the King of suit 2 goes to [1][12]. A
    // face outside the table makes at() throw, and a slot that gets no card keeps its old one.
    mOrderCards.at(card->Face().Suit() - 1).at(card->Face().Rank() - 1) = card;
  }
}

float WinAniMgr::WinAnimation() {
  // Indexed by the id itself, which works because the figures have the ids 0 to 3. The 7 in ANIM2D
  // is the cascade, which returns before the lookup.
  static constexpr std::array kFigures{&WinAniMgr::FormLargeCircle, &WinAniMgr::FormSmallCircles,
                                       &WinAniMgr::FormSquare, &WinAniMgr::FormCross};
  const int id = ChooseAnimation();
  if (id == kCascadeId) {
    PlayCascade();
    return 0;
  }
  CardsContainer().SetLocalPosition({0, 0});
  if (const int prepared = Utils::ArrayIndexOf(ANIM3D, id); prepared != -1) {
    PlayPrepared(prepared);
    return -1;
  }
  // The shop sells more animations than the two tables know.
  (this->*kFigures[Utils::ArrayContains(ANIM2D, id) ? id : 0])();
  return WIN_ANIM_2D_TIME;
}

void WinAniMgr::FormLargeCircle() {
  // The cards stand 360 * 1.4 / 52, about 9.7 degrees, apart, so those from index 38 on begin a
  // second lap over the first.
  constexpr float kRadius = 1.5f, kLaps = 1.4f;
  for (int i = 0; i < std::ssize(mAllCards); ++i) {
    mAllCards[i]->SetOrder(2 + 2 * i, true);
    PlaceOnCircle(*mAllCards[i], kRadius, i * 2 * kPi / kDeckSize * kLaps, i);
  }
  if (CoinToss()) {
    Turn(CardsContainer());
  } else {
    CardsContainer().Require<ScaleAction>().times = kPulses;
  }
}

void WinAniMgr::FormSmallCircles() {
  // The 13 ranks stand about 27 degrees apart. The King ends near 326 degrees, which leaves a
  // slightly wider gap before the Ace.
  constexpr float kRadius = 0.6f, kLaps = 0.98f;
  constexpr std::array kCorners{"topLeft", "topRight", "bottomRight", "bottomLeft"};
  for (const auto& card : mAllCards) {
    const int rank = card->Face().Rank();
    // The container must have a child of each of these names, since the result is used directly.
    Node& corner = *CardsContainer().FindChild(kCorners[card->Face().Suit() - 1]);
    card->node().SetParent(&corner, true);
    PlaceOnCircle(*card, kRadius, (rank - 1) * 2 * kPi / kKing * kLaps, rank);
    Turn(corner);
  }
}

void WinAniMgr::FormSquare() {
  constexpr float kEdge = 1.5f, kStep = 0.25f;
  // The sides run clockwise from corner to corner. Twelve steps of 0.25 take a King from -1.5 to
  // 1.5, the spot where the next suit's Ace lies.
  constexpr Line kSides[kSuits] = {{{-kEdge, kEdge}, {kStep, 0}, -90},
                                   {{kEdge, kEdge}, {0, -kStep}, 0},
                                   {{kEdge, -kEdge}, {-kStep, 0}, 90},
                                   {{-kEdge, -kEdge}, {0, kStep}, 180}};
  for (const auto& card : mAllCards) {
    PlaceOnLine(*card, kSides[card->Face().Suit() - 1], card->Face().Rank());
  }
  Turn(CardsContainer());
}

void WinAniMgr::FormCross() {
  constexpr float kGap = 0.3f, kStep = 0.23f;
  constexpr std::pair<Line, int> kArms[kSuits] = {// with the order of each suit's Ace
                                                  {{{kGap, 0}, {kStep, 0}, -90}, 39},
                                                  {{{0, kGap}, {0, kStep}, 0}, 52},
                                                  {{{-kGap, 0}, {-kStep, 0}, 90}, 13},
                                                  {{{0, -kGap}, {0, -kStep}, 180}, 26}};
  for (const auto& card : mAllCards) {
    const auto& [line, aceOrder] = kArms[card->Face().Suit() - 1];
    // Orders fall from the Ace outward, and the suits divide 1 to 52 among them without overlap:
    // an Ace at 39 leads down to a King at 27, and the next arm begins at 26.
    card->SetOrder(aceOrder - (card->Face().Rank() - 1), true);
    PlaceOnLine(*card, line, 0);
  }
  Turn(CardsContainer());
}

void WinAniMgr::PlayCascade() {
  const auto rows = CascadeRows();
  Motion2d::SetGravity(kCascadeGravity);
  WaterfallAni::SetZOrder(WaterfallAni::zOrder);
  auto& cache = Motion2dCacheMgr::Instance();
  cache.SetPrefab(cardLimitPrefab);
  // The parent is read from the first row's Ace, so SetAllCards must have filled that slot.
  cache.Prepare(kDeckSize, *mOrderCards[rows[0]][0]->node().Parent());

  mWaterfallAniGroup = std::make_unique<WaterfallAniGroup>(kSuits);
  mWaterfallAniGroup->SetAniFinishedCallback(std::bind_front(&WinAniMgr::OnWaterfallAniDone, this));
  // Each row starts later and moves faster than the one before: row 0 has no delay and speed 1.5,
  // row 3 waits 0.3 seconds and has speed 1.8.
  for (int r = 0; r < kSuits; ++r) {
    const Row& cards = mOrderCards[rows[r]];
    auto& cascade = node().Add<WaterfallAni>();
    cascade.SetEmitDelay(0.1f * r);
    cascade.SetEmitInterval(0.08f);
    cascade.SetCards({cards.begin(), cards.end()});
    cascade.SetSpeedH(1.5f + 0.1f * r);
    cascade.SetSpeedDir(CascadeDirection(r));
    mWaterfallAniGroup->Add(cascade);
    cascade.Play();
  }
}

void WinAniMgr::OnWaterfallAniDone(WaterfallAniGroup&) {
  // The finished cascade is cleared away before the callback runs, so a callback that starts
  // another Play does not lose its new group here.
  mWaterfallAniGroup.reset();
  Motion2dCacheMgr::Instance().Clean();
  OnWinAniFinished();
}

void WinAniMgr::StopCascade() {
  // The member is already empty while Stop runs, and a second call finds nothing to stop.
  if (const auto group = std::move(mWaterfallAniGroup)) group->Stop();
}

void WinAniMgr::PlayPrepared(int index) {
  // The index counts positions in ANIM3D, so 3 and 4 mean the ids 8 and 9.
  const bool cardsLeaveUpward = index == 3 || index == 4;
  // The cards are destroyed after 0.3 seconds, so mAllCards gives them up now. The prepared
  // animation comes in after the same delay.
  for (const auto& card : std::exchange(mAllCards, {})) {
    card->SetPos({0, cardsLeaveUpward ? 10 : 0}, true);
    card->node().DestroyAfter(kGatheringTime);
  }
  After(kGatheringTime, [this, index] {
    CardBackMat() = DataManager::S().GetSelectedCardBackSprite();
    Node& animation = Instantiate(win3DPrefabs[index]);
    auto& events = animation.Require<WinAni3dEvents>();
    events.SetAniRoot(&animation);
    events.SetAniFinishedCallback(Guard([this](WinAni3dEvents& e) { OnWin3dAniFinishedEvent(e); }));
  });
}

void WinAniMgr::OnWin3dAniFinishedEvent(WinAni3dEvents& event3d) {
  if (Node* root = event3d.AniRoot()) root->Destroy();
  OnWinAniFinished();
}

void WinAniMgr::Clean() {
  // The callback goes first, so nothing that stopping the cascade sets off can still reach it.
  mAniDidFinishCallback = nullptr;
  mAllCards.clear();
  mOrderCards = {};
  StopCascade();
}

}  // namespace patience
