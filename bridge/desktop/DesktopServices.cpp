/*
 * Stands in for the device services by turning each call into a NativeCall, logging it and
 * appending it to calls_. The two calls that return something answer from here: the signed-in flag
 * for a yes-or-no question, a fixed text for the other. Records pile up in call order until they
 * are cleared, so a count covers everything since then.
 */
#include "bridge/desktop/DesktopServices.h"

#include <algorithm>
#include <ostream>
#include <string_view>
#include <type_traits>

#include "engine/base/Log.h"

namespace {

std::string asText(const NativeArgument& argument) {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                return std::to_string(value);
            }
        },
        argument);
}

// A call named submitScore with the arguments "a" and "12" becomes NativeUtils::submitScore(a,
// 12); with no arguments the brackets stay empty.
std::string describe(const NativeCall& call) {
    std::string line = "NativeUtils::" + call.name + "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        line += (i ? ", " : "") + call.arguments[i];
    }
    return line + ")";
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const NativeCall& call) { return out << describe(call); }

DesktopServices& DesktopServices::instance() {
    static DesktopServices services;
    return services;
}

void DesktopServices::callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) {
    NativeCall call{method.operation, {}};
    for (const NativeArgument& argument : arguments) {
        call.arguments.push_back(asText(argument));
    }
    // Only the log line differs for a share: the record below still holds its name and every
    // argument. Without the empty check, front() on a share with no arguments would be undefined.
    if (call.name == "share" && !call.arguments.empty()) {
        engine::logInfo("NativeUtils::share: no share sheet on the desktop; the picture is " + call.arguments.front());
    } else {
        engine::logInfo(describe(call));
    }
    // Moved only after logging, because the log line is built from call.
    calls_.push_back(std::move(call));
}

// The one yes-or-no question of the bridge is whether the player is signed in.
bool DesktopServices::callBool(const NativeMethod& method) {
    NativeCall call{method.operation, {}};
    engine::logInfo(describe(call) + " -> " + (signedIn_ ? "true" : "false"));
    calls_.push_back(std::move(call));
    return signedIn_;
}

// The one text answer of the bridge is the Facebook id, which the desktop never has.
std::string DesktopServices::callString(const NativeMethod& method) {
    NativeCall call{method.operation, {}};
    engine::logInfo(describe(call) + " -> false");
    calls_.push_back(std::move(call));
    // The same text JniServices returns when Java gives no answer.
    return "false";
}

std::size_t DesktopServices::callCount(std::string_view name) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const NativeCall& call) { return call.name == name; }));
}
