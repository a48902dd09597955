#pragma once
// Reports the link of its text under a tap: the id of the <link="id"> run there, on OnLinkClick.
// The text is _text, or else the text on the same object, taken at the first tap and kept. A tap
// beside every link reports nothing.
#include <string>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Text;
}

namespace game {

class TextLinkClickHandler final : public eng::Component, public eng::IPointerClickHandler {
public:
    void OnPointerClick(eng::PointerEventData& data) override;
    [[nodiscard]] eng::rx::Observable<std::string> OnLinkClick() const { return _onLinkClick.AsObservable(); }

    // Set on the template, or found at the first tap.
    eng::Text* _text = nullptr;

private:
    eng::rx::Subject<std::string> _onLinkClick;
};

} // namespace game
