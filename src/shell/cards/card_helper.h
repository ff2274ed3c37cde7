#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "shell/cards/card_info.h"
#include "spider/rules/board/card.h"

namespace patience {

/// Describes cards as the player's collection and settings have them, and fetches their sprites.
struct CardHelper {
  /// For a card number from 1 to 52, in the grade in which it is drawn now.
  static std::optional<CardInfo> Num2CardInfo(int num);
  /// The same in the best grade that the player owns of it.
  static std::optional<CardInfo> Num2CardInfoForShopCardFace(int num);
  static CardInfo GenerateCardInfoResForSpider(Spider::CardDefine::Value value,
                                               Spider::CardDefine::Suit suit);

  static Sprite GetCardNumberSprite(const CardInfo& info);
  static Color GetCardNumColor(const CardInfo& info);
  /// The big suit of a court card is its picture.
  static Sprite GetCardSuitSprite(const CardInfo& info, bool isBigSuit);
  static Sprite GetCardFrontBGSprite(const CardInfo& info);
};

}  // namespace patience
