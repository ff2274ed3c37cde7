#pragma once

namespace patience {

// TODO: clipboard, addresses and notifications.
class Desktop {};

}  // namespace patience
