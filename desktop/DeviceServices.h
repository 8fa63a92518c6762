// DeviceServices: the device services of the crease program in a window. Every call is logged
// and recorded as the desktop build's services do (bridge/desktop); then what a player pressed
// does something they can see. Share copies the screenshot into their pictures folder, as
// "Crease 1.png", "Crease 2.png", ..., and says where; the leaderboard and the store's pages
// (more games, the promoted app), which a desktop does not have, say so in one short line.
// The adverts, vibration and usage tracking, which no button asks for, stay silent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/NativeServices.h"

class DeviceServices final : public NativeServices {
public:
    using Tell = std::function<void(const std::string& line)>;

    // picturesFolder: where shared pictures go (made when missing); tell shows a line to the
    // player.
    DeviceServices(std::string picturesFolder, Tell tell);

    void callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) override;
    bool callBool(const NativeMethod& method) override;
    std::string callString(const NativeMethod& method) override;

    // The player's pictures folder: $XDG_PICTURES_DIR when it is absolute, else the one
    // user-dirs.dirs names (in $XDG_CONFIG_HOME, default ~/.config), else ~/Pictures; empty
    // when there is no home. `environment` reads a variable (null when unset).
    static std::string picturesFolder(const std::function<const char*(const char*)>& environment);

    // The lines the desktop's missing services are told in (bridge/ServiceNotice).
    static constexpr const char* kNoLeaderboard = "Leaderboards are not available on the desktop";
    static constexpr const char* kNoStore = "The app store is not available on the desktop";

private:
    void share(const std::string& picture);

    std::string picturesFolder_;
    Tell tell_;
};
