#pragma once
// Interface layouts as designer data: a popup's, screen's or panel's objects and their interface
// components, described by a JSON file under content/ and built as a template by its address.
// C++ gives a layout its behaviour (LayoutTemplates.h), never its geometry.
//
// The file is one object, the template's root; every object has these members, all optional:
//
//   { "$asset": "Layout",                     (root only)
//     "name": "Accept",                       object name (children: required; root: the address's last part)
//     "active": true,
//     "layer": "UI",                          object layer by name
//     "rect":   { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0] },   default: stretched over the parent
//     "canvas": { "renderMode": "overlay" | "camera" | "world", "sortingOrder": 0,
//                 "sortingLayer": "Default", "overrideSorting": false, "planeDistance": 100 },
//     "canvasGroup": { "alpha": 1, "interactable": true, "blocksRaycasts": true, "ignoreParentGroups": false
//     },
//     "image":  { "color": "#RRGGBB" | "#RRGGBBAA", "sprite": "", "raycastTarget": true,
//                 "fill": "horizontal" | "radial" },   a filled image (default: not filled), its
//                                               fill amount 1 until code sets it
//     "text":   { "text": "", "fontSize": 30, "color": "#FFFFFF", "alignment": "MiddleCenter",
//                 "richText": true, "raycastTarget": false },
//     "button": { "interactable": true, "scaleOnClick": false, "disableByDragLogic": false,
//                 "maxSwipeDistance": 0 },    a Button (its object needs an image to be tapped)
//     "palette": "Green" | "Yellow" | "Purple",   the image painted from the palette (ImageColorApplier)
//     "visualStates": { "opacity": { "show": { "value": 1, "duration": 0.25, "delay": 0 }, ... },
//                       "delays": { "show": 0.1 } },   a VisualController fading the object's
//                                               canvas group (added when the object has none)
//     "horizontalLayout": { "spacing": 0, "paddingLeft": 0, "paddingRight": 0,
//                           "childAlignment": "Left" | "Center" | "Right",
//                           "childControlWidth": false, "childForceExpandWidth": false },
//     "children": [ { ... }, ... ] }
//
// Alignments are the TextAnchor names (UpperLeft ... LowerRight). Every object gets a
// RectTransform. A member the format does not know, or a value of the wrong kind, is a fault: the
// template is not built, and one error line names the file and the member's path
// ("children[1].image.color").
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

struct LayoutNode {
    struct RectData {
        eng::Vector2 anchorMin{0, 0};
        eng::Vector2 anchorMax{1, 1};
        eng::Vector2 pivot{0.5f, 0.5f};
        eng::Vector2 anchoredPosition{0, 0};
        eng::Vector2 sizeDelta{0, 0};
    };
    struct CanvasData {
        eng::RenderMode renderMode = eng::RenderMode::ScreenSpaceOverlay;
        int sortingOrder = 0;
        std::string sortingLayer = "Default";
        bool overrideSorting = false;
        float planeDistance = 100;
    };
    struct CanvasGroupData {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        bool ignoreParentGroups = false;
    };
    struct ImageData {
        eng::Color color = eng::Color::White();
        std::string sprite;
        bool raycastTarget = true;
        std::optional<eng::FillMethod> fill; // a Filled image, by this method
    };
    struct TextData {
        std::string text;
        int fontSize = 30;
        eng::Color color = eng::Color::White();
        eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter;
        bool richText = true;
        bool raycastTarget = false;
    };
    struct ButtonData {
        bool interactable = true;
        bool scaleOnClick = false;
        bool disableByDragLogic = false;
        float maxSwipeDistance = 0;
    };
    struct FadeData {
        std::string state;
        float value = 1;
        float duration = 0.25f;
        float delay = 0;
    };
    struct VisualStatesData {
        std::vector<FadeData> opacity;
        std::vector<std::pair<std::string, float>> delays;
    };
    struct HorizontalLayoutData {
        float spacing = 0;
        float paddingLeft = 0;
        float paddingRight = 0;
        int childAlignment = 0; // Left, Center, Right
        bool childControlWidth = false;
        bool childForceExpandWidth = false;
    };

    std::string name;
    bool active = true;
    std::optional<std::string> layer;
    RectData rect;
    std::optional<CanvasData> canvas;
    std::optional<CanvasGroupData> canvasGroup;
    std::optional<ImageData> image;
    std::optional<TextData> text;
    std::optional<ButtonData> button;
    std::optional<int> palette; // a ColorUiPaletteType
    std::optional<VisualStatesData> visualStates;
    std::optional<HorizontalLayoutData> horizontalLayout;
    std::vector<LayoutNode> children;
};

// A fault of a layout file: the file, the member's path and what is wrong, as one line.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const std::string& file, const std::string& field, const std::string& reason);
};

namespace Layout {

// The layout in json (the file's content), or a LayoutError naming file and the faulty member.
[[nodiscard]] LayoutNode Parse(const eng::json::Json& json, const std::string& file);
// Reads and parses the file; a missing file or bad JSON is a LayoutError too.
[[nodiscard]] LayoutNode ReadFile(const std::string& file);
// Builds node's components on root and its children below it.
void Build(eng::GameObject& root, const LayoutNode& node);

} // namespace Layout

} // namespace game
