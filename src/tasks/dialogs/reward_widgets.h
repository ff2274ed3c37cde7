#pragma once

#include <string>
#include <string_view>

// How a dialog presents a reward.

namespace patience {

class Image;
class Node;
class Text;

/// A coin icon and "+150".
std::string CoinLine(int coins);
/// Adds the large text that shows a `CoinLine` to a dialog's body.
Text& AddCoinLine(Node& body);
/// Adds a picture before slowly turning rays to a dialog's body.
Image& AddShiningPicture(Node& body, std::string_view sprite);

}  // namespace patience
