// WebServices: the device services as a page can give them. Every call is logged (and
// recorded) as the desktop's services do it, so the console reads as the desktop's; then a
// vibration goes to navigator.vibrate (phones), a screenshot to share goes to the Web Share API
// where the browser has it and is downloaded where it has not, and a button asking for what a
// page cannot do (the games service, leaderboards, store pages) says so on the screen.
#pragma once

#include "bridge/NativeServices.h"

class WebServices final : public NativeServices {
public:
    void callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) override;
    bool callBool(const NativeMethod& method) override;
    std::string callString(const NativeMethod& method) override;
};
