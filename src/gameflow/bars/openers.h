#pragma once

#include "shell/screens/ui_mgr.h"

// The ways into other screens that the game flow's buttons share. Each plays the opening sound.

namespace patience::openers {

void Dialog(eUIClassName id, const UIMgr::OnOpen& onOpen = {});
void Panel(eUIClassName id, const UIMgr::OnOpen& onOpen = {});
/// Today's statistics of the running game's kind.
void Statistics(bool inGame);

/// For `onOpen`: the shop starts on the page that the guide is about to point at.
void ChooseShopPage(Node& shop);
/// For `onOpen`: once the guide is over, the bag starts on the page last seen.
void ChooseBagPage(Node& bag);

}  // namespace patience::openers
