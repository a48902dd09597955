#pragma once
// A text label. The string keeps its rich-text tags (<color=#rrggbb>, <size=n>, <b>, <i>); the
// front end reads them when RichText is on (see RichText.h) and draws the text in the rectangle
// at its alignment.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    [[nodiscard]] int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    [[nodiscard]] bool RichText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }
    [[nodiscard]] TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor) { _alignment = anchor; }

private:
    std::string _text;
    int _fontSize = 14;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

} // namespace eng
