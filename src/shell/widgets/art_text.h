#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace patience {

enum class ArtTextAlign { Center, Left, Right };

struct ArtCharacter {
  Sprite sprite;
  std::string character;
};

/// A line set in sprites, one child for each. A character without a sprite leaves a gap.
class ArtText final : public Component {
 public:
  ArtTextAlign align = ArtTextAlign::Center;
  float gapX = 0;
  std::vector<ArtCharacter> artChars;

  const std::string& text() const { return mText; }
  void set_text(std::string value);
  Color textColor() const { return mTextColor; }
  void set_textColor(Color value);

 private:
  void OnFirstFrame() override { Rebuild(); }
  void Rebuild();

  std::string mText;
  Color mTextColor = kWhite;
};

}  // namespace patience
