// What the player sees at each step of the scripted playthrough, played headless on the real
// content: the screen is read from the interface graphics drawn that frame, in their drawing order,
// at the moment the step's picture would be taken.
//
// - No tutorial target is covered: over an element the tutorial lifts above its darkness, nothing
//   is drawn after the darkness but the element itself and the pointing hand.
// - No two labels overlap: the room a text takes (its lines at its font size, placed in its
//   rectangle as it is aligned) meets no other visible text's.
// - No counter or progress reads over its limit ("70/50").
// - No world indicator shows an empty plate: a plain box with parts that carry nothing drawn.
// - No card of the HUD (the quest card, a notification card) lies over a building's name or plate,
//   at the steps, at each second between them and on the map the playthrough ends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/indicators/hud/QuestPanel.h"
#include "game/ui/indicators/notifications/NotificationCards.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"
#include "tests/app/BinaryRun.h"

namespace {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] float Area() const { return std::max(0.f, x1 - x0) * std::max(0.f, y1 - y0); }
    [[nodiscard]] Box Meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    [[nodiscard]] bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A graphic as drawn: its place on the screen (pixels, y up) and what it shows.
struct Drawn {
    const eng::UiGraphic* entry = nullptr;
    Box box;
    std::string text; // a text's characters without rich-text tags; empty for images
    float alpha = 0;  // the colour's alpha times its canvas groups'
};

std::string WithoutTags(const std::string& text) {
    static const std::regex tag("<[^>]*>");
    return std::regex_replace(text, tag, "");
}

