/*
 * Reads a tree of UI objects from a JSON file and builds it on a scene object. ReadFile parses the
 * text, Parse checks the asset mark, and ReadNode fills LayoutNode values recursively through
 * Reader, which checks names and types and throws LayoutError on the first mismatch. Build then
 * adds the components a node asks for and calls itself for each child. The file is checked while
 * it is read, so a rejected file throws before Build touches the scene.
 */
#include "game/gui/layout/Layout.h"

#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/render/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ui/CustomHorizontalLayoutGroup.h"
#include "game/gui/style/GraphicColorAppliers.h"
#include "game/gui/ui/Button.h"
#include "game/gui/visual/UITweens.h"
#include "game/gui/visual/VisualController.h"

namespace game {

// The field part is left out when the error concerns the whole file. With field "rect.pivot" of
// "a.json" the message starts "layout file 'a.json', field 'rect.pivot': ".
LayoutError::LayoutError(const std::string& file, const std::string& field, const std::string& reason)
    : std::runtime_error("layout file '" + file + "'" + (field.empty() ? "" : ", field '" + field + "'") +
                         ": " + reason) {}

namespace {

// A fresh value in the optional. (Clang 14 cannot yet tell that a nested struct with member
// initialisers is default-constructible inside its enclosing class, so optional::emplace() fails
// there; the fuzz build uses clang.)
template <typename T> T& Emplace(std::optional<T>& slot) {
    slot = T{};
    return *slot;
}

using eng::json::Json;

// Each table pairs the spelling used in files with the value it stands for, and Reader::Name also
// lists the spellings in its error. The count in the type must equal the number of rows: a spare
// slot would hold a null name, which Name would then read as text.
constexpr std::array<std::pair<const char*, eng::TextAnchor>, 9> Alignments{{
    {"UpperLeft", eng::TextAnchor::UpperLeft},
    {"UpperCenter", eng::TextAnchor::UpperCenter},
    {"UpperRight", eng::TextAnchor::UpperRight},
    {"MiddleLeft", eng::TextAnchor::MiddleLeft},
    {"MiddleCenter", eng::TextAnchor::MiddleCenter},
    {"MiddleRight", eng::TextAnchor::MiddleRight},
    {"LowerLeft", eng::TextAnchor::LowerLeft},
    {"LowerCenter", eng::TextAnchor::LowerCenter},
    {"LowerRight", eng::TextAnchor::LowerRight},
}};

constexpr std::array<std::pair<const char*, eng::RenderMode>, 3> RenderModes{{
    {"overlay", eng::RenderMode::ScreenSpaceOverlay},
    {"camera", eng::RenderMode::ScreenSpaceCamera},
    {"world", eng::RenderMode::WorldSpace},
}};

constexpr std::array<std::pair<const char*, eng::FillMethod>, 2> FillMethods{{
    {"horizontal", eng::FillMethod::Horizontal},
    {"radial", eng::FillMethod::Radial360},
}};

// None has no row, so a file cannot ask for it by name; it leaves the palette member out instead.
constexpr std::array<std::pair<const char*, ColorUiPaletteType>, 3> PaletteTypes{{
    {"Green", ColorUiPaletteType::Green},
    {"Yellow", ColorUiPaletteType::Yellow},
    {"Purple", ColorUiPaletteType::Purple},
}};

// Build casts these numbers to CustomHorizontalLayoutGroup::Alignment, so they have to agree with
// the values of that enum.
constexpr std::array<std::pair<const char*, int>, 3> RowAlignments{
    {{"Left", 0}, {"Center", 1}, {"Right", 2}}};

// The value 0 to 15 of a hex digit in either case, or -1 for any other character: 'b' gives 1 + 10
// = 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one object of the file, checking each member against the members the format knows.
class Reader {
public:
    // Keeps references to the file name and the JSON value, so both must outlive the reader; only
    // the path is its own copy. Failing in the body is fine, as the members that Fail uses are set
    // by then.
    Reader(const std::string& file, const Json& json, std::string path)
        : _file(file), _json(json), _path(std::move(path)) {
        if (!_json.is_object()) Fail("", "expected an object");
    }

    // Fails on the first member that none of the reads asked for.
    void CheckAllKnown(const std::vector<std::string>& known) const {
        for (const auto& [key, value] : _json.items()) {
            // The asset mark is accepted at the root only, where the path is empty; in a nested
            // object it is an unknown member.
            if (key == "$asset" && _path.empty()) continue;
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(key, "not a member of the layout format (see game/gui/layout/Layout.h)");
        }
    }

