#pragma once
// A handle to a text label that other components read and write through, with the editor's copy
// of the text.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Text.h"

namespace game {

class ITextReference {
public:
    virtual ~ITextReference() = default;
    [[nodiscard]] virtual eng::Text* Label() const = 0;
};

class TextReference final : public eng::Component, public ITextReference {
public:
    [[nodiscard]] eng::Text* Label() const override { return textLabel.Get(); }
    // Pass through to the label; empty without one.
    [[nodiscard]] std::string text() const { return textLabel ? textLabel->GetText() : std::string(); }
    void SetText(std::string value) {
        if (textLabel) textLabel->SetText(std::move(value));
    }
    // Editor hooks: the copy into the label, the label into the copy.
    void TextValueChanged() { SetText(_text); }
    void TextReferenceValueChanged() {
        if (textLabel) _text = textLabel->GetText();
    }
    void InitializeValue() { TextReferenceValueChanged(); }

    eng::ObjectRef<eng::Text> textLabel;
    std::string _text;
};

} // namespace game
