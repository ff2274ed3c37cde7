/*
 * Builds a chest from three pictures of the same size and swaps them between closed and open.
 * SetLevel gives all three their sprites, and SetOpen switches only the lid and the open box.
 */
#include "rewards/daily_tasks/chest_images.h"

#include "engine/ui/kit/kit.h"
#include "shell/res_mgr.h"

namespace patience {

ChestImages ChestImages::Build(Node& parent, const Place& place) {
  Node& root = kit::Group(parent, place, "Chest");
  const auto add = [&](std::string name) -> Image& {
    Image& image = kit::Picture(root, place::Fill(), Sprite());
    image.node().name = std::move(name);
    return image;
  };
  // Braced initialisers run from left to right, so the children are added in this order.
  const ChestImages images{root, add("ImageBox"), add("ImageBoxClose"), add("ImageBoxOpen")};
  images.SetOpen(false);
  return images;
}

void ChestImages::SetLevel(int chestLevel) const {
  const auto sprite = [&](std::string_view stem) {
    // Level 2 turns the first stem into "dailytask_box_2".
    return ResMgr::S().GetBonusBoxSprite(fmt::format("{}{}", stem, chestLevel));
  };
  m_imageBox->sprite = sprite("dailytask_box_");
  m_imageBoxClose->sprite = sprite("dailytask_box_close_");
  m_imageBoxOpen->sprite = sprite("dailytask_box_open_");
}

void ChestImages::SetOpen(bool open) const {
  m_imageBoxOpen->node().SetActive(open);
  m_imageBoxClose->node().SetActive(!open);
}

}  // namespace patience
