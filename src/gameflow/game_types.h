#pragma once

namespace patience {

enum class eGameStatus { None, InMenu, InGame };

enum class eGameType { None, Spider, Solitaire };

/// An ordinary deal, or that of a day of the daily challenge.
enum class eGameDealType { None, Play, Challenge };

}  // namespace patience
