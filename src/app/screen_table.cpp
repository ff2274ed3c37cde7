#include "app/screen_table.h"

#include "shell/screens/block_panel.h"

namespace patience {

ScreenTemplates AllScreenTemplates() {
  using Id = eUIClassName;
  ScreenTemplates all;
  all.screens = {
      {Id::BlockPanel, BuildBlockPanel},
  };
  all.prefabgrayPanel = BuildGrayPanel;
  return all;
}

}  // namespace patience
