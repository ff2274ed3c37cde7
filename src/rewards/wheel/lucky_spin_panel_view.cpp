#include "gameflow/effects/ornaments.h"
#include "rewards/offers/prize_view.h"
#include "rewards/wheel/lucky_spin_panel.h"
#include "rewards/wheel/wheel_lamps.h"
#include "rewards/wheel/wheel_view.h"

namespace patience {
namespace {

using Type = LuckySpinPanel::LuckySpinType;

constexpr float kWheelScale = 1.12f;
constexpr Vec2 kWheelCentre{0, 24};
constexpr float kButtonY = -356;

WheelLamps& AddLamps(Node& rim) {
  constexpr int kCount = 24;
  constexpr float kRadius = 233;
  auto& lamps = rim.Add<WheelLamps>();
  lamps.m_allLampSprites = {Sprite("items/lamp_blue_off"), Sprite("items/lamp_off"),
                            Sprite("items/lamp_blue_on"), Sprite("items/lamp_on")};
  for (int i = 0; i < kCount; ++i) {
    const float angle = 2 * kPi * i / kCount;
    lamps.m_allLampImages.push_back(kit::Picture(
        rim, place::Center(kRadius * std::sin(angle), kRadius * std::cos(angle), 40, 40),
        Sprite()));
  }
  return lamps;
}

LuckySpinPanel& AddWheelScreen(Node& root, Type type) {
  auto& panel = root.Add<LuckySpinPanel>(type);
  Node& stage = kit::Group(root, place::Fill(), "Stage");
  panel.m_stage = stage;
  ornaments::Rays(stage, place::Center(kWheelCentre.x, kWheelCentre.y, 900, 900));
  const WheelParts wheel = AddWheel(stage, kWheelCentre, kWheelScale);
  panel.m_wheelObject = wheel.disc;
  panel.m_lamps = AddLamps(wheel.rim);
  panel.m_remainTimesText =
      kit::Label(stage, place::Center(0, kButtonY - 76, 240, 40), {.color = kWhite, .bold = true});

  panel.m_imageClaimMask = kit::Box(root, place::Fill(), kClear);
  panel.m_imageBonusContainer =
      kit::Group(root, place::Center(kWheelCentre.x, kWheelCentre.y, 0, 0), "Bonus");
  panel.m_imageBonusContainer->SetScale(kWheelScale);
  panel.m_imageLight = AddPrizeLight(*panel.m_imageBonusContainer, place::Sized(360, 360));
  panel.m_imageLight->node().SetActive(false);

  panel.m_mainButton = AddClaimButton(root, kButtonY);
  panel.m_buttonText = kit::LabelOf(*panel.m_mainButton);
  return panel;
}

LuckySpinPanel& AddWheelDialog(Node& parent, std::string name, Type type, std::string title) {
  const auto frame =
      kit::Overlay(parent, {.name = std::move(name), .dim = kBlack.WithAlpha(0.75f)});
  auto& panel = AddWheelScreen(frame.root, type);
  panel.m_imageBackdrop = frame.backdrop.node().Require<Image>();
  ornaments::Ribbon(*panel.m_stage, place::Center(0, 392, 480, 112), std::move(title));
  kit::EaseIn(*panel.m_stage);
  return panel;
}

}  // namespace

Node& BuildLuckySpinPanel(Node& parent) {
  const auto page = kit::Page(parent, "LuckySpinPanel", theme::kFeltDark);
  page.root.Add<Mask>();
  AddWheelScreen(page.root, Type::InMenuToGetCoins);
  return page.root;
}

Node& BuildInGameSpinDialog(Node& parent) {
  auto& panel =
      AddWheelDialog(parent, "InGameSpinDialog", Type::InGameToGetCoins, "LuckySpinPanel");
  panel.m_closeButton = AddCloseButton(*panel.m_stage);
  return panel.node();
}

Node& BuildRetainLuckySpinDialog(Node& parent) {
  return AddWheelDialog(parent, "RetainLuckySpinDialog", Type::RetainBonus, "Welcome Back").node();
}

}  // namespace patience
