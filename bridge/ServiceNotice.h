// ServiceNotice: the one short line a player is told when a button asks for a device service
// the platform does not have ("Leaderboards are not available in the browser"). Only what a
// player asks for by a button has a line; what the game calls on its own (tracking, adverts,
// scores, vibration) has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bridge/NativeServices.h"

class ServiceNotice {
public:
    ServiceNotice() = delete;

    // The line for `method` on a platform without it (`where`: "on the desktop", "in the
    // browser"); nothing for a call no button makes.
    static std::optional<std::string> lineFor(const NativeMethod& method, std::string_view where);
};