Box ScreenBox(const eng::UiGraphic& g) {
    eng::Vector3 corners[4];
    g.graphic->GetRectTransform().GetWorldCorners(corners);
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const float w = static_cast<float>(eng::Device::ScreenWidth());
    const float h = static_cast<float>(eng::Device::ScreenHeight());
    for (eng::Vector3 p : corners) {
        if (g.worldSpace && g.camera) {
            const eng::Vector3 vp = g.camera->WorldToViewportPoint(p);
            p = {vp.x * w, vp.y * h, vp.z};
        }
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    return box;
}

// The room a text's characters take in its rectangle: lines of about half an em per character.
Box Ink(const Drawn& d) {
    const auto* text = dynamic_cast<const eng::Text*>(d.entry->graphic);
    const float scale = d.entry->worldSpace && d.entry->graphic->GetRectTransform().WorldRect().height > 0
                            ? (d.box.y1 - d.box.y0) / d.entry->graphic->GetRectTransform().WorldRect().height
                            : 1.f;
    const float size = static_cast<float>(text->FontSize()) * scale;
    size_t longest = 0, lines = 0;
    std::istringstream in(d.text);
    for (std::string line; std::getline(in, line); ++lines) {
        size_t characters = 0;
        for (const unsigned char c : line)
            if ((c & 0xC0) != 0x80) ++characters;
        longest = std::max(longest, characters);
    }
    const float width = std::min(d.box.x1 - d.box.x0, static_cast<float>(longest) * size * 0.5f);
    const float height = std::min(d.box.y1 - d.box.y0, static_cast<float>(lines) * size * 1.1f);
    const int anchor = static_cast<int>(text->Alignment());
    const int column = anchor % 3, row = anchor / 3; // upper, middle, lower rows; left, centre, right
    const float x0 = column == 0   ? d.box.x0
                     : column == 1 ? (d.box.x0 + d.box.x1 - width) / 2
                                   : d.box.x1 - width;
    const float y1 = row == 0 ? d.box.y1 : row == 1 ? (d.box.y0 + d.box.y1 + height) / 2 : d.box.y0 + height;
    return {x0, y1 - height, x0 + width, y1};
}

bool Within(const eng::GameObject& object, const eng::GameObject& root) {
    for (const eng::Transform* t = &object.transform(); t; t = t->Parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

template <class C> const C* Above(const eng::GameObject& object) {
    for (const eng::Transform* t = &object.transform(); t; t = t->Parent())
        if (const C* c = t->gameObject().GetComponent<C>()) return c;
    return nullptr;
}

// The lifted canvas a graphic draws in, when it is one of a tutorial's.
const eng::Canvas* LiftOf(const eng::GameObject& object) {
    for (const eng::Transform* t = &object.transform(); t; t = t->Parent()) {
        const eng::Canvas* canvas = t->gameObject().GetComponent<eng::Canvas>();
        if (canvas && canvas->OverrideSorting() &&
            canvas->SortingLayerName() == game::TutorialHelpers::TutorialLayer)
            return canvas;
    }
    return nullptr;
}

// The object's last few names from its root, for the fault's line.
std::string PathOf(const eng::GameObject& object) {
    std::string path = object.Name();
    int depth = 0;
    for (const eng::Transform* t = object.transform().Parent(); t && depth < 3; t = t->Parent(), ++depth)
        path = t->gameObject().Name() + "/" + path;
    return path;
}

std::string Text(const Box& b) {
    return "[" + std::to_string(static_cast<int>(b.x0)) + "," + std::to_string(static_cast<int>(b.y0)) +
           " - " + std::to_string(static_cast<int>(b.x1)) + "," + std::to_string(static_cast<int>(b.y1)) +
           "]";
}

double Amount(const std::string& digits, const std::string& suffix) {
    const double value = std::stod(digits);
    if (suffix == "K") return value * 1e3;
    if (suffix == "M") return value * 1e6;
    if (suffix == "B") return value * 1e9;
    return value;
}

// What is on the screen: the graphics drawn and seen, in their drawing order.
std::vector<Drawn> OnScreen(const std::vector<eng::UiGraphic>& graphics) {
    std::vector<Drawn> drawn;
    for (const eng::UiGraphic& g : graphics) {
        // What a camera draws into a picture of its own is not on the screen as such.
        if (g.camera && g.camera->TargetTexture() && !g.overlay) continue;
        const float alpha = g.graphic->GetColor().a * g.alpha;
        if (alpha <= 0.01f) continue;
        Drawn d{&g, ScreenBox(g), {}, alpha};
        if (d.box.Area() <= 0) continue;
        if (const auto* text = dynamic_cast<const eng::Text*>(g.graphic)) {
            d.text = WithoutTags(text->GetText());
            if (d.text.find_first_not_of(" \n") == std::string::npos) continue;
        }
        drawn.push_back(d);
    }
    return drawn;
}

// The HUD's cards (the quest card, the notification cards) keep off the settlement's names and
// plates.
std::vector<std::string> CardFaults(const std::vector<Drawn>& drawn) {
    std::vector<std::string> faults;
    for (const Drawn& card : drawn) {
        if (card.entry->worldSpace) continue;
        const eng::GameObject& object = card.entry->graphic->gameObject();
        if (!Above<game::QuestUiController>(object) && !Above<game::LocalNotificationUIElement>(object))
            continue;
        for (const Drawn& mark : drawn) {
            const eng::GameObject& marked = mark.entry->graphic->gameObject();
            // A building's name is drawn in the world; its plates over it, on the screen.
            const bool name = mark.entry->worldSpace && !mark.text.empty();
            if (!name && !Above<game::WorldIndicatorController>(marked)) continue;
            const Box room = mark.text.empty() ? mark.box : Ink(mark);
            if (room.Meet(card.box).Area() > 0.2f * room.Area())
                faults.push_back("the card " + PathOf(object) + " " + Text(card.box) + " lies over " +
                                 PathOf(marked) + (mark.text.empty() ? "" : " \"" + mark.text + "\""));
        }
    }
    return faults;
}

// The faults of one screen, one line each.
std::vector<std::string> Faults(const std::vector<eng::UiGraphic>& graphics) {
    const std::vector<Drawn> drawn = OnScreen(graphics);
    const float screenArea =
        static_cast<float>(eng::Device::ScreenWidth()) * static_cast<float>(eng::Device::ScreenHeight());
    std::vector<std::string> faults;

    // Counters and progress.
    static const std::regex ratio(R"((\d+(?:\.\d+)?)([KMB]?)\s*/\s*(\d+(?:\.\d+)?)([KMB]?))");
    for (const Drawn& d : drawn) {
        for (std::sregex_iterator m(d.text.begin(), d.text.end(), ratio), end; m != end; ++m)
            if (Amount((*m)[1], (*m)[2]) > Amount((*m)[3], (*m)[4]))
                faults.push_back("\"" + d.text + "\" reads over its limit");
    }

    // Tutorial targets: after the darkness, only the target itself and the hand draw over it.
    const int tutorialLayer = eng::SortingLayer::GetLayerValueFromName(game::TutorialHelpers::TutorialLayer);
    std::optional<size_t> darkness;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (!drawn[i].entry->canvas || drawn[i].box.Area() < 0.9f * screenArea)
            continue;
        else if (drawn[i].entry->canvas->EffectiveSortingLayerValue() == tutorialLayer)
            darkness = i;
    // Each lifted element: where it is drawn (the room its graphics take) and its first graphic.
    struct Target {
        const eng::Canvas* lift;
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        size_t first = 0;
    };
    std::vector<Target> targets;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const eng::Canvas* lift = LiftOf(drawn[i].entry->graphic->gameObject());
        if (!lift || lift->SortingOrder() >= game::TutorialHelpers::HandOverlayOrder) continue;
        auto found =
            std::find_if(targets.begin(), targets.end(), [lift](const Target& t) { return t.lift == lift; });
        if (found == targets.end())
            found =
                targets.insert(targets.end(), Target{lift, Box{INFINITY, INFINITY, -INFINITY, -INFINITY}, i});
        const Box& b = drawn[i].box;
        found->box = {std::min(found->box.x0, b.x0), std::min(found->box.y0, b.y0),
                      std::max(found->box.x1, b.x1), std::max(found->box.y1, b.y1)};
    }
    for (const Target& target : targets) {
        // Without a darkness, what is drawn after the target lies over it.
        for (size_t i = (darkness ? *darkness : target.first) + 1; i < drawn.size(); ++i) {
            const Drawn& over = drawn[i];
            const eng::GameObject& object = over.entry->graphic->gameObject();
            const eng::Canvas* overLift = LiftOf(object);
            if (overLift) continue; // the target itself, another lifted element, the hand
            if (over.box.Area() >= 0.9f * screenArea) continue;
            if (over.box.Meet(target.box).Area() > 0.05f * target.box.Area())
                faults.push_back("the tutorial target " + PathOf(target.lift->gameObject()) + " " +
                                 Text(target.box) + " is covered by " + Text(over.box) + " " +
                                 PathOf(object) + (over.text.empty() ? "" : " \"" + over.text + "\""));
        }
    }

    // Labels: the visible ones (no opaque graphic drawn over their middle) keep apart.
    std::vector<std::pair<const Drawn*, Box>> labels;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].text.empty()) continue;
        const Box ink = Ink(drawn[i]);
        const float cx = (ink.x0 + ink.x1) / 2, cy = (ink.y0 + ink.y1) / 2;
        bool hidden = false;
        for (size_t j = i + 1; j < drawn.size() && !hidden; ++j)
            hidden = drawn[j].text.empty() && drawn[j].alpha > 0.9f && drawn[j].box.Holds(cx, cy) &&
                     !Within(drawn[i].entry->graphic->gameObject(), drawn[j].entry->graphic->gameObject());
        if (!hidden) labels.emplace_back(&drawn[i], ink);
    }
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const float smaller = std::min(labels[i].second.Area(), labels[j].second.Area());
            if (labels[i].second.Meet(labels[j].second).Area() > 0.2f * smaller)
                faults.push_back("\"" + labels[i].first->text + "\" (" +
                                 PathOf(labels[i].first->entry->graphic->gameObject()) + ") overlaps \"" +
                                 labels[j].first->text + "\" (" +
                                 PathOf(labels[j].first->entry->graphic->gameObject()) + ")");
        }

    const std::vector<std::string> cards = CardFaults(drawn);
    faults.insert(faults.end(), cards.begin(), cards.end());

    // World indicators: a plain plate shows only with something drawn in it.
    for (const Drawn& plate : drawn) {
        const auto* image = dynamic_cast<const eng::Image*>(plate.entry->graphic);
        const eng::GameObject& object = plate.entry->graphic->gameObject();
        if (!image || !image->Sprite().empty() || object.transform().ChildCount() == 0) continue;
        if (!Above<game::WorldIndicatorController>(object)) continue;
        const bool carries = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            const eng::GameObject& part = d.entry->graphic->gameObject();
            if (&part == &object || !Within(part, object)) return false;
            const auto* partImage = dynamic_cast<const eng::Image*>(d.entry->graphic);
            return !d.text.empty() || (partImage && !partImage->Sprite().empty());
        });
        if (!carries) faults.push_back("the indicator plate " + PathOf(object) + " is empty");
    }
    return faults;
}

