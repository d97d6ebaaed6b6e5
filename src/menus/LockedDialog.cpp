/*
 * Writes the given star count on a sliding panel that the OK button closes again. Start looks the
 * panel up before hiding the object; without it, neither opening nor closing moves anything.
 */
#include "menus/LockedDialog.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"
#include "ui/SlidingPan.h"

namespace menus {

void LockedDialog::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void LockedDialog::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

void LockedDialog::OpenLockedDialog(int stars) {
    if (slidingPan) slidingPan->OpenPan();
    if (starsCountText) starsCountText->Set(std::to_string(stars));
}

void LockedDialog::OnOkBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

}  // namespace menus
