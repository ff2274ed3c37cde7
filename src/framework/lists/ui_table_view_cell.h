#pragma once

#include <string>

#include "engine/scene/node.h"

namespace patience {

/// The base of a `UITableView`'s cells. A cell's node hangs from the top of its parent, with its
/// pivot on its own top edge.
class UITableViewCell : public Component {
 public:
  static constexpr int kParked = -1;

  int index = kParked;
  /// Its kind, by which the data source takes it back for reuse.
  std::string identifier;

  Node& rcTransform() const { return node(); }
};

}  // namespace patience
