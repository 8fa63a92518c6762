#include "web/WebServices.h"

#include <cstring>
#include <optional>

#include <emscripten.h>

#include "bridge/ServiceNotice.h"
#include "bridge/desktop/DesktopServices.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

// How long a bowled dismissal shakes the phone.
constexpr int kVibrationMs = 200;

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
// Browsers let a page vibrate only once the player has touched it (the built-in player never
// does); before that the call would only draw the browser's complaint.
EM_JS(void, vibrateDevice, (int ms), {
    const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (navigator.vibrate && touched) navigator.vibrate(ms);
});

// The picture as a PNG file: to the share sheet when the browser can share files, else (or
// when the share fails for another reason than the player's cancel) downloaded.
// window.crease.shared tells the last way it went: 'share', 'cancelled' or 'download'.
EM_JS(void, sharePicture, (const char* path), {
    const name = UTF8ToString(path);
    let bytes;
    try {
        bytes = FS.readFile(name);
    } catch (e) {
        err('web: cannot share ' + name + ': it cannot be read');
        return;
    }
    const c = globalThis.crease || (globalThis.crease = {});
    const picture = new File([bytes], 'crease.png', {type: 'image/png'});
    const download = () => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(picture);
        link.download = picture.name;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        c.shared = 'download';
    };
    if (navigator.share && navigator.canShare && navigator.canShare({files: [picture]})) {
        navigator.share({files: [picture], title: 'Crease'})
            .then(() => { c.shared = 'share'; },
                  (e) => { if (e && e.name === 'AbortError') c.shared = 'cancelled'; else download(); });
    } else {
        download();
    }
});
// clang-format on

}  // namespace

void WebServices::callVoid(const NativeMethod& method, const std::vector<NativeArgument>& arguments) {
    if (std::strcmp(method.operation, "share") == 0 && !arguments.empty() &&
        std::holds_alternative<std::string>(arguments.front())) {
        const std::string& path = std::get<std::string>(arguments.front());
        engine::logLine("NativeUtils::share(" + path + ")");
        sharePicture(path.c_str());
        return;
    }
    DesktopServices::instance().callVoid(method, arguments);
    if (std::strcmp(method.operation, "vibrate") == 0)
        vibrateDevice(kVibrationMs);
    else if (std::optional<std::string> line = ServiceNotice::lineFor(method, "in the browser"))
        engine::Director::instance().tellPlayer(*line);
}

bool WebServices::callBool(const NativeMethod& method) { return DesktopServices::instance().callBool(method); }

std::string WebServices::callString(const NativeMethod& method) {
    return DesktopServices::instance().callString(method);
}
