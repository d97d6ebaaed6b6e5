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
    if (ui::Toast* toast = ui::Toast::Instance()) {
        toast->SetupAndShow(ICON, Localized(KEY));
        told = true;
    }
}

}  // namespace core
