/*
 * Flies the rewards of an opened star box to the top bar. Show takes over the slots and starts one
 * routine for each; a routine waits its turn, shrinks its slot and then sends off the coins or the
 * item from there. The last slot unblocks input and closes the dialog.
 */
#include "rewards/star_box/star_box_claiming_dialog.h"

#include "data/progress/data_manager.h"
#include "framework/event_system.h"
#include "rewards/star_box/reward_slots.h"
#include "shell/screens/ui_mgr.h"

namespace patience {

void StarBoxClaimingDialog::Show(const BonusChestBehaviour::Slots& rewards, int coin1, int coin2,
                                 int coin3, ShopItem* shopItem) {
  UIMgr& ui = *UIMgr::current();
  auto* dialog = ui.OpenUIDialog<StarBoxClaimingDialog>(eUIClassName::StarBoxClaimingDialog);
  // With no dialog the coins are still animated, as one sum.
  if (!dialog) return DataManager::S().RefreshUICoinsAnimation(coin1 + coin2 + coin3);

  ui.TriggerBlockPanel(true);
  dialog->rewards = rewards;
  dialog->coins = {coin1, coin2, coin3};
  dialog->shopItem = shopItem;
  TakeOverSlots(rewards, dialog->node());
  for (int slot = 0; slot < std::ssize(rewards); ++slot) dialog->Run(dialog->Fly(slot));
}

Routine StarBoxClaimingDialog::Fly(int slot) {
  co_await Seconds(kSlotDelays[slot]);
  ShrinkSlot(*rewards[slot]).OnComplete(this, [this, slot] { SendToBar(slot); });
}

void StarBoxClaimingDialog::SendToBar(int slot) {
  const Vec2 from = rewards[slot]->Position();
  // Zero coins mark the slot that holds the item.
  if (coins[slot] != 0) {
    Halvo::Send(Halvo::eUICommonMessage::PlayAddCoinAction, coins[slot], from);
  } else {
    Halvo::Send(Halvo::eUICommonMessage::PlayAddItemAction, shopItem, from);
  }
  // Slot 2 starts at 0.7 seconds and shrinks for 0.3, as the others do, so it is the last to get
  // here.
  if (slot + 1 < std::ssize(rewards)) return;
  UIMgr::current()->TriggerBlockPanel(false);
  UIMgr::current()->CloseUIDialog(eUIClassName::StarBoxClaimingDialog);
}

}  // namespace patience
