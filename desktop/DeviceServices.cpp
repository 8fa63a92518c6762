/*
 * Passes each service call on to DesktopServices, then tells the player the outcome of those that
 * have one to show. A void call goes there first; after that a share copies the picture and
 * reports through tell_, and another operation is told only if ServiceNotice has a line for it.
 * The static folder lookup runs before construction and its result is handed to the constructor,
 * where an empty string later makes share report that there is no folder.
 */
#include "desktop/DeviceServices.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "bridge/ServiceNotice.h"
#include "bridge/desktop/DesktopServices.h"

namespace fs = std::filesystem;

namespace {

// The folder user-dirs.dirs names for pictures: XDG_PICTURES_DIR="$HOME/Pictures" or an absolute
// path; empty when the file or the line is missing or names something else.
std::string userDirsPictures(const fs::path& file, const std::string& home) {
    std::ifstream in(file);
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) != 0) continue;
        // The key ends with the opening quote, so the search from its end finds the closing one.
        const std::size_t end = line.find('"', key.size());
        if (end == std::string::npos) return "";
        std::string value = line.substr(key.size(), end - key.size());
        // The 5 is the length of "$HOME": with home /home/me, "$HOME/Pics" becomes /home/me/Pics.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value.rfind('/', 0) == 0 ? value : "";
    }
    return "";
}

}  // namespace

DeviceServices::DeviceServices(std::string picturesFolder, Tell tell)
    : picturesFolder_(std::move(picturesFolder)), tell_(std::move(tell)) {}

std::string DeviceServices::picturesFolder(const std::function<const char*(const char*)>& environment) {
    const char* pictures = environment("XDG_PICTURES_DIR");
    if (pictures && pictures[0] == '/') return pictures;
    const char* home = environment("HOME");
    if (!home || home[0] != '/') return "";
    const char* config = environment("XDG_CONFIG_HOME");
    const fs::path configFolder = config && config[0] == '/' ? fs::path(config) : fs::path(home) / ".config";
    std::string named = userDirsPictures(configFolder / "user-dirs.dirs", home);
    return named.empty() ? (fs::path(home) / "Pictures").string() : named;
}

void DeviceServices::callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) {
    DesktopServices::instance().callVoid(method, arguments);
    const std::string_view operation = method.operation;
    if (operation == "share" && !arguments.empty() && std::holds_alternative<std::string>(arguments.front())) {
        share(std::get<std::string>(arguments.front()));
        return;
    }
    if (std::optional<std::string> line = ServiceNotice::lineFor(method, "on the desktop")) tell_(*line);
}

bool DeviceServices::callBool(const NativeMethod& method) { return DesktopServices::instance().callBool(method); }

std::string DeviceServices::callString(const NativeMethod& method) {
    return DesktopServices::instance().callString(method);
}

void DeviceServices::share(const std::string& picture) {
    if (picturesFolder_.empty()) {
        tell_("The screenshot cannot be kept: there is no home folder for pictures");
        return;
    }
    std::error_code ec;
    const fs::path folder(picturesFolder_);
    fs::create_directories(folder, ec);
    // The first free name, so no earlier screenshot is written over.
    for (int n = 1; n <= 9999; ++n) {
        const fs::path kept = folder / ("Crease " + std::to_string(n) + ".png");
        // exists() follows links and reports a dangling one as absent, so is_symlink is asked too.
        if (fs::exists(kept, ec) || fs::is_symlink(kept, ec)) continue;
        if (fs::copy_file(picture, kept, fs::copy_options::none, ec)) {
            tell_("Screenshot saved to " + kept.string());
            return;
        }
        // A name taken between the check and the copy gives file_exists, and the next number is
        // tried; another error would likely meet every name, so it ends the search.
        if (ec != std::errc::file_exists) break;
    }
    // With all 9999 names taken by existing files, ec is clear and the line gives no reason.
    tell_("The screenshot could not be saved in " + folder.string() + (ec ? ": " + ec.message() : ""));
}
