/*
 * Builds a background canvas with a default picture and replaces the picture when the theme
 * changes. Creation only subscribes, so the default stays until the first message.
 */
#include "solitaire/views/game_back_ground.h"

#include "data/progress/data_manager.h"
#include "engine/ui/kit/kit.h"
#include "framework/event_system.h"

namespace patience {

void GameBackGround::OnCreate() {
  Halvo::Listen(Halvo::ePropertyMessage::ChangeTheme, this, &GameBackGround::recvChangeTheme);
}

void GameBackGround::recvChangeTheme() {
  // An empty sprite leaves the present picture up.
  if (const Sprite selected = DataManager::S().GetSelectedShopBackground()) {
    m_view.m_RawImageBG->sprite = selected;
  }
}

Node& BuildGameBackGround(Node& canvas) {
  Node& root = kit::Group(canvas, place::Fill(), "GameBackGround");
  root.Add<Canvas>(SortingLayer::Background);
  auto& image = root.Add<Image>(Sprite("backgrounds/0"));
  image.fit = Image::Fit::Cover;
  root.Add<GameBackGround>(GameBackGround::View{.m_RawImageBG = image});
  return root;
}

}  // namespace patience
