#pragma once
// Draws a group of side-by-side labels (the rows of a panel) at one size: each label shrinks to
// fit as the widest of them must, so a longer text in one language never makes its row smaller
// than the others. Follows the labels' texts as they change (a language switch). Lives on an
// object of the group; dies with it.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ui {

class OneSizeLabels : public engine::Component {
public:
    std::vector<engine::Text*> labels;  // from the layout: labels of one size and best fit

protected:
    void Update() override;

private:
    std::vector<std::string> seen;  // the texts the labels were last fitted to
};

}  // namespace ui