    // The members of an object member, in file order.
    [[nodiscard]] std::vector<std::pair<std::string, const Json*>> Items() const {
        if (!_json.is_object()) Fail("", "expected an object");
        std::vector<std::pair<std::string, const Json*>> items;
        for (const auto& [key, value] : _json.items())
            items.emplace_back(key, &value);
        return items;
    }

    // Null only when the member is absent. The typed reads below then leave their out value alone,
    // so the default already in the node stands. A member written as JSON null is present, and
    // fails the type check of its read.
    [[nodiscard]] const Json* Member(const char* key) const {
        const auto it = _json.find(key);
        return it == _json.end() ? nullptr : &*it;
    }

    void Bool(const char* key, bool& out) const {
        if (const Json* v = Member(key)) {
            if (!v->is_boolean()) Fail(key, "expected true or false");
            out = v->get<bool>();
        }
    }
    void Int(const char* key, int& out) const {
        if (const Json* v = Member(key)) {
            // A number written with a fraction or an exponent, such as 3.0, is a floating-point
            // value to the parser and is rejected here.
            if (!v->is_number_integer()) Fail(key, "expected a whole number");
            out = v->get<int>();
        }
    }
    void Float(const char* key, float& out) const {
        if (const Json* v = Member(key)) {
            // Whole numbers pass as well, so 3 and 3.0 both work.
            if (!v->is_number()) Fail(key, "expected a number");
            out = v->get<float>();
        }
    }
    void String(const char* key, std::string& out) const {
        if (const Json* v = Member(key)) {
            if (!v->is_string()) Fail(key, "expected a text");
            out = v->get<std::string>();
        }
    }
    void Vector(const char* key, eng::Vector2& out) const {
        if (const Json* v = Member(key)) {
            if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
                Fail(key, "expected two numbers, [x, y]");
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        }
    }
    void Colour(const char* key, eng::Color& out) const {
        const Json* v = Member(key);
        if (!v) return;
        // A value that is not a string becomes an empty text, which fails the length test and so
        // gets the same error as a malformed colour.
        const std::string text = v->is_string() ? v->get<std::string>() : std::string();
        std::array<int, 8> digits{};
        const bool sized = text.size() == 7 || text.size() == 9;
        // The length is tested first, so the first character is read only from a text that has
        // one, and the loop below writes at most 8 digits.
        bool ok = sized && text[0] == '#';
        for (size_t i = 1; ok && i < text.size(); ++i)
            ok = (digits[i - 1] = HexDigit(text[i])) >= 0;
        if (!ok) Fail(key, "expected a colour, \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Joins two hex digits into one byte and scales it to 0..1. In "#FF8000" the second
        // channel has the digits 8 and 0: 8 * 16 + 0 = 128, and 128 / 255 is about 0.502. The
        // alpha digits are read only from the long form; the short one is opaque.
        const auto channel = [&](size_t i) {
            return static_cast<float>(digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f;
        };
        out = {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1.0f};
    }
    // Matches the spelling exactly, case included. A value that is not a string falls through to
    // the same error as an unknown name; for the row alignments that reads "expected one of Left,
    // Center, Right".
    template <typename E, size_t N>
    void Name(const char* key, const std::array<std::pair<const char*, E>, N>& names, E& out) const {
        const Json* v = Member(key);
        if (!v) return;
        if (v->is_string())
            for (const auto& [name, value] : names)
                if (v->get<std::string>() == name) {
                    out = value;
                    return;
                }
        std::string list;
        for (const auto& [name, value] : names)
            list += (list.empty() ? "" : ", ") + std::string(name);
        Fail(key, "expected one of " + list);
    }

    // The member as a nested object, or nullopt when absent.
    [[nodiscard]] std::optional<Reader> Object(const char* key) const {
        const Json* v = Member(key);
        if (!v) return std::nullopt;
        // The nested reader carries the longer path, so an error deep in the file names the whole
        // way to it, such as "canvas.sortingOrder".
        return Reader(_file, *v, Child(key));
    }

    // An empty key blames the object itself instead of one of its members. Since this never
    // returns, the reads need no return after a failed check.
    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const {
        throw LayoutError(_file, key.empty() ? _path : Child(key), reason);
    }
    [[nodiscard]] std::string Child(const std::string& key) const {
        return _path.empty() ? key : _path + "." + key;
    }
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    const std::string& _file;
    const Json& _json;
    std::string _path;
};

// A visual controller fading the object's canvas group, one opacity strategy per state.
void BuildVisualStates(eng::GameObject& root, const LayoutNode::VisualStatesData& data) {
    // Looked up first because Build may already have added a group from the node's canvasGroup;
    // the fade then works on that same group.
    auto& group = root.GetOrAddComponent<eng::CanvasGroup>();
    auto& controller = root.AddComponent<VisualController>();
    for (const auto& [state, delay] : data.delays)
        controller.delays.push_back({state, delay});
    // Without fades the controller is still there, with its delays and no tweener.
    if (data.opacity.empty()) return;
    auto& fade = root.AddComponent<OpacityUITween>();
    fade.canvasGroup = &group;
    for (const LayoutNode::FadeData& f : data.opacity) {
        // Every state gets its own settings object and its own strategy component, told apart by
        // the key, so the states share no values.
        auto settings = std::make_shared<OpacityUiTweenSettings>();
        settings->value = f.value;
        settings->duration = f.duration;
        settings->delay = f.delay;
        auto& strategy = root.AddComponent<OpacityUITweenStrategy>();
        strategy.key = f.state;
        strategy._settings = std::move(settings);
    }
    controller.tweeners.push_back(&fade);
}

// Reads one object and, through recursion, everything below it. Optional parts of the node are
// filled only when their member is present, and Build adds a component for just those.
LayoutNode ReadNode(const Reader& r, bool isRoot) {
    LayoutNode node;
    // The list is kept by hand next to the reads: a new member needs its name here and a read
    // below, or files that use it are rejected. The same holds for the list of each nested object.
    r.CheckAllKnown({"name", "active", "layer", "rect", "canvas", "canvasGroup", "image", "text", "button",
                     "palette", "visualStates", "horizontalLayout", "children"});
    r.String("name", node.name);
    // The root may stay unnamed, and Build then leaves the name of the given object as it is.
    if (!isRoot && node.name.empty()) r.Fail("name", "every child needs a name");
    r.Bool("active", node.active);
    if (r.Member("layer")) {
        std::string layer;
        r.String("layer", layer);
        // Checked at reading time, so that Build can pass the result of the same lookup on without
        // a test of its own.
        if (eng::LayerMask::NameToLayer(layer) < 0) r.Fail("layer", "no layer is named '" + layer + "'");
        node.layer = layer;
    }
    if (auto rect = r.Object("rect")) {
        rect->CheckAllKnown({"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"});
        rect->Vector("anchorMin", node.rect.anchorMin);
        rect->Vector("anchorMax", node.rect.anchorMax);
        rect->Vector("pivot", node.rect.pivot);
        rect->Vector("anchoredPosition", node.rect.anchoredPosition);
        rect->Vector("sizeDelta", node.rect.sizeDelta);
    }
    if (auto c = r.Object("canvas")) {
        c->CheckAllKnown({"renderMode", "sortingOrder", "sortingLayer", "overrideSorting", "planeDistance"});
        LayoutNode::CanvasData& canvas = Emplace(node.canvas);
        c->Name("renderMode", RenderModes, canvas.renderMode);
        c->Int("sortingOrder", canvas.sortingOrder);
        c->String("sortingLayer", canvas.sortingLayer);
        c->Bool("overrideSorting", canvas.overrideSorting);
        c->Float("planeDistance", canvas.planeDistance);
    }
    if (auto g = r.Object("canvasGroup")) {
        g->CheckAllKnown({"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
        LayoutNode::CanvasGroupData& group = Emplace(node.canvasGroup);
        g->Float("alpha", group.alpha);
        g->Bool("interactable", group.interactable);
        g->Bool("blocksRaycasts", group.blocksRaycasts);
        g->Bool("ignoreParentGroups", group.ignoreParentGroups);
    }
    if (auto i = r.Object("image")) {
        i->CheckAllKnown({"color", "sprite", "raycastTarget", "fill"});
        LayoutNode::ImageData& image = Emplace(node.image);
        i->Colour("color", image.color);
        i->String("sprite", image.sprite);
        i->Bool("raycastTarget", image.raycastTarget);
        // The test is needed because Emplace runs before Name does: without it, an image with no
        // fill member would still get a fill value and be built as a filled image.
        if (i->Member("fill")) i->Name("fill", FillMethods, Emplace(image.fill));
    }
    if (auto t = r.Object("text")) {
        t->CheckAllKnown({"text", "fontSize", "color", "alignment", "richText", "raycastTarget"});
        LayoutNode::TextData& text = Emplace(node.text);
        t->String("text", text.text);
        t->Int("fontSize", text.fontSize);
        t->Colour("color", text.color);
        t->Name("alignment", Alignments, text.alignment);
        t->Bool("richText", text.richText);
        t->Bool("raycastTarget", text.raycastTarget);
    }
    if (auto b = r.Object("button")) {
        b->CheckAllKnown({"interactable", "scaleOnClick", "disableByDragLogic", "maxSwipeDistance"});
        LayoutNode::ButtonData& button = Emplace(node.button);
        b->Bool("interactable", button.interactable);
        b->Bool("scaleOnClick", button.scaleOnClick);
        b->Bool("disableByDragLogic", button.disableByDragLogic);
        b->Float("maxSwipeDistance", button.maxSwipeDistance);
    }
    if (r.Member("palette")) {
        // Relies on the image having been read above, so this block must stay after that one.
        if (!node.image) r.Fail("palette", "a palette colour paints the object's image: it needs one");
        ColorUiPaletteType type = ColorUiPaletteType::None;
        r.Name("palette", PaletteTypes, type);
        // Stored as a plain int and cast back to the enum in Build. Name has either set a listed
        // type or thrown by now, so None is never stored.
        node.palette = static_cast<int>(type);
    }
    if (auto v = r.Object("visualStates")) {
        v->CheckAllKnown({"opacity", "delays"});
        LayoutNode::VisualStatesData& states = Emplace(node.visualStates);
        if (auto fades = v->Object("opacity")) {
            // The member names here are the state names, chosen freely by the file. That is why
            // they are listed with Items and not held against a fixed set; only the members inside
            // each fade are checked.
            for (const auto& [state, value] : fades->Items()) {
                auto fade = fades->Object(state.c_str());
                fade->CheckAllKnown({"value", "duration", "delay"});
                LayoutNode::FadeData& data = states.opacity.emplace_back();
                data.state = state;
                fade->Float("value", data.value);
                fade->Float("duration", data.duration);
                fade->Float("delay", data.delay);
            }
        }
        if (auto delays = v->Object("delays"))
            for (const auto& [state, value] : delays->Items()) {
                // Stays 0 only until the read: the key comes from the object itself, and a value
                // that is not a number throws.
                float delay = 0;
                delays->Float(state.c_str(), delay);
                states.delays.emplace_back(state, delay);
            }
    }
    if (auto h = r.Object("horizontalLayout")) {
        h->CheckAllKnown({"spacing", "paddingLeft", "paddingRight", "childAlignment", "childControlWidth",
                          "childForceExpandWidth"});
        LayoutNode::HorizontalLayoutData& row = Emplace(node.horizontalLayout);
        h->Float("spacing", row.spacing);
        h->Float("paddingLeft", row.paddingLeft);
        h->Float("paddingRight", row.paddingRight);
        h->Name("childAlignment", RowAlignments, row.childAlignment);
        h->Bool("childControlWidth", row.childControlWidth);
        h->Bool("childForceExpandWidth", row.childForceExpandWidth);
    }
    if (const Json* children = r.Member("children")) {
        if (!children->is_array()) r.Fail("children", "expected a list of objects");
        for (size_t i = 0; i < children->size(); ++i) {
            // The index becomes part of the path, counted from 0: the second child of the root's
            // first child is "children[0].children[1]".
            const Reader child(r.File(), (*children)[i], r.Child("children[" + std::to_string(i) + "]"));
            node.children.push_back(ReadNode(child, false));
        }
    }
    return node;
}

} // namespace

namespace Layout {

LayoutNode Parse(const Json& json, const std::string& file) {
    // Made before the mark is checked, so that a file whose top level is not an object fails with
    // that reason.
    const Reader root(file, json, "");
    // The contains test must come first: indexing a const JSON object with a key it lacks is
    // undefined.
    if (!json.contains("$asset") || json["$asset"] != "Layout") root.Fail("$asset", "expected \"Layout\"");
    return ReadNode(root, true);
}

LayoutNode ReadFile(const std::string& file) {
    // Binary mode hands the bytes to the parser unchanged on every platform.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw LayoutError(file, "", "no such file");
    std::ostringstream text;
    text << stream.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const std::exception& e) {
        // Parser errors are turned into LayoutError, so a bad file reaches the caller as one
        // exception type that names the file.
        throw LayoutError(file, "", "not valid JSON: " + eng::Excerpt(e.what()));
    }
    // Kept outside the try block: LayoutError is a std::exception too, and would be caught there
    // and reported as invalid JSON.
    return Parse(json, file);
}

// Expects an object that does not carry these components yet. Apart from the RectTransform, and
// the canvas group used by the visual states, they are added without looking for an existing one.
void Build(eng::GameObject& root, const LayoutNode& node) {
    if (!node.name.empty()) root.SetName(node.name);
    if (node.layer) eng::SetLayer(root, eng::LayerMask::NameToLayer(*node.layer));
    // The rectangle is written whether or not the file has a rect member: without one, the
    // defaults of the node replace what the object had.
    auto& rect = root.GetOrAddComponent<eng::RectTransform>();
    rect.SetAnchorMin(node.rect.anchorMin);
    rect.SetAnchorMax(node.rect.anchorMax);
    rect.SetPivot(node.rect.pivot);
    rect.SetSizeDelta(node.rect.sizeDelta);
    rect.SetAnchoredPosition(node.rect.anchoredPosition);
    if (const auto& c = node.canvas) {
        auto& canvas = root.AddComponent<eng::Canvas>();
        canvas.SetRenderMode(c->renderMode);
        canvas.SetSortingOrder(c->sortingOrder);
        canvas.SetSortingLayerName(c->sortingLayer);
        canvas.SetOverrideSorting(c->overrideSorting);
        canvas.SetPlaneDistance(c->planeDistance);
    }
    if (const auto& g = node.canvasGroup) {
        auto& group = root.AddComponent<eng::CanvasGroup>();
        group.SetAlpha(g->alpha);
        group.SetInteractable(g->interactable);
        group.SetBlocksRaycasts(g->blocksRaycasts);
        group.SetIgnoreParentGroups(g->ignoreParentGroups);
    }
    if (const auto& i = node.image) {
        auto& image = root.AddComponent<eng::Image>();
        image.SetColor(i->color);
        // No sprite in the file means no call, so the image component keeps its own initial state.
        if (!i->sprite.empty()) image.SetSprite(i->sprite);
        image.SetRaycastTarget(i->raycastTarget);
        // Only an image with a fill method becomes a filled one; the others keep the type the
        // component starts with.
        if (i->fill) {
            image.SetType(eng::ImageType::Filled);
            image.SetFillMethod(*i->fill);
        }
    }
    if (const auto& t = node.text) {
        auto& text = root.AddComponent<eng::Text>();
        text.SetText(t->text);
        text.SetFontSize(t->fontSize);
        text.SetColor(t->color);
        text.SetAlignment(t->alignment);
        text.SetRichText(t->richText);
        text.SetRaycastTarget(t->raycastTarget);
    }
    // Comes after the image block, so the image that the palette colour paints is already on the
    // object.
    if (node.palette)
        root.AddComponent<ImageColorApplier>().color = static_cast<ColorUiPaletteType>(*node.palette);
    if (const auto& b = node.button) {
        auto& button = root.AddComponent<Button>();
        button.scaleOnClick = b->scaleOnClick;
        button.disableByDragLogic = b->disableByDragLogic;
        button.maxSwipeDistance = b->maxSwipeDistance;
        button.SetInteractable(b->interactable);
    }
    // Has to follow the canvas group block above. In the other order the visual states would
    // create a group first and that block would add a second one.
    if (const auto& v = node.visualStates) BuildVisualStates(root, *v);
    if (const auto& h = node.horizontalLayout) {
        auto& row = root.AddComponent<CustomHorizontalLayoutGroup>();
        row.spacing = h->spacing;
        row.paddingLeft = h->paddingLeft;
        row.paddingRight = h->paddingRight;
        row.childAlignment = static_cast<CustomHorizontalLayoutGroup::Alignment>(h->childAlignment);
        row.childControlWidth = h->childControlWidth;
        row.childForceExpandWidth = h->childForceExpandWidth;
    }
    // Depth first, in list order: the whole subtree of one child exists before the next child is
    // created.
    for (const LayoutNode& child : node.children)
        Build(root.CreateChild(child.name), child);
    // Done last, so an inactive object is switched off only once its components and children are
    // complete.
    if (!node.active) root.SetActive(false);
}

} // namespace Layout

} // namespace game