TEST(PlaythroughLayoutTest, EveryStepShowsFreeTargetsApartLabelsTrueCountersAndNoEmptyPlates) {
    app::test::TempDir dir;
    app::Options options;
    options.headless = true;
    options.frames = 7100;
    options.dt = 0.1;
    options.seed = 3;
    options.dataDir = (dir.path / "data").string();
    options.input = THAWLINE_PLAYTHROUGH;
    // The step pictures' moments; headless, nothing is drawn into them.
    options.tutorialScreenshots = (dir.path / "steps").string();
    app::Session session(options);
    int steps = 0;
    for (int frame = 0; frame < options.frames; ++frame) {
        session.app.Step(options.dt);
        // The cards come and go between the steps: each second of the play is looked at for them.
        if (frame % 10 == 0)
            for (const std::string& fault : CardFaults(OnScreen(eng::CollectUiGraphics())))
                ADD_FAILURE() << "frame " << frame << ": " << fault;
        while (const auto step = session.tutorialScreenshots->Due()) {
            ++steps;
            const std::string name = std::filesystem::path(*step).stem().string();
            for (const std::string& fault : Faults(eng::CollectUiGraphics()))
                ADD_FAILURE() << name << ": " << fault;
        }
    }
    // The map the chain leaves, once the last cards have come and gone.
    for (const std::string& fault : Faults(eng::CollectUiGraphics()))
        ADD_FAILURE() << "the end: " << fault;
    session.Leave();
    EXPECT_GT(steps, 30) << "the playthrough reached its last steps";
}

} // namespace
