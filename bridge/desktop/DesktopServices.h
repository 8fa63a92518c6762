// Device services for the desktop build, where there is no Java side: every call is written to
// the log in one line and recorded, so tests can see what the game asked for ("the
// interstitial advert was asked for") and can play a player signed in to the games service.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/NativeServices.h"

// One call as the game made it: the operation's name ("submitScore") and its arguments as text
// ({"CgkIcreaseLeaderboard", "1234"}).
struct NativeCall {
    std::string name;
    std::vector<std::string> arguments;

    bool operator==(const NativeCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const NativeCall& call);

class DesktopServices final : public NativeServices {
public:
    // The services NativeUtils uses until others are installed.
    static DesktopServices& instance();

    void callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) override;
    bool callBool(const NativeMethod& method) override;
    std::string callString(const NativeMethod& method) override;

    // Every call since the last clear, oldest first.
    const std::vector<NativeCall>& recordedCalls() const { return calls_; }
    std::size_t callCount(std::string_view name) const;
    void clearRecordedCalls() { calls_.clear(); }

    // What isSignedIn answers; false until set.
    void setSignedIn(bool signedIn) { signedIn_ = signedIn; }

private:
    std::vector<NativeCall> calls_;
    bool signedIn_ = false;
};
