/*
 * Tracks, per thread, which asset database configs are being read from and which addresses are in
 * progress. A Scope sets both for the duration of one read, and the reference check consults them.
 */
#include "game/foundation/assets/ConfigLoader.h"

#include <algorithm>

#include "engine/json/Serializer.h"

namespace game {
namespace {

// The loads run on the main thread; thread-local keeps a stray load elsewhere from seeing them.
thread_local eng::assets::AssetDatabase* currentAssets = nullptr;
thread_local std::vector<std::string> readingAddresses;

} // namespace

ConfigLoader::Scope::Scope(eng::assets::AssetDatabase* assets, std::string address)
    : _previous(currentAssets) {
    // The previous database was saved above, so a nested read restores the outer one when it ends.
    // Scopes must end in reverse order, since the destructor pops the last address.
    currentAssets = assets;
    readingAddresses.push_back(std::move(address));
}

ConfigLoader::Scope::~Scope() {
    readingAddresses.pop_back();
    currentAssets = _previous;
}

eng::assets::AssetDatabase* ConfigLoader::Current() { return currentAssets; }

void ConfigLoader::CheckReference(const std::string& address) {
    if (!currentAssets)
        eng::json::Serializer::Fail("the asset reference '" + address +
                                    "' can only be read through ConfigLoader::Load");
    // While A is read and pulls in B, the list is A, B; a reference in B to A is found and
    // refused, which stops endless recursion.
    if (std::find(readingAddresses.begin(), readingAddresses.end(), address) != readingAddresses.end())
        eng::json::Serializer::Fail("the asset reference '" + address +
                                    "' refers back to an asset being read");
}

void ConfigLoader::FailUnloaded(const std::string& address) {
    eng::json::Serializer::Fail("the referenced asset '" + address + "' did not load");
}

} // namespace game
