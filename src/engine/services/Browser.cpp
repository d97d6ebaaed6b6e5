/*
 * Checks an address, then hands it to the recorder if one is set and to the system opener
 * otherwise; the check comes first, so a recorder never sees a refused address.
 */
#include "engine/services/Browser.h"

#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/services/Http.h"

namespace engine {
namespace {
// A function-local static is built on first use, so it is ready whichever code asks first.
std::function<void(const std::string&)>& Recorder() {
    static std::function<void(const std::string&)> recorder;
    return recorder;
}
}  // namespace

bool Browser::Open(const std::string& url) {
    if (!Http::IsWebAddress(url)) {
        Log::Warning("Browser: refusing to open \"", url,
                     "\", which is not an http or https address");
        return false;
    }
    if (const auto& recorder = Recorder()) {
        recorder(url);
        return true;
    }
    std::string error;
    if (UrlOpener::Open(url, error)) return true;
    Log::Warning("Browser: cannot open ", url, ": ", error);
    return false;
}

void Browser::SetRecorder(std::function<void(const std::string&)> recorder) {
    Recorder() = std::move(recorder);
}

}  // namespace engine
