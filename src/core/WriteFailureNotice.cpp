#include "core/WriteFailureNotice.h"

#include "core/Localized.h"
#include "ui/Toast.h"

namespace core {

WriteFailureNotice& WriteFailureNotice::Save() {
    static WriteFailureNotice notice(SAVE_KEY);
    return notice;
}

WriteFailureNotice& WriteFailureNotice::History() {
    static WriteFailureNotice notice(HISTORY_KEY);
    return notice;
}

void WriteFailureNotice::Record(bool written) {
    if (written) {
        told = false;
        return;
    }
    if (told) return;
    told = ui::Toast::Show(ICON, Localized(key));
}

}  // namespace core
