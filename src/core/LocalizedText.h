#pragma once
// Binds a text label to a language key. LocalizedText shows the key's text when its object first
// becomes active and keeps it; DynamicLocalizedText also follows every later language switch.
// Both live on the label's own object and die with it.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Text;
}

namespace core {

class LocalizedText : public engine::Component {
public:
    std::string key;               // layout setting
    engine::Text* text = nullptr;  // the label on this object, taken when it first becomes active

    // Shows another key's text from now on.
    void SetKey(std::string newKey);

protected:
    void Start() override;
    void Refresh();
};

class DynamicLocalizedText : public LocalizedText {
public:
    void OnLanguageChange() { Refresh(); }

protected:
    void Start() override;

private:
    engine::Subscription subscription;
};

}  // namespace core
