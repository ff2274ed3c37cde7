#pragma once

#include "engine/scene/node.h"

namespace patience {

/// The gift that lies on the stock of either table, as large as a card of `card_layout`.
Node& BuildRewardBox(Node& parent, int sortingOrder);

}  // namespace patience
