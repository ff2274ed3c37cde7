/*
 * Builds the node trees of the three wheel screens and hands their parts to a `LuckySpinPanel` on
 * the root. The menu's wheel fills a page and the other two open over a backdrop, but all share
 * one layout of wheel, lamps, claim mask and button. The view is filled in piece by piece and
 * moved into the component last, so a part set after that would not reach the panel.
 */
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
  // Divides by 2, 3 and 6, so the patterns of `WheelLamps` close round the ring without a seam.
  constexpr int kCount = 24;
  // Between the disc's edge at 220 and the rim's at 256, all before the wheel's scale.
  constexpr float kRadius = 233;
  WheelLamps::View lamps;
  lamps.m_allLampSprites = {Sprite("items/lamp_blue_off"), Sprite("items/lamp_off"),
                            Sprite("items/lamp_blue_on"), Sprite("items/lamp_on")};
  for (int i = 0; i < kCount; ++i) {
    // Sine for x and cosine for y put lamp 0 at the top and lamp 6 at the right, at (233, 0): the
    // clockwise order that `Chase` counts on.
    const float angle = 2 * kPi * i / kCount;
    lamps.m_allLampImages.push_back(kit::Picture(
        rim, place::Center(kRadius * std::sin(angle), kRadius * std::cos(angle), 40, 40),
        Sprite()));
  }
  return rim.Add<WheelLamps>(std::move(lamps));
}

void AddWheelScreen(Node& root, LuckySpinPanel::View& view) {
  Node& stage = kit::Group(root, place::Fill(), "Stage");
  view.m_stage = stage;
  ornaments::Rays(stage, place::Center(kWheelCentre.x, kWheelCentre.y, 900, 900));
  const WheelParts wheel = AddWheel(stage, kWheelCentre, kWheelScale);
  view.m_wheelObject = wheel.disc;
  view.m_lamps = AddLamps(wheel.rim);
  view.m_remainTimesText =
      kit::Label(stage, place::Center(0, kButtonY - 76, 240, 40), {.color = kWhite, .bold = true});

  // Added after the stage but before the prize and the main button, which thus stay out of what it
  // dims.
  view.m_imageClaimMask = kit::Box(root, place::Fill(), kClear);
  view.m_imageBonusContainer =
      kit::Group(root, place::Center(kWheelCentre.x, kWheelCentre.y, 0, 0), "Bonus");
  // Centre and scale equal those of the wheel's frame, so a position on the unturned disc means
  // the same place here.
  view.m_imageBonusContainer->SetScale(kWheelScale);
  view.m_imageLight = AddPrizeLight(*view.m_imageBonusContainer, place::Sized(360, 360));
  view.m_imageLight->node().SetActive(false);

  view.m_mainButton = AddClaimButton(root, kButtonY);
  view.m_buttonText = kit::LabelOf(*view.m_mainButton);
}

/// Answers the dialog's root.
Node& AddWheelDialog(Node& parent, std::string name, std::string title,
                     LuckySpinPanel::View& view) {
  const auto frame =
      kit::Overlay(parent, {.name = std::move(name), .dim = kBlack.WithAlpha(0.75f)});
  AddWheelScreen(frame.root, view);
  view.m_imageBackdrop = frame.backdrop.node().Require<Image>();
  ornaments::Ribbon(*view.m_stage, place::Center(0, 392, 480, 112), std::move(title));
  kit::EaseIn(*view.m_stage);
  return frame.root;
}

}  // namespace

Node& BuildLuckySpinPanel(Node& parent) {
  const auto page = kit::Page(parent, "LuckySpinPanel", theme::kFeltDark);
  page.root.Add<Mask>();
  LuckySpinPanel::View view;
  AddWheelScreen(page.root, view);
  page.root.Add<LuckySpinPanel>(Type::InMenuToGetCoins, std::move(view));
  return page.root;
}

Node& BuildInGameSpinDialog(Node& parent) {
  LuckySpinPanel::View view;
  Node& root = AddWheelDialog(parent, "InGameSpinDialog", "LuckySpinPanel", view);
  view.m_closeButton = AddCloseButton(*view.m_stage);
  root.Add<LuckySpinPanel>(Type::InGameToGetCoins, std::move(view));
  return root;
}

Node& BuildRetainLuckySpinDialog(Node& parent) {
  LuckySpinPanel::View view;
  Node& root = AddWheelDialog(parent, "RetainLuckySpinDialog", "Welcome Back", view);
  root.Add<LuckySpinPanel>(Type::RetainBonus, std::move(view));
  return root;
}

}  // namespace patience
