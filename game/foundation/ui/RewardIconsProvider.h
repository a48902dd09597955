#pragma once
// The icons of rewards and resources by key, in three sizes, for the build and upgrade popups, the
// reward popups, the building level indicator and the notifications.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

// Designer asset.
class RewardIconsProvider {
public:
    struct Icons {
        TemplateReference hugeIcon;
        TemplateReference mediumIcon;
        TemplateReference smallIcon;
    };
    struct Data {
        std::string key; // a reward or resource key
        Icons icons;
    };

    // The key's icon of that size, null when the key has no entry.
    [[nodiscard]] const TemplateReference* GetSmall(const std::string& key) const;
    [[nodiscard]] const TemplateReference* GetMedium(const std::string& key) const;
    [[nodiscard]] const TemplateReference* GetHuge(const std::string& key) const;

    std::vector<Data> elements;

private:
    [[nodiscard]] const Icons* Find(const std::string& key) const;

    // Positions in elements by key, built on first use; keys are unique (a repeated key is an
    // error line, and its first entry counts).
    mutable std::optional<std::map<std::string, size_t>> _elements;
};

} // namespace game

template <> struct eng::json::Codec<game::RewardIconsProvider::Icons> {
    using T = game::RewardIconsProvider::Icons;
    static constexpr auto Fields =
        std::make_tuple(Field("hugeIcon", &T::hugeIcon), Field("mediumIcon", &T::mediumIcon),
                        Field("smallIcon", &T::smallIcon));
};

template <> struct eng::json::Codec<game::RewardIconsProvider::Data> {
    using T = game::RewardIconsProvider::Data;
    static constexpr auto Fields = std::make_tuple(Field("key", &T::key), Field("icons", &T::icons));
};

template <> struct eng::json::Codec<game::RewardIconsProvider> {
    static constexpr auto Fields = std::make_tuple(Field("elements", &game::RewardIconsProvider::elements));
};
