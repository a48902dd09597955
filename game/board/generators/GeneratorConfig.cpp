/*
 * Converts a generator's configuration between its designer, saved and read forms, and draws which
 * element to emit. Designer data reaches the read model through the saved form: the asset's
 * ToSerializable, then ToDto. A draw runs from Tickets to a random object index and on to
 * ObjectId, which turns the index into an element id. The chance checks at the end run on the JSON
 * forms and bound the length of the ticket list.
 */
#include "game/board/generators/GeneratorConfig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "game/foundation/random/RandomListExtensions.h"

namespace game {

std::shared_ptr<GeneratorConfigDto> GeneratorConfigSerializable::ToDto() const {
    std::vector<GeneratorsObjectDto> objects;
    objects.reserve(GeneratorsObjects.size());
    // An object without an element keeps its place with a null, so indexes stay the same in every
    // form; ObjectId reports the gap if that object is drawn.
    for (const GeneratorsObjectSerializable& object : GeneratorsObjects)
        objects.push_back({object.ElementConfig ? object.ElementConfig->ToDto() : nullptr, object.Chance});
    std::vector<GeneratorModel> models;
    models.reserve(Models.size());
    for (const GeneratorModelSerializable& model : Models)
        models.push_back({model.Capacity, model.RestoreDuration});
    return std::make_shared<GeneratorConfigDto>(GeneratorID, std::move(objects), std::move(models));
}

GeneratorConfigDto::GeneratorConfigDto(std::string generatorId,
                                       std::vector<GeneratorsObjectDto> generatorsObjects,
                                       std::vector<GeneratorModel> models)
    : _generatorID(std::move(generatorId)), _generatorsObjects(std::move(generatorsObjects)),
      _models(std::move(models)) {}

// The result points into this config's own list, so the caller must keep the config alive while
// using it.
const GeneratorModel* GeneratorConfigDto::GetLevel(int level) const {
    if (level < 0 || level >= static_cast<int>(_models.size())) return nullptr;
    return &_models[static_cast<size_t>(level)];
}

// Chances of 0.25, 0.05 and 0.5 give the tickets 0, 0, 2, 2, 2, 2, 2: the second object falls
// below one ticket and can't be drawn. The chances need not add up to 1, since the draw is over
// the tickets there are.
std::vector<int> GeneratorConfigDto::Tickets() const {
    std::vector<int> tickets;
    for (size_t i = 0; i < _generatorsObjects.size(); ++i) {
        // In float, as the chances are: 0.7f x 10 is 7, where the double product would fall below.
        const float scaled = std::min(_generatorsObjects[i].Chance, MaxChance) * 10.0f;
        // A negative or NaN chance fails the comparison and gives no tickets; casting NaN to int
        // would be undefined.
        const int count = scaled > 0 ? static_cast<int>(std::floor(scaled)) : 0;
        tickets.insert(tickets.end(), static_cast<size_t>(count), static_cast<int>(i));
    }
    return tickets;
}

std::string GeneratorConfigDto::GetRandomObjectId(IRandomService& random) const {
    return ObjectId(Random(Tickets(), random));
}

std::string GeneratorConfigDto::ObjectId(int index) const {
    // With no objects even index 0 is out of range, so this test also covers the empty generator.
    if (index < 0 || index >= static_cast<int>(_generatorsObjects.size())) {
        eng::Log::Error("Generator {0} has no element to emit", _generatorID);
        return {};
    }
    const auto& element = _generatorsObjects[static_cast<size_t>(index)].ElementConfig;
    if (!element) {
        eng::Log::Error("Generator {0}: object {1} has no element", _generatorID, index);
        return {};
    }
    return element->ElementId();
}

std::shared_ptr<GeneratorConfigSerializable> GeneratorConfigDto::ToSerializable() const {
    auto config = std::make_shared<GeneratorConfigSerializable>();
    // The id already carries its prefix here and is copied as it is.
    config->GeneratorID = _generatorID;
    for (const GeneratorsObjectDto& object : _generatorsObjects)
        config->GeneratorsObjects.push_back(
            {object.ElementConfig ? object.ElementConfig->ToSerializable() : nullptr, object.Chance});
    for (const GeneratorModel& model : _models)
        config->Models.push_back({model.Capacity, model.RestoreDuration});
    return config;
}

std::shared_ptr<GeneratorConfigSerializable> GeneratorConfigScriptable::ToSerializable() const {
    auto config = std::make_shared<GeneratorConfigSerializable>();
    // Calls the method, not the generatorID field, to get the prefix: a field of "A" is saved as
    // "GENERATOR_A". The icon is left behind, as the saved form has no place for it.
    config->GeneratorID = GeneratorID();
    for (const GeneratorsObjectScriptable& object : GeneratorsObjects)
        config->GeneratorsObjects.push_back(
            {object.ElementConfig ? object.ElementConfig->ToSerializable() : nullptr, object.Chance});
    for (const GeneratorModelScriptable& model : Models)
        config->Models.push_back({model.Capacity, model.RestoreDuration});
    return config;
}

} // namespace game

namespace {

void CheckChance(float chance) {
    // Written as a negated range so that NaN, which fails every comparison, is rejected too. Both
    // 0 and MaxChance pass.
    if (!(chance >= 0 && chance <= game::GeneratorConfigDto::MaxChance))
        eng::json::Serializer::FailMember(
            "Chance", "a chance of " + eng::ToInvariantString(chance) + " is not from 0 to " +
                          eng::ToInvariantString(game::GeneratorConfigDto::MaxChance));
}

} // namespace

void eng::json::Codec<game::GeneratorsObjectSerializable>::Check(
    const game::GeneratorsObjectSerializable& value) {
    CheckChance(value.Chance);
}

void eng::json::Codec<game::GeneratorsObjectScriptable>::Check(
    const game::GeneratorsObjectScriptable& value) {
    CheckChance(value.Chance);
}
