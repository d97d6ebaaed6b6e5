/*
 * Ask stores the action and opens the panel; either button then clears the open flag, so only the
 * first answer to a question counts.
 */
#include "ui/ConfirmDialog.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/SlidingPan.h"

namespace ui {

void ConfirmDialog::Awake() {
    slidingPan = gameObject().GetComponent<SlidingPan>();
}

void ConfirmDialog::Ask(const std::string& message, Action onConfirm) {
    // A second question while one is showing is dropped, along with its action.
    if (open) return;
    open = true;
    confirmed = std::move(onConfirm);
    if (messageText) messageText->Set(message);
    if (slidingPan) slidingPan->OpenPan([this] { OnStayBtnClick(); }, true);
}

void ConfirmDialog::OnStayBtnClick() {
    if (!open) return;
    open = false;
    confirmed = nullptr;
    if (slidingPan) slidingPan->ClosePan();
}

void ConfirmDialog::OnConfirmBtnClick() {
    if (!open) return;
    open = false;
    // Closed first, so whatever the action opens stands above this dialog's back-key entry.
    if (slidingPan) slidingPan->ClosePanWithoutSound();
    // Taken out of the member first, so the action can call Ask again without its new callback
    // being cleared.
    Action action = std::move(confirmed);
    confirmed = nullptr;
    if (action) action();
}

}  // namespace ui
