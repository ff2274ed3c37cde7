#pragma once

#include "engine/core/geometry.h"

// The colours, type sizes and shapes that every screen is made of.

namespace patience::theme {

inline constexpr Color kFelt = Color::Hex(0x1F7A55);
inline constexpr Color kFeltDark = Color::Hex(0x0B3D2B);
inline constexpr Color kBar = Color::Hex(0x07261B, 0.8f);
inline constexpr Color kPaper = Color::Hex(0xFFFDF7);
inline constexpr Color kPaperShade = Color::Hex(0xF1ECDF);  // wells and rows on paper
inline constexpr Color kRule = Color::Hex(0xDDD6C4);        // lines and empty tracks on paper
inline constexpr Color kInk = Color::Hex(0x1E2430);
inline constexpr Color kQuietInk = Color::Hex(0x5F6673);
inline constexpr Color kRed = Color::Hex(0xC62828);
inline constexpr Color kAction = Color::Hex(0x0A7F4B);
inline constexpr Color kGold = Color::Hex(0xF2B93B);
inline constexpr Color kGoldEdge = Color::Hex(0xB9821A);
inline constexpr Color kGoldInk = Color::Hex(0x8A5D00);  // gold that can be read on paper
inline constexpr Color kVideo = Color::Hex(0x2F6FDE);
inline constexpr Color kSwitchOff = Color::Hex(0xB9B4A6);  // a switch's track; kAction while on
inline constexpr Color kDim = kBlack.WithAlpha(0.6f);      // behind a dialog

inline constexpr float kSmallText = 22;
inline constexpr float kBodyText = 26;
inline constexpr float kTitleText = 32;
inline constexpr float kHugeText = 44;

inline constexpr float kGrid = 8;
inline constexpr float kCardCorner = 6;
inline constexpr float kButtonCorner = 16;
inline constexpr float kDialogCorner = 24;

inline constexpr float kButtonHeight = 72;
inline constexpr float kRowHeight = 72;
inline constexpr float kDialogWidth = 560;
inline constexpr float kDialogPadding = 32;
inline constexpr float kTopBarHeight = 102.7f;

}  // namespace patience::theme
