/*
 * Keeps one flag across saves, so that a streak of failures shows a single toast.
 */
#include "core/SaveFailureNotice.h"

#include "core/Localized.h"
#include "ui/Toast.h"

namespace core {
namespace {
bool told = false;
}  // namespace

void SaveFailureNotice::Record(bool saved) {
    if (saved) {
        told = false;
        return;
    }
    if (told) return;
    told = ui::Toast::Show(ICON, Localized(KEY));
}

}  // namespace core
