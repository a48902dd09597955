#pragma once
// A board's generator, the source of new elements, in the board's three forms: the elements it can
// emit with their chances, its icon (designer form only) and one capacity model per board level.
// The level model of a board is Models[Level] of its generator: Capacity is the most elements the
// generator holds at that level, RestoreDuration the seconds one unit of capacity takes to return.
//
// The element to emit is drawn from tickets: floor(Chance x 10) tickets per object, in order, one
// ticket drawn uniformly (a chance of 0.25 gives 2 tickets, 0.05 none).
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/board/model/BoardElement.h"
#include "game/foundation/contracts/AssetRef.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

class IRandomService;
struct GeneratorConfigSerializable;
class GeneratorConfigDto;

// ---- saved form ("GeneratorConfig" of a saved board) --------------------------------------------

struct GeneratorsObjectSerializable {
    std::shared_ptr<BoardElementSerializable> ElementConfig;
    float Chance = 0;
};

struct GeneratorModelSerializable {
    int Capacity = 0;
    float RestoreDuration = 0;
};

struct GeneratorConfigSerializable {
    std::string GeneratorID; // with its prefix
    std::vector<GeneratorsObjectSerializable> GeneratorsObjects;
    std::vector<GeneratorModelSerializable> Models;

    [[nodiscard]] std::shared_ptr<GeneratorConfigDto> ToDto() const;
};

// ---- read model ---------------------------------------------------------------------------------

struct GeneratorsObjectDto {
    std::shared_ptr<BoardElementDto> ElementConfig;
    float Chance = 0;
};

struct GeneratorModel {
    int Capacity = 0;
    float RestoreDuration = 0;
};

class GeneratorConfigDto {
public:
    GeneratorConfigDto(std::string generatorId, std::vector<GeneratorsObjectDto> generatorsObjects,
                       std::vector<GeneratorModel> models);

    [[nodiscard]] const std::string& GeneratorID() const { return _generatorID; }
    [[nodiscard]] const std::vector<GeneratorsObjectDto>& GeneratorsObjects() const {
        return _generatorsObjects;
    }
    [[nodiscard]] const std::vector<GeneratorModel>& Models() const { return _models; }

    // The model of that board level, null out of range.
    [[nodiscard]] const GeneratorModel* GetLevel(int level) const;
    // The largest chance an object may have (a thousand tickets); the loaders reject larger ones.
    static constexpr float MaxChance = 100;

    // The object index of each ticket, in order.
    [[nodiscard]] std::vector<int> Tickets() const;
    // The element id of the object of a drawn ticket (the first object when there are no tickets).
    // A generator without objects, or an object without an element, gives an empty id and an error
    // line.
    [[nodiscard]] std::string GetRandomObjectId(IRandomService& random) const;

    [[nodiscard]] std::shared_ptr<GeneratorConfigSerializable> ToSerializable() const;

private:
    [[nodiscard]] std::string ObjectId(int index) const;

    std::string _generatorID;
    std::vector<GeneratorsObjectDto> _generatorsObjects;
    std::vector<GeneratorModel> _models;
};

// ---- designer asset -----------------------------------------------------------------------------

struct GeneratorsObjectScriptable {
    AssetRef<BoardElementScriptable> ElementConfig;
    float Chance = 0;
};

struct GeneratorModelScriptable {
    int Capacity = 0;
    float RestoreDuration = 0;
};

struct GeneratorConfigScriptable {
    static constexpr std::string_view Prefix = "GENERATOR_";

    // The generator's id everywhere else (the generators list, saved boards, read models).
    [[nodiscard]] std::string GeneratorID() const { return std::string(Prefix) + generatorID; }
    [[nodiscard]] std::shared_ptr<GeneratorConfigSerializable> ToSerializable() const;

    std::string generatorID; // the designer's name
    std::vector<GeneratorsObjectScriptable> GeneratorsObjects;
    TemplateReference GeneratorIcon;
    std::vector<GeneratorModelScriptable> Models;
};

} // namespace game

template <> struct eng::json::Codec<game::GeneratorsObjectSerializable> {
    using T = game::GeneratorsObjectSerializable;
    static constexpr auto Fields =
        std::make_tuple(Field("ElementConfig", &T::ElementConfig), Field("Chance", &T::Chance));
    // Chance from 0 to GeneratorConfigDto::MaxChance: it sizes the ticket list.
    static void Check(const T& value);
};
template <> struct eng::json::Codec<game::GeneratorModelSerializable> {
    using T = game::GeneratorModelSerializable;
    static constexpr auto Fields =
        std::make_tuple(Field("Capacity", &T::Capacity), Field("RestoreDuration", &T::RestoreDuration));
};
template <> struct eng::json::Codec<game::GeneratorConfigSerializable> {
    using T = game::GeneratorConfigSerializable;
    static constexpr auto Fields =
        std::make_tuple(Field("GeneratorID", &T::GeneratorID),
                        Field("GeneratorsObjects", &T::GeneratorsObjects), Field("Models", &T::Models));
};
template <> struct eng::json::Codec<game::GeneratorsObjectScriptable> {
    using T = game::GeneratorsObjectScriptable;
    static constexpr auto Fields =
        std::make_tuple(Field("ElementConfig", &T::ElementConfig), Field("Chance", &T::Chance));
    // Chance from 0 to GeneratorConfigDto::MaxChance: it sizes the ticket list.
    static void Check(const T& value);
};
template <> struct eng::json::Codec<game::GeneratorModelScriptable> {
    using T = game::GeneratorModelScriptable;
    static constexpr auto Fields =
        std::make_tuple(Field("Capacity", &T::Capacity), Field("RestoreDuration", &T::RestoreDuration));
};
template <> struct eng::json::Codec<game::GeneratorConfigScriptable> {
    using T = game::GeneratorConfigScriptable;
    static constexpr auto Fields = std::make_tuple(
        Field("generatorID", &T::generatorID), Field("GeneratorsObjects", &T::GeneratorsObjects),
        Field("GeneratorIcon", &T::GeneratorIcon), Field("Models", &T::Models));
};
