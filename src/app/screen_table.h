#pragma once

#include "shell/screens/ui_mgr.h"

namespace patience {

/// Which template each screen id opens, in the flow that is in force when it opens.
ScreenTemplates AllScreenTemplates();

}  // namespace patience
