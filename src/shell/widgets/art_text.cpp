/*
 * Sets the line anew whenever the text or colour changes. The alignment, gap and sprite list are
 * only read then, so set them before the text.
 */
#include "shell/widgets/art_text.h"

#include "engine/io/strings.h"
#include "engine/ui/image.h"

namespace patience {

void ArtText::set_text(std::string value) {
  if (std::exchange(mText, value) != value) Rebuild();
}

void ArtText::set_textColor(Color value) {
  mTextColor = value;
  Rebuild();
}

void ArtText::Rebuild() {
  std::ranges::for_each(node().Children(), &Node::DestroyNow);
  const auto characters = Utf8Characters(mText);
  // The share of the line that lies left of the node's origin: a half, all or nothing.
  const float leftShare = align == ArtTextAlign::Center ? 0.5f : align == ArtTextAlign::Right;
  for (int i = 0; i < std::ssize(characters); ++i) {
    const auto art = std::ranges::find(artChars, characters[i], &ArtCharacter::character);
    if (art == artChars.end()) continue;
    Node& glyph = node().AddChild("artChar");
    glyph.Add<Image>(art->sprite, mTextColor).SetNativeSize();
    const float width = glyph.Size().x;
    // Takes every character to be as wide as this one. Three glyphs 10 wide with a gap of 2 make
    // 34, and stand centred at -12, 0 and 12.
    const float total = (width + gapX) * characters.size() - gapX;
    glyph.SetLocalPosition({(i + 0.5f) * width + gapX * i - total * leftShare, 0});
  }
}

}  // namespace patience
