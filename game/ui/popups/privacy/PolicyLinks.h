#pragma once
// Designer data (content/gui/PolicyLinks.json): the addresses of the privacy policy's pages. The
// settings popup opens policyUrl; the privacy popup opens the page of each link id of its text.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

struct PolicyLink {
    std::string LinkId;
    std::string URL;
};

struct PolicyLinks {
    static constexpr const char* Address = "gui/PolicyLinks";

    std::string policyUrl;
    std::vector<PolicyLink> links;
};

} // namespace game

template <> struct eng::json::Codec<game::PolicyLink> {
    static constexpr auto Fields =
        std::make_tuple(Field("LinkId", &game::PolicyLink::LinkId), Field("URL", &game::PolicyLink::URL));
};
template <> struct eng::json::Codec<game::PolicyLinks> {
    static constexpr auto Fields = std::make_tuple(Field("policyUrl", &game::PolicyLinks::policyUrl),
                                                   Field("links", &game::PolicyLinks::links));
};
