/*
 * Keeps the lives as a list of the hearts showing, taken from the front of the layout's row. Init
 * fills that list, a lost life pops its end and a bought one pushes the next heart back. The list
 * is empty until Init runs, so it must come before play.
 */
#include "quiz/LevelHearts.h"

#include "core/CatalogueData.h"
#include "core/CurrentSelection.h"
#include "core/Localized.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "quiz/LevelController.h"
#include "ui/Motion.h"
#include "ui/Toast.h"

namespace quiz {
void LevelHearts::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
    heartsAnimList.reserve(heartsAnim.size());
}

void LevelHearts::Init() {
    heartsAnimList.clear();
    for (engine::RectTransform* heart : heartsAnim) {
        if (!heart) continue;
        ui::ScaleTo(*heart, 1.0f, SCALE_DURATION);
        heartsAnimList.push_back(heart);
    }
}

void LevelHearts::HideHeart() {
    if (heartsAnimList.empty()) return;
    // The animation needs the last heart, so it starts before the pop; the count drops at once,
    // not when the heart has shrunk.
    ui::ScaleTo(*heartsAnimList.back(), 0.0f, SCALE_DURATION);
    heartsAnimList.pop_back();
}

bool LevelHearts::OnHeartsBtnClick() {
    const LevelController* level = LevelController::Instance();
    const bool allowed = core::currentSelection.clickedCategoryIndex == core::ARITHMETIC_CATEGORY ||
                         (level && level->IsBuyHeartAllowed());
    if (!allowed) {
        ui::Toast::Show(heartIcon, core::Localized(ENOUGH_LIVES));
        return false;
    }
    // The count showing is also the index of the next heart to return: with 2 of 3 showing, index
    // 2 is the third.
    if (heartsAnimList.size() < heartsAnim.size() && heartsAnim[heartsAnimList.size()]) {
        engine::RectTransform* heart = heartsAnim[heartsAnimList.size()];
        heartsAnimList.push_back(heart);
        ui::ScaleTo(*heart, 1.0f, SCALE_DURATION);
        return true;
    }
    ui::Toast::Show(heartIcon, core::Localized(MAXIMUM_LIVES));
    return false;
}

}  // namespace quiz
