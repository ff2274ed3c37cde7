#pragma once

#include "framework/singleton.h"
#include "services/ads/ts_cb_item_more_game.h"

namespace patience {

// TODO: the cell.
class MoreGameCell final : public Component {
 public:
  void InitData(const TsCBItemMoreGame&, bool) {}
};

}  // namespace patience
