/*
 * Opens and closes a sliding panel, which Start looks up before hiding the object; without one,
 * both calls do nothing.
 */
#include "menus/CreditsPan.h"

#include "engine/scene/GameObject.h"
#include "ui/SlidingPan.h"

namespace menus {

void CreditsPan::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

void CreditsPan::OpenPan() {
    if (slidingPan) slidingPan->OpenPan();
}

void CreditsPan::ClosePan() {
    if (slidingPan) slidingPan->ClosePan();
}

}  // namespace menus
