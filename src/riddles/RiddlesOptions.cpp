#include "riddles/RiddlesOptions.h"

#include "engine/scene/GameObject.h"
#include "menus/Options.h"
#include "ui/SlidingPan.h"

namespace riddles {

void RiddlesOptions::Awake() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

void RiddlesOptions::OnPauseBtnClick() {
    if (slidingPan) slidingPan->OpenPan();
    // The switches may have changed on the main menu since the panel was built; the panel's
    // options become the current ones once it has opened.
    if (menus::Options* options = menus::Options::Instance()) options->RefreshToggleBtns();
}

void RiddlesOptions::OnResumeBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

}  // namespace riddles
