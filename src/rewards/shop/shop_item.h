#pragma once

#include <optional>
#include <string>

#include "engine/draw/sprite.h"

namespace patience {

/// One thing that the player can collect. Its status is read from the preferences on first use and
/// stored at every change. The catalogue owns the items, and their addresses last for the run.
class ShopItem {
 public:
  enum class ItemType { Background, CardBack, WinAnimation, CardFace };
  enum class ItemStatus {
    Locked,
    Normal,        // owned and not in use
    Selected,      // in use
    NewAvailable,  // given by a chest and not yet chosen; of a win animation: affordable
  };

  ShopItem(ItemType type, int itemIndex) : itemType(type), index(itemIndex) {}
  ShopItem(const ShopItem&) = delete;
  ShopItem& operator=(const ShopItem&) = delete;
  virtual ~ShopItem() = default;

  const ItemType itemType;
  const int index;  // within its kind
  Sprite itemThumbnailSprite;
  Sprite itemResourceSprite;     // of a card back
  std::string itemResourceName;  // of a background

  /// While nothing is stored, the first item of a kind is in use and the others are locked.
  virtual ItemStatus status();
  virtual void set_status(ItemStatus value);
  virtual int price() const { return m_price; }
  virtual void set_price(int value) { m_price = value; }

  /// Whether it is `Normal` or `Selected`.
  bool IsAcquired();
  /// Its kind and index, such as "CardBack7".
  std::string Name() const;

 protected:
  /// Nothing while no status is stored, or a number that is none.
  std::optional<ItemStatus> StoredStatus() const;

  std::optional<ItemStatus> m_status;

 private:
  std::string Key() const;

  int m_price = 0;
};

/// A grade of card faces. Grade 1 is always `Normal`: it is in use whenever no other is.
class ShopItemCardFace final : public ShopItem {
 public:
  explicit ShopItemCardFace(int itemIndex) : ShopItem(ItemType::CardFace, itemIndex) {}

  int grade() const { return index + 1; }
  /// How many of the 52 cards have reached this grade.
  int inventory() const;

  ItemStatus status() override;
  void set_status(ItemStatus value) override;
};

/// A win animation. One that is not bought reads `NewAvailable` while the player can pay for it.
class ShopItemWinAnimation final : public ShopItem {
 public:
  explicit ShopItemWinAnimation(int itemIndex) : ShopItem(ItemType::WinAnimation, itemIndex) {}

  /// The preference that is 1 once the animation is bought.
  static std::string OpenKey(int animationIndex);
  /// The preference that is 1 while a win may play the animation.
  static std::string SelectKey(int animationIndex);

  ItemStatus status() override;
  void set_status(ItemStatus value) override;
};

}  // namespace patience
